// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/bevel.h"

#include <QPainter>

namespace vetrolan {

TBevel::TBevel(TEdge edge, TRelief relief, QWidget* parent)
    : QWidget(parent), edge_(edge), relief_(relief) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TBevel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // A lowered line has its shadow first, a raised one its light side.
    const QColor& outer = relief_ == TRelief::Lowered ? shadow : light;
    const QColor& inner = relief_ == TRelief::Lowered ? light : shadow;
    if (edge_ == TEdge::Top) {
        painter.fillRect(0, 0, width(), 1, outer);
        painter.fillRect(0, 1, width(), 1, inner);
    } else {
        painter.fillRect(0, 0, 1, height(), outer);
        painter.fillRect(1, 0, 1, height(), inner);
    }
}

}  // namespace vetrolan
