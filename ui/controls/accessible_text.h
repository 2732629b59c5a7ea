// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the window as assistive technologies read them: pieces of a text by character,
// word, sentence, line or paragraph, found in one pass over the text, so that every offset
// and every boundary gets its answer at once; and the accessible interface of an edit box,
// which reads its pieces so and takes a client's edit only where the user could type.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

class QLineEdit;

namespace vetrolan {

// Where a piece stands from the one that holds an offset.
enum class TPieceStep { psBefore = -1, psAt = 0, psAfter = 1 };

// The piece of the text by the boundary at, before or after the offset, with its start and
// end. The offset -1 stands for the end of the text. Characters are grapheme clusters, words
// and sentences those of Unicode's text segmentation (UAX #29), lines and paragraphs end
// after a line break, and "no boundary" is the whole text. At the end of the text the piece
// at it is empty there (a line's, the last line); where there is no piece, or the offset lies
// outside the text, the piece is empty and its start and end are -1.
QString TextPiece(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                  TPieceStep step, int* start, int* end);

// A text interface whose pieces come from the functions above; the offset -2 stands for the
// cursor. Qt's own pieces are never asked for: they can loop forever at the end of a text.
class TAccessibleTextPieces : public QAccessibleTextInterface {
  public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override {
        return Piece(offset, boundaryType, TPieceStep::psBefore, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override {
        return Piece(offset, boundaryType, TPieceStep::psAt, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override {
        return Piece(offset, boundaryType, TPieceStep::psAfter, startOffset, endOffset);
    }

  private:
    QString Piece(int offset, QAccessible::TextBoundaryType boundary, TPieceStep step, int* start,
                  int* end) const;
};

// An edit box as an editable text. A client's edit (setting, inserting, deleting, replacing
// the text) is taken only while the box is editable and its window takes input, that is no
// modal window of another is open over it.
class TAccessibleLineEdit : public QAccessibleWidget,
                            public TAccessibleTextPieces,
                            public QAccessibleEditableTextInterface {
  public:
    explicit TAccessibleLineEdit(QLineEdit* edit);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QAccessible::State state() const override;

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // The editable text interface.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

  private:
    QLineEdit& Edit() const;
    QString ReadableText() const;
    bool TakesEdits() const;
    void TakeText(const QString& text);
};

}  // namespace vetrolan
