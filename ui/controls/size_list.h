// SPDX-License-Identifier: GPL-3.0-or-later
// The size list: a drop-down combo box of fixed entries whose line can be typed into. Only the
// window's typing rule and the dropped-down list select an entry; the box itself neither
// inserts typed texts nor completes them, and leaving the line selects nothing.
#pragma once

#include <QComboBox>

namespace vetrolan {

class TFieldEdit;

class TSizeList : public QComboBox {
    Q_OBJECT

  public:
    // Entries show at this height, and the dropped-down list shows this many at a time.
    static constexpr int ItemHeight = 13;
    static constexpr int VisibleItems = 8;

    explicit TSizeList(QWidget* parent = nullptr);

    // The line that the entries and typed texts show in.
    TFieldEdit& Line() const;
};

}  // namespace vetrolan
