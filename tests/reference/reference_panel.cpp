// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/reference_panel.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "core/commands.h"
#include "core/exceptions.h"
#include "tests/reference/outcome.h"
#include "tests/reference/reference_relations.h"
#include "tests/support/panel_snapshot.h"
#include "tests/support/scripted_host.h"

namespace vetrolan::reference {

namespace {

using enum TPanelField;

using testkit::FieldIndex;

using TRefValues = TInputValues<TRef>;

// How a command computes in a quantity set that allows it: its inputs in the order they are
// read, the area (ciArea) being the geometry's area step.
struct TModelComputation {
    TQuantitySet set;
    std::vector<TCommandInput> inputs;
};

struct TModelCommand {
    TCommand command;
    TPanelField result;
    std::vector<TModelComputation> computations;  // every other set refuses the command
};

// The five commands as the calculator's description of the heat-load and air-flow commands
// gives them, written out on their own so that the core's command table is compared with
// them and not with itself.
const std::vector<TModelCommand>& ModelCommands() {
    using enum TCommandInput;
    using enum TQuantitySet;
    static const std::vector<TModelCommand> commands = {
        {TCommand::cmPower,
         Edit1,
         {{qsQdTvS, {ciArea, ciTempDiff, ciVelocity}}, {qsQdTV, {ciTempDiff, ciFlow}}}},
        {TCommand::cmTempDiff,
         Edit2,
         {{qsQdTvS, {ciArea, ciPower, ciVelocity}}, {qsQdTV, {ciPower, ciFlow}}}},
        {TCommand::cmFlow, Edit3, {{qsVvS, {ciArea, ciVelocity}}, {qsQdTV, {ciPower, ciTempDiff}}}},
        {TCommand::cmVelocity,
         Edit4,
         {{qsQdTvS, {ciArea, ciPower, ciTempDiff}}, {qsVvS, {ciArea, ciFlow}}}},
        {TCommand::cmArea,
         Label30,
         {{qsQdTvS, {ciPower, ciTempDiff, ciVelocity}}, {qsVvS, {ciFlow, ciVelocity}}}},
    };
    return commands;
}

const TModelCommand& ModelCommand(TCommand command) {
    for (const TModelCommand& model : ModelCommands()) {
        if (model.command == command) {
            return model;
        }
    }
    throw std::logic_error("the model has no such command");
}

// The model's computation of the command in the set; null when the set refuses it.
const TModelComputation* FindModelComputation(TCommand command, TQuantitySet set) {
    for (const TModelComputation& computation : ModelCommand(command).computations) {
        if (computation.set == set) {
            return &computation;
        }
    }
    return nullptr;
}

// The field an input is read from; none for the area, which the geometry supplies.
std::optional<TPanelField> ModelInputField(TCommandInput input) {
    switch (input) {
        case TCommandInput::ciPower:
            return Edit1;
        case TCommandInput::ciTempDiff:
            return Edit2;
        case TCommandInput::ciFlow:
            return Edit3;
        case TCommandInput::ciVelocity:
            return Edit4;
        case TCommandInput::ciArea:
            break;
    }
    return std::nullopt;
}

// The model's own relation of each command in each set that allows it.
TRef ModelRelation(TCommand command, TQuantitySet set, TDuctGeometry geometry,
                   const TRefValues& in) {
    const bool heatBalance = set == TQuantitySet::qsQdTvS;
    const bool flowForm = set == TQuantitySet::qsQdTV;
    switch (command) {
        case TCommand::cmPower:
            return flowForm ? RefFlowFormPower(in.dT, in.flow)
                            : RefHeatBalancePower(in.dT, in.v, in.s);
        case TCommand::cmTempDiff:
            return flowForm ? RefFlowFormTempDiff(in.q, in.flow)
                            : RefHeatBalanceTempDiff(in.q, in.v, in.s);
        case TCommand::cmFlow:
            if (flowForm) {
                return RefFlowFormFlow(in.q, in.dT);
            }
            return geometry == TDuctGeometry::dgEnteredArea
                       ? RefFlowFromVelocityEnteredArea(in.v, in.s)
                       : RefFlowFromVelocity(in.v, in.s);
        case TCommand::cmVelocity:
            return heatBalance ? RefHeatBalanceVelocity(in.q, in.dT, in.s)
                               : RefVelocityFromFlow(in.flow, in.s);
        case TCommand::cmArea:
            break;
    }
    return heatBalance ? RefHeatBalanceArea(in.q, in.dT, in.v) : RefAreaFromFlow(in.flow, in.v);
}

// One command run on plain texts; a failure leaves as EReferenceFault.
class TReferenceRun {
  public:
    TReferenceRun(const TPanelScene& scene, const std::string& separator)
        : scene_(scene), separator_(separator) {
        result_.fields = scene.fields;
    }

