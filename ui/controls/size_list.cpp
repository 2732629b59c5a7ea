// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/size_list.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "ui/controls/field_edit.h"

namespace vetrolan {

namespace {

// The line of the size list. An editable QComboBox selects the entry that equals the line's
// text when the line reports the end of an edit (editingFinished); it offers no setting to
// turn that off. The line therefore reports no end of an edit when it loses the focus. The
// other way that reports it, Enter, never reaches the line: the window uses Enter up.
class TSizeLine : public TFieldEdit {
  public:
    using TFieldEdit::TFieldEdit;

  protected:
    void focusOutEvent(QFocusEvent* event) override {
        const QSignalBlocker silent(this);
        TFieldEdit::focusOutEvent(event);
    }
};

// Gives every entry of the size list the list's item height.
class TSizeListItemDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(TSizeList::ItemHeight);
        return size;
    }
};

}  // namespace

TFieldEdit& TSizeList::Line() const {
    return static_cast<TFieldEdit&>(*lineEdit());  // set in the constructor, never replaced
}

TSizeList::TSizeList(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setLineEdit(new TSizeLine(this));
    setCompleter(nullptr);  // the window completes by its own rule
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(VisibleItems);
    setItemDelegate(new TSizeListItemDelegate(this));
}

}  // namespace vetrolan
