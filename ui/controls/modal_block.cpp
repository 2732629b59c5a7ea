// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/modal_block.h"

#include <QApplication>
#include <QWidget>

namespace vetrolan {

bool IsBlockedByModalWindow(const QWidget& control) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != control.window();
}

}  // namespace vetrolan
