// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schedule/number_key_filter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "core/number/number_text.h"
#include "ui/controls/typed_key.h"

namespace vetrolan {

void TNumberKeyFilter::Install(QLineEdit& line, TSign sign) {
    // As in the main window's edit boxes, no input method composes into the line.
    line.setAttribute(Qt::WA_InputMethodEnabled, false);
    line.installEventFilter(new TNumberKeyFilter(sign, &line));
    TypeLocaleSeparatorOnKeypad(line);
}

// Every key press and input method commit goes on with only the characters that pass, as in
// the main window's edit boxes.
bool TNumberKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(watched);
    const TTypedTextFilter filter =
        sign_ == TSign::Signed ? FilterSignedNumberKeys : FilterNumberKeys;
    if (editor != nullptr && event->type() == QEvent::KeyPress) {
        return ForwardsFilteredKey(*editor, static_cast<QKeyEvent&>(*event), filter);
    }
    if (editor != nullptr && event->type() == QEvent::InputMethod) {
        return ForwardsFilteredCommit(*editor, static_cast<QInputMethodEvent&>(*event), filter);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vetrolan
