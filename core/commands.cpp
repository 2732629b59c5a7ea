#include "commands.h"

#include <optional>

#include "duct_panel.h"
#include "number_text.h"
#include "relations.h"

namespace vetrolan {

namespace {

using enum TPanelField;

Extended ReadField(const TDuctPanel& panel, TPanelField field) {
    return ParseNumber(panel.FieldText(field));
}

void WriteField(TDuctPanel& panel, TPanelField field, Extended value) {
    panel.SetFieldText(field, FormatNumber(value));
}

Extended AskValue(TDuctPanel& panel, const char* caption, const char* prompt) {
    return ParseNumber(panel.PromptValue(caption, prompt));
}

Extended SelectedDuctSize(const TDuctPanel& panel) {
    return DuctSizes[static_cast<std::size_t>(*panel.SizeIndex())];
}

// The area S that the geometry supplies, obtained before any other field is read. With the
// rectangular geometry and no size selected, tells the user and gives nothing: computing with
// a dimension A that the window does not show would give a wrong result.
std::optional<Extended> ObtainArea(TDuctPanel& panel) {
    switch (panel.Geometry().value_or(TDuctGeometry::dgRound)) {
        case TDuctGeometry::dgRound:
            return RoundArea(ReadField(panel, Edit5));
        case TDuctGeometry::dgRectangular: {
            if (!panel.SizeIndex()) {
                panel.ShowErrorMessage(NoSizeSelectedMessage);
                return std::nullopt;
            }
            const Extended b = AskValue(panel, SecondDimensionCaption, SecondDimensionPrompt);
            return RectArea(SelectedDuctSize(panel), b);
        }
        case TDuctGeometry::dgEnteredArea: {
            const Extended s = AskValue(panel, AreaCaption, AreaPrompt);
            WriteField(panel, Label30, s);
            return s;
        }
    }
    return std::nullopt;
}

bool IsEnteredArea(const TDuctPanel& panel) {
    return panel.Geometry() == TDuctGeometry::dgEnteredArea;
}

void ShowCannotCompute(TDuctPanel& panel) {
    panel.ShowErrorMessage(CannotComputeMessage);
}

// Writes DN or B, as the geometry asks, for an area that ComputeArea has just shown.
void WriteAreaDimension(TDuctPanel& panel, Extended s) {
    switch (panel.Geometry().value_or(TDuctGeometry::dgEnteredArea)) {
        case TDuctGeometry::dgRound:
            WriteField(panel, Edit5, RoundDiameter(s));
            break;
        case TDuctGeometry::dgRectangular:
            if (panel.SizeIndex()) {
                WriteField(panel, Label29, SecondDimension(s, SelectedDuctSize(panel)));
            }
            break;
        case TDuctGeometry::dgEnteredArea:
            break;
    }
}

}  // namespace

void ComputePower(TDuctPanel& panel) {
    const auto quantitySet = panel.QuantitySet();
    if (quantitySet == TQuantitySet::qsVvS) {
        ShowCannotCompute(panel);
    } else if (quantitySet == TQuantitySet::qsQdTV) {
        const Extended dT = ReadField(panel, Edit2);
        const Extended flow = ReadField(panel, Edit3);
        WriteField(panel, Edit1, FlowFormPower(dT, flow));
    } else if (quantitySet == TQuantitySet::qsQdTvS) {
        const auto s = ObtainArea(panel);
        if (!s) {
            return;
        }
        const Extended dT = ReadField(panel, Edit2);
        const Extended v = ReadField(panel, Edit4);
        WriteField(panel, Edit1, HeatBalancePower(dT, v, *s));
    }
}

void ComputeTempDiff(TDuctPanel& panel) {
    const auto quantitySet = panel.QuantitySet();
    if (quantitySet == TQuantitySet::qsVvS) {
        ShowCannotCompute(panel);
    } else if (quantitySet == TQuantitySet::qsQdTV) {
        const Extended q = ReadField(panel, Edit1);
        const Extended flow = ReadField(panel, Edit3);
        WriteField(panel, Edit2, FlowFormTempDiff(q, flow));
    } else if (quantitySet == TQuantitySet::qsQdTvS) {
        const auto s = ObtainArea(panel);
        if (!s) {
            return;
        }
        const Extended q = ReadField(panel, Edit1);
        const Extended v = ReadField(panel, Edit4);
        WriteField(panel, Edit2, HeatBalanceTempDiff(q, v, *s));
    }
}

void ComputeFlow(TDuctPanel& panel) {
    const auto quantitySet = panel.QuantitySet();
    if (quantitySet == TQuantitySet::qsQdTvS) {
        ShowCannotCompute(panel);
    } else if (quantitySet == TQuantitySet::qsQdTV) {
        const Extended q = ReadField(panel, Edit1);
        const Extended dT = ReadField(panel, Edit2);
        WriteField(panel, Edit3, FlowFormFlow(q, dT));
    } else if (quantitySet == TQuantitySet::qsVvS) {
        const auto s = ObtainArea(panel);
        if (!s) {
            return;
        }
        const Extended v = ReadField(panel, Edit4);
        const Extended flow =
            IsEnteredArea(panel) ? FlowFromVelocityEnteredArea(v, *s) : FlowFromVelocity(v, *s);
        WriteField(panel, Edit3, flow);
    }
}

void ComputeVelocity(TDuctPanel& panel) {
    const auto quantitySet = panel.QuantitySet();
    if (quantitySet == TQuantitySet::qsQdTV) {
        ShowCannotCompute(panel);
        return;
    }
    if (!quantitySet) {
        return;
    }
    const auto s = ObtainArea(panel);
    if (!s) {
        return;
    }
    if (quantitySet == TQuantitySet::qsQdTvS) {
        const Extended q = ReadField(panel, Edit1);
        const Extended dT = ReadField(panel, Edit2);
        WriteField(panel, Edit4, HeatBalanceVelocity(q, dT, *s));
    } else {
        const Extended flow = ReadField(panel, Edit3);
        WriteField(panel, Edit4, VelocityFromFlow(flow, *s));
    }
}

void ComputeArea(TDuctPanel& panel) {
    const auto quantitySet = panel.QuantitySet();
    if (quantitySet == TQuantitySet::qsQdTV) {
        ShowCannotCompute(panel);
        return;
    }
    if (!quantitySet) {
        return;
    }
    panel.ClearField(Label29);
    Extended s = 0;
    if (quantitySet == TQuantitySet::qsQdTvS) {
        const Extended q = ReadField(panel, Edit1);
        const Extended dT = ReadField(panel, Edit2);
        const Extended v = ReadField(panel, Edit4);
        s = HeatBalanceArea(q, dT, v);
    } else {
        const Extended flow = ReadField(panel, Edit3);
        const Extended v = ReadField(panel, Edit4);
        s = AreaFromFlow(flow, v);
    }
    WriteField(panel, Label30, s);
    WriteAreaDimension(panel, s);
}

}  // namespace vetrolan