    TCommandResult& Result() { return result_; }

    void Run(TCommand command) {
        const TModelComputation* computation = FindModelComputation(command, scene_.quantitySet);
        if (!computation) {
            result_.errorMessages.emplace_back(CannotComputeMessage);
            return;
        }
        const bool areaCommand = command == TCommand::cmArea;
        if (areaCommand) {
            result_.fields[FieldIndex(Label29)].clear();
        }
        TRefValues values;
        for (const TCommandInput input : computation->inputs) {
            if (!ReadInput(input, values)) {
                return;
            }
        }
        const TRef result = ModelRelation(command, scene_.quantitySet, scene_.geometry, values);
        Write(ModelCommand(command).result, result);
        if (areaCommand) {
            WriteDimension(result);
        }
    }

  private:
    TRef Read(TPanelField field) { return RefParse(result_.fields[FieldIndex(field)], separator_); }

    void Write(TPanelField field, const TRef& value) {
        result_.fields[FieldIndex(field)] = RefFormat(value.ToExtended(), separator_);
    }

    TRef Ask(const char* caption, const char* prompt) {
        const std::size_t asked = result_.prompts.size();
        result_.prompts.push_back(std::string(caption) + " / " + prompt);
        const std::string answer = asked < scene_.answers.size() ? scene_.answers[asked] : "";
        return RefParse(answer, separator_);
    }

    TRef SizeA() const { return TRef(DuctSizes[static_cast<std::size_t>(*scene_.sizeIndex)]); }

    // False when the input cannot be had and the command ends without a failure.
    bool ReadInput(TCommandInput input, TRefValues& values) {
        if (const auto field = ModelInputField(input)) {
            values[input] = Read(*field);
            return true;
        }
        const auto s = Area();
        if (s) {
            values[input] = *s;
        }
        return s.has_value();
    }

    // The area that the geometry supplies. With no size selected the rectangular area cannot
    // be formed: the user is told and the command ends.
    std::optional<TRef> Area() {
        switch (scene_.geometry) {
            case TDuctGeometry::dgRound:
                return RefRoundArea(Read(Edit5));
            case TDuctGeometry::dgRectangular: {
                if (!scene_.sizeIndex) {
                    result_.errorMessages.emplace_back(NoSizeSelectedMessage);
                    return std::nullopt;
                }
                const TRef b = Ask(SecondDimensionCaption, SecondDimensionPrompt);
                return RefRectArea(SizeA(), b);
            }
            case TDuctGeometry::dgEnteredArea:
                break;
        }
        const TRef s = Ask(AreaCaption, AreaPrompt);
        Write(Label30, s);
        return s;
    }

    // ComputeArea after S: DN for a round duct, B for a rectangular one with a selected size.
    void WriteDimension(const TRef& s) {
        if (scene_.geometry == TDuctGeometry::dgRound) {
            Write(Edit5, RefRoundDiameter(s));
        } else if (scene_.geometry == TDuctGeometry::dgRectangular && scene_.sizeIndex) {
            Write(Label29, RefSecondDimension(s, SizeA()));
        }
    }

