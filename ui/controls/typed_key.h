// SPDX-License-Identifier: GPL-3.0-or-later
// Tells typed characters apart from editing shortcuts and navigation keys, and passes key
// presses on with another text.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <string_view>

class QInputMethodEvent;
class QKeyEvent;
class QWidget;

namespace vetrolan {

// A key press that types characters: it carries text made only of printable characters or
// the backspace, and no Control or Meta modifier asks for a shortcut (Control with Alt is
// the AltGr of some desktops and still types). Copy, paste, undo, arrows, Delete and the
// like are no typed characters.
bool IsTypedCharacter(const QKeyEvent& event);

// The same key press, with the same key and modifiers, carrying another text. Qt's editors
// take shortcuts and navigation from the key and insert only the text.
std::unique_ptr<QKeyEvent> WithText(const QKeyEvent& event, const QString& text);

// The characters of a typed text that an editor lets in, in their order (the core's key filter).
using TTypedTextFilter = std::u32string (*)(std::u32string_view typed);

// A key press that carries characters the filter drops goes on to the editor with only those
// that pass; shortcuts and navigation keys keep working from their key, and nothing else that
// the press carries (formatting characters, private-use characters, surrogate pairs, control
// characters) reaches the editor. True when the press was handled so.
bool ForwardsFilteredKey(QWidget& editor, QKeyEvent& event, TTypedTextFilter filter);
// The same for an input method's commit; its preedit text is shown, not entered, and goes on
// unchanged.
bool ForwardsFilteredCommit(QWidget& editor, const QInputMethodEvent& event,
                            TTypedTextFilter filter);

// Makes the numeric keypad's decimal key type the locale's decimal separator in the edit box,
// or the combo box's line, that it is installed on, as desktop calculators and spreadsheets do;
// "," and "." typed on the main keyboard stay what they are.
void TypeLocaleSeparatorOnKeypad(QWidget& editor);

}  // namespace vetrolan
