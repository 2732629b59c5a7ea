// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator page: loads the layout description and the core, builds the window, serves
// the panel's host and hands every user event to the core, one at a time, as the desktop
// window's event dispatch does.
import {LoadCore} from "./core.js";
import {TDialogs} from "./dialogs.js";
import {ConnectLanguageSwitch} from "./language_switch.js";
import {ReadLayout, WithOverrides} from "./layout.js";
import {TPanelView} from "./panel_view.js";
import {TScheduleView} from "./schedule_view.js";
import {LoadTexts, PageLanguage, T} from "./texts.js";
import {RegisterServiceWorker} from "./update_notice.js";

// The main window's button that opens the schedule of sections.
const ScheduleButton = "Button6";

// The decimal separator of the browser's locale, as the desktop takes the user's.
function LocaleDecimalSeparator() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(0.5);
    const decimal = parts.find((part) => part.type === "decimal");
    return decimal ? decimal.value : ".";
}

// The window's layout in the page's language: the Czech one with the language's changes
// where the build has them (the page's head lists those languages), the Czech one otherwise.
async function LoadLayoutDescription(language) {
    const languages = document.querySelector('meta[name="layout-languages"]')?.content.split(" ");
    const changes = languages?.includes(language)
        ? fetch(`layout.${language}.json`).then((response) => response.json()) : null;
    const description = await (await fetch("layout.json")).json();
    return changes ? WithOverrides(description, await changes) : description;
}

async function LoadPictures(layout) {
    const pictures = new Map();
    await Promise.all(layout.controls.filter((control) => control.kind === "picture")
                          .map(async (control) => {
                              const response = await fetch(`pictures/${control.picture}`);
                              pictures.set(control.picture, await response.text());
                          }));
    return pictures;
}

class TPage {
    constructor(view, dialogs) {
        this.view = view;
        this.dialogs = dialogs;
        this.busy = false;  // a command, a switch or a dialog is running
    }

    // The panel's host, served to the core.
    get Host() {
        return {
            promptValue: (caption, text) => this.dialogs.PromptValue(caption, text),
            showErrorMessage: (text) => this.dialogs.ShowErrorMessage(text),
            fieldTextChanged: (field, text) => this.view.FieldTextChanged(field, text),
            fieldStateChanged: (control, state) => this.view.FieldStateChanged(control, state),
            selectorItemChanged: (selector, index, text) =>
                this.view.SetRadioItem(selector, index, text),
            selectorsChanged: (quantitySet, geometry) =>
                this.view.SelectorsChanged(quantitySet, geometry),
            sizeListChanged: (index, text) => this.view.SizeListChanged(index, text),
            scheduleChanged: () => this.schedule?.Show(),
        };
    }

    async Start(core, language, separator) {
        this.core = core;
        const sizes = [];
        for (let position = 0; position < core.SizeCount(); position++) {
            sizes.push(core.SizeEntry(position));
        }
        this.view.sizeList.Fill(sizes);
        core.Start(separator);
        const opener = this.view.Edit(ScheduleButton);
        opener.addEventListener("click", () => this.OpenSchedule(opener));
        ConnectLanguageSwitch(language, (operation) => this.Dispatch(operation),
                              () => core.ScheduleModified(), this.dialogs);
        this.ConnectEvents();
        window.addEventListener("languagechange",
                                () => core.SetDecimalSeparator(LocaleDecimalSeparator()));
        this.view.Edit("Edit1").focus();
    }

    // The schedule's view is built when its button first opens it, as the desktop creates its
    // window: until then the page has nothing of it to build or to keep up to date.
    OpenSchedule(opener) {
        if (!this.schedule) {
            this.schedule = new TScheduleView(document.getElementById("Schedule"), this.core,
                                              this.dialogs);
            this.schedule.Show();
            this.schedule.Connect((operation) => this.Dispatch(operation));
            this.schedule.OnClose(() => opener.focus());
        }
        this.schedule.Reveal();
    }

    // Runs one event's core operation to its end, then shows its failure, if any; nothing else
    // starts meanwhile.
    async Dispatch(operation) {
        if (this.busy) {
            return;
        }
        this.busy = true;
        document.body.dataset.busy = "true";
        try {
            const failure = await operation();
            if (failure) {
                await this.dialogs.ShowFailure(failure);
            }
        } finally {
            this.busy = false;
            delete document.body.dataset.busy;
        }
    }

    ConnectEvents() {
        for (const {field, edit} of this.view.FieldEdits) {
            edit.addEventListener("beforeinput", (event) => this.FilterTyped(edit, event));
            edit.addEventListener("input", (event) => {
                if (this.RefusesComposed(edit, event)) {
                    edit.value = this.core.FieldText(field);  // the panel keeps its text
                    return;
                }
                this.Dispatch(() => this.core.SetFieldText(field, edit.value));
            });
        }
        for (const {button, element} of this.view.Buttons) {
            element.addEventListener("click", () => this.Dispatch(() => this.core.RunCommand(button)));
        }
        this.ConnectRadioGroup("RadioGroup1", (item) => this.core.SelectQuantitySet(item));
        this.ConnectRadioGroup("RadioGroup2", (item) => this.core.SelectGeometry(item));
        this.ConnectSizeList();
        document.addEventListener("keydown", (event) => this.KeyDown(event));
    }

    ConnectRadioGroup(name, select) {
        for (const radio of this.view.RadioItems(name)) {
            radio.addEventListener("change", () => {
                if (radio.checked) {
                    this.Dispatch(() => select(Number(radio.value)));
                }
            });
        }
    }

