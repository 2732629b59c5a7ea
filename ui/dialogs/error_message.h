// SPDX-License-Identifier: GPL-3.0-or-later
// The error message: a modal dialog with the error icon, the text and one OK button, laid out
// in the dialog units of the desktop's message-box font.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace vetrolan {

class TErrorMessage : public QDialog {
    Q_OBJECT

  public:
    explicit TErrorMessage(const QString& text, QWidget* parent = nullptr);

    QLabel* IconLabel;
    QLabel* TextLabel;
    QPushButton* OkButton;

  private:
    void LayOut();
};

// The desktop's message-box font, or the value prompt's font when the desktop gives none.
QFont ErrorMessageFont();

// Shows the message modally; returns once it has been closed by OK, Enter, Esc or Close.
void ShowErrorMessage(QWidget* parent, const std::string& text);

}  // namespace vetrolan
