// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/accessible_text.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>
#include <vector>

#include "ui/controls/modal_block.h"

namespace vetrolan {

namespace {

bool EndsLine(const QString& text, qsizetype index) {
    const char16_t character = text.at(index).unicode();
    if (character == u'\r') {
        return index + 1 == text.size() || text.at(index + 1) != u'\n';  // CR LF ends once
    }
    return character == u'\n' || character == u'\u2028' || character == u'\u2029';
}

// The places where the pieces of the text begin and end, ascending, from 0 to the length.
// Each step of the boundary finder moves on, and it stops at the end, so this always ends.
std::vector<qsizetype> PieceBounds(const QString& text, QAccessible::TextBoundaryType boundary) {
    std::vector<qsizetype> bounds = {0};
    std::optional<QTextBoundaryFinder::BoundaryType> segmentation;
    switch (boundary) {
        case QAccessible::CharBoundary:
            segmentation = QTextBoundaryFinder::Grapheme;
            break;
        case QAccessible::WordBoundary:
            segmentation = QTextBoundaryFinder::Word;
            break;
        case QAccessible::SentenceBoundary:
            segmentation = QTextBoundaryFinder::Sentence;
            break;
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary:
            for (qsizetype index = 0; index < text.size(); ++index) {
                if (EndsLine(text, index)) {
                    bounds.push_back(index + 1);
                }
            }
            break;
        case QAccessible::NoBoundary:
            break;
    }
    if (segmentation) {
        QTextBoundaryFinder finder(*segmentation, text);
        for (qsizetype place = finder.toNextBoundary(); place > bounds.back();
             place = finder.toNextBoundary()) {
            bounds.push_back(place);
        }
    }
    if (bounds.back() != text.size()) {
        bounds.push_back(text.size());
    }
    return bounds;
}

bool EndBelongsToLastPiece(QAccessible::TextBoundaryType boundary) {
    return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary ||
           boundary == QAccessible::NoBoundary;
}

// The pieces of a text by one boundary, and which of them holds an offset.
class TPieces {
  public:
    TPieces(const QString& text, QAccessible::TextBoundaryType boundary)
        : text_(text), boundary_(boundary), bounds_(PieceBounds(text, boundary)) {}

    // The offset as a place in the text, or none when it lies outside.
    std::optional<qsizetype> Place(int offset) const {
        const qsizetype place = offset == -1 ? text_.size() : offset;
        if (place < 0 || place > text_.size()) {
            return std::nullopt;
        }
        return place;
    }

    qsizetype Count() const { return static_cast<qsizetype>(bounds_.size()) - 1; }

    // The piece that holds the place; at the end of the text, Count() unless the last piece
    // takes the end in.
    qsizetype IndexAt(qsizetype place) const {
        if (place == text_.size()) {
            return EndBelongsToLastPiece(boundary_) && Count() > 0 ? Count() - 1 : Count();
        }
        const auto after = std::upper_bound(bounds_.begin(), bounds_.end(), place);
        return static_cast<qsizetype>(after - bounds_.begin()) - 1;
    }

    QString Piece(qsizetype index, int* start, int* end) const {
        if (index < 0 || index >= Count()) {
            *start = *end = -1;
            return QString();
        }
        *start = static_cast<int>(bounds_[static_cast<std::size_t>(index)]);
        *end = static_cast<int>(bounds_[static_cast<std::size_t>(index) + 1]);
        return text_.mid(*start, *end - *start);
    }

