#include "reference_panel.h"

#include "commands.h"
#include "exceptions.h"
#include "outcome.h"
#include "reference_relations.h"
#include "scripted_host.h"

namespace vetrolan::reference {

namespace {

using enum TPanelField;

std::size_t Slot(TPanelField field) {
    return static_cast<std::size_t>(field);
}

// One command run on plain texts; a failure leaves as EReferenceFault.
class TReferenceRun {
  public:
    TReferenceRun(const TPanelScene& scene, const std::string& separator)
        : scene_(scene), separator_(separator) {
        result_.fields = scene.fields;
    }

    TCommandResult& Result() { return result_; }

    void Power() {
        if (scene_.quantitySet == TQuantitySet::qsVvS) {
            return CannotCompute();
        }
        if (scene_.quantitySet == TQuantitySet::qsQdTV) {
            const TRef dT = Read(Edit2);
            const TRef flow = Read(Edit3);
            return Write(Edit1, RefFlowFormPower(dT, flow));
        }
        const auto s = Area();
        if (s) {
            const TRef dT = Read(Edit2);
            const TRef v = Read(Edit4);
            Write(Edit1, RefHeatBalancePower(dT, v, *s));
        }
    }

    void TempDiff() {
        if (scene_.quantitySet == TQuantitySet::qsVvS) {
            return CannotCompute();
        }
        if (scene_.quantitySet == TQuantitySet::qsQdTV) {
            const TRef q = Read(Edit1);
            const TRef flow = Read(Edit3);
            return Write(Edit2, RefFlowFormTempDiff(q, flow));
        }
        const auto s = Area();
        if (s) {
            const TRef q = Read(Edit1);
            const TRef v = Read(Edit4);
            Write(Edit2, RefHeatBalanceTempDiff(q, v, *s));
        }
    }

    void Flow() {
        if (scene_.quantitySet == TQuantitySet::qsQdTvS) {
            return CannotCompute();
        }
        if (scene_.quantitySet == TQuantitySet::qsQdTV) {
            const TRef q = Read(Edit1);
            const TRef dT = Read(Edit2);
            return Write(Edit3, RefFlowFormFlow(q, dT));
        }
        const auto s = Area();
        if (s) {
            const TRef v = Read(Edit4);
            const bool entered = scene_.geometry == TDuctGeometry::dgEnteredArea;
            Write(Edit3,
                  entered ? RefFlowFromVelocityEnteredArea(v, *s) : RefFlowFromVelocity(v, *s));
        }
    }

    void Velocity() {
        if (scene_.quantitySet == TQuantitySet::qsQdTV) {
            return CannotCompute();
        }
        const auto s = Area();
        if (!s) {
            return;
        }
        if (scene_.quantitySet == TQuantitySet::qsQdTvS) {
            const TRef q = Read(Edit1);
            const TRef dT = Read(Edit2);
            return Write(Edit4, RefHeatBalanceVelocity(q, dT, *s));
        }
        const TRef flow = Read(Edit3);
        Write(Edit4, RefVelocityFromFlow(flow, *s));
    }

    void AreaCommand() {
        if (scene_.quantitySet == TQuantitySet::qsQdTV) {
            return CannotCompute();
        }
        result_.fields[Slot(Label29)].clear();
        const TRef s =
            scene_.quantitySet == TQuantitySet::qsQdTvS ? AreaFromHeat() : AreaFromFlow();
        Write(Label30, s);
        if (scene_.geometry == TDuctGeometry::dgRound) {
            Write(Edit5, RefRoundDiameter(s));
        } else if (scene_.geometry == TDuctGeometry::dgRectangular && scene_.sizeIndex) {
            Write(Label29, RefSecondDimension(s, SizeA()));
        }
    }

  private:
    TRef Read(TPanelField field) { return RefParse(result_.fields[Slot(field)], separator_); }

    void Write(TPanelField field, const TRef& value) {
        result_.fields[Slot(field)] = RefFormat(value.ToExtended(), separator_);
    }

