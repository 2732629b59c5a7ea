// SPDX-License-Identifier: GPL-3.0-or-later
// What the value prompt and the error message share: their frame and their place.
#pragma once

#include <QPointer>
#include <QWidget>

namespace vetrolan {

// A dialog frame: a title bar with the Close button alone, no icon, no Minimise or Maximise.
void UseDialogFrame(QWidget& dialog);

// Fixes the dialog's client size and centres the dialog, frame included, on the screen it
// will show on, moved in as far as it must be to lie inside the screen's available area.
void FixAndCentre(QWidget& dialog, int clientWidth, int clientHeight);

// Moves a dialog about to show, where it is placed, into the screen's available area as far
// as it must be to lie inside with a frame like its owner's.
void MoveOntoScreen(QWidget& dialog);

// The largest client size of the dialog that lies, with a frame like its owner's, inside the
// available area of the screen it shows on.
QSize RoomOnScreen(const QWidget& dialog);

inline bool FitsInto(QSize size, QSize room) {
    return size.width() <= room.width() && size.height() <= room.height();
}

// Keeps the window that is active and the control that has the focus while a modal window
// runs, and gives both back when it has closed, whatever the desktop does on its own.
class TFocusKeeper {
  public:
    TFocusKeeper();
    ~TFocusKeeper();
    TFocusKeeper(const TFocusKeeper&) = delete;
    TFocusKeeper& operator=(const TFocusKeeper&) = delete;

  private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

}  // namespace vetrolan
