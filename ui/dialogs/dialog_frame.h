// SPDX-License-Identifier: GPL-3.0-or-later
// What the value prompt and the error message share: their frame and their place.
#pragma once

#include <QPointer>
#include <QWidget>

namespace vetrolan {

// A dialog frame: a title bar with the Close button alone, no icon, no Minimise or Maximise.
void UseDialogFrame(QWidget& dialog);

// Fixes the dialog's client size and centres the dialog, frame included, on the screen it
// will show on.
void FixAndCentre(QWidget& dialog, int clientWidth, int clientHeight);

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
