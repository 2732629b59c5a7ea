// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/failure_display.h"

#include <QMessageBox>
#include <QWidget>
#include <exception>

#include "core/exceptions.h"
#include "layout/window_layout.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/sentence_layout.h"

namespace vetrolan {

namespace {

constexpr char16_t FullStop = u'.';

}  // namespace

QString WithFullStop(const QString& message) {
    if (message.isEmpty() || message.back().unicode() <= FullStop) {
        return message;
    }
    return message + QChar(FullStop);
}

void ShowFailure(QWidget* owner, const QString& message) {
    const TFocusKeeper focus;
    const QString sentence = WithFullStop(message);
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(layout::ApplicationTitle),
                    LaidOutSentence(sentence), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);  // a message quotes the user's text unchanged
    KeepSentence(box, sentence);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void RunGuarded(QWidget* owner, const std::function<void()>& operation) {
    try {
        operation();
    } catch (const Exception& failure) {
        ShowFailure(owner, QString::fromStdString(failure.Message()));
    } catch (const std::exception& failure) {
        ShowFailure(owner, QString::fromUtf8(failure.what()));
    } catch (...) {
        ShowFailure(owner, QStringLiteral("Unknown failure"));
    }
}

}  // namespace vetrolan
