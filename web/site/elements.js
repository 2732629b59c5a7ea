// SPDX-License-Identifier: GPL-3.0-or-later
// A new element of the page with its class and text.
export function Element(tag, className, text) {
    const element = document.createElement(tag);
    if (className) {
        element.className = className;
    }
    if (text !== undefined) {
        element.textContent = text;
    }
    return element;
}
