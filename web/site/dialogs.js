// SPDX-License-Identifier: GPL-3.0-or-later
// The value prompt, the error message and the failure box as modal <dialog>s: while one is
// open the rest of the page is inert, and each resolves once the user has closed it.

const ErrorCaption = "Error";
const FailureCaption = "Aerodux";  // the application's title

function Element(tag, className, text) {
    const element = document.createElement(tag);
    if (className) {
        element.className = className;
    }
    if (text !== undefined) {
        element.textContent = text;
    }
    return element;
}

// A dialog with a title bar (caption and Close), a body and a row of buttons in a form whose
// submitting button names the answer.
function BuildDialog(id, caption) {
    const dialog = Element("dialog", "dialog");
    dialog.id = id;
    const title = Element("div", "dialog-title");
    const captionText = Element("span", "dialog-caption", caption);
    captionText.id = `${id}-caption`;
    dialog.setAttribute("aria-labelledby", captionText.id);
    const close = Element("button", "dialog-close", "×");
    close.type = "button";
    close.tabIndex = -1;
    close.setAttribute("aria-label", "Close");
    close.addEventListener("click", () => dialog.close("cancel"));
    title.append(captionText, close);
    // A click beside the dialog, on the inert page, leaves the focus where it is.
    dialog.addEventListener("mousedown", (event) => {
        if (event.target === dialog) {
            event.preventDefault();
        }
    });
    const form = Element("form", "dialog-body");
    form.method = "dialog";
    dialog.append(title, form);
    document.body.append(dialog);
    return {dialog, captionText, form};
}

function Button(text, value) {
    const button = Element("button", "dialog-button", text);
    button.value = value;
    return button;
}

function Message(id, caption) {
    const parts = BuildDialog(id, caption);
    parts.dialog.setAttribute("role", "alertdialog");
    const row = Element("div", "message-row");
    const icon = Element("span", "error-icon", "×");
    icon.setAttribute("aria-hidden", "true");
    parts.text = Element("p", "message-text");
    parts.text.id = `${id}-text`;
    parts.dialog.setAttribute("aria-describedby", parts.text.id);
    row.append(icon, parts.text);
    const buttons = Element("div", "dialog-buttons");
    parts.ok = Button("OK", "ok");
    buttons.append(parts.ok);
    parts.form.append(row, buttons);
    return parts;
}

// Shows a dialog modally; resolves with its return value once it is closed. The control that
// had the focus has it again afterwards.
function ShowModal(dialog, focus) {
    const focused = document.activeElement;
    return new Promise((resolve) => {
        dialog.returnValue = "";
        dialog.addEventListener("close", () => {
            if (focused && focused.isConnected) {
                focused.focus();
            }
            resolve(dialog.returnValue);
        }, {once: true});
        dialog.showModal();
        focus.focus();
    });
}

export class TDialogs {
    constructor() {
        this.prompt = BuildDialog("prompt", "");
        this.prompt.label = Element("label", "prompt-text");
        this.prompt.input = Element("input", "prompt-input");
        this.prompt.input.type = "text";
        this.prompt.input.maxLength = 255;
        this.prompt.input.autocomplete = "off";
        this.prompt.input.spellcheck = false;
        this.prompt.input.id = "prompt-input";
        this.prompt.label.htmlFor = this.prompt.input.id;
        const buttons = Element("div", "dialog-buttons");
        this.prompt.ok = Button("OK", "ok");
        this.prompt.cancel = Button("Cancel", "cancel");
        this.prompt.cancel.type = "button";
        this.prompt.cancel.addEventListener("click", () => this.prompt.dialog.close("cancel"));
        buttons.append(this.prompt.ok, this.prompt.cancel);
        this.prompt.form.append(this.prompt.label, this.prompt.input, buttons);
        this.error = Message("error-message", ErrorCaption);
        this.failure = Message("failure", FailureCaption);
    }

    // The answer on OK, "" on Cancel, Esc or Close; the line starts empty every time.
    async PromptValue(caption, text) {
        const parts = this.prompt;
        parts.captionText.textContent = caption;
        parts.label.textContent = text;
        parts.input.value = "";
        const answer = await ShowModal(parts.dialog, parts.input);
        return answer === "ok" ? parts.input.value : "";
    }

    async ShowErrorMessage(text) {
        this.error.text.textContent = text;
        await ShowModal(this.error.dialog, this.error.ok);
    }

    async ShowFailure(text) {
        this.failure.text.textContent = text;
        await ShowModal(this.failure.dialog, this.failure.ok);
    }

    get PromptInput() {
        return this.prompt.input;
    }
}
