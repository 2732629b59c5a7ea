// SPDX-License-Identifier: GPL-3.0-or-later
// The editors of the schedule's cells: a line with the number key filter for a number (the
// minus sign too where a value may be negative), a list for the shape and the material, a
// plain line for the name.
#pragma once

#include <QStyledItemDelegate>

namespace vetrolan {

class TScheduleCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

}  // namespace vetrolan
