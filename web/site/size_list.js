// SPDX-License-Identifier: GPL-3.0-or-later
// The size list: an editable line with a drop-down list of the duct sizes (a combo box for
// assistive technologies). The core decides the selection and the line's text; this shows
// them and forwards what the user does.

const VisibleEntries = 8;

export class TSizeList {
    constructor(control, element) {
        this.control = control;
        this.element = element;
        this.line = document.createElement("input");
        this.line.type = "text";
        this.line.id = `${control.name}-line`;
        this.line.className = "size-line";
        this.line.autocomplete = "off";
        this.line.spellcheck = false;
        this.line.tabIndex = control.tabOrder;
        this.line.setAttribute("role", "combobox");
        this.line.setAttribute("aria-label", control.accessibleName);
        this.line.setAttribute("aria-autocomplete", "inline");
        this.line.setAttribute("aria-expanded", "false");
        this.button = document.createElement("button");
        this.button.type = "button";
        this.button.className = "size-drop";
        this.button.tabIndex = -1;
        this.button.setAttribute("aria-hidden", "true");
        this.list = document.createElement("ul");
        this.list.id = `${control.name}-list`;
        this.list.className = "size-entries";
        this.list.setAttribute("role", "listbox");
        this.list.setAttribute("aria-label", control.accessibleName);
        this.list.style.setProperty("--visible-entries", VisibleEntries);
        this.list.hidden = true;
        this.line.setAttribute("aria-controls", this.list.id);
        this.element.append(this.line, this.button, this.list);
        this.entries = [];
        this.index = -1;
    }

    // The entries' texts, as the core gives them.
    Fill(texts) {
        for (const text of texts) {
            const entry = document.createElement("li");
            entry.setAttribute("role", "option");
            entry.id = `${this.control.name}-entry-${text}`;
            entry.textContent = text;
            this.list.append(entry);
            this.entries.push(entry);
        }
    }

    Show(index, text) {
        this.index = index;
        if (this.line.value !== text) {
            this.line.value = text;
        }
        this.entries.forEach((entry, at) => {
            entry.setAttribute("aria-selected", at === index ? "true" : "false");
        });
        const selected = this.entries[index];
        if (selected) {
            this.line.setAttribute("aria-activedescendant", selected.id);
            selected.scrollIntoView({block: "nearest"});
        } else {
            this.line.removeAttribute("aria-activedescendant");
        }
    }

    SetLocked(locked) {
        this.line.disabled = locked;
        this.button.disabled = locked;
        this.element.classList.toggle("locked", locked);
        if (locked) {
            this.Close();
        }
    }

    get IsOpen() {
        return !this.list.hidden;
    }

    Open() {
        if (this.line.disabled) {
            return;
        }
        this.list.hidden = false;
        this.line.setAttribute("aria-expanded", "true");
        const selected = this.entries[this.index];
        if (selected) {
            selected.scrollIntoView({block: "nearest"});
        }
    }

    Close() {
        this.list.hidden = true;
        this.line.setAttribute("aria-expanded", "false");
    }

    // The text before the selected part of the line, or the whole text.
    get TextBeforeSelection() {
        const {value, selectionStart, selectionEnd} = this.line;
        return selectionStart !== selectionEnd ? value.slice(0, selectionStart) : value;
    }

    // Selects the line from the completed part to its end.
    SelectFrom(start) {
        this.line.setSelectionRange(start, this.line.value.length);
    }

    EntryIndexOf(element) {
        return this.entries.indexOf(element);
    }
}
