// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_prompt.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialog_frame.h"
#include "layout_font.h"
#include "sentence_layout.h"

namespace vetrolan {

namespace {

constexpr int EditBelowLabel = 5;     // pixels between the prompt text and the answer line
constexpr int EditExtraHeight = 8;    // the answer line is the line height plus this
constexpr int ButtonsBelowEdit = 15;  // pixels between the answer line and the buttons
constexpr int BottomMargin = 13;      // pixels below the buttons

}  // namespace

TValuePrompt::TValuePrompt(const QString& caption, const QString& prompt, QWidget* parent)
    : QDialog(parent),
      PromptLabel(new QLabel(this)),
      AnswerEdit(new QLineEdit(this)),
      OkButton(new QPushButton(QStringLiteral("OK"), this)),
      CancelButton(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("ValuePrompt"));
    KeepSentence(*this, prompt);
    UseDialogFrame(*this);
    setWindowTitle(caption);
    setFont(PromptFont());
    setModal(true);

    PromptLabel->setTextFormat(Qt::PlainText);
    PromptLabel->setWordWrap(true);
    PromptLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AnswerEdit->setMaxLength(MaxAnswerLength);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(AnswerEdit, OkButton);
    setTabOrder(OkButton, CancelButton);
    AnswerEdit->setFocus();

    LayOut();
}

QString TValuePrompt::Answer() const {
    return result() == QDialog::Accepted ? AnswerEdit->text() : QString();
}

void TValuePrompt::LayOut() {
    const TDialogUnits units = DialogUnitsOf(font());
    const QFontMetrics metrics(font());

    const int left = units.Horizontal(8);
    const int top = units.Vertical(8);
    const int textWidth = units.Horizontal(164);
    const int editHeight = metrics.height() + EditExtraHeight;
    const int buttonHeight = units.Vertical(14);
    const auto promptBounds = [&](const QString& shown) {
        return metrics.boundingRect(QRect(0, 0, textWidth, 0xFFFF), Qt::TextWordWrap, shown);
    };
    const auto clientHeight = [&](int promptHeight) {
        return top + promptHeight + EditBelowLabel + editHeight + ButtonsBelowEdit + buttonHeight +
               BottomMargin;
    };
    const int clientWidth = units.Horizontal(180);
    // A quoted text that would make the prompt higher than the screen is shortened.
    const QSize room = RoomOnScreen(*this);
    PromptLabel->setText(FittedSentence(
        KeptSentence(*this), MostCharactersShown(room, metrics.lineSpacing()),
        [&](const QString& shown) {
            return FitsInto(QSize(clientWidth, clientHeight(promptBounds(shown).height())), room);
        }));
    ReadWholeSentence(*PromptLabel, KeptSentence(*this));

    const QRect prompt = promptBounds(PromptLabel->text());
    PromptLabel->setGeometry(left, top, prompt.width(), prompt.height());
    AnswerEdit->setGeometry(left, PromptLabel->geometry().bottom() + 1 + EditBelowLabel, textWidth,
                            editHeight);

    const int buttonTop = AnswerEdit->geometry().bottom() + 1 + ButtonsBelowEdit;
    const int buttonWidth = units.Horizontal(50);
    OkButton->setGeometry(units.Horizontal(38), buttonTop, buttonWidth, buttonHeight);
    CancelButton->setGeometry(units.Horizontal(92), buttonTop, buttonWidth, buttonHeight);

    FixAndCentre(*this, clientWidth, CancelButton->geometry().bottom() + 1 + BottomMargin);
}

std::string PromptValue(QWidget* parent, const std::string& caption, const std::string& prompt) {
    const TFocusKeeper focus;
    TValuePrompt dialog(QString::fromStdString(caption), QString::fromStdString(prompt), parent);
    dialog.exec();
    return dialog.Answer().toStdString();
}

}  // namespace vetrolan
