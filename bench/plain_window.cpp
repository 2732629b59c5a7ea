// SPDX-License-Identifier: GPL-3.0-or-later
// The plainest Qt Widgets window with the main window's controls, built only as the second
// baseline of the start-up measurement (bench/startup.sh): 37 labels, the three formula
// pictures as PNG, 5 line edits, an editable combo box, 5 buttons and 2 groups of 3 radio
// buttons, placed where the main window has them, in Qt's default font. It is what a window
// with these controls costs when written the obvious way.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include <string_view>

#include "core/duct_panel.h"
#include "layout/window_layout.h"

namespace {

using vetrolan::layout::TControl;
using vetrolan::layout::TControlKind;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Text(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QRect Place(const TControl& item) {
    return QRect(item.Place.Left, item.Place.Top, item.Place.Width, item.Place.Height);
}

void AddLabel(QWidget& window, const TControl& item) {
    // The result labels show a digit, as a computed window would.
    auto* label = new QLabel(
        item.Kind == TControlKind::ResultLabel ? QStringLiteral("0") : Text(item.Text), &window);
    label->move(item.Place.Left, item.Place.Top);
}

void AddPicture(QWidget& window, const TControl& item) {
    auto* picture = new QLabel(&window);
    picture->setPixmap(QPixmap(QStringLiteral(":/plain/") + Text(item.Picture)));
    picture->move(item.Place.Left, item.Place.Top);
}

void AddSizeList(QWidget& window, const TControl& item) {
    auto* sizes = new QComboBox(&window);
    sizes->setEditable(true);
    for (const int size : vetrolan::DuctSizes) {
        sizes->addItem(QString::number(size));
    }
    sizes->setGeometry(Place(item));
}

void AddRadioGroup(QWidget& window, const TControl& item) {
    auto* group = new QGroupBox(Text(item.Text), &window);
    auto* layout = new QVBoxLayout(group);
    for (const std::string_view text : item.Items) {
        layout->addWidget(new QRadioButton(Text(text), group));
    }
    group->setGeometry(Place(item));
}

// Every control of the main window's layout as the plainest widget of its kind; the lines
// are left out.
void AddControl(QWidget& window, const TControl& item) {
    switch (item.Kind) {
        case TControlKind::Label:
        case TControlKind::ResultLabel:
            AddLabel(window, item);
            break;
        case TControlKind::Image:
            AddPicture(window, item);
            break;
        case TControlKind::Edit:
            (new QLineEdit(&window))->setGeometry(Place(item));
            break;
        case TControlKind::ComboBox:
            AddSizeList(window, item);
            break;
        case TControlKind::Button:
            (new QPushButton(QStringLiteral(">> Vypočti"), &window))->setGeometry(Place(item));
            break;
        case TControlKind::RadioGroup:
            AddRadioGroup(window, item);
            break;
        case TControlKind::Bevel:
            break;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain"));
    // The main window's client area as laid out.
    window.setFixedSize(vetrolan::layout::MainForm.ClientWidth,
                        vetrolan::layout::MainForm.ClientHeight);
    for (const TControl& item : vetrolan::layout::MainWindowControls()) {
        AddControl(window, item);
    }
    window.show();
    return application.exec();
}