    const TPanelScene& scene_;
    const std::string& separator_;
    TCommandResult result_;
};

void SetUpPanel(TDuctPanel& panel, const TPanelScene& scene) {
    panel.SelectQuantitySet(scene.quantitySet);
    panel.SelectGeometry(scene.geometry);
    if (scene.sizeIndex) {
        panel.SelectSize(*scene.sizeIndex);
    } else {
        panel.SetSizeText("30");
    }
    testkit::SetFieldTexts(panel, scene.fields);
}

template <typename TFailure>
void Record(TCommandResult& result, TFault fault, const TFailure& failure) {
    result.fault = fault;
    result.failureMessage = failure.Message();
}

// Runs the command; a failure of the calculator's classes is recorded, anything else leaves.
void RunCatching(TCommand command, TDuctPanel& panel, TCommandResult& result) {
    try {
        RunCommand(panel, command);
    } catch (const EConvertError& failure) {
        Record(result, TFault::ftConvertError, failure);
    } catch (const EZeroDivide& failure) {
        Record(result, TFault::ftZeroDivide, failure);
    } catch (const EInvalidOp& failure) {
        Record(result, TFault::ftInvalidOp, failure);
    } catch (const EOverflow& failure) {
        Record(result, TFault::ftOverflow, failure);
    }
}

std::string Quoted(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& text : texts) {
        out += " \"" + text + "\"";
    }
    return out;
}

std::string DescribeFields(const TFieldTexts& fields) {
    static constexpr const char* names[] = {"Edit1", "Edit2",   "Edit3",  "Edit4",
                                            "Edit5", "Label30", "Label29"};
    std::string out;
    for (std::size_t at = 0; at < fields.size(); ++at) {
        out += std::string(" ") + names[at] + "=\"" + fields[at] + "\"";
    }
    return out;
}

}  // namespace

bool operator==(const TCommandResult& a, const TCommandResult& b) {
    return a.fault == b.fault && a.failureMessage == b.failureMessage && a.fields == b.fields &&
           a.prompts == b.prompts && a.errorMessages == b.errorMessages;
}

std::string Describe(const TPanelScene& scene) {
    return "set " + std::to_string(static_cast<int>(scene.quantitySet)) + ", geometry " +
           std::to_string(static_cast<int>(scene.geometry)) + ", size " +
           (scene.sizeIndex ? std::to_string(*scene.sizeIndex) : "none") + ",\n   " +
           DescribeFields(scene.fields) + "\n    answers" + Quoted(scene.answers);
}

std::string Describe(const TCommandResult& result) {
    return std::string(FaultName(result.fault)) + " \"" + result.failureMessage + "\"\n   " +
           DescribeFields(result.fields) + "\n    prompts" + Quoted(result.prompts) +
           "\n    messages" + Quoted(result.errorMessages);
}

TCommandResult RunReferenceCommand(TCommand command, const TPanelScene& scene,
                                   const std::string& separator) {
    TReferenceRun run(scene, separator);
    try {
        run.Run(command);
    } catch (const EReferenceFault& raised) {
        run.Result().fault = raised.fault;
        run.Result().failureMessage = FaultMessage(raised.fault, raised.text);
    }
    return run.Result();
}

TCommandResult RunCoreCommand(TCommand command, const TPanelScene& scene) {
    testkit::TScriptedHost host;
    TDuctPanel panel(host);
    SetUpPanel(panel, scene);
    host.QueueAnswers(scene.answers);
    TCommandResult result;
    RunCatching(command, panel, result);
    result.fields = testkit::FieldTexts(panel);
    for (const testkit::TPromptCall& prompt : host.prompts) {
        result.prompts.push_back(prompt.caption + " / " + prompt.prompt);
    }
    result.errorMessages = host.errorMessages;
    return result;
}

}  // namespace vetrolan::reference
