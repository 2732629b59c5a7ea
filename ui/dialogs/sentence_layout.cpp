// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/sentence_layout.h"

#include <QSize>
#include <QVariant>
#include <QWidget>
#include <algorithm>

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

constexpr char16_t Ellipsis = u'\u2026';

// Where the quoted text lies: from just after the sentence's first apostrophe to just before
// its last; empty when the sentence quotes nothing.
struct TQuote {
    qsizetype first = -1;  // the opening apostrophe
    qsizetype last = -1;   // the closing apostrophe
    bool Exists() const { return first >= 0 && last > first; }
    qsizetype Length() const { return Exists() ? last - first - 1 : 0; }
};

TQuote QuoteOf(const QString& sentence) {
    return {sentence.indexOf(QChar(Apostrophe)), sentence.lastIndexOf(QChar(Apostrophe))};
}

}  // namespace

QString LaidOutSentence(const QString& sentence) {
    const TQuote quote = QuoteOf(sentence);
    if (!quote.Exists()) {
        return sentence;
    }
    const qsizetype first = quote.first;
    const qsizetype last = quote.last;
    // The mark makes the sentence's direction left to right whatever the quoted text holds.
    return QChar(LeftToRightMark) + sentence.left(first + 1) +
           IsolatedLines(sentence.mid(first + 1, last - first - 1)) + sentence.mid(last);
}

QString ShortenedSentence(const QString& sentence, qsizetype kept) {
    const TQuote quote = QuoteOf(sentence);
    if (kept < 0 || kept >= quote.Length()) {
        return sentence;
    }
    // A character outside the basic plane is kept whole or not at all.
    if (kept > 0 && sentence.at(quote.first + kept).isHighSurrogate()) {
        --kept;
    }
    return sentence.left(quote.first + 1 + kept) + QChar(Ellipsis) + sentence.mid(quote.last);
}

QString FittedSentence(const QString& sentence, qsizetype limit,
                       const std::function<bool(const QString& shown)>& fits) {
    const qsizetype length = QuoteOf(sentence).Length();
    if (length <= limit && fits(LaidOutSentence(sentence))) {
        return LaidOutSentence(sentence);
    }
    // The longest start of the quoted text that fits; none of it when not even that does.
    qsizetype fitting = 0;
    qsizetype tooLong = std::min(length, limit + 1);
    while (tooLong - fitting > 1) {
        const qsizetype middle = fitting + (tooLong - fitting) / 2;
        if (fits(LaidOutSentence(ShortenedSentence(sentence, middle)))) {
            fitting = middle;
        } else {
            tooLong = middle;
        }
    }
    return LaidOutSentence(ShortenedSentence(sentence, fitting));
}

qsizetype MostCharactersShown(QSize room, int lineSpacing) {
    const qsizetype lines = room.height() / std::max(lineSpacing, 1) + 1;
    return lines * std::max(room.width(), 1);
}

void ReadWholeSentence(QWidget& label, const QString& sentence) {
    label.setAccessibleName(sentence);
}

void KeepSentence(QWidget& dialog, const QString& sentence) {
    dialog.setLayoutDirection(Qt::LeftToRight);
    dialog.setProperty(SentenceProperty, sentence);
}

QString KeptSentence(const QWidget& dialog) {
    return dialog.property(SentenceProperty).toString();
}

}  // namespace vetrolan
