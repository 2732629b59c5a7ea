#include "form1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <array>

#include "accessible_interfaces.h"
#include "bevel.h"
#include "commands.h"
#include "error_message.h"
#include "failure_display.h"
#include "field_edit.h"
#include "layout_font.h"
#include "number_text.h"
#include "program_resources.h"
#include "push_button.h"
#include "radio_group.h"
#include "result_label.h"
#include "typed_key.h"
#include "value_prompt.h"

namespace vetrolan {

namespace {

constexpr const char* WindowCaption = "Vetrolan   v 1.2";

constexpr int LabelFont = 15;    // the font of a label without a font entry
constexpr int ExponentFont = 7;  // the exponent digits of the units
constexpr int MedGrayRed = 160;  // the locked colour: RGB 160, 160, 164
constexpr int MedGrayBlue = 164;

// Bevel1 keeps its distances to the client area's right and bottom edges.
constexpr int Bevel1RightDistance = 197;
constexpr int Bevel1BottomDistance = 7;
constexpr int Bevel1Width = 9;
constexpr int Bevel1Height = 385;

// The result labels reach as far as this short of their unit labels.
constexpr int ResultGap = 4;

constexpr int SizeListVisibleItems = 8;
constexpr int SizeListItemHeight = 13;

enum class TAlign { Left, Right };

// A label of the layout: its member, place, laid-out size, text and font.
struct TLabelSpec {
    const char* name;
    QLabel* TForm1::*member;
    int left;
    int top;
    int width;
    int height;
    const char* text;
    int font;
    TAlign align;
};

// In drawing order: each exponent label and the density symbol come after the label that
// they cover.
const std::array<TLabelSpec, 34> LabelSpecs = {{
    {"Label1", &TForm1::Label1, 144, 16, 390, 29, "Výpočet vzduchotechnického potrubí", 25,
     TAlign::Left},
    {"Label3", &TForm1::Label3, 224, 80, 38, 16, "Výkon", LabelFont, TAlign::Left},
    {"Label4", &TForm1::Label4, 324, 80, 20, 16, "Q =", LabelFont, TAlign::Left},
    {"Label5", &TForm1::Label5, 478, 80, 28, 16, "[kW]", LabelFont, TAlign::Right},
    {"Label6", &TForm1::Label6, 224, 112, 74, 16, "Rozdíl teplot", LabelFont, TAlign::Left},
    {"Label7", &TForm1::Label7, 323, 112, 27, 16, "dT =", LabelFont, TAlign::Left},
    {"Label8", &TForm1::Label8, 490, 112, 16, 16, "[K]", LabelFont, TAlign::Left},
    {"Label9", &TForm1::Label9, 224, 144, 38, 16, "Průtok", LabelFont, TAlign::Left},
    {"Label10", &TForm1::Label10, 324, 144, 19, 16, "V =", LabelFont, TAlign::Left},
    {"Label11", &TForm1::Label11, 452, 144, 54, 16, "[m  /hod]", LabelFont, TAlign::Left},
    {"Label12", &TForm1::Label12, 467, 140, 6, 13, "3", ExponentFont, TAlign::Left},
    {"Label13", &TForm1::Label13, 224, 176, 52, 16, "Rychlost", LabelFont, TAlign::Left},
    {"Label14", &TForm1::Label14, 325, 176, 17, 16, "v =", LabelFont, TAlign::Left},
    {"Label15", &TForm1::Label15, 474, 176, 32, 16, "[m/s]", LabelFont, TAlign::Left},
    {"Label16", &TForm1::Label16, 224, 208, 42, 16, "Plocha", LabelFont, TAlign::Left},
    {"Label17", &TForm1::Label17, 324, 208, 19, 16, "S =", LabelFont, TAlign::Left},
    {"Label19", &TForm1::Label19, 478, 208, 28, 16, "[m   ]", LabelFont, TAlign::Left},
    {"Label20", &TForm1::Label20, 493, 205, 6, 13, "2", ExponentFont, TAlign::Left},
    {"Label22", &TForm1::Label22, 224, 256, 43, 16, "Průměr", LabelFont, TAlign::Left},
    {"Label23", &TForm1::Label23, 324, 256, 30, 16, "DN =", LabelFont, TAlign::Left},
    {"Label24", &TForm1::Label24, 475, 256, 30, 16, "[mm]", LabelFont, TAlign::Left},
    {"Label25", &TForm1::Label25, 224, 288, 54, 16, "Rozměry", LabelFont, TAlign::Left},
    {"Label26", &TForm1::Label26, 325, 288, 19, 16, "A =", LabelFont, TAlign::Left},
    {"Label27", &TForm1::Label27, 475, 288, 30, 16, "[mm]", LabelFont, TAlign::Left},
    {"Label21", &TForm1::Label21, 224, 328, 188, 16, "Nejmenší druhý rozměr rozvodu", LabelFont,
     TAlign::Left},
    {"Label2", &TForm1::Label2, 325, 355, 19, 16, "B =", LabelFont, TAlign::Left},
    {"Label28", &TForm1::Label28, 475, 355, 30, 16, "[mm]", LabelFont, TAlign::Left},
    {"Label31", &TForm1::Label31, 688, 32, 115, 20, "Použité vzorce:", 16, TAlign::Left},
    {"Label32", &TForm1::Label32, 680, 264, 130, 16, "Hustota     = 1,26 kg/m", LabelFont,
     TAlign::Left},
    {"Label34", &TForm1::Label34, 810, 262, 6, 13, "3", ExponentFont, TAlign::Left},
    {"Label33", &TForm1::Label33, 664, 288, 172, 16, "Měrné teplo c = 1010 J/(kg.K)", LabelFont,
     TAlign::Left},
    {"Label37", &TForm1::Label37, 682, 344, 14, 20, "©", 17, TAlign::Left},
    {"Label36", &TForm1::Label36, 700, 346, 110, 16, "Vetrolan 1.2", LabelFont, TAlign::Left},
    {"Label35", &TForm1::Label35, 700, 364, 110, 16, "autoři Aerodux", LabelFont, TAlign::Left},
}};

// The density symbol: the Greek letter in a face that has it, at the layout's 15 pixels.
constexpr int DensitySymbolLeft = 729;
constexpr int DensitySymbolTop = 262;
constexpr int DensitySymbolHeight = 15;

struct TPictureSpec {
    const char* name;
    QLabel* TForm1::*member;
    int left;
    int top;
    int width;
    int height;
    int picture;
};

const std::array<TPictureSpec, 3> PictureSpecs = {{
    {"Image1", &TForm1::Image1, 665, 72, 169, 57, 1},
    {"Image2", &TForm1::Image2, 703, 136, 101, 49, 2},
    {"Image3", &TForm1::Image3, 698, 198, 129, 57, 3},
}};

struct TEditSpec {
    const char* name;
    QLineEdit* TForm1::*member;
    int top;
    TPanelField field;
};

constexpr int EditLeft = 363;
constexpr int EditWidth = 81;
constexpr int EditHeight = 21;

const std::array<TEditSpec, 5> EditSpecs = {{
    {"Edit1", &TForm1::Edit1, 79, TPanelField::Edit1},
    {"Edit2", &TForm1::Edit2, 111, TPanelField::Edit2},
    {"Edit3", &TForm1::Edit3, 143, TPanelField::Edit3},
    {"Edit4", &TForm1::Edit4, 175, TPanelField::Edit4},
    {"Edit5", &TForm1::Edit5, 254, TPanelField::Edit5},
}};

struct TButtonSpec {
    const char* name;
    TPushButton* TForm1::*member;
    int top;
    const char* caption;
    void (TForm1::*click)();
};

constexpr int ButtonLeft = 528;
constexpr int ButtonWidth = 81;
constexpr int ButtonHeight = 23;

const std::array<TButtonSpec, 5> ButtonSpecs = {{
    {"Button1", &TForm1::Button1, 77, ">> Vypočti &Q", &TForm1::Button1Click},
    {"Button2", &TForm1::Button2, 109, ">> Vypočti d&T", &TForm1::Button2Click},
    {"Button3", &TForm1::Button3, 141, ">> V&ypočti V", &TForm1::Button3Click},
    {"Button4", &TForm1::Button4, 173, ">> Vypočti &v", &TForm1::Button4Click},
    {"Button5", &TForm1::Button5, 253, ">> Vypočti &S", &TForm1::Button5Click},
}};

// Gives every entry of the size list the layout's item height.
class TSizeListItemDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(SizeListItemHeight);
        return size;
    }
};

