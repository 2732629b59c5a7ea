// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout description, read into the controls that the page builds.

// The radio items of a group: one column below the caption, each the free height ÷ 3 high.
function RadioItemPlaces(group, lineHeight) {
    const free = group.height - lineHeight - 5;
    const itemHeight = Math.floor(free / 3);
    const first = lineHeight + 1 + Math.floor((free - 3 * itemHeight) / 2);
    return [0, 1, 2].map((index) => ({
        left: 8, top: first + index * itemHeight, width: group.width - 10, height: itemHeight}));
}

export function ReadLayout(description) {
    const controls = description.controls.map((control) => ({...control}));
    for (const control of controls) {
        if (control.kind === "radioGroup") {
            control.items = RadioItemPlaces(control, description.lineHeights[control.fontSize]);
        }
    }
    return {clientWidth: description.clientWidth, clientHeight: description.clientHeight, controls};
}
