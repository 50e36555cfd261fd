// The three output formats: widths on a terminal, CSV quoting, JSON escaping.
#include "text_formats.h"
#include "case_names.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace velo {
namespace {

struct WidthCase {
  const char* name;  // the case's name
  const char* text;
  int width;
};

class DisplayWidthTest : public ::testing::TestWithParam<WidthCase> {};

// Hangul, compatibility jamo, Hanja and full-width forms take two columns each. ASCII, the middle
// dot, U+FFFD and each stray byte take one. Control characters and combining marks take none.
TEST_P(DisplayWidthTest, CountsTerminalColumns) {
  EXPECT_EQ(DisplayWidth(GetParam().text), GetParam().width) << GetParam().text;
}

// A sequence cut off before its last byte is counted byte by byte as stray bytes, one column each,
// so "\xEA\xB0" is 2 wide.
INSTANTIATE_TEST_SUITE_P(
    Table, DisplayWidthTest,
    ::testing::Values(WidthCase{"Empty", "", 0}, WidthCase{"Ascii", "abc", 3}, WidthCase{"LeadingBlank", " 21", 3},
                      WidthCase{"Hangul", "가나", 4},                        // Hangul syllables
                      WidthCase{"HangulAndBlanks", "성    명", 8},           // two syllables, four blanks
                      WidthCase{"ExtendedSyllables", "똠방각하", 8},         // extended syllables of code page 949
                      WidthCase{"CompatibilityJamo", "ㅇㅇㅇ님", 8},         // compatibility Jamo
                      WidthCase{"Hanja", "聖獸", 4},                         // Hanja
                      WidthCase{"FullWidthForms", "ＡＢ", 4},                // full-width forms
                      WidthCase{"MiddleDot", "은·주", 5},                    // the middle dot is narrow
                      WidthCase{"ReplacementCharacter", "\xEF\xBF\xBD", 1},  // U+FFFD
                      WidthCase{"CombiningAccent", "e\xCC\x81", 1},          // e and a combining acute accent
                      WidthCase{"ControlCharacter", "\x1B", 0},              // control characters take no column
                      WidthCase{"StrayByte",
                                "a\xFF"
                                "b",
                                3},  // a stray byte counts as one
                      WidthCase{"CutOffSequence", "\xEA\xB0", 2}),
    velo::test::ByNameField{});  // a cut-off sequence, byte by byte

// Control characters, DEL, C1 controls and bytes that are not well-formed UTF-8 each become
// U+FFFD. Tab, CR and LF give three replacements, and an overlong two-byte form gives two, one per
// byte. A two-byte C1 character gives one.
TEST(TerminalSafe, ReplacesControlCharactersAndStrayBytes) {
  EXPECT_EQ(TerminalSafe("\x1B[31m가"), "\xEF\xBF\xBD[31m가");
  EXPECT_EQ(TerminalSafe("a\tb\r\n"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(TerminalSafe("\x7F\xC2\x9B"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // DEL and C1 CSI
  EXPECT_EQ(TerminalSafe("\xFF"), "\xEF\xBF\xBD");
  EXPECT_EQ(TerminalSafe("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");    // overlong '/'
  // Blanks, punctuation and Hangul pass through unchanged, including blanks at either end.
  EXPECT_EQ(TerminalSafe(" 가나(다라:일반) "), " 가나(다라:일반) ");
}

struct EscapeCase {
  const char* name;  // the case's name
  std::string in;
  std::string out;
};

class JsonStringTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(JsonStringTest, Escapes) { EXPECT_EQ(JsonString(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(
    Table, JsonStringTest,
    ::testing::Values(EscapeCase{"Empty", "", "\"\""}, EscapeCase{"LeadingBlank", " 21", "\" 21\""},
                      EscapeCase{"Hangul", "가나", "\"가나\""}, EscapeCase{"Quote", "a\"b", "\"a\\\"b\""},
                      EscapeCase{"Backslash", "a\\b", "\"a\\\\b\""}, EscapeCase{"Slash", "a/b", "\"a/b\""},
                      EscapeCase{"LineFeed", "\n", "\"\\u000a\""},
                      EscapeCase{"CarriageReturnAndTab", "\r\t", "\"\\u000d\\u0009\""},
                      EscapeCase{"Nul", std::string("\0", 1), "\"\\u0000\""},
                      EscapeCase{"Escape", "\x1B", "\"\\u001b\""}, EscapeCase{"UnitSeparator", "\x1F", "\"\\u001f\""},
                      EscapeCase{"Delete", "\x7F", "\"\\u007f\""},
                      EscapeCase{"ReplacementCharacter", "\xEF\xBF\xBD", "\"\xEF\xBF\xBD\""}),
    velo::test::ByNameField{});

class CsvFieldTest : public ::testing::TestWithParam<EscapeCase> {};

// A field is quoted only when it holds a comma, a quote, CR or LF, and each quote inside is
// doubled. Blanks at either end are kept.
TEST_P(CsvFieldTest, QuotesOnlyWhatNeedsIt) { EXPECT_EQ(CsvField(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(
    Table, CsvFieldTest,
    ::testing::Values(EscapeCase{"Empty", "", ""}, EscapeCase{"Hangul", "가나", "가나"},
                      EscapeCase{"LeadingBlanks", " 21", " 21"},  // leading blanks stay as they are
                      EscapeCase{"BlanksAroundNumber", "  7.0 ", "  7.0 "}, EscapeCase{"Comma", "a,b", "\"a,b\""},
                      EscapeCase{"Quotes", "say \"hi\"", "\"say \"\"hi\"\"\""},
                      EscapeCase{"QuoteAlone", "\"", "\"\"\"\""}, EscapeCase{"CarriageReturn", "a\rb", "\"a\rb\""},
                      EscapeCase{"LineFeed", "a\nb", "\"a\nb\""},
                      EscapeCase{"HangulWithCommas", "패권, 정복, 출세", "\"패권, 정복, 출세\""}),
    velo::test::ByNameField{});

// A cell a spreadsheet would run as a formula is written as text; numbers,
// negative ones included, stay numbers.
struct FormulaCase {
  const char* name;
  std::string in;
  std::string out;
};

class CsvFormulaTest : public ::testing::TestWithParam<FormulaCase> {};

// A field whose first non-blank character is =, +, - or @, or that starts with tab or CR, gets a
// leading apostrophe, and quoting then wraps the marked text. A leading minus is left alone only
// when the whole field reads as a decimal number, blank-padded or not. So "-3" and " -0.5 " stay,
// while "-1." and "-1.2.3" are marked. A leading plus is always marked.
TEST_P(CsvFormulaTest, ShowsFormulasAsText) { EXPECT_EQ(CsvField(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(
    Table, CsvFormulaTest,
    ::testing::Values(FormulaCase{"Equals", "=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
                      FormulaCase{"Plus", "+1+1", "'+1+1"},
                      FormulaCase{"Minus", "-2+3", "'-2+3"},
                      FormulaCase{"At", "@SUM(A1)", "'@SUM(A1)"},
                      FormulaCase{"Tab", "\t=1", "'\t=1"},
                      FormulaCase{"CarriageReturn", "\r=1", "\"'\r=1\""},
                      FormulaCase{"AfterBlanks", "  =1", "'  =1"},
                      FormulaCase{"WithComma", "=a,b", "\"'=a,b\""},
                      FormulaCase{"WithQuote", "=\"x\"", "\"'=\"\"x\"\"\""},
                      FormulaCase{"MinusAlone", "-", "'-"},
                      FormulaCase{"MinusWord", "-가나", "'-가나"},
                      FormulaCase{"NegativeNumber", "-3", "-3"},
                      FormulaCase{"PaddedNegativeNumber", "  -3", "  -3"},
                      FormulaCase{"NegativeDecimal", " -0.5 ", " -0.5 "},
                      FormulaCase{"NegativeBadDecimal", "-1.", "'-1."},
                      FormulaCase{"NegativeTwoPoints", "-1.2.3", "'-1.2.3"},
                      FormulaCase{"PlusNumber", "+3", "'+3"},
                      FormulaCase{"InsideIsFine", "a=b", "a=b"},
                      FormulaCase{"QuoteFirstIsFine", "'a", "'a"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteCsvRecord, JoinsWithCommasAndEndsInCrLf) {
  std::ostringstream out;
  // Fields are joined by commas without blanks and run through CsvField, and each record ends in
  // CR LF. A record of one empty field is a bare CR LF.
  WriteCsvRecord(out, {"가나", " 21", "", "a,b"});
  WriteCsvRecord(out, {""});
  EXPECT_EQ(out.str(), "가나, 21,,\"a,b\"\r\n\r\n");
}

// A record for a terminal shows every control character as U+FFFD, quoting
// and formula marks as a file gets them; the same record to a file or a
// pipe keeps the bytes.
struct TerminalCsvCase {
  const char* name;
  const char* field;
  const char* toStream;
  const char* toTerminal;
};

class CsvToTerminal : public ::testing::TestWithParam<TerminalCsvCase> {};

// Quoting and the formula mark are decided on the raw bytes, so a field with a line break is still
// quoted. Only for the terminal is each control character and stray byte then shown as U+FFFD.
TEST_P(CsvToTerminal, ShowsControlCharactersOnlyThere) {
  std::ostringstream stream, terminal;
  WriteCsvRecord(stream, {GetParam().field, "x"}, OutputTarget::Stream);
  WriteCsvRecord(terminal, {GetParam().field, "x"}, OutputTarget::Terminal);
  EXPECT_EQ(stream.str(), std::string(GetParam().toStream) + ",x\r\n");
  EXPECT_EQ(terminal.str(), std::string(GetParam().toTerminal) + ",x\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, CsvToTerminal,
    ::testing::Values(
        TerminalCsvCase{"Plain", "가나", "가나", "가나"},
        TerminalCsvCase{"Escape", "a\x1B[2Jb", "a\x1B[2Jb", "a\xEF\xBF\xBD[2Jb"},
        TerminalCsvCase{"Bell", "\x07", "\x07", "\xEF\xBF\xBD"},
        TerminalCsvCase{"Delete", "a\x7F", "a\x7F", "a\xEF\xBF\xBD"},
        TerminalCsvCase{"C1Control", "a\xC2\x9B" "31m", "a\xC2\x9B" "31m", "a\xEF\xBF\xBD" "31m"},
        TerminalCsvCase{"LineBreakQuoted", "a\nb", "\"a\nb\"", "\"a\xEF\xBF\xBD" "b\""},
        TerminalCsvCase{"CarriageReturnFormula", "\rx", "\"'\rx\"", "\"'\xEF\xBF\xBDx\""},
        TerminalCsvCase{"TabFormula", "\tx", "'\tx", "'\xEF\xBF\xBDx"},
        TerminalCsvCase{"StrayByte", "a\xFF", "a\xFF", "a\xEF\xBF\xBD"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each element is written as a JSON string, joined by a comma and a blank; an empty list gives [].
TEST(JsonArray, SeparatesWithCommaAndBlank) {
  EXPECT_EQ(JsonArray({}), "[]");
  EXPECT_EQ(JsonArray({"가", " 1", "\""}), "[\"가\", \" 1\", \"\\\"\"]");
}

// Each column is as wide as its widest header or cell by display width, and columns are separated
// by two blanks. The dash row matches each width. Columns flagged true are right-aligned, so " 21"
// under the 4-wide "나이" becomes "  21" after "가나" plus four padding blanks. The last column gets
// no padding.
TEST(WriteTable, AlignsKoreanByDisplayWidth) {
  std::ostringstream out;
  WriteTable(out, {"성    명", "나이", "소재"},
             {{"가나", " 21", "업"}, {"독고새벽", "  2", "양평"}, {"ab", "100", "x"}}, {false, true, false});
  EXPECT_EQ(out.str(),
            "성    명  나이  소재\n"
            "--------  ----  ----\n"
            "가나        21  업\n"
            "독고새벽     2  양평\n"
            "ab         100  x\n");
}

// Widths are measured before the line's end is trimmed: "x " makes the second column 2 wide, yet
// no line ends in a blank. The ESC shows as U+FFFD, one column, so the first column is 4 wide.
TEST(WriteTable, NoLineEndsInBlanksAndControlsAreReplaced) {
  std::ostringstream out;
  WriteTable(out, {"a", "b"}, {{"\x1B[2J", ""}, {"가", "x "}});
  EXPECT_EQ(out.str(),
            "a     b\n"
            "----  --\n"
            "\xEF\xBF\xBD[2J\n"
            "가    x\n");
}

TEST(WriteTable, ShortRowsAreFilledWithEmptyCells) {
  std::ostringstream out;
  // The missing second cell counts as empty, and trimming the line's end leaves "x" alone on its
  // line.
  WriteTable(out, {"a", "bb"}, {{"x"}});
  EXPECT_EQ(out.str(), "a  bb\n-  --\nx\n");
}

}  // namespace
}  // namespace velo
