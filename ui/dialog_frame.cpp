// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_frame.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "screen_place.h"

namespace vetrolan {

void UseDialogFrame(QWidget& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    // An empty, transparent icon keeps the title bar free of the application's icon.
    QPixmap blank(1, 1);
    blank.fill(Qt::transparent);
    dialog.setWindowIcon(QIcon(blank));
}

namespace {

// The desktop's frame around a window: from the platform once the window has one, as the
// window's geometry may lag behind a size that has just changed.
QMargins FrameMargins(const QWidget& window) {
    if (const QWindow* handle = window.windowHandle()) {
        return handle->frameMargins();
    }
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

const QScreen* ScreenOf(const QWidget& dialog) {
    const QWidget* parent = dialog.parentWidget();
    return parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
}

// Places a dialog as a whole window, frame included, inside the screen's available area:
// centred on the screen, or where the dialog stands, in either case moved in just as far as
// it must be to lie inside the available area. The frame is known only once the desktop has
// framed the shown dialog, so a centred dialog is placed with the owner window's frame first;
// should its own frame turn out different, or the dialog not lie inside, it is placed again
// once, with its own frame.
class TFramePlacing : public QObject {
  public:
    enum class TPlace { Centred, Kept };

    TFramePlacing(QWidget& dialog, TPlace place)
        : QObject(&dialog), dialog_(dialog), place_(place) {
        dialog.installEventFilter(this);
        const QWidget* parent = dialog_.parentWidget();
        expected_ = parent != nullptr ? FrameMargins(*parent->window()) : QMargins();
        if (place_ == TPlace::Centred) {
            Place(expected_);
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (!framed_ && dialog_.isVisible() &&
            (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
            TakeFrame();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void TakeFrame() {
        const QMargins frame = FrameMargins(dialog_);
        if (frame.isNull()) {
            return;  // not framed yet
        }
        framed_ = true;  // from now on the dialog is the user's to move
        if (frame != expected_ || place_ == TPlace::Kept) {
            Place(frame);
        }
    }

    void Place(const QMargins& frame) {
        const QScreen* screen = ScreenOf(dialog_);
        if (screen == nullptr) {
            return;
        }
        const QRect available = screen->availableGeometry();
        // A window's position is that of its frame.
        const QRect whole(dialog_.pos(), dialog_.size().grownBy(frame));
        if (place_ == TPlace::Kept) {
            if (!available.contains(whole)) {
                dialog_.move(KeptOnScreen(whole, available));
            }
            return;
        }
        const QRect area = screen->geometry();
        const QPoint centred(area.x() + (area.width() - whole.width()) / 2,
                             area.y() + (area.height() - whole.height()) / 2);
        dialog_.move(KeptOnScreen(QRect(centred, whole.size()), available));
    }

    QWidget& dialog_;
    TPlace place_;
    QMargins expected_;
    bool framed_ = false;
};

}  // namespace

void FixAndCentre(QWidget& dialog, int clientWidth, int clientHeight) {
    dialog.setFixedSize(clientWidth, clientHeight);
    new TFramePlacing(dialog, TFramePlacing::TPlace::Centred);  // owned by the dialog
}

void KeepOnScreen(QWidget& dialog) {
    new TFramePlacing(dialog, TFramePlacing::TPlace::Kept);  // owned by the dialog
}

QSize RoomOnScreen(const QWidget& dialog) {
    const QScreen* screen = ScreenOf(dialog);
    if (screen == nullptr) {
        return QSize();
    }
    const QWidget* parent = dialog.parentWidget();
    const QMargins frame = parent != nullptr ? FrameMargins(*parent->window()) : QMargins();
    return screen->availableGeometry().size().shrunkBy(frame);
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
