// SPDX-License-Identifier: GPL-3.0-or-later
// The value prompt: a modal dialog that asks for one value, laid out in the dialog units of
// its font.
#pragma once

#include <QDialog>
#include <string>

#include "layout/dialog_layout.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vetrolan {

class TValuePrompt : public QDialog {
    Q_OBJECT

  public:
    // The answer line takes at most this many characters.
    static constexpr int MaxAnswerLength = layout::ValuePromptRules.AnswerMaxLength;

    TValuePrompt(const QString& caption, const QString& prompt, QWidget* parent = nullptr);

    // The typed text when confirmed with OK, the empty text otherwise.
    QString Answer() const;

    QLabel* PromptLabel;
    QLineEdit* AnswerEdit;
    QPushButton* OkButton;
    QPushButton* CancelButton;

  private:
    void LayOut();
};

// Shows the prompt modally and returns the answer: the typed text after OK, "" after
// Cancel, Esc or the title bar's Close button.
std::string PromptValue(QWidget* parent, const std::string& caption, const std::string& prompt);

}  // namespace vetrolan
