// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/typed_key.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include "core/number/number_text.h"

namespace vetrolan {

namespace {

constexpr char16_t Backspace = u'\b';

bool AsksForShortcut(Qt::KeyboardModifiers modifiers) {
    const bool command = modifiers.testAnyFlags(Qt::ControlModifier | Qt::MetaModifier);
    return command && !modifiers.testFlag(Qt::AltModifier);
}

// The keypad's decimal key gives "." (KP_Decimal) or "," (KP_Separator), after the keyboard
// layout, whatever the locale's separator is.
bool IsKeypadDecimalKey(const QKeyEvent& event) {
    const QString text = event.text();
    return event.modifiers().testFlag(Qt::KeypadModifier) &&
           (text == QStringLiteral(".") || text == QStringLiteral(","));
}

class TKeypadSeparator : public QObject {
  public:
    explicit TKeypadSeparator(QObject* parent) : QObject(parent) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        auto& key = static_cast<QKeyEvent&>(*event);
        const QString separator = QString::fromStdString(DecimalSeparator());
        if (!IsKeypadDecimalKey(key) || key.text() == separator) {
            return QObject::eventFilter(watched, event);
        }
        // The key goes on as if the keypad had typed the separator; every filter sees it so.
        // Qt hands the new press on to the parents where the editor leaves it, so the old one
        // ends here.
        const std::unique_ptr<QKeyEvent> typed = WithText(key, separator);
        QCoreApplication::sendEvent(watched, typed.get());
        key.accept();
        return true;
    }
};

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

std::unique_ptr<QKeyEvent> WithText(const QKeyEvent& event, const QString& text) {
    return std::make_unique<QKeyEvent>(event.type(), event.key(), event.modifiers(),
                                       event.nativeScanCode(), event.nativeVirtualKey(),
                                       event.nativeModifiers(), text, event.isAutoRepeat(),
                                       static_cast<quint16>(event.count()), event.device());
}

namespace {

QString PassingCharacters(const QString& typed, TTypedTextFilter filter) {
    return QString::fromStdU32String(filter(typed.toStdU32String()));
}

}  // namespace

// Qt hands the new press on to the parents where the editor leaves it, so the old one ends
// here.
bool ForwardsFilteredKey(QWidget& editor, QKeyEvent& event, TTypedTextFilter filter) {
    const QString passed = PassingCharacters(event.text(), filter);
    if (passed == event.text()) {
        return false;
    }
    const std::unique_ptr<QKeyEvent> filtered = WithText(event, passed);
    QCoreApplication::sendEvent(&editor, filtered.get());
    event.accept();
    return true;
}

bool ForwardsFilteredCommit(QWidget& editor, const QInputMethodEvent& event,
                            TTypedTextFilter filter) {
    const QString passed = PassingCharacters(event.commitString(), filter);
    if (passed == event.commitString()) {
        return false;
    }
    QInputMethodEvent filtered(event.preeditString(), event.attributes());
    filtered.setCommitString(passed, event.replacementStart(), event.replacementLength());
    QCoreApplication::sendEvent(&editor, &filtered);
    return true;
}

void TypeLocaleSeparatorOnKeypad(QWidget& editor) {
    editor.installEventFilter(new TKeypadSeparator(&editor));
}

}  // namespace vetrolan
