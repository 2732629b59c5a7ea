// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/window_layout.h"

#include <array>

#include "core/duct_panel.h"

namespace vetrolan::layout {

namespace {

// A label that sizes itself to its text.
constexpr TControl Label(std::string_view name, TPlace place, std::u16string_view text,
                         TFont font = LabelFont, TAlignment alignment = TAlignment::Left) {
    return {.Name = name,
            .Kind = TControlKind::Label,
            .Place = place,
            .Text = text,
            .Font = font,
            .Alignment = alignment,
            .AutoSize = true};
}

// A label that names the input after it, for the Tab key and assistive technologies.
constexpr TControl InputLabel(std::string_view name, TPlace place, std::u16string_view text,
                              std::string_view input) {
    TControl label = Label(name, place, text);
    label.LabelFor = input;
    return label;
}

constexpr TControl Edit(std::string_view name, TPlace place, int tabIndex,
                        std::u16string_view accessibleName) {
    return {.Name = name,
            .Kind = TControlKind::Edit,
            .Place = place,
            .TabIndex = tabIndex,
            .AccessibleName = accessibleName};
}

constexpr TControl Button(std::string_view name, TPlace place, std::u16string_view caption,
                          int tabIndex) {
    return {.Name = name,
            .Kind = TControlKind::Button,
            .Place = place,
            .Text = caption,
            .TabIndex = tabIndex};
}

// A result label reaches as far as 4 pixels short of the unit label after it, so that a long
// result shows as much as fits.
constexpr TControl ResultLabel(std::string_view name, TPlace place,
                               std::u16string_view accessibleName) {
    return {.Name = name,
            .Kind = TControlKind::ResultLabel,
            .Place = place,
            .Font = LabelFont,
            .AccessibleName = accessibleName};
}

// A radio group's caption is its accessible name as well.
constexpr TControl RadioGroup(std::string_view name, TPlace place, std::u16string_view caption,
                              int tabIndex, std::span<const std::string_view> items) {
    return {.Name = name,
            .Kind = TControlKind::RadioGroup,
            .Place = place,
            .Text = caption,
            .Font = LabelFont,
            .TabIndex = tabIndex,
            .AccessibleName = caption,
            .Items = items};
}

constexpr TControl Bevel(std::string_view name, TPlace place, TBevelEdge edge, TBevelRelief relief,
                         TAnchor anchor = TAnchor::LeftTop) {
    return {.Name = name,
            .Kind = TControlKind::Bevel,
            .Place = place,
            .Edge = edge,
            .Relief = relief,
            .Anchor = anchor};
}

constexpr TControl Image(std::string_view name, TPlace place, int picture,
                         std::u16string_view accessibleName) {
    return {.Name = name,
            .Kind = TControlKind::Image,
            .Place = place,
            .AccessibleName = accessibleName,
            .Picture = FormulaPictures.at(static_cast<std::size_t>(picture - 1))};
}

// The density symbol: the Greek letter in a face that has it, at 15 pixels, over the blanks
// of Label32.
constexpr TFont GreekFont{
    .Family = "Liberation Sans", .Fallbacks = GreekFaceFallbacks, .CharacterHeight = 15};

// In drawing order: each exponent label and the density symbol come after the label that
// they cover.
constexpr auto Controls = std::to_array<TControl>({
    Bevel("Bevel2", {8, 58, 630, 17}, TBevelEdge::Top, TBevelRelief::Lowered),
    Label("Label1", {144, 16, 390, 29}, u"Výpočet vzduchotechnického potrubí", LayoutFace(25)),
    InputLabel("Label3", {224, 80, 38, 16}, u"Výkon", "Edit1"),
    Label("Label4", {324, 80, 20, 16}, u"Q ="),
    Label("Label5", {478, 80, 28, 16}, u"[kW]", LabelFont, TAlignment::Right),
    InputLabel("Label6", {224, 112, 74, 16}, u"Rozdíl teplot", "Edit2"),
    Label("Label7", {323, 112, 27, 16}, u"dT ="),
    Label("Label8", {490, 112, 16, 16}, u"[K]"),
    InputLabel("Label9", {224, 144, 38, 16}, u"Průtok", "Edit3"),
    Label("Label10", {324, 144, 19, 16}, u"V ="),
    Label("Label11", {452, 144, 54, 16}, u"[m  /hod]"),
    Label("Label12", {467, 140, 6, 13}, u"3", ExponentFont),
    InputLabel("Label13", {224, 176, 52, 16}, u"Rychlost", "Edit4"),
    Label("Label14", {325, 176, 17, 16}, u"v ="),
    Label("Label15", {474, 176, 32, 16}, u"[m/s]"),
    Label("Label16", {224, 208, 42, 16}, u"Plocha"),
    Label("Label17", {324, 208, 19, 16}, u"S ="),
    Label("Label19", {478, 208, 28, 16}, u"[m   ]"),
    Label("Label20", {493, 205, 6, 13}, u"2", ExponentFont),
    InputLabel("Label22", {224, 256, 43, 16}, u"Průměr", "Edit5"),
    Label("Label23", {324, 256, 30, 16}, u"DN ="),
    Label("Label24", {475, 256, 30, 16}, u"[mm]"),
    InputLabel("Label25", {224, 288, 54, 16}, u"Rozměry", "ComboBox1"),
    Label("Label26", {325, 288, 19, 16}, u"A ="),
    Label("Label27", {475, 288, 30, 16}, u"[mm]"),
    Label("Label21", {224, 328, 188, 16}, u"Nejmenší druhý rozměr rozvodu"),
    Label("Label2", {325, 355, 19, 16}, u"B ="),
    Label("Label28", {475, 355, 30, 16}, u"[mm]"),
    Label("Label31", {688, 32, 115, 20}, u"Použité vzorce:", LayoutFace(16)),
    Label("Label32", {680, 264, 130, 16}, u"Hustota     = 1,26 kg/m"),
    Label("Label33", {664, 288, 172, 16}, u"Měrné teplo c = 1010 J/(kg.K)"),
    Label("Label37", {682, 344, 14, 20}, u"©", LayoutFace(17)),
    Label("Label36", {700, 346, 110, 16}, u"Vetrolan 1.2"),
    Label("Label35", {700, 364, 110, 16}, u"autoři Aerodux"),
    Label("Label38", {729, 262, 9, 19}, u"ρ", GreekFont),
    Label("Label34", {810, 262, 6, 13}, u"3", ExponentFont),
    ResultLabel("Label30", {385, 208, 478 - 4 - 385, 16}, u"Plocha S [m²]"),
    ResultLabel("Label29", {385, 355, 475 - 4 - 385, 16}, u"Nejmenší druhý rozměr rozvodu B [mm]"),
    Edit("Edit1", {363, 79, 81, 21}, 0, u"Výkon Q [kW]"),
    Edit("Edit2", {363, 111, 81, 21}, 1, u"Rozdíl teplot dT [K]"),
    Edit("Edit3", {363, 143, 81, 21}, 2, u"Průtok V [m³/h]"),
    Edit("Edit4", {363, 175, 81, 21}, 3, u"Rychlost v [m/s]"),
    Edit("Edit5", {363, 254, 81, 21}, 4, u"Průměr DN [mm]"),
    // The size list shows this text, with no entry selected, until the panel selects one.
    {.Name = "ComboBox1",
     .Kind = TControlKind::ComboBox,
     .Place = {363, 288, 82, 21},
     .Text = u"80",
     .TabIndex = 5,
     .AccessibleName = u"Rozměry A [mm]"},
    RadioGroup("RadioGroup1", {32, 80, 161, 89}, u"Veličiny pro výpočty", 11, QuantitySetItemTexts),
    RadioGroup("RadioGroup2", {32, 248, 161, 89}, u"Geometrie rozvodu", 12, GeometryItemTexts),
    Button("Button1", {528, 77, 81, 23}, u">> Vypočti &Q", 6),
    Button("Button2", {528, 109, 81, 23}, u">> Vypočti d&T", 7),
    Button("Button3", {528, 141, 81, 23}, u">> V&ypočti V", 8),
    Button("Button4", {528, 173, 81, 23}, u">> Vypočti &v", 9),
    Button("Button5", {528, 253, 81, 23}, u">> Vypočti &S", 10),
    // In the free space under RadioGroup2: the schedule of duct sections, the last tab stop.
    Button("Button6", {32, 356, 161, 23}, u"&Rozpis úseků…", 13),
    Bevel("Bevel1", {644, 5, 9, 385}, TBevelEdge::Left, TBevelRelief::Raised, TAnchor::RightBottom),
    Bevel("Bevel3", {653, 325, 190, 9}, TBevelEdge::Top, TBevelRelief::Lowered),
    Image("Image1", {665, 72, 169, 57}, 1, u"dT = Q / (3600 · S · v · c · ρ)"),
    Image("Image2", {703, 136, 101, 49}, 2, u"S = V / (3600 · v)"),
    Image("Image3", {698, 198, 129, 57}, 3, u"V = Q / (ρ · c · dT)"),
});

}  // namespace

std::span<const TControl> MainWindowControls() {
    return Controls;
}

const TControl* FindControl(std::string_view name) {
    for (const TControl& control : Controls) {
        if (control.Name == name) {
            return &control;
        }
    }
    return nullptr;
}

}  // namespace vetrolan::layout
