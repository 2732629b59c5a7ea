// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/field_edit.h"

#include <limits>

#include "ui/controls/modal_block.h"

namespace vetrolan {

TFieldEdit::TFieldEdit(QWidget* parent) : QLineEdit(parent) {
    // The fields have no length limit; Qt's default would cut a text at 32,767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    // textChanged, unlike textEdited, also comes for setText, which is how Qt serves an
    // assistive technology's writes.
    connect(this, &QLineEdit::textChanged, this, &TFieldEdit::TakeChange);
}

void TFieldEdit::ShowPanelText(const QString& text) {
    const TPanelWrite write(*this);
    setText(text);
    setCursorPosition(0);  // a written text shows from its start
}

void TFieldEdit::TakeChange(const QString& text) {
    if (panelWrites_ > 0) {
        acceptedText_ = text;
        return;
    }
    if (isReadOnly() || !isEnabled() || IsBlockedByModalWindow(*this)) {
        // Only setText reaches a locked box, or one under a modal window; put the panel's text
        // back at once.
        const TPanelWrite write(*this);
        setText(acceptedText_);
        setCursorPosition(0);
        return;
    }
    acceptedText_ = text;
    Q_EMIT TextChangedByClient(text);
}

}  // namespace vetrolan
