// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/dialog_frame.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "ui/controls/screen_place.h"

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

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

const QScreen* ScreenOf(const QWidget& dialog) {
    const QWidget* parent = dialog.parentWidget();
    return parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
}

// The frame that a dialog will most likely get from the desktop: its owner window's.
QMargins ExpectedFrame(const QWidget& dialog) {
    const QWidget* parent = dialog.parentWidget();
    return parent != nullptr ? FrameMargins(*parent->window()) : QMargins();
}

// Centres a dialog as a whole window, frame included, moved in as far as it must be to lie
// inside the screen's available area. The frame is known only once the desktop has framed the
// shown dialog, so the dialog is placed with the owner window's frame first; should its own
// frame turn out different, it is placed again once, with that.
class TFrameCentring : public QObject {
  public:
    explicit TFrameCentring(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {
        dialog.installEventFilter(this);
        expected_ = ExpectedFrame(dialog_);
        MoveCentred(expected_);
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
        if (frame != expected_) {
            MoveCentred(frame);
        }
    }

    void MoveCentred(const QMargins& frame) {
        const QScreen* screen = ScreenOf(dialog_);
        if (screen == nullptr) {
            return;
        }
        const QSize whole = dialog_.size().grownBy(frame);
        const QRect area = screen->geometry();
        // A window's position is that of its frame.
        const QPoint centred(area.x() + (area.width() - whole.width()) / 2,
                             area.y() + (area.height() - whole.height()) / 2);
        dialog_.move(KeptOnScreen(QRect(centred, whole), screen->availableGeometry()));
    }

    QWidget& dialog_;
    QMargins expected_;
    bool framed_ = false;
};

}  // namespace

void FixAndCentre(QWidget& dialog, int clientWidth, int clientHeight) {
    dialog.setFixedSize(clientWidth, clientHeight);
    new TFrameCentring(dialog);  // owned by the dialog
}

void MoveOntoScreen(QWidget& dialog) {
    const QScreen* screen = ScreenOf(dialog);
    if (screen == nullptr) {
        return;
    }
    const QRect whole(dialog.pos(), dialog.size().grownBy(ExpectedFrame(dialog)));
    if (!screen->availableGeometry().contains(whole)) {
        dialog.move(KeptOnScreen(whole, screen->availableGeometry()));
    }
}

QSize RoomOnScreen(const QWidget& dialog) {
    const QScreen* screen = ScreenOf(dialog);
    if (screen == nullptr) {
        return QSize();
    }
    return screen->availableGeometry().size().shrunkBy(ExpectedFrame(dialog));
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
