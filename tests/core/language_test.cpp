// SPDX-License-Identifier: GPL-3.0-or-later
// The core in English: the calculator's prompts and messages, the schedule's refusals, its
// file errors with their places, the network's refusals and the column titles, each as the
// user meets it; the file format stays the same in both languages, so that a file written in
// one opens in the other.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/duct_panel.h"
#include "core/exceptions.h"
#include "core/fittings/item_choices.h"
#include "core/fittings/loss_item_text.h"
#include "core/schedule/schedule.h"
#include "core/schedule/schedule_columns.h"
#include "core/schedule/schedule_csv.h"
#include "core/schedule/schedule_messages.h"
#include "core/schedule/schedule_refusals.h"
#include "core/schedule/schedule_sheet.h"
#include "core/text/language.h"
#include "tests/support/scripted_host.h"

namespace vetrolan {
namespace {

using testkit::TPromptCall;
using testkit::TScriptedHost;

std::string DataFile(const std::string& name) {
    std::ifstream file(std::string(VETROLAN_CORE_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs a test in a language and returns to Czech, the program's default, after it.
class LanguageTest : public ::testing::Test {
  protected:
    void TearDown() override { SetLanguage(TLanguage::lnCzech); }
};

class InEnglish : public LanguageTest {
  protected:
    void SetUp() override { SetLanguage(TLanguage::lnEnglish); }
};

std::string CsvFailure(const std::string& text) {
    try {
        ReadScheduleCsv(text);
    } catch (const ECsvError& error) {
        return error.Message();
    }
    return "read without a failure";
}

std::string EditRefusal(TSchedule& schedule, const std::string& name, TScheduleColumn column,
                        const std::string& text) {
    for (std::size_t row = 0; row < schedule.SectionCount(); ++row) {
        if (schedule.Section(row).name == name) {
            try {
                schedule.ReplaceSection(row,
                                        WithCellText(schedule.Section(row), column, text, ","));
            } catch (const EScheduleEdit& refusal) {
                return refusal.Message();
            }
            return "not refused";
        }
    }
    return "no section " + name;
}

// A number typed into a cell: the refusal of the cell's editor and of a paste, whole
// sentences with the quoted text and the separator's hint.
TEST_F(InEnglish, RefusesANumberInTheSchedulesWords) {
    struct TCase {
        const char* text;
        const char* separator;
        const char* sentence;
    };
    const std::vector<TCase> cases = {
        {"12.5", ",", "“12.5” is not a number (the decimal separator is a comma)."},
        {"12,5", ".", "“12,5” is not a number (the decimal separator is a point)."},
        {"abc", ",", "“abc” is not a number."},
    };
    TSchedule schedule;
    schedule.AppendSection(NewSection(1));
    const std::size_t length = static_cast<std::size_t>(TScheduleColumn::scLength);
    for (const TCase& item : cases) {
        try {
            WithCellText(schedule.Section(0), TScheduleColumn::scLength, item.text, item.separator);
            ADD_FAILURE() << item.text << ": not refused";
        } catch (const EConvertError& failure) {
            EXPECT_EQ(FailureSentence(failure, item.separator), item.sentence);
        }
        const TPastedCells pasted = PastedCells(schedule, 0, length, item.text, item.separator);
        EXPECT_EQ(pasted.refusal.value_or("accepted"),
                  std::string("Row 1, column “L [m]”: ") + item.sentence);
    }
    EXPECT_EQ(schedule.Section(0).name, "Section 1");
}

// The failures of the arithmetic in a sentence of the schedule; the calculator's own English
// texts stay as they are.
// The refusals of the schedule's settings and targets, which both front ends show: each in the
// language and with the units of the schedule, the typed number as it stands.
TEST_F(LanguageTest, RefusesTheSettingsInTheLanguageAndUnits) {
    struct TCase {
        TLanguage language;
        TScheduleSetting setting;
        const char* typed;
        TUnitSystem units;
        const char* refusal;
    };
    const TCase cases[] = {
        {TLanguage::lnEnglish, TScheduleSetting::ssTemperature, "-300",
         TUnitSystem::usLitresPerSecond,
         "The state of the air cannot be found at a temperature of -300 °C."},
        {TLanguage::lnEnglish, TScheduleSetting::ssAltitude, "70000", TUnitSystem::usInchPound,
         "The state of the air cannot be found at a temperature of 68 °F and an altitude of "
         "70000 ft."},
        {TLanguage::lnEnglish, TScheduleSetting::ssUnitPressure, "-1e9", TUnitSystem::usInchPound,
         "An air handling unit pressure of -1e9 in. w.g. cannot be used."},
        {TLanguage::lnEnglish, TScheduleSetting::ssExcessLimit, "-1",
         TUnitSystem::usCubicMetresPerHour, "The excess limit must not be negative."},
        {TLanguage::lnCzech, TScheduleSetting::ssAltitude, "20000",
         TUnitSystem::usCubicMetresPerHour,
         "Při teplotě 68 °C a nadmořské výšce 20000 m nelze určit stav vzduchu."},
        {TLanguage::lnCzech, TScheduleSetting::ssUnitPressure, "-1e9",
         TUnitSystem::usLitresPerSecond, "Tlak VZT jednotky -1e9 Pa nelze použít."},
    };
    for (const TCase& test : cases) {
        SetLanguage(test.language);
        EXPECT_EQ(SettingRefusal(test.setting, test.typed, "68", test.units), test.refusal);
    }
}

TEST_F(InEnglish, RefusesTargetsAndSaysTheBrowsersFileFaults) {
    EXPECT_EQ(SizingTargetsRefusal(),
              "Enter a positive highest velocity v max, a highest pressure loss R max, or both.");
    EXPECT_EQ(FileOutOfMemoryMessage(),
              "The browser has not enough memory to open the file. Close other tabs, or split the "
              "file.");
    EXPECT_EQ(FileChangedMessage(), "The file changed while it was read. Open it again.");
    // what the browser edition hands on ends in a NUL
    EXPECT_EQ(FileChangedMessage().data()[FileChangedMessage().size()], '\0');
}

// The items editor's own choices, which both front ends list beside the catalogues' entries.
TEST_F(LanguageTest, NamesTheTypedZetaAndTheComponentsValue) {
    const auto texts = [] {
        return std::vector<std::string>{TypedZetaTitle(TVelocityReference::vrSection),
                                        TypedZetaTitle(TVelocityReference::vrUpstream),
                                        TypedZetaName(), ComponentPressureDropName()};
    };
    const std::vector<std::string> czech = texts();
    EXPECT_EQ(czech[1], "Součinitel ζ k tlaku předchozího úseku");
    EXPECT_EQ(czech[3], "tlaková ztráta udaná výrobcem");
    SetLanguage(TLanguage::lnEnglish);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Coefficient ζ at the section’s pressure",
                                                 "Coefficient ζ at the upstream section’s pressure",
                                                 "coefficient ζ",
                                                 "pressure loss stated by the manufacturer"}));
}

TEST_F(InEnglish, WordsTheArithmeticsFailures) {
    struct TCase {
        const char* what;
        const Exception& failure;
        const char* text;
    };
    const EZeroDivide zeroDivide;
    const EOverflow overflow;
    const EInvalidOp invalidOp;
    const EConvertError empty("'' is not a valid floating point value");
    const std::vector<TCase> cases = {
        {"zero divide", zeroDivide, "division by zero"},
        {"overflow", overflow, "the result is outside the range of numbers"},
        {"invalid operation", invalidOp, "an invalid arithmetic operation"},
        {"empty text", empty, "an empty text is not a number"},
    };
    for (const TCase& item : cases) {
        EXPECT_EQ(FailureText(item.failure, ","), item.text) << item.what;
    }
    EXPECT_EQ(FailureSentence(zeroDivide, ","), "Division by zero.");
    EXPECT_EQ(zeroDivide.Message(), "Floating point division by zero");
}

// A file's faults name the line and the column of the file, in English; the file itself is
// the Czech one of the program's format.
TEST_F(InEnglish, NamesTheFilesFaultWithItsLineAndColumn) {
    const std::string office = DataFile("office-network.csv");
    std::string badNumber = office;
    badNumber.replace(badNumber.find("A1;900"), 6, "A1;9x0");
    std::string noLength = office;
    noLength.replace(noLength.find(";L [m];"), 7, ";Délka;");
    struct TCase {
        const char* what;
        std::string file;
        const char* message;
    };
    const std::vector<TCase> cases = {
        {"a number", badNumber, "Line 4, column 4: “9x0” is not a number."},
        {"a column", noLength, "Line 1: the column “L [m]” is missing."},
        {"an empty file", "", "Line 1: the file is empty, the header row is missing."},
        {"an open quote", "\"Č.;Úsek\n1;A\n",
         "Line 1, column 1: the field's quotation marks "
         "are not closed."},
    };
    for (const TCase& item : cases) {
        EXPECT_EQ(CsvFailure(item.file), item.message) << item.what;
    }
    EXPECT_EQ(FileTooLargeMessage(), "The file is larger than 559 MiB.");
}

// A Czech file opens in English and a file written in English opens in Czech: the headings,
// the shapes, the materials and the items' notation are the file's, the same in both.
TEST_F(LanguageTest, FileIsTheSameInBothLanguages) {
    const std::string office = DataFile("office-network-fittings.csv");
    const TScheduleContent czech = ReadScheduleCsv(office);
    TSchedule schedule;
    schedule.Reset(czech.sections, czech.settings);
    const std::string writtenInCzech = WriteScheduleCsv(schedule, ",");

    SetLanguage(TLanguage::lnEnglish);
    const TScheduleContent english = ReadScheduleCsv(office);
    const std::string writtenInEnglish = WriteScheduleCsv(schedule, ",");
    const auto headerOf = [](const std::string& text) { return text.substr(0, text.find('\n')); };
    EXPECT_EQ(headerOf(writtenInEnglish), headerOf(writtenInCzech));
    EXPECT_NE(headerOf(writtenInEnglish).find("Místní ztráty;"), std::string::npos);

    SetLanguage(TLanguage::lnCzech);
    const TScheduleContent reread = ReadScheduleCsv(writtenInEnglish);
    ASSERT_EQ(english.sections.size(), czech.sections.size());
    ASSERT_EQ(reread.sections.size(), czech.sections.size());
    for (std::size_t row = 0; row < czech.sections.size(); ++row) {
        EXPECT_TRUE(SameSection(english.sections[row], czech.sections[row])) << row;
        EXPECT_TRUE(SameSection(reread.sections[row], czech.sections[row])) << row;
    }
}

// The network's refusals of a tree that is none, each naming the sections.
TEST_F(InEnglish, RefusesALoopAndAnUnknownUpstreamSection) {
    const TScheduleContent content = ReadScheduleCsv(DataFile("office-network.csv"));
    TSchedule schedule;
    schedule.Reset(content.sections, content.settings);
    EXPECT_EQ(EditRefusal(schedule, "M1", TScheduleColumn::scUpstream, "8"),
              "The sections form a loop (each continues from the next): 1 “M1” → 8 “B3” → "
              "7 “B2” → 6 “B1” → 2 “M2” → 1 “M1”.");
    EXPECT_EQ(EditRefusal(schedule, "A2", TScheduleColumn::scUpstream, "4"),
              "Section 4 “A2” cannot continue from itself.");
    EXPECT_EQ(EditRefusal(schedule, "A2", TScheduleColumn::scUpstream, "99"),
              "Section 4 “A2” continues from section 99, which does not exist.");
    EXPECT_EQ(EditRefusal(schedule, "C3", TScheduleColumn::scNumber, "5"),
              "Two sections have the number 5: 5 “A3” in row 5 and 5 “C3” in row 11.");
}

// The table's titles and descriptions in English, the file's headings in Czech.
TEST_F(InEnglish, ShowsTheColumnTitlesInEnglish) {
    struct TCase {
        TScheduleColumn column;
        const char* heading;
        const char* fileHeading;
        const char* description;
    };
    const std::vector<TCase> cases = {
        {TScheduleColumn::scName, "Section", "Úsek", "Name of the section"},
        {TScheduleColumn::scLength, "L [m]", "L [m]", "Length L [m]"},
        {TScheduleColumn::scMaterial, "Material", "Materiál", "Material"},
        {TScheduleColumn::scExcess, "Excess [Pa]", "Přebytek [Pa]",
         "Excess pressure to throttle at the terminal section [Pa]"},
    };
    for (const TCase& item : cases) {
        EXPECT_EQ(ColumnHeading(item.column), item.heading);
        EXPECT_EQ(FileColumnHeading(item.column, TUnitSystem::usCubicMetresPerHour),
                  item.fileHeading);
        EXPECT_EQ(ColumnDescription(item.column), item.description);
    }
    // In inch-pound units the titles stay translated and the units are the system's.
    EXPECT_EQ(ColumnHeading(TScheduleColumn::scExcess, TUnitSystem::usInchPound),
              "Excess [in. w.g.]");
    EXPECT_EQ(FileColumnHeading(TScheduleColumn::scExcess, TUnitSystem::usInchPound),
              "Přebytek [in. w.g.]");
    EXPECT_EQ(ColumnInfo(TScheduleColumn::scCritical).title, "Critical");
    EXPECT_EQ(ItemColumnHeading(TItemColumn::icSource), "Source");
}

// The calculator's selectors, prompts and messages through its host.
TEST_F(InEnglish, CalculatorAsksAndRefusesInEnglish) {
    TScriptedHost host;
    TDuctPanel panel(host);
    EXPECT_EQ(panel.GeometryItems(),
              (std::vector<std::string>{"Round", "Rectangular", "Enter the area"}));
    EXPECT_EQ(panel.QuantitySetItems(),
              (std::vector<std::string>{"Q, dT, v, S", "V, v, S", "Q, dT, V"}));

    panel.SelectQuantitySet(TQuantitySet::qsVvS);
    RunCommand(panel, TCommand::cmPower);
    EXPECT_EQ(host.errorMessages, std::vector<std::string>{"This value cannot be computed!"});

    panel.SelectGeometry(TDuctGeometry::dgEnteredArea);
    panel.SetFieldText(TPanelField::Edit4, "2");
    host.QueueAnswers({"0.5"});
    RunCommand(panel, TCommand::cmFlow);
    const std::vector<TPromptCall> asked = {{"Area", "Enter the area of the duct [m2]"}};
    EXPECT_EQ(host.prompts, asked);
}

// The fittings' shown names in English; their notation, which the file holds, stays.
TEST_F(InEnglish, ShowsTheFittingsNamesButKeepsTheirNotation) {
    EXPECT_EQ(FittingInfo(TFitting::fiRoundElbow).title, "Round smooth elbow (pressed too)");
    EXPECT_EQ(FittingInfo(TFitting::fiRoundElbow).keyword, "koleno");
    EXPECT_EQ(ComponentInfo(TComponent::cmGrille).title, "Grille (manufacturer's Δp)");
    const std::vector<TLossItem> items = ParseLossItems("koleno 90° r/D=1,5; mřížka Δp=12", ",");
    EXPECT_EQ(LossItemsText(items, ","), "koleno 90° r/D=1,5; mřížka Δp=12 Pa");
    try {
        ParseLossItems("koleno 90° r/D=1,5; elbow", ",");
        ADD_FAILURE() << "an unknown item read";
    } catch (const ELossItemsText& error) {
        EXPECT_STREQ(error.what(),
                     "Unknown item “elbow” (e.g. “koleno 90° r/D=1,5”, “mřížka Δp=12 Pa” or "
                     "“ζ=0,5”).");
        EXPECT_EQ(error.Position(), 21u);
    }
    EXPECT_EQ(ENoStandardSize().Message(), "No standard size meets the target!");
}

// A pattern's placeholders in both languages; a text that the catalogue lacks stands as it is.
TEST_F(LanguageTest, FillsPatternsAndKeepsTextsWithoutTranslation) {
    struct TCase {
        TLanguage language;
        const char* pattern;
        std::vector<std::string_view> arguments;
        const char* text;
    };
    const std::vector<TCase> cases = {
        {TLanguage::lnCzech, "Řádek %1, sloupec %2", {"3", "4"}, "Řádek 3, sloupec 4"},
        {TLanguage::lnEnglish, "Řádek %1, sloupec %2", {"3", "4"}, "Line 3, column 4"},
        {TLanguage::lnEnglish, "Řádek %1, sloupec %2", {"3"}, "Line 3, column "},
        {TLanguage::lnEnglish, "Nepřeložený text %1 %% %", {"7"}, "Nepřeložený text 7 % %"},
    };
    for (const TCase& item : cases) {
        SetLanguage(item.language);
        const auto& arguments = item.arguments;
        std::string text;
        switch (arguments.size()) {
            case 1:
                text = TrFormat(item.pattern, {arguments[0]});
                break;
            default:
                text = TrFormat(item.pattern, {arguments[0], arguments[1]});
                break;
        }
        EXPECT_EQ(text, item.text) << item.pattern;
    }
    constexpr std::string_view untranslated = "Nepřeložený text";
    EXPECT_EQ(TrView(untranslated).data(), untranslated.data());
}

}  // namespace
}  // namespace vetrolan
