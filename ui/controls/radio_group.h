// SPDX-License-Identifier: GPL-3.0-or-later
// A radio group: a captioned frame with one column of radio buttons, placed by a fixed rule
// from the group's size and font. It reports every change of the selected item, whether the
// user or the program made it.
#pragma once

#include <QGroupBox>
#include <string>
#include <vector>

class QRadioButton;

namespace vetrolan {

class TRadioGroup : public QGroupBox {
    Q_OBJECT

  public:
    explicit TRadioGroup(const QString& caption, QWidget* parent = nullptr);

    // Replaces the items; none is selected afterwards.
    void SetItems(const std::vector<std::string>& items);
    std::vector<std::string> Items() const;
    int ItemCount() const { return static_cast<int>(items_.size()); }
    QRadioButton* Item(int index) const;

    // The selected item, or -1 when none is; an index outside the items selects none.
    int ItemIndex() const;
    void SetItemIndex(int index);

  Q_SIGNALS:
    void ItemIndexChanged(int index);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void PlaceItems();
    void UpdateTabStop();
    void ItemToggled(bool checked);

    std::vector<QRadioButton*> items_;
};

}  // namespace vetrolan
