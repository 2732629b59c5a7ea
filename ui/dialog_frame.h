// What the value prompt and the error message share: their frame and their place.
#pragma once

class QWidget;

namespace vetrolan {

// A dialog frame: a title bar with the Close button alone, no icon, no Minimise or Maximise.
void UseDialogFrame(QWidget& dialog);

// Fixes the dialog's client size and centres the dialog on the screen it will show on.
void FixAndCentre(QWidget& dialog, int clientWidth, int clientHeight);

}  // namespace vetrolan
