#include "dialog_frame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace vetrolan {

void UseDialogFrame(QWidget& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    // An empty, transparent icon keeps the title bar free of the application's icon.
    QPixmap blank(1, 1);
    blank.fill(Qt::transparent);
    dialog.setWindowIcon(QIcon(blank));
}

void FixAndCentre(QWidget& dialog, int clientWidth, int clientHeight) {
    dialog.setFixedSize(clientWidth, clientHeight);
    const QWidget* parent = dialog.parentWidget();
    QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    dialog.move(area.x() + (area.width() - clientWidth) / 2,
                area.y() + (area.height() - clientHeight) / 2);
}

TFocusKeeper::TFocusKeeper()
    : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}

TFocusKeeper::~TFocusKeeper() {
    if (window_ != nullptr && window_->isVisible()) {
        window_->activateWindow();
    }
    if (focus_ != nullptr && focus_->isVisible()) {
        focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

}  // namespace vetrolan
