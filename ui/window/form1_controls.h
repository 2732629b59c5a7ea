// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the window, in one place: every control of the layout as a member named
// after it, and the building of them from the layout tables. The window that owns them binds
// them to the panel and to its handlers.
#pragma once

#include <QSize>
#include <QtGlobal>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace vetrolan {

class TBevel;
class TFieldEdit;
class TSizeList;
class TPushButton;
class TRadioGroup;
class TResultLabel;

struct TForm1Controls {
    // The input controls.
    TFieldEdit* Edit1 = nullptr;
    TFieldEdit* Edit2 = nullptr;
    TFieldEdit* Edit3 = nullptr;
    TFieldEdit* Edit4 = nullptr;
    TFieldEdit* Edit5 = nullptr;
    TSizeList* ComboBox1 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    TPushButton* Button1 = nullptr;
    TPushButton* Button2 = nullptr;
    TPushButton* Button3 = nullptr;
    TPushButton* Button4 = nullptr;
    TPushButton* Button5 = nullptr;
    TPushButton* Button6 = nullptr;  // opens the schedule of duct sections

    // The labels; Label30 (S) and Label29 (B) show the results.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label28 = nullptr;
    TResultLabel* Label29 = nullptr;
    TResultLabel* Label30 = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label32 = nullptr;
    QLabel* Label33 = nullptr;
    QLabel* Label34 = nullptr;
    QLabel* Label35 = nullptr;
    QLabel* Label36 = nullptr;
    QLabel* Label37 = nullptr;
    QLabel* Label38 = nullptr;

    // The formula panel's pictures and the lines.
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    TBevel* Bevel1 = nullptr;
    TBevel* Bevel2 = nullptr;
    TBevel* Bevel3 = nullptr;

    // Builds every control of the layout description on the form, in drawing order, with its
    // text, place, font and accessible name, and binds the members to them; the radio groups
    // have no items yet.
    void SetUp(QWidget& form);

    // The control of the layout's name; none before SetUp or for a name it does not have.
    QWidget* Control(std::string_view name) const;

    // Chains the input controls, the buttons and the radio items for the Tab key; the radio
    // groups must have their items.
    void SetUpTabOrder() const;

    // Shows the formula pictures rendered for a screen with this many device pixels to a
    // pixel of the layout.
    void ShowFormulaPictures(qreal devicePixelRatio) const;

    // Keeps the anchored controls at their distances to the client area's right and bottom
    // edges when the client area is this much larger than laid out.
    void KeepAnchoredPlaces(QSize growth) const;

  private:
    QWidget* form_ = nullptr;
};

}  // namespace vetrolan
