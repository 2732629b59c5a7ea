// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/error_message.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "ui/controls/layout_font.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/sentence_layout.h"

namespace vetrolan {

namespace {

constexpr const layout::TErrorMessageRules& Rules = layout::ErrorMessageRules;
constexpr int IconSize = Rules.IconSize;

int HalfScreenWidth(const QWidget& dialog) {
    const QWidget* parent = dialog.parentWidget();
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().width() / Rules.TextWidthDivisor : 0;
}

}  // namespace

QFont ErrorMessageFont() {
    // A desktop that has a message-box font registers it for the message box's text; the
    // lookup falls back to the general font when it has none.
    const QFont desktopFont = QApplication::font("QMessageBoxLabel");
    if (desktopFont != QApplication::font()) {
        return desktopFont;
    }
    return PromptFont();
}

TErrorMessage::TErrorMessage(const QString& text, QWidget* parent)
    : QDialog(parent),
      IconLabel(new QLabel(this)),
      TextLabel(new QLabel(LaidOutSentence(text), this)),
      OkButton(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("ErrorMessage"));
    KeepSentence(*this, text);
    UseDialogFrame(*this);
    setWindowTitle(QStringLiteral("Error"));
    setFont(ErrorMessageFont());
    setModal(true);

    IconLabel->setPixmap(style()
                             ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                             .pixmap(IconSize, IconSize));
    TextLabel->setTextFormat(Qt::PlainText);
    TextLabel->setWordWrap(true);
    TextLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // OK is the default and the cancel button: Enter, Esc and Close all end the message.
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    OkButton->setFocus();

    LayOut();
}

void TErrorMessage::LayOut() {
    const TDialogUnits units = DialogUnitsOf(font());
    const QFontMetrics metrics(font());

    const int horizontalMargin = units.Horizontal(Rules.MarginUnits);
    const int verticalMargin = units.Vertical(Rules.MarginUnits);
    const int iconTextSpace = units.Horizontal(Rules.IconTextUnits);
    const int textButtonSpace = units.Vertical(Rules.TextButtonUnits);
    const int buttonWidth =
        std::max(units.Horizontal(Rules.ButtonWidthUnits),
                 metrics.horizontalAdvance(OkButton->text()) + Rules.ButtonCaptionPadding);
    const int buttonHeight = units.Vertical(Rules.ButtonHeightUnits);

    const QRect textBounds =
        metrics.boundingRect(QRect(0, 0, HalfScreenWidth(*this), 0xFFFF),
                             Qt::TextWordWrap | Qt::TextExpandTabs, TextLabel->text());
    IconLabel->setGeometry(horizontalMargin, verticalMargin, IconSize, IconSize);
    TextLabel->setGeometry(horizontalMargin + IconSize + iconTextSpace, verticalMargin,
                           textBounds.width(), textBounds.height());

    const int areaWidth = IconSize + iconTextSpace + textBounds.width();
    const int areaHeight = std::max(textBounds.height(), IconSize);
    const int clientWidth = std::max(areaWidth, buttonWidth) + 2 * horizontalMargin;
    const int clientHeight = areaHeight + buttonHeight + textButtonSpace + 2 * verticalMargin;

    OkButton->setGeometry((clientWidth - buttonWidth) / 2,
                          verticalMargin + areaHeight + textButtonSpace, buttonWidth, buttonHeight);
    FixAndCentre(*this, clientWidth, clientHeight);
}

void ShowErrorMessage(QWidget* parent, const std::string& text) {
    const TFocusKeeper focus;
    TErrorMessage dialog(QString::fromStdString(text), parent);
    dialog.exec();
}

}  // namespace vetrolan
