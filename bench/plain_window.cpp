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

namespace {

struct TPlainLabel {
    int left;
    int top;
    const char* text;
};

constexpr TPlainLabel Labels[] = {
    {144, 16, "Výpočet vzduchotechnického potrubí"},
    {224, 80, "Výkon"},
    {324, 80, "Q ="},
    {478, 80, "[kW]"},
    {224, 112, "Rozdíl teplot"},
    {323, 112, "dT ="},
    {490, 112, "[K]"},
    {224, 144, "Průtok"},
    {324, 144, "V ="},
    {452, 144, "[m  /hod]"},
    {467, 140, "3"},
    {224, 176, "Rychlost"},
    {325, 176, "v ="},
    {474, 176, "[m/s]"},
    {224, 208, "Plocha"},
    {324, 208, "S ="},
    {478, 208, "[m   ]"},
    {493, 205, "2"},
    {224, 256, "Průměr"},
    {324, 256, "DN ="},
    {475, 256, "[mm]"},
    {224, 288, "Rozměry"},
    {325, 288, "A ="},
    {475, 288, "[mm]"},
    {224, 328, "Nejmenší druhý rozměr rozvodu"},
    {325, 355, "B ="},
    {475, 355, "[mm]"},
    {688, 32, "Použité vzorce:"},
    {680, 264, "Hustota     = 1,26 kg/m"},
    {810, 262, "3"},
    {664, 288, "Měrné teplo c = 1010 J/(kg.K)"},
    {682, 344, "©"},
    {700, 346, "Vetrolan 1.2"},
    {700, 364, "autoři Aerodux"},
    {729, 262, "ρ"},
    {385, 208, "0"},
    {385, 355, "0"},
};

struct TPlainPicture {
    int left;
    int top;
    const char* path;
};

constexpr TPlainPicture Pictures[] = {
    {665, 72, ":/plain/formula_temp_diff.png"},
    {703, 136, ":/plain/formula_area.png"},
    {698, 198, ":/plain/formula_flow.png"},
};

constexpr int EditTops[] = {79, 111, 143, 175, 254};
constexpr int ButtonTops[] = {77, 109, 141, 173, 253};
constexpr const char* SizeTexts[] = {"80",  "100", "110", "125", "140", "160", "200", "225",
                                     "250", "280", "315", "355", "400", "450", "500"};

void AddLabels(QWidget& window) {
    for (const TPlainLabel& item : Labels) {
        auto* label = new QLabel(QString::fromUtf8(item.text), &window);
        label->move(item.left, item.top);
    }
    for (const TPlainPicture& item : Pictures) {
        auto* picture = new QLabel(&window);
        picture->setPixmap(QPixmap(QString::fromLatin1(item.path)));
        picture->move(item.left, item.top);
    }
}

void AddInputs(QWidget& window) {
    for (int top : EditTops) {
        (new QLineEdit(&window))->setGeometry(363, top, 81, 21);
    }
    auto* sizes = new QComboBox(&window);
    sizes->setEditable(true);
    for (const char* text : SizeTexts) {
        sizes->addItem(QString::fromLatin1(text));
    }
    sizes->setGeometry(363, 288, 82, 21);
    for (int top : ButtonTops) {
        (new QPushButton(QStringLiteral(">> Vypočti"), &window))->setGeometry(528, top, 81, 23);
    }
}

void AddRadioGroup(QWidget& window, const QString& title, int top, const QStringList& items) {
    auto* group = new QGroupBox(title, &window);
    auto* layout = new QVBoxLayout(group);
    for (const QString& item : items) {
        layout->addWidget(new QRadioButton(item, group));
    }
    group->setGeometry(32, top, 161, 89);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain"));
    window.setFixedSize(850, 397);  // the main window's client area as laid out
    AddLabels(window);
    AddInputs(window);
    AddRadioGroup(window, QStringLiteral("Veličiny pro výpočty"), 80,
                  {QStringLiteral("Q, dT, V"), QStringLiteral("V, v, S"), QStringLiteral("Q, V")});
    AddRadioGroup(
        window, QStringLiteral("Geometrie rozvodu"), 248,
        {QStringLiteral("kruhový"), QStringLiteral("obdélníkový"), QStringLiteral("čtvercový")});
    window.show();
    return application.exec();
}
