// SPDX-License-Identifier: GPL-3.0-or-later
// The number key filter of the calculator on any line edit: a typed character that the core's
// filter refuses is dropped before it reaches the line. Shortcuts and navigation keep working.
#pragma once

#include <QObject>

class QLineEdit;

namespace vetrolan {

class TNumberKeyFilter : public QObject {
    Q_OBJECT

  public:
    enum class TSign { Unsigned, Signed };  // Signed: the minus sign passes too

    // Filters the keys typed into the line for as long as it lives; owned by the line.
    static void Install(QLineEdit& line, TSign sign);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TNumberKeyFilter(TSign sign, QObject* parent) : QObject(parent), sign_(sign) {}

    TSign sign_;
};

}  // namespace vetrolan
