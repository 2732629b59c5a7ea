// SPDX-License-Identifier: GPL-3.0-or-later
// The five commands on the core's panel against the MPFR model of the same steps: every field
// text, the prompts asked, the messages shown and the failure that ends a command.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "core/number/number_text.h"
#include "tests/reference/outcome.h"
#include "tests/reference/random_inputs.h"
#include "tests/reference/reference_panel.h"
#include "tests/support/test_seed.h"

namespace vetrolan::reference {
namespace {

// A field's text or a prompt's answer: mostly a formatted number, then empty texts, zeros,
// texts of the number grammar and numbers from anywhere in the range.
std::string InputText(TGenerator& random, const std::string& separator) {
    const int kind = UniformInt(random, 0, 99);
    if (kind < 60) {
        return RefFormat(Abs(RelationInput(random)), separator);
    }
    if (kind < 68) {
        return "";
    }
    if (kind < 74) {
        return "0";
    }
    if (kind < 86) {
        return NumberText(random, separator);
    }
    return RefFormat(AnyFinite(random), separator);
}

TPanelScene RandomScene(TGenerator& random, const std::string& separator) {
    TPanelScene scene;
    scene.quantitySet = static_cast<TQuantitySet>(UniformInt(random, 0, 2));
    scene.geometry = static_cast<TDuctGeometry>(UniformInt(random, 0, 2));
    if (UniformInt(random, 0, 9) != 0) {
        scene.sizeIndex = UniformInt(random, 0, static_cast<int>(DuctSizes.size()) - 1);
    }
    for (std::string& text : scene.fields) {
        text = InputText(random, separator);
    }
    for (int answer = UniformInt(random, 0, 2); answer > 0; --answer) {
        scene.answers.push_back(InputText(random, separator));
    }
    return scene;
}

struct TCommandCase {
    TCommand command;
    const char* separator;
};

void PrintTo(const TCommandCase& test, std::ostream* out) {
    *out << DescribeCommand(test.command).name << " with \"" << test.separator << "\"";
}

class TCommandReferenceTest : public TReferenceTest,
                              public testing::WithParamInterface<TCommandCase> {
  protected:
    void SetUp() override { SetDecimalSeparator(separator_); }
    void TearDown() override { SetDecimalSeparator("."); }

    const TCommand command_ = GetParam().command;
    const std::string separator_ = GetParam().separator;
};

TEST_P(TCommandReferenceTest, RandomPanelsAgreeFieldByField) {
    TGenerator random = testkit::SeededGenerator(static_cast<std::uint64_t>(command_) * 16 +
                                                 std::hash<std::string>{}(separator_));
    int mismatches = 0;
    for (int run = 0; run < 10000; ++run) {
        const TPanelScene scene = RandomScene(random, separator_);
        const TCommandResult core = RunCoreCommand(command_, scene);
        const TCommandResult reference = RunReferenceCommand(command_, scene, separator_);
        if (!(core == reference) && ++mismatches <= ReportedMismatches) {
            ADD_FAILURE() << DescribeCommand(command_).name << " on " << Describe(scene)
                          << "\n  core:      " << Describe(core)
                          << "\n  reference: " << Describe(reference);
        }
    }
    EXPECT_EQ(mismatches, 0) << "commands left different panels";
}

std::vector<TCommandCase> AllCommandCases() {
    std::vector<TCommandCase> cases;
    for (const char* separator : {".", ","}) {
        for (const TCommand command : AllCommands) {
            cases.push_back({command, separator});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Commands, TCommandReferenceTest, testing::ValuesIn(AllCommandCases()),
                         [](const testing::TestParamInfo<TCommandCase>& testInfo) {
                             return std::string(DescribeCommand(testInfo.param.command).name) +
                                    (*testInfo.param.separator == ',' ? "Comma" : "Point");
                         });

}  // namespace
}  // namespace vetrolan::reference
