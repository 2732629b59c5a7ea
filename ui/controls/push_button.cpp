// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/push_button.h"

#include <QEvent>
#include <QKeySequence>

namespace vetrolan {

TPushButton::TPushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // Enter presses the button while it has the focus; outside a dialog no button becomes
    // the window's default.
    setAutoDefault(true);
}

int TPushButton::AcceleratorKey() const {
    const QKeySequence mnemonic = QKeySequence::mnemonic(text());
    return mnemonic.isEmpty() ? 0 : mnemonic[0].key();
}

bool TPushButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        if (isEnabled()) {
            click();
        }
        return true;
    }
    return QPushButton::event(event);
}

}  // namespace vetrolan
