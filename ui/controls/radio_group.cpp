// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/radio_group.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>

#include "layout/window_layout.h"

namespace vetrolan {

namespace {

constexpr int ItemLeft = layout::RadioGroupRules.ItemLeft;
constexpr int ItemWidthSpare = layout::RadioGroupRules.ItemWidthSpare;
constexpr int CaptionSpare = layout::RadioGroupRules.CaptionSpare;
constexpr int CaptionLeft = layout::RadioGroupRules.CaptionLeft;

// A radio item that reacts to a click anywhere in its row, not only on its circle and text.
class TRadioItem : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

}  // namespace

TRadioGroup::TRadioGroup(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TRadioGroup::SetItems(const std::vector<std::string>& items) {
    for (QRadioButton* item : items_) {
        delete item;
    }
    items_.clear();
    for (const std::string& text : items) {
        auto* item = new TRadioItem(QString::fromStdString(text), this);
        connect(item, &QRadioButton::toggled, this, &TRadioGroup::ItemToggled);
        item->show();
        items_.push_back(item);
    }
    PlaceItems();
    UpdateTabStop();
}

std::vector<std::string> TRadioGroup::Items() const {
    std::vector<std::string> texts;
    for (const QRadioButton* item : items_) {
        texts.push_back(item->text().toStdString());
    }
    return texts;
}

QRadioButton* TRadioGroup::Item(int index) const {
    if (index < 0 || index >= ItemCount()) {
        return nullptr;
    }
    return items_[static_cast<std::size_t>(index)];
}

int TRadioGroup::ItemIndex() const {
    for (int index = 0; index < ItemCount(); ++index) {
        if (Item(index)->isChecked()) {
            return index;
        }
    }
    return -1;
}

void TRadioGroup::SetItemIndex(int index) {
    QRadioButton* item = Item(index);
    QRadioButton* checked = Item(ItemIndex());
    if (item == checked) {
        return;  // already selected, or none wanted and none selected
    }
    if (item != nullptr) {
        item->setChecked(true);  // the exclusive group unchecks the previous item
        return;
    }
    // An index outside the items selects none; an exclusive button cannot be unchecked directly.
    checked->setAutoExclusive(false);
    checked->setChecked(false);
    checked->setAutoExclusive(true);
}

void TRadioGroup::ItemToggled(bool checked) {
    // The exclusive group unchecks the previous item first; the checked one reports.
    const int index = ItemIndex();
    if (checked || index < 0) {
        UpdateTabStop();
        Q_EMIT ItemIndexChanged(index);
    }
}

void TRadioGroup::PlaceItems() {
    if (items_.empty()) {
        return;
    }
    const int lineHeight = QFontMetrics(font()).height();
    const int freeHeight = height() - lineHeight - CaptionSpare;
    const int count = ItemCount();
    const int itemHeight = freeHeight / count;
    const int firstTop = lineHeight + 1 + (freeHeight % count) / 2;
    for (int index = 0; index < count; ++index) {
        Item(index)->setGeometry(ItemLeft, firstTop + index * itemHeight, width() - ItemWidthSpare,
                                 itemHeight);
    }
}

void TRadioGroup::UpdateTabStop() {
    // Tab lands on the selected item (the first when none is); the arrow keys move between
    // the items of an exclusive group whatever their focus policy.
    const int stop = std::max(ItemIndex(), 0);
    for (int index = 0; index < ItemCount(); ++index) {
        Item(index)->setFocusPolicy(index == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// An etched frame whose top line runs through the middle of the caption, which covers it.
void TRadioGroup::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int frameTop = metrics.height() / 2;
    const QRect frame(0, frameTop, width() - 1, height() - frameTop - 1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));

    const QRect caption(CaptionLeft, 0, metrics.horizontalAdvance(title()), metrics.height());
    painter.fillRect(caption, palette().color(backgroundRole()));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    PlaceItems();
}

void TRadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        PlaceItems();
    }
}

}  // namespace vetrolan
