// SPDX-License-Identifier: GPL-3.0-or-later
// How the dialogs lay out a sentence that may quote a user's text: always left to right, the
// quoted text (between the sentence's first and last apostrophe) in a bidirectional isolate of
// its own, so that nothing a user pastes, right-to-left letters or unpaired direction controls,
// can reorder the rest of the sentence. The sentence itself is not changed; only invisible
// direction marks are added for showing it.
#pragma once

#include <QString>
#include <functional>

class QSize;
class QWidget;

namespace vetrolan {

// The sentence as a dialog shows it.
QString LaidOutSentence(const QString& sentence);

// The sentence with its quoted text cut after its first `kept` characters, an ellipsis standing
// for the rest; the whole sentence when `kept` reaches the quoted text's end.
QString ShortenedSentence(const QString& sentence, qsizetype kept);

// The sentence as a dialog shows it where there is only so much room: whole when `fits`
// accepts it as shown, otherwise with the longest start of its quoted text that `fits`
// accepts, and never more than `limit` characters of it (an ellipsis stands for the rest).
QString FittedSentence(const QString& sentence, qsizetype limit,
                       const std::function<bool(const QString& shown)>& fits);

// The most characters of a text that room of this size can show in lines of this spacing,
// each character at least a pixel wide: the bound beyond which no text need be laid out.
qsizetype MostCharactersShown(QSize room, int lineSpacing);

// Gives the label that shows the sentence, whole or shortened, the whole sentence as its
// accessible name, so that assistive technologies read all of it, as it stands.
void ReadWholeSentence(QWidget& label, const QString& sentence);

// Lays the dialog that shows the sentence out left to right and keeps the unchanged sentence
// with it.
void KeepSentence(QWidget& dialog, const QString& sentence);
QString KeptSentence(const QWidget& dialog);

}  // namespace vetrolan
