// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_prompt.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialog_frame.h"
#include "layout_font.h"
#include "sentence_layout.h"
#include "typed_key.h"

namespace vetrolan {

namespace {

constexpr int EditBelowLabel = 5;     // pixels between the prompt text and the answer line
constexpr int EditExtraHeight = 8;    // the answer line is the line height plus this
constexpr int ButtonsBelowEdit = 15;  // pixels between the answer line and the buttons
constexpr int BottomMargin = 13;      // pixels below the buttons

}  // namespace

TValuePrompt::TValuePrompt(const QString& caption, const QString& prompt, QWidget* parent)
    : QDialog(parent),
      PromptLabel(new QLabel(LaidOutSentence(prompt), this)),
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
    TypeLocaleSeparatorOnKeypad(*AnswerEdit);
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
    const int textWidth = units.Horizontal(164);
    const QRect promptBounds =
        metrics.boundingRect(QRect(0, 0, textWidth, 0xFFFF), Qt::TextWordWrap, PromptLabel->text());
    PromptLabel->setGeometry(left, units.Vertical(8), promptBounds.width(), promptBounds.height());

    AnswerEdit->setGeometry(left, PromptLabel->geometry().bottom() + 1 + EditBelowLabel, textWidth,
                            metrics.height() + EditExtraHeight);

    const int buttonTop = AnswerEdit->geometry().bottom() + 1 + ButtonsBelowEdit;
    const int buttonWidth = units.Horizontal(50);
    const int buttonHeight = units.Vertical(14);
    OkButton->setGeometry(units.Horizontal(38), buttonTop, buttonWidth, buttonHeight);
    CancelButton->setGeometry(units.Horizontal(92), buttonTop, buttonWidth, buttonHeight);

    FixAndCentre(*this, units.Horizontal(180),
                 CancelButton->geometry().bottom() + 1 + BottomMargin);
}

std::string PromptValue(QWidget* parent, const std::string& caption, const std::string& prompt) {
    const TFocusKeeper focus;
    TValuePrompt dialog(QString::fromStdString(caption), QString::fromStdString(prompt), parent);
    dialog.exec();
    return dialog.Answer().toStdString();
}

}  // namespace vetrolan
