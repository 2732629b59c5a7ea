// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/typed_key.h"

#include <QKeyEvent>

namespace vetrolan {

namespace {

constexpr char16_t Backspace = u'\b';

bool AsksForShortcut(Qt::KeyboardModifiers modifiers) {
    const bool command = modifiers.testAnyFlags(Qt::ControlModifier | Qt::MetaModifier);
    return command && !modifiers.testFlag(Qt::AltModifier);
}

}  // namespace

bool IsTypedCharacter(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty() || AsksForShortcut(event.modifiers())) {
        return false;
    }
    for (const QChar character : text) {
        if (!character.isPrint() && character != QChar(Backspace)) {
            return false;
        }
    }
    return true;
}

}  // namespace vetrolan
