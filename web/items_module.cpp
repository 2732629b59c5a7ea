// SPDX-License-Identifier: GPL-3.0-or-later
// The items editor of the browser edition's schedule: the items of a section with the core's
// item columns, the catalogue's choices with their parameters, and a draft item that the page
// fills in from typed texts. The draft's ζ and Δp are those the section would have with it,
// computed by the core with the section's neighbours in the tree; adding, replacing, removing and
// moving an item each replace the section once, so that each is one step of undo.
#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/exceptions.h"
#include "core/fittings/fittings.h"
#include "core/fittings/item_choices.h"
#include "core/fittings/loss_item_text.h"
#include "core/number/number_text.h"
#include "core/schedule/schedule.h"
#include "core/schedule/schedule_columns.h"
#include "core/text/language.h"
#include "web/page_module.h"

namespace vetrolan::web {

namespace {

// The editor's choices in the order of its list: the catalogue's fittings, its components,
// then a ζ typed at the section's and at the upstream section's velocity pressure.
constexpr std::size_t ComponentChoices = FittingCount;
constexpr std::size_t TypedChoices = FittingCount + ComponentCount;
constexpr std::size_t ChoiceCount = TypedChoices + 2;

enum class TChoiceKind { ckFitting, ckComponent, ckTypedZeta };

TChoiceKind ChoiceKind(std::size_t choice) {
    if (choice < ComponentChoices) {
        return TChoiceKind::ckFitting;
    }
    return choice < TypedChoices ? TChoiceKind::ckComponent : TChoiceKind::ckTypedZeta;
}

// A parameter as the editor labels it; a component's Δp and a typed ζ are the one required
// value of their choices.
struct TDraftParameter {
    std::string name;
    std::string symbol;
    std::string unit;
    bool required = true;
    std::optional<Extended> defaultValue;
};

std::vector<TDraftParameter> ChoiceParameters(std::size_t choice) {
    switch (ChoiceKind(choice)) {
        case TChoiceKind::ckFitting: {
            std::vector<TDraftParameter> parameters;
            for (const TParameterInfo& info : FittingCatalogue().at(choice).parameters) {
                parameters.push_back({std::string(info.name), std::string(info.symbol),
                                      std::string(info.unit), info.required, info.defaultValue});
            }
            return parameters;
        }
        case TChoiceKind::ckComponent:
            return {{ComponentPressureDropName(), "Δp=", "Pa", true, std::nullopt}};
        case TChoiceKind::ckTypedZeta:
            break;
    }
    return {{TypedZetaName(), "ζ=", "-", true, std::nullopt}};
}

std::string ChoiceTitle(std::size_t choice) {
    switch (ChoiceKind(choice)) {
        case TChoiceKind::ckFitting:
            return std::string(FittingCatalogue().at(choice).title);
        case TChoiceKind::ckComponent:
            return std::string(ComponentCatalogue().at(choice - ComponentChoices).title);
        case TChoiceKind::ckTypedZeta:
            break;
    }
    return TypedZetaTitle(choice == TypedChoices ? TVelocityReference::vrSection
                                                 : TVelocityReference::vrUpstream);
}

std::string ChoiceSource(std::size_t choice) {
    return ChoiceKind(choice) == TChoiceKind::ckFitting
               ? std::string(FittingCatalogue().at(choice).source)
               : std::string();
}

// The item being made or edited: its choice and each parameter's typed text.
struct TDraft {
    std::size_t choice = 0;
    std::vector<std::string> texts = std::vector<std::string>(ChoiceParameters(0).size());
};

TDraft& Draft() {
    static TDraft draft;
    return draft;
}

std::size_t Choice(int choice) {
    return std::min(static_cast<std::size_t>(std::max(choice, 0)), ChoiceCount - 1);
}

// A typed number keeps the value of its 15-digit text, as the notation writes it.
std::optional<Extended> TypedValue(const std::string& text, const TDraftParameter& parameter) {
    if (text.empty()) {
        if (parameter.required) {
            throw std::invalid_argument(TrFormat("Zadejte %1.", {parameter.name}));
        }
        return std::nullopt;
    }
    return ShownValue(ParseNumber(text));
}

TLossItem DraftItem(const TDraft& draft) {
    const std::vector<TDraftParameter> parameters = ChoiceParameters(draft.choice);
    std::vector<std::optional<Extended>> values;
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        values.push_back(TypedValue(draft.texts.at(index), parameters[index]));
    }
    switch (ChoiceKind(draft.choice)) {
        case TChoiceKind::ckFitting: {
            const TFittingInfo& info = FittingCatalogue().at(draft.choice);
            TFittingParameters slots{};
            for (std::size_t index = 0; index < info.parameters.size(); ++index) {
                slots.at(static_cast<std::size_t>(info.parameters[index].parameter)) =
                    values[index];
            }
            return FittingItem(info.fitting, slots);
        }
        case TChoiceKind::ckComponent:
            return ComponentItem(ComponentCatalogue().at(draft.choice - ComponentChoices).component,
                                 *values.front());
        case TChoiceKind::ckTypedZeta:
            break;
    }
    return TypedZeta(*values.front(), draft.choice == TypedChoices
                                          ? TVelocityReference::vrSection
                                          : TVelocityReference::vrUpstream);
}

void ChooseDraft(std::size_t choice) {
    Draft() = TDraft{choice, std::vector<std::string>(ChoiceParameters(choice).size())};
}

std::size_t ItemChoice(const TLossItem& item) {
    switch (item.kind) {
        case TLossItemKind::likFitting:
            return static_cast<std::size_t>(item.fitting);
        case TLossItemKind::likComponent:
            return ComponentChoices + static_cast<std::size_t>(item.component);
        case TLossItemKind::likTypedZeta:
            break;
    }
    return item.reference == TVelocityReference::vrSection ? TypedChoices : TypedChoices + 1;
}

// The draft made of an item: its choice and its parameters' texts.
void LoadDraft(const TLossItem& item) {
    ChooseDraft(ItemChoice(item));
    TDraft& draft = Draft();
    switch (item.kind) {
        case TLossItemKind::likFitting: {
            const TFittingInfo& info = FittingInfo(item.fitting);
            for (std::size_t index = 0; index < info.parameters.size(); ++index) {
                const std::optional<Extended>& value =
                    Parameter(item, info.parameters[index].parameter);
                draft.texts[index] = value ? FormatNumber(*value) : std::string();
            }
            return;
        }
        case TLossItemKind::likComponent:
            draft.texts.front() = FormatNumber(item.pressureDrop);
            return;
        case TLossItemKind::likTypedZeta:
            draft.texts.front() = FormatNumber(item.zeta);
            return;
    }
}

std::size_t Row(int row) {
    return static_cast<std::size_t>(row);
}

std::vector<TLossItem> ItemsOf(int row) {
    return PageSchedule().Section(Row(row)).items;
}

void ReplaceItems(int row, std::vector<TLossItem> items) {
    TSection section = PageSchedule().Section(Row(row));
    section.items = std::move(items);
    PageSchedule().ReplaceSection(Row(row), std::move(section));
}

// The items with the draft put at `place`: replacing the item there, or appended past the end.
std::vector<TLossItem> WithDraft(int row, std::size_t place) {
    std::vector<TLossItem> items = ItemsOf(row);
    TLossItem item = DraftItem(Draft());
    if (place < items.size()) {
        items[place] = std::move(item);
    } else {
        items.push_back(std::move(item));
    }
    return items;
}

// What the section would show with the draft at `place`: the item's ζ and Δp in the tree, or
// why it cannot compute, as the core computes the section with other items (its upstream
// section and the junction's other leg as the schedule has them), so that the schedule and
// its undo stay as they are and a large network is not computed anew for each key.
std::string DraftOutcome(int row, std::size_t place) {
    const TSchedule& schedule = PageSchedule();
    const TSectionComputation computation =
        schedule.ComputationWithItems(Row(row), WithDraft(row, place));
    if (!computation.result) {
        return computation.error ? computation.error->message : std::string();
    }
    const std::size_t shown = std::min(place, computation.result->items.size() - 1);
    return ItemResultText(computation.result->items.at(shown), schedule.Settings().units,
                          DecimalSeparator());
}

TItemColumn ItemColumn(int column) {
    return ItemColumns().at(
        static_cast<std::size_t>(std::clamp(column, 0, static_cast<int>(ItemColumnCount) - 1)));
}

}  // namespace

}  // namespace vetrolan::web

