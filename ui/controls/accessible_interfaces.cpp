// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/accessible_interfaces.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "ui/controls/accessible_text.h"
#include "ui/controls/modal_block.h"
#include "ui/controls/result_label.h"

namespace vetrolan {

namespace {

// A result label: static text whose value and text are the whole result.
class TAccessibleResultLabel : public QAccessibleWidget, public TAccessibleTextPieces {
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

    // The states of Qt's own combo-box interface: the list can drop down, and whether it has.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Box().view()->isVisible();
        return state;
    }

    // The actions of Qt's own; a locked box, or one under a modal window, does not drop its
    // list down.
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override {
        if (!Box().isEnabled() || IsBlockedByModalWindow(Box())) {
            return;
        }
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

// The text of a caption as it reads: without the "&" that marks its accelerator ("&&" stands
// for one "&").
QString WithoutAcceleratorMark(const QString& caption) {
    QString text;
    for (qsizetype index = 0; index < caption.size(); ++index) {
        if (caption.at(index) == u'&' && index + 1 < caption.size()) {
            ++index;
        }
        text += caption.at(index);
    }
    return text;
}

// A push button or a radio button, as Qt's own interface shows it, that does nothing while a
// modal window of another window is open: Qt's would press it even then, and a press lands
// 100 ms later, possibly after that window has closed.
class TAccessibleButton : public QAccessibleWidget {
  public:
    explicit TAccessibleButton(QAbstractButton* button) : QAccessibleWidget(button) {}

    QAccessible::Role role() const override {
        if (!Button().isCheckable()) {
            return QAccessible::Button;
        }
        return Button().autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return WithoutAcceleratorMark(Button().text());
        }
        if (kind == QAccessible::Accelerator) {
            const auto* push = qobject_cast<const QPushButton*>(&Button());
            if (push != nullptr && push->isDefault()) {
                return QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
            }
            return QKeySequence::mnemonic(Button().text()).toString(QKeySequence::NativeText);
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = Button().isCheckable();
        state.checked = Button().isChecked();
        state.pressed = Button().isDown();
        const auto* push = qobject_cast<const QPushButton*>(&Button());
        state.defaultButton = push != nullptr && push->isDefault();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (Button().isEnabled()) {
            names << (Button().isCheckable() ? toggleAction() : pressAction());
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (!Button().isEnabled() || IsBlockedByModalWindow(Button())) {
            return;
        }
        if (name == pressAction()) {
            Button().animateClick();  // the press shows; the click comes once it is over
        } else if (name == toggleAction()) {
            Button().toggle();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction() && !Button().shortcut().isEmpty()) {
            return {Button().shortcut().toString(QKeySequence::NativeText)};
        }
        return {};
    }

  private:
    QAbstractButton& Button() const { return static_cast<QAbstractButton&>(*widget()); }
};

// A message box that reads its text as its label reads it to assistive technologies: the
// sentence without the marks that lay it out on screen, where the box's owner gave the label
// that accessible name.
class TAccessibleMessageBox : public QAccessibleWidget {
  public:
    explicit TAccessibleMessageBox(QMessageBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name: {
                const QString name = QAccessibleWidget::text(kind);
                return name.isEmpty() ? Sentence() : name;
            }
            case QAccessible::Value:
                return Sentence();
            case QAccessible::Help:
                return Box().informativeText();
            default:
                return QAccessibleWidget::text(kind);
        }
    }

  private:
    QMessageBox& Box() const { return static_cast<QMessageBox&>(*widget()); }
    QString Sentence() const {
        const auto* label = Box().findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label != nullptr && !label->accessibleName().isEmpty()) {
            return label->accessibleName();
        }
        return Box().text();
    }
};

// The class of the main window, which the factory shows as a window.
const QMetaObject* mainWindowClass_ = nullptr;

// Interfaces are created when first asked for, which may be while a control is still being
// built, so they are chosen by Qt's class names (the most derived one known at that moment),
// and every control of a kind gets the same.
QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
    if (mainWindowClass_ != nullptr && className == QLatin1String(mainWindowClass_->className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (className == QLatin1String(TResultLabel::staticMetaObject.className())) {
        return new TAccessibleResultLabel(static_cast<TResultLabel*>(object));
    }
    if (className == QLatin1String("QLineEdit")) {
        return new TAccessibleLineEdit(static_cast<QLineEdit*>(object));
    }
    if (className == QLatin1String("QPushButton") || className == QLatin1String("QRadioButton")) {
        return new TAccessibleButton(static_cast<QAbstractButton*>(object));
    }
    if (className == QLatin1String("QMessageBox")) {
        return new TAccessibleMessageBox(static_cast<QMessageBox*>(object));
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
