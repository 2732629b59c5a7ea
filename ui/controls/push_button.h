// SPDX-License-Identifier: GPL-3.0-or-later
// A push button whose accelerator presses it at once, exactly like a click, without moving
// the focus.
#pragma once

#include <QPushButton>

namespace vetrolan {

class TPushButton : public QPushButton {
    Q_OBJECT

  public:
    explicit TPushButton(const QString& caption, QWidget* parent = nullptr);

    // The letter after "&" in the caption, upper case; 0 when the caption has none.
    int AcceleratorKey() const;

  protected:
    bool event(QEvent* event) override;
};

}  // namespace vetrolan