  private:
    const QString& text_;
    QAccessible::TextBoundaryType boundary_;
    std::vector<qsizetype> bounds_;
};

QString NoPiece(int* start, int* end) {
    *start = *end = -1;
    return QString();
}

}  // namespace

QString TextPiece(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                  TPieceStep step, int* start, int* end) {
    const TPieces pieces(text, boundary);
    const std::optional<qsizetype> place = pieces.Place(offset);
    if (!place) {
        return NoPiece(start, end);
    }
    const qsizetype index = pieces.IndexAt(*place);
    if (step == TPieceStep::psAt && index == pieces.Count()) {
        *start = *end = static_cast<int>(*place);  // the empty piece at the end
        return QString();
    }
    return pieces.Piece(index + static_cast<int>(step), start, end);
}

QString TAccessibleTextPieces::Piece(int offset, QAccessible::TextBoundaryType boundary,
                                     TPieceStep step, int* start, int* end) const {
    const int place = offset == -2 ? cursorPosition() : offset;
    return TextPiece(text(0, characterCount()), place, boundary, step, start, end);
}

TAccessibleLineEdit::TAccessibleLineEdit(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit& TAccessibleLineEdit::Edit() const {
    return static_cast<QLineEdit&>(*widget());
}

// What a reader may read: the text, or nothing of a hidden one.
QString TAccessibleLineEdit::ReadableText() const {
    return Edit().echoMode() == QLineEdit::Normal ? Edit().text() : QString();
}

bool TAccessibleLineEdit::TakesEdits() const {
    const QLineEdit& edit = Edit();
    return !edit.isReadOnly() && edit.isEnabled() && !IsBlockedByModalWindow(edit);
}

void TAccessibleLineEdit::TakeText(const QString& text) {
    if (TakesEdits()) {
        Edit().setText(text);
    }
}

void* TAccessibleLineEdit::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString TAccessibleLineEdit::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        return ReadableText();
    }
    return QAccessibleWidget::text(kind);
}

void TAccessibleLineEdit::setText(QAccessible::Text kind, const QString& text) {
    if (kind == QAccessible::Value) {
        TakeText(text);
    } else {
        QAccessibleWidget::setText(kind, text);
    }
}

QAccessible::State TAccessibleLineEdit::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Edit().isReadOnly();
    state.editable = !Edit().isReadOnly();
    state.passwordEdit = Edit().echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

void TAccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && Edit().hasSelectedText()) {
        *startOffset = Edit().selectionStart();
        *endOffset = Edit().selectionEnd();
    }
}

int TAccessibleLineEdit::selectionCount() const {
    return Edit().hasSelectedText() ? 1 : 0;
}

void TAccessibleLineEdit::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TAccessibleLineEdit::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        Edit().deselect();
    }
}

void TAccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        Edit().setSelection(startOffset, endOffset - startOffset);
    }
}

int TAccessibleLineEdit::cursorPosition() const {
    return Edit().cursorPosition();
}

void TAccessibleLineEdit::setCursorPosition(int position) {
    Edit().setCursorPosition(position);
}

QString TAccessibleLineEdit::text(int startOffset, int endOffset) const {
    const QString whole = ReadableText();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, whole.size());
    const qsizetype end = std::clamp<qsizetype>(endOffset, start, whole.size());
    return whole.mid(start, end - start);
}

int TAccessibleLineEdit::characterCount() const {
    return static_cast<int>(ReadableText().size());
}

// A character stands where the cursor would stand before it: the cursor's place shifted by
// the advance of the text between the two.
QRect TAccessibleLineEdit::characterRect(int offset) const {
    const QString whole = ReadableText();
    if (offset < 0 || offset >= whole.size()) {
        return QRect();
    }
    const QLineEdit& edit = Edit();
    const QFontMetrics metrics(edit.font());
    const QRect cursor = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int shift = metrics.horizontalAdvance(whole.left(offset)) -
                      metrics.horizontalAdvance(whole.left(edit.cursorPosition()));
    const QRect local(cursor.left() + shift, cursor.top(),
                      metrics.horizontalAdvance(whole.at(offset)), metrics.height());
    return QRect(edit.mapToGlobal(local.topLeft()), local.size());
}

int TAccessibleLineEdit::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Edit().mapFromGlobal(point);
    if (!Edit().rect().contains(local)) {
        return -1;
    }
    return Edit().cursorPositionAt(local);
}

void TAccessibleLineEdit::scrollToSubstring(int startIndex, int endIndex) {
    // Moving the cursor to the end and back to the start scrolls both into view.
    Edit().setCursorPosition(endIndex);
    Edit().setCursorPosition(startIndex);
}

QString TAccessibleLineEdit::attributes(int offset, int* startOffset, int* endOffset) const {
    // One plain text: no attributes, over the whole text.
    *startOffset = 0;
    *endOffset = characterCount();
    (void)offset;
    return QString();
}

void TAccessibleLineEdit::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void TAccessibleLineEdit::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void TAccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString& text) {
    QString whole = Edit().text();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, whole.size());
    const qsizetype end = std::clamp<qsizetype>(endOffset, start, whole.size());
    TakeText(whole.replace(start, end - start, text));
}

}  // namespace vetrolan