    TRef Ask(const char* caption, const char* prompt) {
        const std::size_t asked = result_.prompts.size();
        result_.prompts.push_back(std::string(caption) + " / " + prompt);
        const std::string answer = asked < scene_.answers.size() ? scene_.answers[asked] : "";
        return RefParse(answer, separator_);
    }

    TRef SizeA() const { return TRef(DuctSizes[static_cast<std::size_t>(*scene_.sizeIndex)]); }

    void CannotCompute() { result_.errorMessages.emplace_back(CannotComputeMessage); }

    // The area that the geometry supplies, before any field is read. With no size selected
    // the rectangular area cannot be formed: the user is told and the command ends.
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
            case TDuctGeometry::dgEnteredArea: {
                const TRef s = Ask(AreaCaption, AreaPrompt);
                Write(Label30, s);
                return s;
            }
        }
        return std::nullopt;
    }

    TRef AreaFromHeat() {
        const TRef q = Read(Edit1);
        const TRef dT = Read(Edit2);
        const TRef v = Read(Edit4);
        return RefHeatBalanceArea(q, dT, v);
    }

    TRef AreaFromFlow() {
        const TRef flow = Read(Edit3);
        const TRef v = Read(Edit4);
        return RefAreaFromFlow(flow, v);
    }

    const TPanelScene& scene_;
    const std::string& separator_;
    TCommandResult result_;
};

void RunOnModel(TCommand command, TReferenceRun& run) {
    switch (command) {
        case TCommand::cmPower:
            return run.Power();
        case TCommand::cmTempDiff:
            return run.TempDiff();
        case TCommand::cmFlow:
            return run.Flow();
        case TCommand::cmVelocity:
            return run.Velocity();
        case TCommand::cmArea:
            return run.AreaCommand();
    }
}

void RunOnPanel(TCommand command, TDuctPanel& panel) {
    switch (command) {
        case TCommand::cmPower:
            return ComputePower(panel);
        case TCommand::cmTempDiff:
            return ComputeTempDiff(panel);
        case TCommand::cmFlow:
            return ComputeFlow(panel);
        case TCommand::cmVelocity:
            return ComputeVelocity(panel);
        case TCommand::cmArea:
            return ComputeArea(panel);
    }
}

void SetUpPanel(TDuctPanel& panel, const TPanelScene& scene) {
    panel.SelectQuantitySet(scene.quantitySet);
    panel.SelectGeometry(scene.geometry);
    if (scene.sizeIndex) {
        panel.SelectSize(*scene.sizeIndex);
    } else {
        panel.SetSizeText("30");
    }
    for (int field = 0; field < PanelFieldCount; ++field) {
        panel.SetFieldText(static_cast<TPanelField>(field),
                           scene.fields[static_cast<std::size_t>(field)]);
    }
}

template <typename TFailure>
void Record(TCommandResult& result, TFault fault, const TFailure& failure) {
    result.fault = fault;
    result.failureMessage = failure.Message();
}

// Runs the command; a failure of the calculator's classes is recorded, anything else leaves.
void RunCatching(TCommand command, TDuctPanel& panel, TCommandResult& result) {
    try {
        RunOnPanel(command, panel);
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

const char* CommandName(TCommand command) {
    static constexpr const char* names[] = {"ComputePower", "ComputeTempDiff", "ComputeFlow",
                                            "ComputeVelocity", "ComputeArea"};
    return names[static_cast<std::size_t>(command)];
}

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
        RunOnModel(command, run);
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
    for (int field = 0; field < PanelFieldCount; ++field) {
        result.fields[static_cast<std::size_t>(field)] =
            panel.FieldText(static_cast<TPanelField>(field));
    }
    for (const testkit::TPromptCall& prompt : host.prompts) {
        result.prompts.push_back(prompt.caption + " / " + prompt.prompt);
    }
    result.errorMessages = host.errorMessages;
    return result;
}

}  // namespace vetrolan::reference
