// SPDX-License-Identifier: GPL-3.0-or-later
// A bevel: a two-pixel line along one edge of its rectangle, drawn in the palette's shadow
// and light colours, lowered (etched) or raised. The rest of the rectangle is transparent.
#pragma once

#include <QWidget>

namespace vetrolan {

class TBevel : public QWidget {
    Q_OBJECT

  public:
    enum class TEdge { Top, Left };
    enum class TRelief { Lowered, Raised };

    TBevel(TEdge edge, TRelief relief, QWidget* parent = nullptr);

    TEdge Edge() const { return edge_; }
    TRelief Relief() const { return relief_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TEdge edge_;
    TRelief relief_;
};

}  // namespace vetrolan
