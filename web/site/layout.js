// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout description (layout/layout_json.cpp writes it; its schema is described
// there), read into the controls that the page builds, at the layout's pixels.

const Kinds = {
    label: "label", resultLabel: "result", edit: "edit", comboBox: "sizeList", button: "button",
    radioGroup: "radioGroup", bevel: "bevel", image: "picture",
};

// The desktop's colours by their names; the others stand as "#rrggbb".
const DesktopColours = {buttonFace: "#efefef", window: "#ffffff", windowText: "#000000"};

export function Colour(colour) {
    return DesktopColours[colour] || colour;
}

// The face and its fallbacks for CSS; the layout's own face is not on the web, so its first
// fallback (Liberation Sans, which the site brings) comes first.
function FontFamily(font) {
    const families = font.family === "MS Sans Serif" ? font.fallbacks : [font.family, ...font.fallbacks];
    return [...families.map((family) => `"${family}"`), "sans-serif"].join(", ");
}

// The line height of a font as the desktop measures it: its ascent and descent, each rounded
// up to whole pixels.
export function LineHeight(family, pixelSize) {
    const context = document.createElement("canvas").getContext("2d");
    context.font = `${pixelSize}px ${family}`;
    const metrics = context.measureText("Ag");
    return Math.ceil(metrics.fontBoundingBoxAscent) + Math.ceil(metrics.fontBoundingBoxDescent);
}

// The radio items of a group: one column below the caption, as the layout's rules say.
function RadioItemPlaces(group, rules, lineHeight, count) {
    const free = group.height - lineHeight - rules.captionSpare;
    const itemHeight = Math.floor(free / count);
    const first = lineHeight + 1 + Math.floor((free - count * itemHeight) / 2);
    return Array.from({length: count}, (_, index) => ({
        left: rules.itemLeft, top: first + index * itemHeight,
        width: group.width - rules.itemWidthSpare, height: itemHeight,
    }));
}

// The client area as the desktop shows it: what the reference desktop's frame leaves of the
// window's fixed outer size. The laid-out client area may differ from it; the controls anchored
// to the right and bottom edges keep their distances from them.
export function ShownClientArea(form) {
    const frame = form.referenceFrame;
    const width = form.outerWidth - frame.left - frame.right;
    const height = form.outerHeight - frame.top - frame.bottom;
    return {width, height, growth: {width: width - form.clientWidth, height: height - form.clientHeight}};
}

function ReadControl(control, description, growth) {
    const anchored = control.anchor === "rightBottom";
    const read = {
        name: control.name,
        kind: Kinds[control.kind],
        left: control.left + (anchored ? growth.width : 0),
        top: control.top + (anchored ? growth.height : 0),
        width: control.width,
        height: control.height,
        autoSize: control.autoSize,
        text: control.text,
        align: control.alignment,
        fontSize: control.font.pixelSize,
        fontFamily: FontFamily(control.font),
        accessibleName: control.accessibleName,
        accelerator: control.accelerator,
        tabOrder: control.tabIndex === null ? -1 : control.tabIndex + 1,
        labelFor: control.labelFor,
        edge: control.edge,
        relief: control.relief,
        // The site has the drawings themselves, from which the desktop's pictures are rendered.
        picture: control.picture && control.picture.replace(/\.png$/, ".svg"),
    };
    if (control.kind === "radioGroup") {
        const lineHeight = LineHeight(read.fontFamily, read.fontSize);
        read.items = RadioItemPlaces(control, description.radioGroupRules, lineHeight,
                                     control.items.length);
    }
    return read;
}

// A layout description with a language's changes (web/layout_overrides.py writes them):
// objects take the changed members, the controls by their names, other values whole.
export function WithOverrides(description, changes) {
    if (typeof changes !== "object" || changes === null || Array.isArray(changes) ||
        typeof description !== "object" || description === null || Array.isArray(description)) {
        return changes;
    }
    const result = {...description};
    for (const [key, value] of Object.entries(changes)) {
        result[key] = key === "controls"
            ? description.controls.map((control) => WithOverrides(control, value[control.name] || {}))
            : WithOverrides(description[key], value);
    }
    return result;
}

export function ReadLayout(description) {
    const {form} = description;
    const client = ShownClientArea(form);
    return {
        caption: form.caption,
        clientWidth: client.width,
        clientHeight: client.height,
        background: Colour(form.background),
        fontFamily: FontFamily(form.font),
        fontSize: form.font.pixelSize,
        openColour: Colour(description.inputColours.open),
        lockedColour: Colour(description.inputColours.locked),
        dialogs: description.dialogs,
        controls: description.controls.map((control) => ReadControl(control, description,
                                                                     client.growth)),
    };
}
