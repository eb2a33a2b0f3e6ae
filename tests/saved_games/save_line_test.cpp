/*
 * Checks the save-line reader and writer against fixture files. ParseSaveLine reads 105
 * comma-separated fields, quoted or not, into a record, and gives nothing when the bytes cannot be
 * read whole. FormatSaveLine writes a record back, and gives nothing for text it cannot write so
 * that it reads back the same. The helpers edit one field of a fixture at a time to build each
 * variant.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saved_games/save_line.h"
#include "save_fixtures.h"

using saved_games::FormatSaveLine;
using saved_games::ParseSaveLine;
using saved_games::SaveRecord;
using testing_support::SaveFixture;

namespace {

/// The fields of a line as they stand in the file, line end removed.
std::vector<std::string> fieldsOf(std::string line)
{
    // Assumes the line ends in CR LF and drops those two bytes; every comma splits, quoted or not,
    // so it suits only fields that hold no comma.
    line.resize(line.size() - 2);
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(line.substr(start, comma - start));
    fields.push_back(line.substr(start));
    return fields;
}

std::string join(const std::vector<std::string>& fields, const std::string& end = "\r\n")
{
    std::string line;
    for (const std::string& f : fields)
        line += (line.empty() ? "" : ",") + f;
    return line + end;
}

/// The new game's fields with field \a position (1-based) replaced.
std::string newGameWith(int position, const std::string& field)
{
    std::vector<std::string> fields = fieldsOf(SaveFixture("new_game.txt"));
    // Position is 1-based, and at() throws for a position past the field count.
    fields.at(position - 1) = field;
    return join(fields);
}

// Reads a field that the parser must have stored as text; std::get throws if the field holds
// anything else.
std::string text(const SaveRecord& record, int position) { return std::get<std::string>(record[position - 1]); }

}  // namespace

TEST(SaveLine, TheSaversLinesReadBackAndWriteBackByteForByte)
{
    for (const char* name : {"new_game.txt", "played_game.txt"}) {
        const std::string line = SaveFixture(name);
        ASSERT_FALSE(line.empty()) << name;
        const auto record = ParseSaveLine(line);
        ASSERT_TRUE(record) << name;
        // The writer must reproduce the saver's bytes exactly, quoting and line end included.
        EXPECT_EQ(FormatSaveLine(*record), line) << name;
    }
}

TEST(SaveLine, ReadsWhatOnlyAHandCanWrite)
{
    const std::string saved = SaveFixture("played_game.txt");
    const auto expected = ParseSaveLine(saved);
    ASSERT_TRUE(expected);
    std::vector<std::string> fields = fieldsOf(saved);

    const std::string withoutCr = saved.substr(0, saved.size() - 2);
    EXPECT_EQ(ParseSaveLine(withoutCr + "\n"), expected) << "LF alone";
    EXPECT_EQ(ParseSaveLine(withoutCr), expected) << "no line end";
    // Whatever follows the 105th field is ignored, even a byte that would be refused inside a
    // field.
    EXPECT_EQ(ParseSaveLine(withoutCr + ",\"more\",#TRUE#,\x98\r\nnext line\r\n"), expected) << "after the 105th";

    std::vector<std::string> spread = fields;
    // Fields 55 and 56 are parted by a line break instead of a comma, and the record must come out
    // the same.
    spread[54] += "\r\n" + spread[55];  // the flags on a line of their own
    spread.erase(spread.begin() + 55);
    EXPECT_EQ(ParseSaveLine(join(spread)), expected) << "two lines";

    std::vector<std::string> blanks = fields;
    blanks[3] = " \t\"1234\"  ";
    blanks[60] = "  #TRUE#\t";
    EXPECT_EQ(ParseSaveLine(join(blanks)), expected) << "blanks around fields";

    std::vector<std::string> unquoted = fields;
    unquoted[3] = "1234";
    // Field 10 holds non-ASCII text written without quotes.
    unquoted[9] = "\xD3 \xE2\xE0\xF1 Pentium II";
    EXPECT_EQ(ParseSaveLine(join(unquoted)), expected) << "captions without quotes";
}

TEST(SaveLine, QuotesHoldCommasAndLineEnds)
{
    const auto record = ParseSaveLine(newGameWith(6, "\"\xCF\xF0\xE8\xE2\xE5\xF2, \r\n\xEC\xE8\xF0 \""));
    ASSERT_TRUE(record);
    // The quoted field keeps its comma, line break and trailing blank, and the writer quotes it
    // again.
    EXPECT_EQ(text(*record, 6), "Привет, \r\nмир ");
    EXPECT_EQ(FormatSaveLine(*record), newGameWith(6, "\"\xCF\xF0\xE8\xE2\xE5\xF2, \r\n\xEC\xE8\xF0 \""));
}

TEST(SaveLine, AFlagPositionKeepsWhatIsNoTruthValueAsText)
{
    struct Case {
        std::string field;
        std::string text;
    };
    const Case cases[] = {
        {"\"\xCF\xF0\xEE\xF6\xE5\xF1\xF1\xEE\xF0\"", "Процессор"},
        {"\xCF\xF0\xEE\xF6\xE5\xF1\xF1\xEE\xF0", "Процессор"},
        {"True", "True"},
        {"#true#", "#true#"},
        {"\"#TRUE#\"", "#TRUE#"},
        {"1", "1"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // Positions 56 and 80 hold flags: only an unquoted #TRUE# is read as a truth value, and
        // any other spelling or quoting stays text.
        for (int position : {56, 80}) {
            const auto record = ParseSaveLine(newGameWith(position, c.field));
            ASSERT_TRUE(record) << c.field << " at " << position;
            EXPECT_EQ(text(*record, position), c.text);
        }
    }
    // At a caption position a truth value is a text like any other.
    const auto record = ParseSaveLine(newGameWith(1, "#TRUE#"));
    ASSERT_TRUE(record);
    EXPECT_EQ(text(*record, 1), "#TRUE#");
}

TEST(SaveLine, RefusesAFileItCannotReadWhole)
{
    const std::string line = SaveFixture("new_game.txt");
    std::vector<std::string> fields = fieldsOf(line);
    std::vector<std::string> short104(fields.begin(), fields.end() - 1);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"a line end alone", "\r\n"},
        {"104 fields", join(short104)},
        {"104 fields and a comma", join(short104, ",")},
        {"104 fields, a comma and blank lines", join(short104, ", \r\n\r\n")},
        {"a quote not closed", newGameWith(105, "\"#TRUE#")},
        {"text after a closing quote", newGameWith(4, "\"200\"0")},
        {"a quote inside an unquoted field", newGameWith(4, "2\"00")},
        {"a byte that is no character", newGameWith(3, "\"\xCF\x98\"")},
        {"a damaged flag field", newGameWith(80, "#TR\x98UE#")},
    };
    // Too few fields, an unclosed quote, a stray quote or an unmappable byte each make the whole
    // line unreadable.
    for (const Case& c : cases)
        EXPECT_FALSE(ParseSaveLine(c.bytes)) << c.what;
}

TEST(SaveLine, WritesNoTextThatWouldReadBackOtherwise)
{
    auto record = ParseSaveLine(SaveFixture("new_game.txt"));
    ASSERT_TRUE(record);
    (*record)[5] = std::string("say \"hi\"");
    EXPECT_FALSE(FormatSaveLine(*record));
    (*record)[5] = std::string("Mädchen");
    EXPECT_FALSE(FormatSaveLine(*record));
}
