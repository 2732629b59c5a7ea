// SPDX-License-Identifier: GPL-3.0-or-later
// How the dialogs lay out a sentence that may quote a user's text: always left to right, the
// quoted text (between the sentence's first and last apostrophe) in a bidirectional isolate of
// its own, so that nothing a user pastes, right-to-left letters or unpaired direction controls,
// can reorder the rest of the sentence. The sentence itself is not changed; only invisible
// direction marks are added for showing it, and assistive technologies read it without them.
#pragma once

#include <QString>

class QWidget;

namespace vetrolan {

// The sentence as a dialog shows it.
QString LaidOutSentence(const QString& sentence);

// Lays the dialog that shows the sentence out left to right and keeps the unchanged sentence
// with it; the label that shows the sentence reads it, unchanged, as its accessible name.
void KeepSentence(QWidget& dialog, const QString& sentence);
QString KeptSentence(const QWidget& dialog);

}  // namespace vetrolan