    // A typed character passes the core's key filter or is dropped; pasted and dropped texts
    // are not filtered, as on the desktop.
    FilterTyped(edit, event) {
        if (!this.view.IsFiltered(edit)) {
            return;
        }
        if (event.inputType === "insertText" && event.data !== null && !this.PassesAll(event.data)) {
            event.preventDefault();
            return;
        }
        if (event.inputType === "insertLineBreak" || event.inputType === "insertParagraph") {
            event.preventDefault();
        }
    }

    // An input method's text cannot be refused before it arrives: one with a character that
    // the key filter drops is taken back.
    RefusesComposed(edit, event) {
        const composed = event.inputType === "insertCompositionText" ||
                         event.inputType === "insertFromComposition";
        return composed && this.view.IsFiltered(edit) && !this.PassesAll(event.data || "");
    }

    PassesAll(text) {
        for (const character of text) {
            if (!this.core.PassesNumberKey(character.codePointAt(0))) {
                return false;
            }
        }
        return true;
    }

    ConnectSizeList() {
        const list = this.view.sizeList;
        list.line.addEventListener("beforeinput", (event) => this.SizeListTyped(event));
        list.line.addEventListener("input", () => {
            this.Dispatch(() => this.core.SetSizeText(list.line.value));
        });
        list.line.addEventListener("keydown", (event) => this.SizeListKey(event));
        list.button.addEventListener("mousedown", (event) => {
            event.preventDefault();
            list.IsOpen ? list.Close() : list.Open();
            list.line.focus();
        });
        list.list.addEventListener("mousedown", (event) => {
            event.preventDefault();
            const position = list.EntryIndexOf(event.target.closest("li"));
            if (position >= 0) {
                list.Close();
                this.Dispatch(() => this.core.SelectSize(position));
            }
        });
        list.line.addEventListener("blur", () => list.Close());
    }

    // Typing completes to the first entry that begins with the text before the selection and
    // the typed character; the core decides.
    SizeListTyped(event) {
        if (event.inputType !== "insertText" || event.data === null) {
            return;
        }
        const list = this.view.sizeList;
        const completedFrom = this.core.CompleteSize(list.TextBeforeSelection, event.data);
        if (completedFrom >= 0) {
            event.preventDefault();
            list.SelectFrom(completedFrom);
        }
    }

    SizeListKey(event) {
        const list = this.view.sizeList;
        const steps = {ArrowUp: -1, ArrowDown: 1};
        if (event.key === "Enter") {
            event.preventDefault();  // Enter neither picks nor inserts an entry
        } else if (event.key in steps && event.altKey) {
            event.preventDefault();
            list.IsOpen ? list.Close() : list.Open();
        } else if (event.key in steps) {
            event.preventDefault();
            this.Dispatch(() => this.core.StepSize(steps[event.key]));
        } else if (event.key === "Escape" && list.IsOpen) {
            event.preventDefault();
            list.Close();
        }
    }

    // The numeric keypad's decimal key types the locale's separator; Alt+letter presses a
    // button, and so does the letter alone while a button or a radio item has the focus.
    KeyDown(event) {
        if (event.code === "NumpadDecimal" && !event.altKey && !event.ctrlKey && !event.metaKey) {
            this.TypeSeparator(event);
            return;
        }
        if (this.busy || event.ctrlKey || event.metaKey || event.repeat && event.altKey) {
            return;
        }
        const button = this.view.accelerators.get(event.code);
        if (!button || this.schedule?.root.contains(document.activeElement)) {
            return;  // the schedule's keys are its own, as in its own window on the desktop
        }
        const focus = document.activeElement;
        const onButtonOrRadio =
            focus && (focus.tagName === "BUTTON" || (focus.tagName === "INPUT" && focus.type === "radio"));
        if (event.altKey || (onButtonOrRadio && !event.shiftKey)) {
            event.preventDefault();
            button.focus();
            button.click();
        }
    }

    TypeSeparator(event) {
        const target = event.target;
        if (target.tagName !== "INPUT" || target.type !== "text" || target.readOnly || target.disabled) {
            return;
        }
        event.preventDefault();
        // Typed like any character: the key filter and the size list's completion see it.
        document.execCommand("insertText", false, this.core.DecimalSeparator());
    }
}

// The core, the layout, the page's texts, the fonts and the pictures load side by side; the
// page is usable once the core's start-up sequence has shown the panel. Everything is in the
// language that the address chooses.
async function Main() {
    const language = PageLanguage();
    document.documentElement.lang = language;
    const texts = LoadTexts(language);
    texts.then(() => RegisterServiceWorker());  // its notice is in the page's language
    const host = {};  // served by the page once it is built; the core calls it only at start
    const loadingCore = LoadCore(host, language);
    const fonts = document.fonts.load(`13px "Liberation Sans"`);  // the layout measures it
    const loadingLayout = LoadLayoutDescription(language);
    // The page's head found it while the files were on their way (index.html).
    const separator = document.documentElement.dataset.decimalSeparator || LocaleDecimalSeparator();
    const description = await loadingLayout;
    await Promise.all([fonts, texts]);
    document.querySelector('meta[name="description"]').content = T("page.description");
    const layout = ReadLayout(description);
    document.title = layout.caption.replaceAll(" ", "\u00a0");  // the caption's blanks stay
    document.getElementById("Form1").setAttribute("aria-label", layout.caption);
    const pictures = await LoadPictures(layout);
    const view = new TPanelView(document.getElementById("Form1"), layout, pictures);
    const page = new TPage(view, new TDialogs(layout));
    Object.assign(host, page.Host);
    await page.Start(await loadingCore, language, separator);
    document.body.dataset.ready = "true";
    performance.mark("vetrolan-usable");
}

Main();
