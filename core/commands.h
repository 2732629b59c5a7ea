// The five compute commands. Each reads the selectors, gathers its inputs from the panel's
// fields and prompts in a fixed order, and writes its result. A failure (EConvertError or an
// arithmetic fault) ends the command at once; what was written before it stays.
#pragma once

namespace vetrolan {

class TDuctPanel;

// Shown when the selected quantity set does not allow the command.
inline constexpr const char* CannotComputeMessage = "Tutu hodnotu nelze počítat!";
// Shown when the rectangular area is needed but no entry of the size list is selected.
inline constexpr const char* NoSizeSelectedMessage = "Rozměr A je nutné vybrat ze seznamu!";

inline constexpr const char* SecondDimensionCaption = "Zadání druhého rozměru";
inline constexpr const char* SecondDimensionPrompt = "Zadejte hodnotu druhého rozměru potrubí [mm]";
inline constexpr const char* AreaCaption = "Zadání plochy";
inline constexpr const char* AreaPrompt = "Zadejte velikost plochy potrubí [m2]";

void ComputePower(TDuctPanel& panel);     // Q into Edit1
void ComputeTempDiff(TDuctPanel& panel);  // dT into Edit2
void ComputeFlow(TDuctPanel& panel);      // V into Edit3
void ComputeVelocity(TDuctPanel& panel);  // v into Edit4
void ComputeArea(TDuctPanel& panel);      // S into Label30, then DN into Edit5 or B into Label29

}  // namespace vetrolan