QString FromCore(const std::string& text) {
    return QString::fromStdString(text);
}

// Sets the background of a control for every colour group, the disabled one included.
void SetBackground(QWidget& control, const QColor& colour) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::Base, colour);
    if (palette != control.palette()) {
        control.setPalette(palette);
    }
}

// The text before the selected part of a line, or the whole text when nothing is selected.
QString TextBeforeSelection(const QLineEdit& line) {
    return line.hasSelectedText() ? line.text().left(line.selectionStart()) : line.text();
}

// The list's own selection, which the dropped-down list and assistive technologies show,
// follows the selected entry; with none selected, nothing in the list is.
void ShowSelectionInList(QComboBox& box, int index) {
    QItemSelectionModel& selection = *box.view()->selectionModel();
    const QModelIndex entry = box.model()->index(index, box.modelColumn());
    if (entry.isValid()) {
        selection.setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
    } else {
        selection.clear();
    }
}

bool IsPlainLetter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers extra =
        event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return extra == Qt::NoModifier && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    InstallAccessibleInterfaces();
    InitialiseResources();
    SetUpWindow();
    CreateControls();
    FormCreate();
}

TForm1::~TForm1() {
    // The controls outlive this part of the window: none of their last signals may reach it.
    for (QObject* child : findChildren<QObject*>()) {
        QObject::disconnect(child, nullptr, this, nullptr);
    }
}

