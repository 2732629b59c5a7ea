// SPDX-License-Identifier: GPL-3.0-or-later
// The size list: a drop-down combo box of fixed entries whose line can be typed into. Only the
// window's typing rule and the dropped-down list select an entry; the box itself neither
// inserts typed texts nor completes them, and leaving the line selects nothing. The list's own
// selection, which the dropped-down list and assistive technologies show, is the selected entry
// alone: a client that selects in it asks for that entry as a click would, and the window
// decides.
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

    // Shows the entry as the list's own selection; with none (-1), nothing in it is selected.
    void ShowSelectedEntry(int index);

    void hidePopup() override;

  Q_SIGNALS:
    // A client selected the entry in the list's own selection, by its accessible table or an
    // item's action; the list's selection stays as it was.
    void EntryChosenByClient(int index);

  private:
    class TSelection;
    TSelection* selection_;
};

}  // namespace vetrolan
