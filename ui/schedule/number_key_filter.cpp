// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schedule/number_key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "core/number/number_text.h"
#include "ui/controls/typed_key.h"

namespace vetrolan {

void TNumberKeyFilter::Install(QLineEdit& line, TSign sign) {
    // An input method would bypass the filter.
    line.setAttribute(Qt::WA_InputMethodEnabled, false);
    line.installEventFilter(new TNumberKeyFilter(sign, &line));
}

bool TNumberKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!IsTypedCharacter(key)) {
        return false;
    }
    for (const char32_t character : key.text().toUcs4()) {
        const auto passed =
            sign_ == TSign::Signed ? FilterSignedNumberKey(character) : FilterNumberKey(character);
        if (!passed) {
            return true;  // dropped
        }
    }
    return false;
}

}  // namespace vetrolan
