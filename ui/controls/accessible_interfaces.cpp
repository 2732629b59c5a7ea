// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/accessible_interfaces.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>

#include "ui/controls/result_label.h"

namespace vetrolan {

namespace {

// A result label: static text whose value and text are the whole result.
class TAccessibleResultLabel : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit TAccessibleResultLabel(TResultLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return Label().FullText();
        }
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface over the whole result; the label has no caret and no selection that
    // an assistive technology would need.
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QString text(int startOffset, int endOffset) const override {
        return Label().FullText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Label().FullText().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

  private:
    const TResultLabel& Label() const { return static_cast<const TResultLabel&>(*widget()); }
};

// A character of the whole result stands where it shows; the characters that the ellipsis
// stands for share its place.
QRect TAccessibleResultLabel::characterRect(int offset) const {
    const TResultLabel& label = Label();
    const QString shown = label.text();
    if (offset < 0 || offset >= characterCount() || shown.isEmpty()) {
        return QRect();
    }
    const int place = std::min(offset, static_cast<int>(shown.size()) - 1);
    const QFontMetrics metrics(label.font());
    const int left = metrics.horizontalAdvance(shown.left(place));
    const QRect local(label.contentsRect().left() + left, label.contentsRect().top(),
                      metrics.horizontalAdvance(shown.at(place)), metrics.height());
    return QRect(label.mapToGlobal(local.topLeft()), local.size());
}

int TAccessibleResultLabel::offsetAtPoint(const QPoint& point) const {
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point)) {
            return offset;
        }
    }
    return -1;
}

// A combo box under its accessible name, with the value and the children of Qt's own: the list
// and, when editable, the edit line.
class TAccessibleNamedComboBox : public QAccessibleWidget {
  public:
    explicit TAccessibleNamedComboBox(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return Box().isEditable() ? Box().lineEdit()->text() : Box().currentText();
        }
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return Box().isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(Box().view());
        }
        if (index == 1 && Box().isEditable()) {
            return QAccessible::queryAccessibleInterface(Box().lineEdit());
        }
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int index = 0; index < childCount(); ++index) {
            if (this->child(index) == child) {
                return index;
            }
        }
        return -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction()) {
            if (Box().view()->isVisible()) {
                Box().hidePopup();
            } else {
                Box().showPopup();
            }
        }
    }

  private:
    QComboBox& Box() const { return static_cast<QComboBox&>(*widget()); }
};

// The class of the main window, which the factory shows as a window.
const QMetaObject* mainWindowClass_ = nullptr;

QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
    if (mainWindowClass_ != nullptr && className == QLatin1String(mainWindowClass_->className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (className == QLatin1String(TResultLabel::staticMetaObject.className())) {
        return new TAccessibleResultLabel(static_cast<TResultLabel*>(object));
    }
    if (className == QLatin1String("QComboBox")) {
        // Every combo box: the interface may be asked for before the name is given.
        return new TAccessibleNamedComboBox(static_cast<QComboBox*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces(const QMetaObject& mainWindowClass) {
    static const bool installed = [&mainWindowClass] {
        mainWindowClass_ = &mainWindowClass;
        QAccessible::installFactory(CreateInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace vetrolan
