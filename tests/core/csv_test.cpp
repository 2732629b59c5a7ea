// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/schedule/csv.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace vetrolan {
namespace {

std::vector<std::vector<std::string>> ReadAll(std::string_view text, char separator) {
    TCsvReader reader(text, separator);
    std::vector<std::vector<std::string>> records;
    TCsvRecord record;
    while (reader.Next(record)) {
        records.push_back(record.fields);
    }
    return records;
}

struct TWellFormedCase {
    const char* what;
    std::string text;
    char separator;
    std::vector<std::vector<std::string>> records;
};

TEST(Csv, ReadsWellFormedText) {
    const std::vector<TWellFormedCase> cases = {
        {"CR LF and a last line without an end", "a;b\r\nc;d", ';', {{"a", "b"}, {"c", "d"}}},
        {"LF alone", "a,b\nc,d\n", ',', {{"a", "b"}, {"c", "d"}}},
        {"the other separator is data", "1,5;2\n", ';', {{"1,5", "2"}}},
        {"quoted separator, quote and line break",
         "\"a;b\";\"say \"\"hi\"\"\";\"two\r\nlines\"\r\n",
         ';',
         {{"a;b", "say \"hi\"", "two\r\nlines"}}},
        {"empty fields, quoted and not", "\"\";;\r\n", ';', {{"", "", ""}}},
        {"empty lines are skipped", "\r\n\r\na\r\n\nb\r\n", ';', {{"a"}, {"b"}}},
        {"byte-order mark skipped", "\xEF\xBB\xBFx;y\r\n", ';', {{"x", "y"}}},
        {"UTF-8 kept as it is", "Σζ;m³/h\r\n", ';', {{"Σζ", "m³/h"}}},
    };
    for (const TWellFormedCase& item : cases) {
        EXPECT_EQ(ReadAll(item.text, item.separator), item.records) << item.what;
    }
}

// A head, a long run of one letter and a tail.
std::string WithLongRun(std::string head, std::size_t length, std::string_view tail) {
    head.append(length, 'a');
    head.append(tail);
    return head;
}

struct TMalformedCase {
    const char* what;
    std::string text;
    std::size_t line;
    std::size_t column;
};

TEST(Csv, RefusesMalformedTextNamingLineAndColumn) {
    const std::vector<TMalformedCase> cases = {
        {"quote inside an unquoted field", "a;b\r\nc;d\"e\r\n", 2, 2},
        {"text after the closing quote", "a;\"b\"c\r\n", 1, 2},
        {"quotes never closed", "a;b\r\n1;\"2\r\n3;4\r\n", 2, 2},
        {"CR without LF", "a;b\rc\r\n", 1, 0},
        {"UTF-16 byte-order mark",
         "\xFF\xFE"
         "a\0;\0",
         1, 0},
        {"invalid UTF-8 on the third line", "a\r\nb\r\nc\xC3(\r\n", 3, 0},
        {"overlong UTF-8", "\xC0\xAF\r\n", 1, 0},
        {"UTF-8 surrogate", "a;\xED\xA0\x80\r\n", 1, 0},
        {"a 10 MB unquoted line", WithLongRun("x;y\r\n", 10'000'000, "\r\n"), 2, 1},
        {"a 10 MB quoted field", WithLongRun("x;y\r\n1;\"", 10'000'000, "\"\r\n"), 2, 2},
    };
    for (const TMalformedCase& item : cases) {
        try {
            ReadAll(item.text, ';');
            ADD_FAILURE() << item.what << ": read without an error";
        } catch (const ECsvError& error) {
            EXPECT_EQ(error.Line(), item.line) << item.what << ": " << error.Message();
            EXPECT_EQ(error.Column(), item.column) << item.what << ": " << error.Message();
            const std::string start = "Řádek " + std::to_string(item.line);
            EXPECT_EQ(error.Message().substr(0, start.size()), start) << item.what;
        }
    }
}

TEST(Csv, MessageNamesLineAndColumnInCzech) {
    const ECsvError error(12, 4, "pole je špatně.");
    EXPECT_EQ(error.Message(), "Řádek 12, sloupec 4: pole je špatně.");
    EXPECT_EQ(ECsvError(3, 0, "x.").Message(), "Řádek 3: x.");
}

TEST(Csv, DetectsTheSeparatorOfTheFirstLine) {
    EXPECT_EQ(DetectSeparator("a;b\r\n"), ';');
    EXPECT_EQ(DetectSeparator("a,b\r\nc;d\r\n"), ',');
    EXPECT_EQ(DetectSeparator("\"a;b\",c\r\n"), ',');  // quoted: data, not a separator
    EXPECT_EQ(DetectSeparator(""), ',');
}

// Any fields written and read again come back as they were, with either separator.
TEST(Csv, WrittenRecordsReadBackUnchanged) {
    const std::uint64_t seed = 20261224;
    std::mt19937_64 random(seed);
    const std::string alphabet = "ab;,\"\r\n xΣ";
    for (const char separator : {';', ','}) {
        std::vector<std::vector<std::string>> records;
        std::string text;
        for (int row = 0; row < 200; ++row) {
            std::vector<std::string> fields(1 + static_cast<std::size_t>(random() % 6));
            for (std::string& field : fields) {
                for (auto length = static_cast<std::size_t>(random() % 8); length > 0; --length) {
                    const auto at = static_cast<std::size_t>(random() % (alphabet.size() - 1));
                    // "Σ" is two bytes: keep it whole.
                    field.append(alphabet[at] == '\xCE' ? std::string_view("Σ")
                                                        : std::string_view(alphabet).substr(at, 1));
                }
            }
            if (fields.size() == 1 && fields[0].empty()) {
                fields[0].push_back('x');  // a lone empty field is an empty line, which is skipped
            }
            AppendCsvRecord(text, fields, separator);
            records.push_back(fields);
        }
        EXPECT_EQ(ReadAll(text, separator), records) << "seed " << seed;
    }
}

}  // namespace
}  // namespace vetrolan
