#include "dialog_frame.h"

#include <QApplication>
#include <QEvent>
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

namespace {

// Centres a dialog as a whole window, frame included. The frame is known only once the
// desktop has framed the shown dialog; until then the owner's window frame stands for it.
class TFrameCentring : public QObject {
  public:
    static constexpr const char* Name = "frameCentring";

    explicit TFrameCentring(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {
        setObjectName(QLatin1String(Name));
        dialog.installEventFilter(this);
        Centre();
    }

    void Centre();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (!framed_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
            Centre();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QMargins FrameMargins() const;

    QWidget& dialog_;
    bool framed_ = false;  // once centred with its own frame, the dialog is the user's to move
};

QMargins TFrameCentring::FrameMargins() const {
    const QWidget* window = dialog_.isVisible() ? &dialog_ : nullptr;
    if (window == nullptr && dialog_.parentWidget() != nullptr) {
        window = dialog_.parentWidget()->window();
    }
    if (window == nullptr) {
        return QMargins();
    }
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

void TFrameCentring::Centre() {
    const QWidget* parent = dialog_.parentWidget();
    QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QMargins margins = FrameMargins();
    framed_ = dialog_.isVisible() && !margins.isNull();
    const QSize whole = dialog_.size().grownBy(margins);
    const QRect area = screen->geometry();
    // A window's position is that of its frame.
    const QPoint place(area.x() + (area.width() - whole.width()) / 2,
                       area.y() + (area.height() - whole.height()) / 2);
    if (dialog_.pos() != place) {
        dialog_.move(place);
    }
}

}  // namespace

void FixAndCentre(QWidget& dialog, int clientWidth, int clientHeight) {
    dialog.setFixedSize(clientWidth, clientHeight);
    auto* centring =
        dialog.findChild<QObject*>(QLatin1String(TFrameCentring::Name), Qt::FindDirectChildrenOnly);
    if (centring == nullptr) {
        new TFrameCentring(dialog);
    } else {
        static_cast<TFrameCentring*>(centring)->Centre();
    }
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
