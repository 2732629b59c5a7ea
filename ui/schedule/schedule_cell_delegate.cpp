// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schedule/schedule_cell_delegate.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/schedule/schedule.h"
#include "core/schedule/schedule_columns.h"
#include "ui/schedule/number_key_filter.h"

namespace vetrolan {

namespace {

TScheduleColumn ColumnOf(const QModelIndex& index) {
    return static_cast<TScheduleColumn>(index.column());
}

QComboBox* ListEditor(QWidget* parent, const QStringList& items) {
    auto* list = new QComboBox(parent);
    list->addItems(items);
    return list;
}

QStringList ShapeItems() {
    QStringList items;
    for (const TDuctShape shape : {TDuctShape::dsRound, TDuctShape::dsRectangular}) {
        items << QString::fromStdString(std::string(ShapeName(shape)));
    }
    return items;
}

QStringList MaterialItems() {
    QStringList items;
    for (std::size_t material = 0; material < MaterialCount(); ++material) {
        items << QString::fromStdString(MaterialName(material));
    }
    items << QString::fromStdString(std::string(TypedRoughnessName));
    return items;
}

}  // namespace

QWidget* TScheduleCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const {
    const TScheduleColumn column = ColumnOf(index);
    if (column == TScheduleColumn::scShape) {
        return ListEditor(parent, ShapeItems());
    }
    if (column == TScheduleColumn::scMaterial) {
        return ListEditor(parent, MaterialItems());
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (line != nullptr && column != TScheduleColumn::scName) {
        TNumberKeyFilter::Install(*line, column == TScheduleColumn::scZetaSum
                                             ? TNumberKeyFilter::TSign::Signed
                                             : TNumberKeyFilter::TSign::Unsigned);
    }
    return editor;
}

void TScheduleCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        list->setCurrentIndex(list->findText(index.data(Qt::EditRole).toString()));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void TScheduleCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                         const QModelIndex& index) const {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, list->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace vetrolan
