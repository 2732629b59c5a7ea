// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of the schedule as every front end and file shows them: their titles and
// units, which of them the user edits, and the text of each cell. Computed values show with
// a fixed number of decimals per column; the full text has the 15 significant digits.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/schedule/schedule.h"

namespace vetrolan {

enum class TScheduleColumn {
    scName,
    scFlow,
    scShape,
    scDiameter,
    scSideA,
    scSideB,
    scLength,
    scMaterial,
    scRoughness,
    scZetaSum,
    scArea,
    scVelocity,
    scHydraulicDiameter,
    scEquivalentDiameter,
    scVelocityPressure,
    scFrictionPerMetre,
    scFrictionLoss,
    scLocalLoss,
    scPressureLoss,
    scRunningTotal,
    scError
};
inline constexpr std::size_t ScheduleColumnCount = 21;

struct TColumnInfo {
    TScheduleColumn column;
    std::string_view title;              // the quantity's name or symbol
    std::string_view unit;               // empty for text columns
    std::optional<TSectionInput> input;  // the input it edits; none for computed columns
    int decimals;                        // shown decimals of a computed column
};

// Every column in the order shown.
const std::array<TColumnInfo, ScheduleColumnCount>& ScheduleColumns();
const TColumnInfo& ColumnInfo(TScheduleColumn column);
// "V [m³/h]", or the title alone for a text column.
std::string ColumnHeading(TScheduleColumn column);
// A description for assistive technologies: "Průtok V [m³/h]".
std::string_view ColumnDescription(TScheduleColumn column);

// The names of the two shapes, as the table and the files show them.
std::string_view ShapeName(TDuctShape shape);
std::optional<TDuctShape> FindShape(std::string_view name);
// The material column of a section without a material: the roughness is typed.
inline constexpr std::string_view TypedRoughnessName = "vlastní k";

enum class TCellText {
    ctShown,  // the table and the printout: computed values with the column's decimals
    ctFull    // copying and files: 15 significant digits
};

// A cell's text with the given decimal separator. A computed cell of a section with an input
// error is empty; the running total of a part of the schedule with such a section ends in
// " + ?" (ctShown and ctFull alike).
std::string CellText(const TSchedule& schedule, std::size_t row, TScheduleColumn column,
                     TCellText kind, std::string_view separator);

// The air state in a line: "ρ = 1,2041 kg/m³, ν = 15,1139 × 10⁻⁶ m²/s".
std::string AirStateText(const TAirState& air, std::string_view separator);

// The schedule's total in a line, which says when it is incomplete and why:
// "Celková tlaková ztráta Δp = 123,45 Pa", or "… = 100,00 Pa + ? (2 úseky nelze spočítat)".
std::string TotalText(const TSchedule& schedule, std::string_view separator);

// The roughness that a section computes with: the material's or the typed one.
std::optional<Extended> RoughnessInUse(const TSection& section);

// A section with one input set from a text, as typed with the given separator: an empty
// text leaves a number missing; a shape or material must be one of the names. Throws
// EConvertError for a number text that is no number, and std::invalid_argument (with a
// Czech message) for an unknown name or a computed column.
TSection WithCellText(const TSection& section, TScheduleColumn column, std::string_view text,
                      std::string_view separator);

}  // namespace vetrolan