void TForm1::SetUpWindow() {
    setObjectName(QStringLiteral("Form1"));
    // Close and Minimise; the size is fixed, so there is no Maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(WindowCaption));
    setWindowIconText(QString::fromUtf8(ApplicationTitle));
    setWindowIcon(ApplicationIcon());
    setLayoutDirection(Qt::LeftToRight);
    // Qt's window colour is the desktop's button face, the background of dialogs.
    setAutoFillBackground(true);
    setFont(WindowFont());
    // The client area as laid out until the desktop's frame is known (FormGetMinMaxInfo).
    setFixedSize(LaidOutClientWidth, LaidOutClientHeight);
    move(Left, Top);
    UpdateDecimalSeparator();
}

void TForm1::CreateControls() {
    CreateLabels();
    CreateInputs();
    CreateButtons();
    CreateFormulaPanel();
    SetAccessibleNames();
    ConnectEvents();
}

void TForm1::CreateLabels() {
    Bevel2 = new TBevel(TBevel::TEdge::Top, TBevel::TRelief::Lowered, this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setGeometry(8, 58, 630, 17);

    for (const TLabelSpec& item : LabelSpecs) {
        auto* label = new QLabel(QString::fromUtf8(item.text), this);
        label->setObjectName(QString::fromLatin1(item.name));
        label->setTextFormat(Qt::PlainText);
        label->setAutoFillBackground(true);
        label->setFont(LayoutFont(item.font));
        // The label sizes itself to its text; a right-aligned one keeps its right edge.
        const QSize size = label->sizeHint();
        const int left =
            item.align == TAlign::Right ? item.left + item.width - size.width() : item.left;
        label->setGeometry(left, item.top, size.width(), size.height());
        label->raise();
        this->*item.member = label;
    }

    Label38 = new QLabel(QStringLiteral("ρ"), this);
    Label38->setObjectName(QStringLiteral("Label38"));
    QFont greek(QStringLiteral("Liberation Sans"));
    greek.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    greek.setPixelSize(DensitySymbolHeight);
    Label38->setFont(greek);
    Label38->setAutoFillBackground(true);
    Label38->setTextFormat(Qt::PlainText);
    Label38->setGeometry(QRect(QPoint(DensitySymbolLeft, DensitySymbolTop), Label38->sizeHint()));
    Label38->raise();
    Label34->raise();  // the exponent of the density line stays on top

    Label30 = new TResultLabel(this);
    Label30->setObjectName(QStringLiteral("Label30"));
    Label30->setFont(LayoutFont(LabelFont));
    Label30->setAutoFillBackground(true);
    Label30->setGeometry(385, 208, Label19->x() - ResultGap - 385, 16);
    Label29 = new TResultLabel(this);
    Label29->setObjectName(QStringLiteral("Label29"));
    Label29->setFont(LayoutFont(LabelFont));
    Label29->setAutoFillBackground(true);
    Label29->setGeometry(385, 355, Label28->x() - ResultGap - 385, 16);
}

void TForm1::CreateInputs() {
    for (const TEditSpec& item : EditSpecs) {
        auto* edit = new TFieldEdit(this);
        edit->setObjectName(QString::fromLatin1(item.name));
        edit->setGeometry(EditLeft, item.top, EditWidth, EditHeight);
        this->*item.member = edit;
    }
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4}) {
        // Typed characters pass the key filter; an input method would bypass it.
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        edit->installEventFilter(this);
    }

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setLineEdit(new TFieldEdit(ComboBox1));
    ComboBox1->setCompleter(nullptr);  // the size list completes by its own rule
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // Only the typing rule and the list select an entry: leaving the line with a text that
    // equals an entry does not.
    QObject::disconnect(ComboBox1->lineEdit(), &QLineEdit::editingFinished, ComboBox1, nullptr);
    ComboBox1->setMaxVisibleItems(SizeListVisibleItems);
    ComboBox1->setItemDelegate(new TSizeListItemDelegate(ComboBox1));
    for (int position = 0; position < static_cast<int>(DuctSizes.size()); ++position) {
        ComboBox1->addItem(FromCore(DuctSizeText(position)));
    }
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QStringLiteral("80"));
    ComboBox1->setGeometry(363, 288, 82, 21);
    ComboBox1->installEventFilter(this);

    RadioGroup1 = new TRadioGroup(QStringLiteral("Veličiny pro výpočty"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setFont(LayoutFont(LabelFont));
    RadioGroup1->setGeometry(32, 80, 161, 89);
    RadioGroup2 = new TRadioGroup(QStringLiteral("Geometrie rozvodu"), this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setFont(LayoutFont(LabelFont));
    RadioGroup2->setGeometry(32, 248, 161, 89);
}

void TForm1::CreateButtons() {
    for (const TButtonSpec& item : ButtonSpecs) {
        auto* button = new TPushButton(QString::fromUtf8(item.caption), this);
        button->setObjectName(QString::fromLatin1(item.name));
        button->setGeometry(ButtonLeft, item.top, ButtonWidth, ButtonHeight);
        connect(button, &QPushButton::clicked, this, item.click);
        this->*item.member = button;
    }
}

void TForm1::CreateFormulaPanel() {
    Bevel1 = new TBevel(TBevel::TEdge::Left, TBevel::TRelief::Raised, this);
    Bevel3 = new TBevel(TBevel::TEdge::Top, TBevel::TRelief::Lowered, this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel3->setObjectName(QStringLiteral("Bevel3"));
    Bevel3->setGeometry(653, 325, 190, 9);
    PlaceAnchoredControls();
    for (const TPictureSpec& item : PictureSpecs) {
        // The drawing at its own size in the top-left corner; the rest shows the background.
        auto* image = new QLabel(this);
        image->setObjectName(QString::fromLatin1(item.name));
        image->setAutoFillBackground(true);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->setPixmap(FormulaPicture(item.picture));
        image->setGeometry(item.left, item.top, item.width, item.height);
        this->*item.member = image;
    }
}

void TForm1::SetAccessibleNames() {
    Edit1->setAccessibleName(QStringLiteral("Výkon Q [kW]"));
    Edit2->setAccessibleName(QStringLiteral("Rozdíl teplot dT [K]"));
    Edit3->setAccessibleName(QStringLiteral("Průtok V [m³/h]"));
    Edit4->setAccessibleName(QStringLiteral("Rychlost v [m/s]"));
    Edit5->setAccessibleName(QStringLiteral("Průměr DN [mm]"));
    ComboBox1->setAccessibleName(QStringLiteral("Rozměry A [mm]"));
    Label30->setAccessibleName(QStringLiteral("Plocha S [m²]"));
    Label29->setAccessibleName(QStringLiteral("Nejmenší druhý rozměr rozvodu B [mm]"));
    RadioGroup1->setAccessibleName(RadioGroup1->title());
    RadioGroup2->setAccessibleName(RadioGroup2->title());
    Image1->setAccessibleName(QStringLiteral("dT = Q / (3600 · S · v · c · ρ)"));
    Image2->setAccessibleName(QStringLiteral("S = V / (3600 · v)"));
    Image3->setAccessibleName(QStringLiteral("V = Q / (ρ · c · dT)"));
    // Each input is labelled by its row's label.
    const std::array<std::pair<QLabel*, QWidget*>, 6> labelled = {{{Label3, Edit1},
                                                                   {Label6, Edit2},
                                                                   {Label9, Edit3},
                                                                   {Label13, Edit4},
                                                                   {Label22, Edit5},
                                                                   {Label25, ComboBox1}}};
    for (const auto& [label, input] : labelled) {
        label->setBuddy(input);
    }
}

void TForm1::ConnectEvents() {
    const std::array<std::pair<QLineEdit*, TPanelField>, 5> edits = {{
        {Edit1, TPanelField::Edit1},
        {Edit2, TPanelField::Edit2},
        {Edit3, TPanelField::Edit3},
        {Edit4, TPanelField::Edit4},
        {Edit5, TPanelField::Edit5},
    }};
    for (const auto& [edit, field] : edits) {
        connect(static_cast<TFieldEdit*>(edit), &TFieldEdit::TextChangedByClient, this,
                [this, field = field](const QString& text) { EditTextEdited(field, text); });
    }
    connect(static_cast<TFieldEdit*>(ComboBox1->lineEdit()), &TFieldEdit::TextChangedByClient, this,
            &TForm1::SizeTextEdited);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox1Select);
    connect(RadioGroup1, &TRadioGroup::ItemIndexChanged, this, &TForm1::RadioGroup1Click);
    connect(RadioGroup2, &TRadioGroup::ItemIndexChanged, this, &TForm1::RadioGroup2Click);
}

void TForm1::SetTabOrder() {
    const std::array<QWidget*, 11> chain = {Edit1,   Edit2,   Edit3,   Edit4,   Edit5,  ComboBox1,
                                            Button1, Button2, Button3, Button4, Button5};
    for (std::size_t index = 1; index < chain.size(); ++index) {
        setTabOrder(chain[index - 1], chain[index]);
    }
    QWidget* previous = Button5;
    for (const TRadioGroup* group : {RadioGroup1, RadioGroup2}) {
        for (int index = 0; index < group->ItemCount(); ++index) {
            setTabOrder(previous, group->Item(index));
            previous = group->Item(index);
        }
    }
}

void TForm1::FormCreate() {
    panel_ = std::make_unique<TDuctPanel>(*this);
    SetTabOrder();
    Edit1->setFocus();
}

// The desktop's frame is known only once the window is shown and framed. Whenever the window
// is shown, moved or sized, the client area takes what the frame leaves of the fixed outer
// size; until a frame is known the client area keeps its laid-out size.
void TForm1::FormGetMinMaxInfo() {
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isNull()) {
        return;
    }
    const QSize fixed = QSize(OuterWidth, OuterHeight) - frame;
    if (minimumSize() != fixed || maximumSize() != fixed) {
        setFixedSize(fixed);
    }
}

void TForm1::PlaceAnchoredControls() {
    if (Bevel1 != nullptr) {
        Bevel1->setGeometry(width() - Bevel1RightDistance - Bevel1Width,
                            height() - Bevel1BottomDistance - Bevel1Height, Bevel1Width,
                            Bevel1Height);
    }
}

void TForm1::UpdateDecimalSeparator() {
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

void TForm1::Guarded(const std::function<void()>& operation) {
    RunGuarded(this, operation);
}

void TForm1::Button1Click() {
    Guarded([this] { ComputePower(Panel()); });
}

void TForm1::Button2Click() {
    Guarded([this] { ComputeTempDiff(Panel()); });
}

void TForm1::Button3Click() {
    Guarded([this] { ComputeFlow(Panel()); });
}

void TForm1::Button4Click() {
    Guarded([this] { ComputeVelocity(Panel()); });
}

void TForm1::Button5Click() {
    Guarded([this] { ComputeArea(Panel()); });
}

bool TForm1::DropsRefusedCharacter(const QKeyEvent& event) const {
    if (!IsTypedCharacter(event)) {
        return false;  // shortcuts and navigation keep working
    }
    for (const char32_t character : event.text().toUcs4()) {
        if (!FilterNumberKey(character)) {
            return true;
        }
    }
    return false;
}

bool TForm1::Edit1KeyPress(QKeyEvent& event) {
    return DropsRefusedCharacter(event);
}

bool TForm1::Edit2KeyPress(QKeyEvent& event) {
    return DropsRefusedCharacter(event);
}

bool TForm1::Edit3KeyPress(QKeyEvent& event) {
    return DropsRefusedCharacter(event);
}

bool TForm1::Edit4KeyPress(QKeyEvent& event) {
    return DropsRefusedCharacter(event);
}

void TForm1::EditTextEdited(TPanelField field, const QString& text) {
    if (panel_) {
        Guarded([&] { Panel().SetFieldText(field, text.toStdString()); });
    }
}

void TForm1::RadioGroup1Click(int itemIndex) {
    if (panel_ && itemIndex >= 0) {
        Guarded([&] { Panel().SelectQuantitySet(static_cast<TQuantitySet>(itemIndex)); });
    }
}

void TForm1::RadioGroup2Click(int itemIndex) {
    if (panel_ && itemIndex >= 0) {
        Guarded([&] { Panel().SelectGeometry(static_cast<TDuctGeometry>(itemIndex)); });
    }
}

// Typing completes to the first entry that begins with the text before the selection and
// the typed character; Backspace deletes and leaves no entry selected.
bool TForm1::ComboBox1KeyPress(QKeyEvent& event) {
    QLineEdit& line = *ComboBox1->lineEdit();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        return true;  // Enter neither picks nor inserts an entry
    }
    if (event.key() == Qt::Key_Backspace && modifiers == Qt::NoModifier) {
        line.backspace();  // the changed text reaches the panel as an edited text
        return true;
    }
    if (!IsTypedCharacter(event)) {
        return false;
    }
    const QString typed = TextBeforeSelection(line) + event.text();
    const std::optional<int> entry = FindDuctSize(typed.toStdString());
    if (!entry) {
        return false;  // typed as usual; the edit reaches the panel as an edited text
    }
    Guarded([&] { Panel().SelectSize(*entry); });
    line.setSelection(static_cast<int>(typed.size()),
                      static_cast<int>(line.text().size() - typed.size()));
    return true;
}

void TForm1::ComboBox1Select(int itemIndex) {
    if (!panel_) {
        return;
    }
    if (itemIndex >= 0) {
        Guarded([&] { Panel().SelectSize(itemIndex); });
    } else {
        SizeTextEdited(ComboBox1->currentText());
    }
}

void TForm1::SizeTextEdited(const QString& text) {
    // Selecting an entry writes its text into the line first; the selection reaches the panel
    // on its own.
    const int index = ComboBox1->currentIndex();
    if (index >= 0 && text == ComboBox1->itemText(index)) {
        return;
    }
    if (panel_) {
        Guarded([&] { Panel().SetSizeText(text.toStdString()); });
    }
}

std::string TForm1::PromptValue(const std::string& caption, const std::string& prompt) {
    return vetrolan::PromptValue(this, caption, prompt);
}

void TForm1::ShowErrorMessage(const std::string& text) {
    vetrolan::ShowErrorMessage(this, text);
}

QWidget* TForm1::FieldControl(TPanelField field) const {
    switch (field) {
        case TPanelField::Edit1:
            return Edit1;
        case TPanelField::Edit2:
            return Edit2;
        case TPanelField::Edit3:
            return Edit3;
        case TPanelField::Edit4:
            return Edit4;
        case TPanelField::Edit5:
            return Edit5;
        case TPanelField::Label30:
            return Label30;
        case TPanelField::Label29:
            return Label29;
    }
    return nullptr;
}

QWidget* TForm1::InputControl(TInputControl control) const {
    switch (control) {
        case TInputControl::Edit1:
            return Edit1;
        case TInputControl::Edit2:
            return Edit2;
        case TInputControl::Edit3:
            return Edit3;
        case TInputControl::Edit4:
            return Edit4;
        case TInputControl::Edit5:
            return Edit5;
        case TInputControl::ComboBox1:
            return ComboBox1;
    }
    return nullptr;
}

void TForm1::FieldTextChanged(const TDuctPanel& panel, TPanelField field) {
    const QString text = FromCore(panel.FieldText(field));
    QWidget* control = FieldControl(field);
    if (auto* edit = qobject_cast<TFieldEdit*>(control)) {
        if (edit->text() != text) {
            edit->ShowPanelText(text);
        }
    } else if (auto* result = qobject_cast<TResultLabel*>(control)) {
        if (result->FullText() != text) {
            result->SetFullText(text);
        }
    }
}

QColor TForm1::StateColour(TFieldState state) {
    if (state == TFieldState::fsLocked) {
        return QColor(MedGrayRed, MedGrayRed, MedGrayBlue);
    }
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

void TForm1::FieldStateChanged(const TDuctPanel& panel, TInputControl control) {
    const TFieldState state = panel.FieldState(control);
    QWidget* widget = InputControl(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setReadOnly(state == TFieldState::fsLocked);
    } else {
        widget->setEnabled(state == TFieldState::fsOpen);
        SetBackground(*ComboBox1->lineEdit(), StateColour(state));
    }
    SetBackground(*widget, StateColour(state));
}

void TForm1::SelectorsChanged(const TDuctPanel& panel) {
    const auto show = [](TRadioGroup& group, const std::vector<std::string>& items, int index) {
        if (group.Items() != items) {
            group.SetItems(items);
        }
        group.SetItemIndex(index);
    };
    const auto ordinal = [](const auto& value) { return value ? static_cast<int>(*value) : -1; };
    show(*RadioGroup1, panel.QuantitySetItems(), ordinal(panel.QuantitySet()));
    show(*RadioGroup2, panel.GeometryItems(), ordinal(panel.Geometry()));
}

void TForm1::SizeListChanged(const TDuctPanel& panel) {
    const QSignalBlocker blocker(ComboBox1);
    auto& line = static_cast<TFieldEdit&>(*ComboBox1->lineEdit());
    const TFieldEdit::TPanelWrite write(line);
    const QString text = FromCore(panel.SizeText());
    const int index = panel.SizeIndex().value_or(-1);
    if (ComboBox1->currentIndex() != index) {
        // Changing the selection rewrites the line; an edited line keeps its cursor.
        const int cursor = line.cursorPosition();
        ComboBox1->setCurrentIndex(index);
        if (line.text() != text) {
            line.setText(text);
            line.setCursorPosition(cursor);
        }
    }
    if (line.text() != text) {
        line.setText(text);
    }
    ShowSelectionInList(*ComboBox1, index);
}

bool TForm1::PressesAccelerator(const QKeyEvent& event) {
    if (!IsPlainLetter(event)) {
        return false;
    }
    for (TPushButton* button : {Button1, Button2, Button3, Button4, Button5}) {
        if (button->AcceleratorKey() == event.key() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    auto& key = static_cast<QKeyEvent&>(*event);
    if (watched == Edit1) {
        return Edit1KeyPress(key);
    }
    if (watched == Edit2) {
        return Edit2KeyPress(key);
    }
    if (watched == Edit3) {
        return Edit3KeyPress(key);
    }
    if (watched == Edit4) {
        return Edit4KeyPress(key);
    }
    if (watched == ComboBox1) {
        return ComboBox1KeyPress(key);
    }
    return QWidget::eventFilter(watched, event);
}

// A letter that the focused button or radio item leaves alone presses the button whose
// accelerator it is.
void TForm1::keyPressEvent(QKeyEvent* event) {
    if (qobject_cast<QAbstractButton*>(focusWidget()) != nullptr && PressesAccelerator(*event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        UpdateDecimalSeparator();
    }
    QWidget::changeEvent(event);
}

bool TForm1::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            if (isVisible()) {
                FormGetMinMaxInfo();
            }
            break;
        default:
            break;
    }
    return handled;
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceAnchoredControls();
}

}  // namespace vetrolan
