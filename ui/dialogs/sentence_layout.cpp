// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/sentence_layout.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace vetrolan {

namespace {

constexpr char16_t LeftToRightMark = u'\u200E';
constexpr char16_t FirstStrongIsolate = u'\u2068';
constexpr char16_t PopDirectionalIsolate = u'\u2069';
constexpr char16_t Apostrophe = u'\'';
constexpr const char* SentenceProperty = "vetrolanSentence";

bool IsIsolateInitiator(QChar character) {
    const QChar::Direction direction = character.direction();
    return direction == QChar::DirLRI || direction == QChar::DirRLI || direction == QChar::DirFSI;
}

// The quoted text in an isolate of its own. Its own isolates are balanced first: an isolate it
// leaves open is closed at its end, and a closing mark without an opening one gets one at its
// start, so that it cannot close the enclosing isolate.
QString Isolated(const QString& quoted) {
    int open = 0;
    int unopened = 0;
    for (const QChar character : quoted) {
        if (IsIsolateInitiator(character)) {
            ++open;
        } else if (character.direction() == QChar::DirPDI) {
            open > 0 ? --open : ++unopened;
        }
    }
    return QString(1 + unopened, QChar(FirstStrongIsolate)) + quoted +
           QString(1 + open, QChar(PopDirectionalIsolate));
}

// A line break in the quoted text starts a new paragraph, which no isolate spans: each line
// is isolated on its own, and each new paragraph is marked left to right too.
QString IsolatedLines(const QString& quoted) {
    QString laidOut;
    qsizetype start = 0;
    for (qsizetype index = 0; index < quoted.size(); ++index) {
        if (quoted.at(index).direction() == QChar::DirB) {
            laidOut += Isolated(quoted.mid(start, index - start)) + quoted.at(index) +
                       QChar(LeftToRightMark);
            start = index + 1;
        }
    }
    return laidOut + Isolated(quoted.mid(start));
}

}  // namespace

QString LaidOutSentence(const QString& sentence) {
    const qsizetype first = sentence.indexOf(QChar(Apostrophe));
    const qsizetype last = sentence.lastIndexOf(QChar(Apostrophe));
    if (first < 0 || last <= first) {
        return sentence;
    }
    // The mark makes the sentence's direction left to right whatever the quoted text holds.
    return QChar(LeftToRightMark) + sentence.left(first + 1) +
           IsolatedLines(sentence.mid(first + 1, last - first - 1)) + sentence.mid(last);
}

void KeepSentence(QWidget& dialog, const QString& sentence) {
    dialog.setLayoutDirection(Qt::LeftToRight);
    dialog.setProperty(SentenceProperty, sentence);
    // The label that shows the sentence reads it to assistive technologies as it stands.
    const QString laidOut = LaidOutSentence(sentence);
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == laidOut) {
            label->setAccessibleName(sentence);
        }
    }
}

QString KeptSentence(const QWidget& dialog) {
    return dialog.property(SentenceProperty).toString();
}

}  // namespace vetrolan