using namespace vetrolan;
using namespace vetrolan::web;

extern "C" {

EMSCRIPTEN_KEEPALIVE int vetrolan_items_column_count() {
    return static_cast<int>(ItemColumnCount);
}

EMSCRIPTEN_KEEPALIVE const char* vetrolan_items_heading(int column) {
    return Handed(ItemColumnHeading(ItemColumn(column), PageSchedule().Settings().units));
}

EMSCRIPTEN_KEEPALIVE int vetrolan_items_count(int row) {
    return static_cast<int>(PageSchedule().Section(Row(row)).items.size());
}

EMSCRIPTEN_KEEPALIVE const char* vetrolan_items_cell(int row, int item, int column) {
    return Handed(ItemCellText(PageSchedule(), Row(row), static_cast<std::size_t>(item),
                               ItemColumn(column), TCellText::ctShown, DecimalSeparator()));
}

// The section the items belong to, "3 „A1“", and why it does not compute (empty when it does).
EMSCRIPTEN_KEEPALIVE const char* vetrolan_items_section_title(int row) {
    return Handed(SectionTitle(PageSchedule().Section(Row(row))));
}

EMSCRIPTEN_KEEPALIVE const char* vetrolan_items_section_error(int row) {
    const std::optional<TInputError>& error = PageSchedule().Outcome(Row(row)).error;
    return Handed(error ? error->message : std::string());
}

EMSCRIPTEN_KEEPALIVE int vetrolan_items_choice_count() {
    return static_cast<int>(ChoiceCount);
}

EMSCRIPTEN_KEEPALIVE const char* vetrolan_items_choice_title(int choice) {
    return Handed(ChoiceTitle(Choice(choice)));
}

EMSCRIPTEN_KEEPALIVE const char* vetrolan_items_choice_source(int choice) {
    return Handed(ChoiceSource(Choice(choice)));
}

// The draft: its choice, its parameters (name, symbol, unit, required, default as text) and
// their typed texts.
EMSCRIPTEN_KEEPALIVE void vetrolan_items_draft_choose(int choice) {
    ChooseDraft(Choice(choice));
}

EMSCRIPTEN_KEEPALIVE int vetrolan_items_draft_choice() {
    return static_cast<int>(Draft().choice);
}

EMSCRIPTEN_KEEPALIVE int vetrolan_items_parameter_count() {
    return static_cast<int>(Draft().texts.size());
}

// 0 name, 1 symbol, 2 unit, 3 "1" when required, 4 the default's text (empty: none).
EMSCRIPTEN_KEEPALIVE const char* vetrolan_items_parameter_info(int parameter, int field) {
    const std::vector<TDraftParameter> parameters = ChoiceParameters(Draft().choice);
    const TDraftParameter& info = parameters.at(Row(parameter));
    switch (field) {
        case 0:
            return Handed(info.name);
        case 1:
            return Handed(info.symbol);
        case 2:
            return Handed(info.unit);
        case 3:
            return Handed(info.required ? "1" : "");
        default:
            break;
    }
    return Handed(info.defaultValue ? FormatNumber(*info.defaultValue) : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* vetrolan_items_parameter_text(int parameter) {
    return Handed(Draft().texts.at(Row(parameter)));
}

EMSCRIPTEN_KEEPALIVE void vetrolan_items_set_parameter_text(int parameter, const char* text) {
    Draft().texts.at(Row(parameter)) = text;
}

// The draft made of a row's item, for editing it.
EMSCRIPTEN_KEEPALIVE void vetrolan_items_draft_load(int row, int item) {
    LoadDraft(ItemsOf(row).at(static_cast<std::size_t>(item)));
}

// The draft's ζ and Δp as the section would have them with the draft in place of its item
// (item -1: added at the end), "ζ = 0,330, Δp = 2,05 Pa", or why it cannot compute.
EMSCRIPTEN_KEEPALIVE const char* vetrolan_items_draft_outcome(int row, int item) {
    // The page asks for it while it shows a change, that is within another call's dispatch:
    // its failure is its own text and leaves the dispatch's failure as it is.
    const std::size_t place = item < 0 ? ItemsOf(row).size() : static_cast<std::size_t>(item);
    try {
        return Handed(DraftOutcome(row, place));
    } catch (const Exception& failure) {
        return Handed(failure.Message());
    } catch (const std::exception& failure) {
        return Handed(failure.what());
    }
}

// The draft added at the end of the row's items (item -1) or in place of an item; the
// failure's message, or empty. One step of undo.
EMSCRIPTEN_KEEPALIVE const char* vetrolan_items_apply_draft(int row, int item) {
    return Guarded(
        [&] {
            const std::size_t place =
                item < 0 ? ItemsOf(row).size() : static_cast<std::size_t>(item);
            ReplaceItems(row, WithDraft(row, place));
        },
        TMessageForm::mfAsItStands);
}

EMSCRIPTEN_KEEPALIVE const char* vetrolan_items_remove(int row, int item) {
    return Guarded(
        [&] {
            std::vector<TLossItem> items = ItemsOf(row);
            if (item < 0 || item >= static_cast<int>(items.size())) {
                return;
            }
            items.erase(items.begin() + item);
            ReplaceItems(row, std::move(items));
        },
        TMessageForm::mfAsItStands);
}

// Swaps the item with its neighbour before (-1) or after (+1); the item's place after it.
EMSCRIPTEN_KEEPALIVE int vetrolan_items_move(int row, int item, int direction) {
    std::vector<TLossItem> items = ItemsOf(row);
    const int target = item + (direction < 0 ? -1 : 1);
    if (item < 0 || target < 0 || target >= static_cast<int>(items.size())) {
        return item;
    }
    std::swap(items[static_cast<std::size_t>(item)], items[static_cast<std::size_t>(target)]);
    ReplaceItems(row, std::move(items));
    return target;
}

// The place of an item a step (-1, +1) away within the row's items, -1 past either end.
EMSCRIPTEN_KEEPALIVE int vetrolan_items_step(int row, int item, int step) {
    const int next = item + (step < 0 ? -1 : 1);
    return next >= 0 && next < vetrolan_items_count(row) ? next : -1;
}

}  // extern "C"
