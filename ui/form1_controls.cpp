// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRect>
#include <array>

#include "bevel.h"
#include "duct_panel.h"
#include "field_edit.h"
#include "layout_font.h"
#include "program_resources.h"
#include "push_button.h"
#include "radio_group.h"
#include "result_label.h"
#include "size_list.h"

namespace vetrolan {

namespace {

// Places are in pixels of the client area as laid out: left, top, width, height.

constexpr int LabelFont = 15;    // the font of a label without a font entry
constexpr int ExponentFont = 7;  // the exponent digits of the units

enum class TAlign { Left, Right };

// A label that sizes itself to its text; the laid-out width keeps a right-aligned label's
// right edge.
struct TLabelLayout {
    const char* name;
    QLabel* TForm1Controls::*member;
    QRect place;
    const char16_t* text;
    int font;
    TAlign align;
};

// In drawing order: each exponent label comes after the label that it covers.
const std::array<TLabelLayout, 34> LabelLayouts = {{
    {"Label1",
     &TForm1Controls::Label1,
     {144, 16, 390, 29},
     u"Výpočet vzduchotechnického potrubí",
     25,
     TAlign::Left},
    {"Label3", &TForm1Controls::Label3, {224, 80, 38, 16}, u"Výkon", LabelFont, TAlign::Left},
    {"Label4", &TForm1Controls::Label4, {324, 80, 20, 16}, u"Q =", LabelFont, TAlign::Left},
    {"Label5", &TForm1Controls::Label5, {478, 80, 28, 16}, u"[kW]", LabelFont, TAlign::Right},
    {"Label6",
     &TForm1Controls::Label6,
     {224, 112, 74, 16},
     u"Rozdíl teplot",
     LabelFont,
     TAlign::Left},
    {"Label7", &TForm1Controls::Label7, {323, 112, 27, 16}, u"dT =", LabelFont, TAlign::Left},
    {"Label8", &TForm1Controls::Label8, {490, 112, 16, 16}, u"[K]", LabelFont, TAlign::Left},
    {"Label9", &TForm1Controls::Label9, {224, 144, 38, 16}, u"Průtok", LabelFont, TAlign::Left},
    {"Label10", &TForm1Controls::Label10, {324, 144, 19, 16}, u"V =", LabelFont, TAlign::Left},
    {"Label11",
     &TForm1Controls::Label11,
     {452, 144, 54, 16},
     u"[m  /hod]",
     LabelFont,
     TAlign::Left},
    {"Label12", &TForm1Controls::Label12, {467, 140, 6, 13}, u"3", ExponentFont, TAlign::Left},
    {"Label13", &TForm1Controls::Label13, {224, 176, 52, 16}, u"Rychlost", LabelFont, TAlign::Left},
    {"Label14", &TForm1Controls::Label14, {325, 176, 17, 16}, u"v =", LabelFont, TAlign::Left},
    {"Label15", &TForm1Controls::Label15, {474, 176, 32, 16}, u"[m/s]", LabelFont, TAlign::Left},
    {"Label16", &TForm1Controls::Label16, {224, 208, 42, 16}, u"Plocha", LabelFont, TAlign::Left},
    {"Label17", &TForm1Controls::Label17, {324, 208, 19, 16}, u"S =", LabelFont, TAlign::Left},
    {"Label19", &TForm1Controls::Label19, {478, 208, 28, 16}, u"[m   ]", LabelFont, TAlign::Left},
    {"Label20", &TForm1Controls::Label20, {493, 205, 6, 13}, u"2", ExponentFont, TAlign::Left},
    {"Label22", &TForm1Controls::Label22, {224, 256, 43, 16}, u"Průměr", LabelFont, TAlign::Left},
    {"Label23", &TForm1Controls::Label23, {324, 256, 30, 16}, u"DN =", LabelFont, TAlign::Left},
    {"Label24", &TForm1Controls::Label24, {475, 256, 30, 16}, u"[mm]", LabelFont, TAlign::Left},
    {"Label25", &TForm1Controls::Label25, {224, 288, 54, 16}, u"Rozměry", LabelFont, TAlign::Left},
    {"Label26", &TForm1Controls::Label26, {325, 288, 19, 16}, u"A =", LabelFont, TAlign::Left},
    {"Label27", &TForm1Controls::Label27, {475, 288, 30, 16}, u"[mm]", LabelFont, TAlign::Left},
    {"Label21",
     &TForm1Controls::Label21,
     {224, 328, 188, 16},
     u"Nejmenší druhý rozměr rozvodu",
     LabelFont,
     TAlign::Left},
    {"Label2", &TForm1Controls::Label2, {325, 355, 19, 16}, u"B =", LabelFont, TAlign::Left},
    {"Label28", &TForm1Controls::Label28, {475, 355, 30, 16}, u"[mm]", LabelFont, TAlign::Left},
    {"Label31", &TForm1Controls::Label31, {688, 32, 115, 20}, u"Použité vzorce:", 16, TAlign::Left},
    {"Label32",
     &TForm1Controls::Label32,
     {680, 264, 130, 16},
     u"Hustota     = 1,26 kg/m",
     LabelFont,
     TAlign::Left},
    {"Label34", &TForm1Controls::Label34, {810, 262, 6, 13}, u"3", ExponentFont, TAlign::Left},
    {"Label33",
     &TForm1Controls::Label33,
     {664, 288, 172, 16},
     u"Měrné teplo c = 1010 J/(kg.K)",
     LabelFont,
     TAlign::Left},
    {"Label37", &TForm1Controls::Label37, {682, 344, 14, 20}, u"©", 17, TAlign::Left},
    {"Label36",
     &TForm1Controls::Label36,
     {700, 346, 110, 16},
     u"Vetrolan 1.2",
     LabelFont,
     TAlign::Left},
    {"Label35",
     &TForm1Controls::Label35,
     {700, 364, 110, 16},
     u"autoři Aerodux",
     LabelFont,
     TAlign::Left},
}};

// The density symbol over the blanks of Label32: the Greek letter in a face that has it, at
// the layout's 15 pixels, sized to its text.
constexpr QPoint DensitySymbolPlace{729, 262};
constexpr int DensitySymbolHeight = 15;

// A result label: fixed in place and height, reaching as far as ResultGap short of the unit
// label after it, so that a long result shows as much as fits.
struct TResultLabelLayout {
    const char* name;
    TResultLabel* TForm1Controls::*member;
    QPoint topLeft;
    int height;
    QLabel* TForm1Controls::*unit;
    const char16_t* accessibleName;
};

constexpr int ResultGap = 4;

const std::array<TResultLabelLayout, 2> ResultLabelLayouts = {{
    {"Label30",
     &TForm1Controls::Label30,
     {385, 208},
     16,
     &TForm1Controls::Label19,
     u"Plocha S [m²]"},
    {"Label29",
     &TForm1Controls::Label29,
     {385, 355},
     16,
     &TForm1Controls::Label28,
     u"Nejmenší druhý rozměr rozvodu B [mm]"},
}};

struct TEditLayout {
    const char* name;
    TFieldEdit* TForm1Controls::*member;
    QRect place;
    const char16_t* accessibleName;
};

const std::array<TEditLayout, 5> EditLayouts = {{
    {"Edit1", &TForm1Controls::Edit1, {363, 79, 81, 21}, u"Výkon Q [kW]"},
    {"Edit2", &TForm1Controls::Edit2, {363, 111, 81, 21}, u"Rozdíl teplot dT [K]"},
    {"Edit3", &TForm1Controls::Edit3, {363, 143, 81, 21}, u"Průtok V [m³/h]"},
    {"Edit4", &TForm1Controls::Edit4, {363, 175, 81, 21}, u"Rychlost v [m/s]"},
    {"Edit5", &TForm1Controls::Edit5, {363, 254, 81, 21}, u"Průměr DN [mm]"},
}};

// The size list shows this text, with no entry selected, until the panel selects one.
struct TSizeListLayout {
    const char* name;
    QRect place;
    const char16_t* text;
    const char16_t* accessibleName;
};

const TSizeListLayout SizeListLayout = {"ComboBox1", {363, 288, 82, 21}, u"80", u"Rozměry A [mm]"};

// A radio group's caption is its accessible name as well.
struct TRadioGroupLayout {
    const char* name;
    TRadioGroup* TForm1Controls::*member;
    QRect place;
    const char16_t* caption;
};

const std::array<TRadioGroupLayout, 2> RadioGroupLayouts = {{
    {"RadioGroup1", &TForm1Controls::RadioGroup1, {32, 80, 161, 89}, u"Veličiny pro výpočty"},
    {"RadioGroup2", &TForm1Controls::RadioGroup2, {32, 248, 161, 89}, u"Geometrie rozvodu"},
}};

struct TButtonLayout {
    const char* name;
    TPushButton* TForm1Controls::*member;
    QRect place;
    const char16_t* caption;
};

const std::array<TButtonLayout, 5> ButtonLayouts = {{
    {"Button1", &TForm1Controls::Button1, {528, 77, 81, 23}, u">> Vypočti &Q"},
    {"Button2", &TForm1Controls::Button2, {528, 109, 81, 23}, u">> Vypočti d&T"},
    {"Button3", &TForm1Controls::Button3, {528, 141, 81, 23}, u">> V&ypočti V"},
    {"Button4", &TForm1Controls::Button4, {528, 173, 81, 23}, u">> Vypočti &v"},
    {"Button5", &TForm1Controls::Button5, {528, 253, 81, 23}, u">> Vypočti &S"},
}};

// An anchored line keeps its distances to the client area's right and bottom edges.
struct TBevelLayout {
    const char* name;
    TBevel* TForm1Controls::*member;
    QRect place;
    TBevel::TEdge edge;
    TBevel::TRelief relief;
    bool anchored;
};

const TBevelLayout HeadingBevelLayout = {
    "Bevel2",           &TForm1Controls::Bevel2,  {8, 58, 630, 17},
    TBevel::TEdge::Top, TBevel::TRelief::Lowered, false};

const std::array<TBevelLayout, 2> FormulaPanelBevelLayouts = {{
    {"Bevel1",
     &TForm1Controls::Bevel1,
     {644, 5, 9, 385},
     TBevel::TEdge::Left,
     TBevel::TRelief::Raised,
     true},
    {"Bevel3",
     &TForm1Controls::Bevel3,
     {653, 325, 190, 9},
     TBevel::TEdge::Top,
     TBevel::TRelief::Lowered,
     false},
}};

// A formula picture at its own size in the top-left corner of its place.
struct TPictureLayout {
    const char* name;
    QLabel* TForm1Controls::*member;
    QRect place;
    int picture;
    const char16_t* accessibleName;
};

const std::array<TPictureLayout, 3> PictureLayouts = {{
    {"Image1", &TForm1Controls::Image1, {665, 72, 169, 57}, 1, u"dT = Q / (3600 · S · v · c · ρ)"},
    {"Image2", &TForm1Controls::Image2, {703, 136, 101, 49}, 2, u"S = V / (3600 · v)"},
    {"Image3", &TForm1Controls::Image3, {698, 198, 129, 57}, 3, u"V = Q / (ρ · c · dT)"},
}};

// The texts are UTF-16 literals, which QString takes as they stand.
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

void CreateBevel(QWidget& form, TForm1Controls& controls, const TBevelLayout& item) {
    auto* bevel = new TBevel(item.edge, item.relief, &form);
    bevel->setObjectName(QString::fromLatin1(item.name));
    bevel->setGeometry(item.place);
    controls.*item.member = bevel;
}

void CreateLabels(QWidget& form, TForm1Controls& controls) {
    for (const TLabelLayout& item : LabelLayouts) {
        auto* label = new QLabel(Text(item.text), &form);
        label->setObjectName(QString::fromLatin1(item.name));
        label->setTextFormat(Qt::PlainText);
        label->setAutoFillBackground(true);
        label->setFont(LayoutFont(item.font));
        // The label sizes itself to its text; a right-aligned one keeps its right edge.
        const QSize size = label->sizeHint();
        const int left =
            item.align == TAlign::Right ? item.place.right() + 1 - size.width() : item.place.left();
        label->setGeometry(left, item.place.top(), size.width(), size.height());
        label->raise();
        controls.*item.member = label;
    }
}

void CreateDensitySymbol(QWidget& form, TForm1Controls& controls) {
    auto* symbol = new QLabel(QStringLiteral("ρ"), &form);
    symbol->setObjectName(QStringLiteral("Label38"));
    QFont greek(QStringLiteral("Liberation Sans"));
    greek.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    greek.setPixelSize(DensitySymbolHeight);
    symbol->setFont(greek);
    symbol->setAutoFillBackground(true);
    symbol->setTextFormat(Qt::PlainText);
    symbol->setGeometry(QRect(DensitySymbolPlace, symbol->sizeHint()));
    symbol->raise();
    controls.Label38 = symbol;
    controls.Label34->raise();  // the exponent of the density line stays on top
}

void CreateResultLabels(QWidget& form, TForm1Controls& controls) {
    for (const TResultLabelLayout& item : ResultLabelLayouts) {
        auto* label = new TResultLabel(&form);
        label->setObjectName(QString::fromLatin1(item.name));
        label->setFont(LayoutFont(LabelFont));
        label->setAutoFillBackground(true);
        const int right = (controls.*item.unit)->x() - ResultGap;
        label->setGeometry(item.topLeft.x(), item.topLeft.y(), right - item.topLeft.x(),
                           item.height);
        label->setAccessibleName(Text(item.accessibleName));
        controls.*item.member = label;
    }
}

void CreateEdits(QWidget& form, TForm1Controls& controls) {
    for (const TEditLayout& item : EditLayouts) {
        auto* edit = new TFieldEdit(&form);
        edit->setObjectName(QString::fromLatin1(item.name));
        edit->setGeometry(item.place);
        edit->setAccessibleName(Text(item.accessibleName));
        controls.*item.member = edit;
    }
}

void CreateSizeList(QWidget& form, TForm1Controls& controls) {
    auto* list = new TSizeList(&form);
    list->setObjectName(QString::fromLatin1(SizeListLayout.name));
    for (int position = 0; position < static_cast<int>(DuctSizes.size()); ++position) {
        list->addItem(QString::fromStdString(DuctSizeText(position)));
    }
    list->setCurrentIndex(-1);
    list->setEditText(Text(SizeListLayout.text));
    list->setGeometry(SizeListLayout.place);
    list->setAccessibleName(Text(SizeListLayout.accessibleName));
    controls.ComboBox1 = list;
}

void CreateRadioGroups(QWidget& form, TForm1Controls& controls) {
    for (const TRadioGroupLayout& item : RadioGroupLayouts) {
        auto* group = new TRadioGroup(Text(item.caption), &form);
        group->setObjectName(QString::fromLatin1(item.name));
        group->setFont(LayoutFont(LabelFont));
        group->setGeometry(item.place);
        group->setAccessibleName(group->title());
        controls.*item.member = group;
    }
}

void CreateButtons(QWidget& form, TForm1Controls& controls) {
    for (const TButtonLayout& item : ButtonLayouts) {
        auto* button = new TPushButton(Text(item.caption), &form);
        button->setObjectName(QString::fromLatin1(item.name));
        button->setGeometry(item.place);
        controls.*item.member = button;
    }
}

void CreateFormulaPanel(QWidget& form, TForm1Controls& controls) {
    for (const TBevelLayout& item : FormulaPanelBevelLayouts) {
        CreateBevel(form, controls, item);
    }
    for (const TPictureLayout& item : PictureLayouts) {
        // The drawing at its own size in the top-left corner; the rest shows the background.
        auto* image = new QLabel(&form);
        image->setObjectName(QString::fromLatin1(item.name));
        image->setAutoFillBackground(true);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->setGeometry(item.place);
        image->setAccessibleName(Text(item.accessibleName));
        controls.*item.member = image;
    }
}

// Each input is labelled by its row's label.
void LabelInputs(const TForm1Controls& controls) {
    const std::array<std::pair<QLabel*, QWidget*>, 6> labelled = {{
        {controls.Label3, controls.Edit1},
        {controls.Label6, controls.Edit2},
        {controls.Label9, controls.Edit3},
        {controls.Label13, controls.Edit4},
        {controls.Label22, controls.Edit5},
        {controls.Label25, controls.ComboBox1},
    }};
    for (const auto& [label, input] : labelled) {
        label->setBuddy(input);
    }
}

}  // namespace

void TForm1Controls::SetUp(QWidget& form) {
    CreateBevel(form, *this, HeadingBevelLayout);
    CreateLabels(form, *this);
    CreateDensitySymbol(form, *this);
    CreateResultLabels(form, *this);
    CreateEdits(form, *this);
    CreateSizeList(form, *this);
    CreateRadioGroups(form, *this);
    CreateButtons(form, *this);
    CreateFormulaPanel(form, *this);
    ShowFormulaPictures(form.devicePixelRatioF());
    LabelInputs(*this);
}

void TForm1Controls::ShowFormulaPictures(qreal devicePixelRatio) const {
    for (const TPictureLayout& item : PictureLayouts) {
        QLabel& image = *(this->*item.member);
        if (image.pixmap().isNull() || image.pixmap().devicePixelRatio() != devicePixelRatio) {
            image.setPixmap(FormulaPicture(item.picture, devicePixelRatio));
        }
    }
}

void TForm1Controls::SetUpTabOrder() const {
    const std::array<QWidget*, 11> chain = {Edit1,   Edit2,   Edit3,   Edit4,   Edit5,  ComboBox1,
                                            Button1, Button2, Button3, Button4, Button5};
    for (std::size_t index = 1; index < chain.size(); ++index) {
        QWidget::setTabOrder(chain[index - 1], chain[index]);
    }
    QWidget* previous = Button5;
    for (const TRadioGroup* group : {RadioGroup1, RadioGroup2}) {
        for (int index = 0; index < group->ItemCount(); ++index) {
            QWidget::setTabOrder(previous, group->Item(index));
            previous = group->Item(index);
        }
    }
}

void TForm1Controls::KeepAnchoredPlaces(QSize growth) const {
    for (const TBevelLayout& item : FormulaPanelBevelLayouts) {
        if (item.anchored) {
            (this->*item.member)
                ->setGeometry(item.place.translated(growth.width(), growth.height()));
        }
    }
}

}  // namespace vetrolan
