// The export modes on synthetic saves: what each format prints, the clicks of
// --sort, the search's exit status and the messages for unreadable files.
#include "case_names.h"
#include "cli.h"
#include "text_formats.h"

#include "officer_list.h"
#include "codepage.h"
#include "run_export.h"
#include "save_builder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace velo::cli {
namespace {

namespace fs = std::filesystem;
using test::CsvNames;
using test::ExportRun;
using test::RunCli;
using velo::test::SaveBuilder;

// The UTF-8 bytes of U+FFFD, which the tests expect in place of stray bytes and control characters
// in the table form.
constexpr char kFffd[] = "\xEF\xBF\xBD";

// Keeps only text that ends in a marker, so text after the last one is dropped. For example,
// "a\r\nb" split at "\r\n" gives just "a". A missing final end therefore shows as one line fewer.
std::vector<std::string> Lines(const std::string& text, const std::string& end = "\n") {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t pos; (pos = text.find(end, start)) != std::string::npos; start = pos + end.size()) {
    lines.push_back(text.substr(start, pos - start));
  }
  return lines;
}

// Two listed officers with every column set, one officer that is not
// undiscovered and one undiscovered officer in the range the list skips.
SaveBuilder SmallSave() {
  SaveBuilder save;
  // Record 0's expected row appears in ListJsonIsExact. 현재능력 60.0 is the mean of 80, 70, 60, 50
  // and 40, and 최고능력 70.0 the mean of 90 to 50. The ages there fit 191 minus the birth year (170
  // gives 21, 189 gives 2).
  save.Officer(0).Name("가", "나").StyleName("다라").Status(2).Dream(3).Location(0).BirthYear(170).DebutYear(188)
      .Cur({80, 70, 60, 50, 40}).Max({90, 80, 70, 60, 50}).AmbitionLoyalty(12, 7).BraveryCalmness(5, 3).Growth(2)
      .Discontent(9);
  save.Officer(1).Name("독고", "새벽").Status(2).Dream(10).Location(4).BirthYear(189).DebutYear(190)
      .Cur({7, 7, 7, 7, 7}).Max({100, 100, 100, 100, 100}).AmbitionLoyalty(0, 15).BraveryCalmness(7, 0).Growth(0);
  // Status 5 keeps record 2 out of the list, though --find still shows it.
  save.Officer(2).Name("마", "바").Status(5);
  // Record 520 is undiscovered but in the skipped range, so the list of this save has two rows.
  save.Officer(520).Name("사", "아").Status(2);
  return save;
}

class ExportTest : public ::testing::Test {
protected:
  // Parameterised test names contain '/', which is replaced so the folder stays a single path
  // component. Any leftover folder of the same name is removed first.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("findvelo-cli-") + info->test_suite_name() + "-" + info->name() + "-" +
                       std::to_string(::getpid());
    std::replace(name.begin(), name.end(), '/', '_');
    m_dir = fs::temp_directory_path() / name;
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  // Writes the save under m_dir and returns its path as a string for the command line.
  std::string Write(const SaveBuilder& save, const std::string& name = "any-name.bin") {
    const fs::path path = m_dir / name;
    save.Write(path);
    return path.string();
  }

  fs::path m_dir;
};

// ---------------------------------------------------------------- list

TEST_F(ExportTest, ListJsonIsExact) {
  const std::string path = Write(SmallSave());
  const ExportRun r = RunCli({"--list", path, "--json"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // Every cell is a string as the list displays it, padding included (" 21", "  7.0"). The empty
  // style name of 독고새벽 becomes "".
  EXPECT_EQ(r.out,
            R"x({"columns": ["성    명", "자", "꿈", "소재", "나이", "등장연도", "탄생연도", "현재능력", )x"
            R"x("통솔", "무력", "지력", "정치", "매력", "최고능력", "통솔", "무력", "지력", "정치", "매력", )x"
            R"x("야망", "의리", "용맹", "냉정", "성장유형"], "rows": [)x" "\n"
            R"x(  ["가나", "다라", "패권", "양평", " 21", "188", "170", " 60.0", " 80", " 70", " 60", " 50", " 40", )x"
            R"x(" 70.0", " 90", " 80", " 70", " 60", " 50", "12", " 7", " 5", " 3", "보통"],)x" "\n"
            R"x(  ["독고새벽", "", "은둔", "업", "  2", "190", "189", "  7.0", "  7", "  7", "  7", "  7", "  7", )x"
            R"x("100.0", "100", "100", "100", "100", "100", " 0", "15", " 7", " 0", "만성"])x" "\n"
            "]}\n");
}

TEST_F(ExportTest, ListOfASaveWithNobodyUndiscovered) {
  SaveBuilder save;
  save.Officer(0).Name("가", "나").Status(0);
  const std::string path = Write(save);
  const ExportRun json = RunCli({"--list", path, "--json"});
  EXPECT_EQ(json.status, 0);
  // An empty list still carries the full columns array, then "rows": [].
  EXPECT_NE(json.out.find("\"성장유형\"], \"rows\": []}\n"), std::string::npos) << json.out;
  const ExportRun table = RunCli({"--list", path});
  EXPECT_EQ(Lines(table.out).size(), 2u);  // the header and its rule
}

TEST_F(ExportTest, ListCsvHasAHeaderAndQuotesWhatNeedsIt) {
  SaveBuilder save = SmallSave();
  // The comma and the quote in the name force quoting, with the quote doubled. The leading blank
  // of the style name alone does not.
  save.Officer(3).RawName("a,b\"c").StyleName(" x").Status(2);
  const ExportRun r = RunCli({"--list", Write(save), "--csv"});
  ASSERT_EQ(r.status, 0);
  // Four records: the header and the rows of records 0, 1 and 3.
  const std::vector<std::string> records = Lines(r.out, "\r\n");
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(r.out.substr(r.out.size() - 2), "\r\n");
  EXPECT_EQ(records[0],
            "성    명,자,꿈,소재,나이,등장연도,탄생연도,현재능력,통솔,무력,지력,정치,매력,최고능력,"
            "통솔,무력,지력,정치,매력,야망,의리,용맹,냉정,성장유형");
  EXPECT_EQ(records[1], "가나,다라,패권,양평, 21,188,170, 60.0, 80, 70, 60, 50, 40, 70.0, 90, 80, 70, 60, 50,12, 7, 5, 3,보통");
  // The first 18 bytes are the quoted name (8), a comma, " x", a comma and the six UTF-8 bytes of
  // 왕좌.
  EXPECT_EQ(records[3].substr(0, 18), "\"a,b\"\"c\", x,왕좌");
  EXPECT_EQ(r.out.find('\n') , r.out.find("\r\n") + 1);  // no bare LF
}

// Texts from a save that a spreadsheet would run as formulas reach the CSV
// as text, in the list, the treasures and the cards alike; numbers stay numbers.
TEST_F(ExportTest, CsvCellsNeverStartAFormula) {
  SaveBuilder save = SmallSave();
  save.Officer(3).RawName("=1+2").StyleName("@A1").Status(2).BirthYear(170);
  save.Officer(4).RawName("+cmd").StyleName("-2+3").Status(2).BirthYear(170);
  save.Officer(5).RawName("\tx").StyleName("\rx").Status(2).BirthYear(170);
  save.Treasure(0, "=HYPER()", 3).Treasure(1, "-", 0xFFFF);
  const std::string path = Write(save);

  const ExportRun list = RunCli({"--list", path, "--csv"});
  ASSERT_EQ(list.status, 0);
  const std::vector<std::string> records = Lines(list.out, "\r\n");
  ASSERT_EQ(records.size(), 6u);
  // A text starting with = or @ gains a leading apostrophe, and so does one starting with + or -
  // on the next line.
  EXPECT_EQ(records[3].substr(0, 10), "'=1+2,'@A1");
  EXPECT_EQ(records[4].substr(0, 12), "'+cmd,'-2+3,");
  // A leading tab is guarded the same way. A carriage return also puts the guarded cell in quotes.
  EXPECT_EQ(records[5].substr(0, 10), "'\tx,\"'\rx\",");

  const ExportRun treasures = RunCli({"--treasures", path, "--csv"});
  ASSERT_EQ(treasures.status, 0);
  const std::vector<std::string> rows = Lines(treasures.out, "\r\n");
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[1].substr(0, 10), "'=HYPER(),");
  // The guard also applies to a name that is only a minus sign, even though the owner 0xFFFF gives
  // 미발견.
  EXPECT_EQ(rows[2].substr(0, 3), "'-,");

  // The second argument to RunCli is the D-Day count. A negative one leaves the DDay cell empty,
  // as FindDDayTest shows.
  const ExportRun card = RunCli({"--find", "=1+2", path, "--csv"}, -12);
  ASSERT_EQ(card.status, 0);
  EXPECT_NE(card.out.find(",'=1+2(@A1:"), std::string::npos) << card.out;
  // The unguarded text must appear nowhere in the card, so the name title is guarded too.
  EXPECT_EQ(card.out.find(",=1+2"), std::string::npos) << card.out;
}

// Negative abilities are numbers in the list and stay numbers in the CSV.
TEST_F(ExportTest, CsvNegativeNumbersStayNumbers) {
  SaveBuilder save;
  save.Officer(0).Name("가", "나").Status(2).BirthYear(170).Cur({-3, -45, 0, 5, -100}).Max({-1, 2, 3, 4, 5});
  const ExportRun list = RunCli({"--list", Write(save), "--csv"});
  ASSERT_EQ(list.status, 0);
  const std::vector<std::string> records = Lines(list.out, "\r\n");
  ASSERT_EQ(records.size(), 2u);
  // Values are right-aligned to width 3, so " -3" and "  0". A value of -100 is wider and takes
  // four characters with no blank.
  EXPECT_NE(records[1].find(", -3,-45,  0,  5,-100,"), std::string::npos) << records[1];
  // A minus that belongs to a number is not guarded, unlike the "-2+3" style name in the test
  // above.
  EXPECT_EQ(records[1].find('\''), std::string::npos) << records[1];
}

TEST_F(ExportTest, ListTableAlignsColumnsByDisplayWidth) {
  SaveBuilder save = SmallSave();
  save.Officer(3).RawName("ab").Status(2).Location(46).BirthYear(100);  // a narrow name, place 흉노, age 91
  const ExportRun r = RunCli({"--list", Write(save)});
  ASSERT_EQ(r.status, 0);
  const std::vector<std::string> lines = Lines(r.out);
  // Five lines: header, rule and the rows of records 0, 1 and 3.
  ASSERT_EQ(lines.size(), 5u);
  // Column 3 (소재) starts at the same terminal column in every line; column 4
  // (나이) ends at the same one, numbers being right-aligned.
  const auto startOf = [](const std::string& line, const std::string& text) {
    const std::size_t pos = line.find(text);
    // DisplayWidth counts terminal columns, so a Hangul syllable takes two. That is why the four
    // syllables of 독고새벽 fill the 8-column rule. It returns -1 when the text is absent, which fails
    // the comparison.
    return pos == std::string::npos ? -1 : DisplayWidth(line.substr(0, pos));
  };
  const auto endOf = [&](const std::string& line, const std::string& text) {
    const int start = startOf(line, text);
    return start < 0 ? -1 : start + DisplayWidth(text);
  };
  const int placeColumn = startOf(lines[0], "소재");
  const int ageEnd = endOf(lines[0], "나이");
  EXPECT_EQ(startOf(lines[2], "양평"), placeColumn);
  EXPECT_EQ(startOf(lines[3], "업"), placeColumn);
  EXPECT_EQ(startOf(lines[4], "흉노"), placeColumn);
  EXPECT_EQ(endOf(lines[2], "  21"), ageEnd);
  EXPECT_EQ(endOf(lines[3], "   2"), ageEnd);
  EXPECT_EQ(endOf(lines[4], "  91"), ageEnd);
  EXPECT_EQ(lines[1].substr(0, 10), "--------  ");  // "독고새벽" and "성    명" are 8 columns wide
  // Padding goes only between columns, so no line ends in a blank.
  for (const std::string& line : lines) EXPECT_NE(line.back(), ' ');
}

struct SortCase {
  const char* name;  // the case's name
  std::vector<int> sorts;
  std::vector<std::string> names;  // row order after the clicks
};

// Lets gtest print a case as its sort arguments; for example {8, 8} prints as "--sort 8 8".
void PrintTo(const SortCase& c, std::ostream* os) {
  *os << "--sort";
  for (const int s : c.sorts) *os << ' ' << s;
}

class SortTest : public ExportTest, public ::testing::WithParamInterface<SortCase> {};

// Four officers: 통솔 50, 90, 70 and 90; places 양평 (0), 북평 (1), 계 (2), 남피 (3);
// debut years 190, 180, 200, 170.
TEST_P(SortTest, EachSortIsOneHeaderClickInTheOrderGiven) {
  SaveBuilder save;
  // Cur(0, 50) sets only the first current ability, which is column 8, 통솔, of the list.
  save.Officer(10).Name("나", "").Status(2).Cur(0, 50).Location(1).DebutYear(190);
  save.Officer(11).Name("다", "").Status(2).Cur(0, 90).Location(0).DebutYear(180);
  save.Officer(12).Name("가", "").Status(2).Cur(0, 70).Location(3).DebutYear(200);
  save.Officer(13).Name("라", "").Status(2).Cur(0, 90).Location(2).DebutYear(170);
  std::vector<std::string> args = {"--list", Write(save), "--csv"};
  // Each number becomes one --sort argument, applied in the order given. In {3, 5, 3} the second
  // click on 3 reverses the places although 5 came between, so each column keeps its own
  // direction.
  for (const int c : GetParam().sorts) {
    args.push_back("--sort");
    args.push_back(std::to_string(c));
  }
  const ExportRun r = RunCli(args);
  ASSERT_EQ(r.status, 0) << r.err;
  // One click on 8 puts the two 90s first in record order (다, 라), then 70 and 50. The second click
  // gives 50, 70, 90, 90 with 라 before 다.
  EXPECT_EQ(CsvNames(r.out), GetParam().names);
}

// Byte order of the code page 949 names: 가 < 나 < 다 < 라; of the places:
// 계 (B0E8) < 남피 (B3B2) < 북평 (BACF) < 양평 (BEE7).
INSTANTIATE_TEST_SUITE_P(
    Table, SortTest,
    ::testing::Values(
        SortCase{"RecordOrder", {}, {"나", "다", "가", "라"}},                        // record order
        SortCase{"FirstClickHighestFirst", {8}, {"다", "라", "가", "나"}},            // first click: highest first
        SortCase{"SecondClickLowestFirst", {8, 8}, {"나", "가", "라", "다"}},         // second click: lowest first
        SortCase{"ThirdClickTiesChangePlaces", {8, 8, 8}, {"라", "다", "가", "나"}},  // ties change places
        SortCase{"NamesAscendFirst", {0}, {"가", "나", "다", "라"}},                  // names ascend first
        SortCase{"NamesTwice", {0, 0}, {"라", "다", "나", "가"}},
        SortCase{"PlacesByTheirBytes", {3}, {"라", "가", "나", "다"}},        // places by their bytes
        SortCase{"PlaceFlagFlipsBack", {3, 5, 3}, {"다", "나", "가", "라"}},  // 3's own flag flips back
        SortCase{"DebutYear", {5}, {"라", "다", "나", "가"}},
        SortCase{"NameThenAbility", {0, 8}, {"다", "라", "가", "나"}}),
    velo::test::ByNameField{});

TEST_F(ExportTest, SortsMatchClickingTheLoadedList) {
  const std::string path = Write(velo::test::FullSave(7));
  for (const std::vector<int>& clicks : std::vector<std::vector<int>>{{7}, {13, 13}, {23, 0, 4}, {19, 20, 19}}) {
    OfficerList list;
    // The expected rows come from OfficerList itself after the same clicks. So the CLI must match
    // clickColumn exactly, tie order included.
    ASSERT_EQ(list.load(path, OfficerList::Names::Any), LOAD_OK);
    for (const int c : clicks) list.clickColumn(c);
    const TextStore& store = list.rows();
    std::string expected;
    for (int row = 0; row < store.RowCount(); ++row) {
      TextRow texts;
      // All 24 cells of a row are converted from code page 949 to UTF-8. Rows are joined with
      // two-space indents and a comma after every row but the last.
      for (int c = 0; c < 24; ++c) texts.push_back(Cp949ToUtf8(store.GetCell(row, c)));
      expected += "  " + JsonArray(texts) + (row + 1 < store.RowCount() ? ",\n" : "\n");
    }
    std::vector<std::string> args = {"--json", "--list", path};
    for (const int c : clicks) args.insert(args.end(), {"--sort", std::to_string(c)});
    const ExportRun r = RunCli(args);
    ASSERT_EQ(r.status, 0);
    // Ten is the length of "rows": [ with its newline, so the comparison starts at the first row.
    const std::size_t rowsStart = r.out.find("\"rows\": [\n") + 10;
    EXPECT_EQ(r.out.substr(rowsStart), expected + "]}\n");
  }
}

TEST_F(ExportTest, BytesThatAreNotCodePage949BecomeReplacementCharacters) {
  SaveBuilder save;
  // The stray byte between two valid syllables becomes a single U+FFFD, and both syllables
  // survive.
  save.Officer(0).RawName("\xB0\xA1\xFF\xB3\xAA").Status(2);  // 가, a stray 0xFF, 나
  save.Officer(1).RawName("a\x1B[2Jb").Status(2);           // an escape sequence in a name
  const std::string path = Write(save);
  const ExportRun json = RunCli({"--list", path, "--json"});
  ASSERT_EQ(json.status, 0);
  EXPECT_NE(json.out.find(std::string("[\"가") + kFffd + "나\""), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("[\"a\\u001b[2Jb\""), std::string::npos) << json.out;
  const ExportRun table = RunCli({"--list", path});
  EXPECT_EQ(table.out.find('\x1B'), std::string::npos);
  EXPECT_NE(table.out.find(std::string("a") + kFffd + "[2Jb"), std::string::npos);
}

// ---------------------------------------------------------------- treasures

TEST_F(ExportTest, TreasuresInEachFormat) {
  SaveBuilder save;
  save.Officer(5).Name("가", "나").StyleName("다라").Location(0);
  // Two officers share name and style, so only the place tells their treasures apart.
  save.Officer(6).Name("가", "나").StyleName("다라").Location(4);
  save.Officer(7).Name("마", "바").Location(12);
  // The number is the owner's record; 0xFFFF gives 미발견.
  save.Treasure(0, "청강검", 5).Treasure(1, "의천검", 6).Treasure(2, "적토마", 0xFFFF).Treasure(3, "옥새", 7);
  save.Treasure(4, "a,\"b\"", 0xFFFF);
  const std::string path = Write(save);

  const ExportRun json = RunCli({"--treasures", path, "--json"});
  ASSERT_EQ(json.status, 0);
  const std::vector<std::string> lines = Lines(json.out);
  ASSERT_EQ(lines.size(), 38u);  // columns line, 36 rows, the end
  EXPECT_EQ(lines[0], R"x({"columns": ["아이템", "소재(소유자)"], "rows": [)x");
  EXPECT_EQ(lines[1], R"x(  ["청강검", "양평(가나:다라)"],)x");
  // Place 4, 업, is one syllable, so it is padded with two blanks to the width of two-syllable
  // places before the parenthesis.
  EXPECT_EQ(lines[2], R"x(  ["의천검", "업  (가나:다라)"],)x");
  EXPECT_EQ(lines[3], R"x(  ["적토마", "미발견"],)x");
  // 마바 has no style name, so nothing follows the colon.
  EXPECT_EQ(lines[4], R"x(  ["옥새", "허창(마바:)"],)x");
  EXPECT_EQ(lines[5], R"x(  ["a,\"b\"", "미발견"],)x");
  // Slots that were never set still print, with an empty name and 미발견.
  EXPECT_EQ(lines[36], R"x(  ["", "미발견"])x");
  EXPECT_EQ(lines[37], "]}");

  const ExportRun csv = RunCli({"--treasures", path, "--csv"});
  const std::vector<std::string> records = Lines(csv.out, "\r\n");
  ASSERT_EQ(records.size(), 37u);
  EXPECT_EQ(records[0], "아이템,소재(소유자)");
  EXPECT_EQ(records[2], "의천검,업  (가나:다라)");
  EXPECT_EQ(records[5], "\"a,\"\"b\"\"\",미발견");

  const ExportRun table = RunCli({"--treasures", path});
  const std::vector<std::string> rows = Lines(table.out);
  ASSERT_EQ(rows.size(), 38u);  // header, rule, 36 rows
  EXPECT_EQ(rows[0], "아이템  소재(소유자)");
  EXPECT_EQ(rows[3], "의천검  업  (가나:다라)");
  // 옥새 takes 4 columns. It is padded to the 6 of 아이템 and followed by the two-blank gap, which
  // makes four blanks.
  EXPECT_EQ(rows[5], "옥새    허창(마바:)");
}

// ---------------------------------------------------------------- find

TEST_F(ExportTest, FindJsonIsExact) {
  const std::string path = Write(SmallSave());
  // 792 days come out as the text "792" in the DDay field.
  const ExportRun r = RunCli({"--find", "가나", path, "--json"}, 792);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            R"x({"cards": [)x" "\n"
            R"x(  {"DDay": "792", "Place": "양평", "Dream": "패권", "Age": "21", "DebutYear": "188", )x"
            R"x("BirthYear": "170", "CurAbility1": " 80", "CurAbility2": " 70", "CurAbility3": " 60", )x"
            R"x("CurAbility4": " 50", "CurAbility5": " 40", "MaxAbility1": " 90", "MaxAbility2": " 80", )x"
            R"x("MaxAbility3": " 70", "MaxAbility4": " 60", "MaxAbility5": " 50", "NameTitle": "가나(다라:미발견)", )x"
            R"x("MaxTitle": "최고능력: 70.0", "CurTitle": "현재능력: 60.0", )x"
            R"x("Other": "불만도:  9    야망:12/15    의리: 7/15    용맹:5/7    냉정:3/7", "Growth": "보통"})x" "\n"
            "]}\n");
}

TEST_F(ExportTest, FindShowsEveryMatchInRecordOrderWhateverItsStatus) {
  SaveBuilder save = SmallSave();
  // Record 600 shares 마바 with record 2 but has status 0, so two cards appear, in record order.
  save.Officer(600).Name("마", "바").Status(0).StyleName("사");
  const std::string path = Write(save);
  const ExportRun r = RunCli({"--find", "마바", path, "--csv"});
  EXPECT_EQ(r.status, 0);
  const std::vector<std::string> records = Lines(r.out, "\r\n");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0],
            "DDay,Place,Dream,Age,DebutYear,BirthYear,CurAbility1,CurAbility2,CurAbility3,CurAbility4,"
            "CurAbility5,MaxAbility1,MaxAbility2,MaxAbility3,MaxAbility4,MaxAbility5,NameTitle,MaxTitle,"
            "CurTitle,Other,Growth");
  EXPECT_NE(records[1].find(",마바(사망),"), std::string::npos) << records[1];  // record 2, status 5
  EXPECT_NE(records[2].find(",마바(사:일반),"), std::string::npos) << records[2];
  // The record of index 520 is left out of the list, never out of the search.
  EXPECT_EQ(RunCli({"--find", "사아", path, "--json"}).status, 0);
}

TEST_F(ExportTest, FindTableIsALabelledCard) {
  // Day 0 is the target day, shown as *^^*. The table pads abilities to width 3 after the colon
  // and blank.
  const ExportRun r = RunCli({"--find", "가나", Write(SmallSave())}, 0);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "가나(다라:미발견)\n"
            "  소재: 양평\n"
            "  꿈: 패권\n"
            "  성장: 보통\n"
            "  등장연도: 188\n"
            "  탄생연도: 170\n"
            "  나이: 21\n"
            "  현재능력: 60.0  통솔:  80  무력:  70  지력:  60  정치:  50  매력:  40\n"
            "  최고능력: 70.0  통솔:  90  무력:  80  지력:  70  정치:  60  매력:  50\n"
            "  기타 능력: 불만도:  9    야망:12/15    의리: 7/15    용맹:5/7    냉정:3/7\n"
            "  D-Day: *^^*\n");
}

struct DDayCase {
  const char* name;  // the case's name
  int dday;
  std::string text;
};

class FindDDayTest : public ExportTest, public ::testing::WithParamInterface<DDayCase> {};

// Positive counts print as the number, 0 prints as *^^*, and any negative count leaves the field
// empty.
TEST_P(FindDDayTest, FollowsTheDDayTextRule) {
  const ExportRun r = RunCli({"--find", "가나", Write(SmallSave()), "--json"}, GetParam().dday);
  EXPECT_NE(r.out.find("{\"DDay\": \"" + GetParam().text + "\", "), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Table, FindDDayTest,
                         ::testing::Values(DDayCase{"TargetDay", 0, "*^^*"}, DDayCase{"OneDayLeft", 1, "1"},
                                           DDayCase{"DaysLeft825", 825, "825"}, DDayCase{"OneDayPast", -1, ""},
                                           DDayCase{"LongPast", -9000, ""}),
                         velo::test::ByNameField{});

struct NotFoundCase {
  const char* caseName;  // the case's name
  std::string name;  // as typed
  std::string format;
  std::string out;
};

// The brackets make leading blanks and blanks between parts visible in a failure message.
void PrintTo(const NotFoundCase& c, std::ostream* os) { *os << "--find [" << c.name << "] " << c.format; }

class FindNothingTest : public ExportTest, public ::testing::WithParamInterface<NotFoundCase> {};

TEST_P(FindNothingTest, ExitsWithOneAndSaysSo) {
  SaveBuilder save = SmallSave();
  save.Officer(30).Name("가나다", "라마바").Status(2);  // twelve bytes: 가나다라마바
  std::vector<std::string> args = {"--find", GetParam().name, Write(save)};
  // An empty format selects the table form, whose output for no match is empty. CSV still prints
  // its header.
  if (!GetParam().format.empty()) args.push_back(GetParam().format);
  const ExportRun r = RunCli(args);
  // Exit 1 means the search found nobody, apart from 2 for files that cannot be read.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, GetParam().out);
  // The entry is echoed with control characters and stray bytes as U+FFFD.
  EXPECT_EQ(r.err, "findvelo: " + TerminalSafe(GetParam().name) + "은(는) 존재하지 않습니다.\n");
}

// Each entry differs from the stored 가나 or 가나다라마바 by a blank, a missing part, extra bytes or a
// form with no code page 949 bytes. None of them matches, since the entry is neither trimmed nor
// cut.
INSTANTIATE_TEST_SUITE_P(
    Table, FindNothingTest,
    ::testing::Values(
        NotFoundCase{"UnknownNameJson", "없음", "--json", "{\"cards\": []}\n"},
        NotFoundCase{"UnknownNameTable", "없음", "", ""},
        NotFoundCase{"UnknownNameCsv", "없음", "--csv",
                     "DDay,Place,Dream,Age,DebutYear,BirthYear,CurAbility1,CurAbility2,CurAbility3,"
                     "CurAbility4,CurAbility5,MaxAbility1,MaxAbility2,MaxAbility3,MaxAbility4,"
                     "MaxAbility5,NameTitle,MaxTitle,CurTitle,Other,Growth\r\n"},
        NotFoundCase{"BlankBetweenParts", "가 나", "--json", "{\"cards\": []}\n"},  // no blank between the parts
        NotFoundCase{"LeadingBlank", " 가나", "--json", "{\"cards\": []}\n"},
        NotFoundCase{"SurnameAlone", "가", "--json", "{\"cards\": []}\n"},               // the surname alone
        NotFoundCase{"FourteenBytes", "가나다라마바사", "--json", "{\"cards\": []}\n"},  // 14 bytes: never cut to 12
        NotFoundCase{"NoCodePageForm", "😀", "--json", "{\"cards\": []}\n"},              // no code page 949 form
        NotFoundCase{"NotUtf8", "\xFF\xFE", "--json", "{\"cards\": []}\n"}),
    [](const auto& info) { return std::string(info.param.caseName); });  // not UTF-8

TEST_F(ExportTest, FindATwelveByteName) {
  SaveBuilder save;
  save.Officer(30).Name("가나다", "라마바").Status(2);
  EXPECT_EQ(RunCli({"--find", "가나다라마바", Write(save), "--json"}).status, 0);
}

TEST_F(ExportTest, FindAnEmptyNameMatchesNobody) {
  SaveBuilder save;
  // Record 3 is the only empty name among 650, so an empty entry would reach it if empty names
  // could match.
  for (int i = 0; i < 650; ++i) save.Officer(i).Name("가", "나");
  save.Officer(3).Name("", "");
  const ExportRun r = RunCli({"--find", "", Write(save), "--csv"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Lines(r.out, "\r\n").size(), 1u);  // the header alone
}

// ---------------------------------------------------------------- quiz

TEST(QuizExport, InEachFormat) {
  const ExportRun json = RunCli({"--quiz", "--json"});
  EXPECT_EQ(json.status, 0);
  const std::vector<std::string> lines = Lines(json.out);
  // 32 lines: the opening, 30 questions and the closing line.
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines[0], "{\"rows\": [");
  EXPECT_EQ(lines[1], R"x(  ["다음 중 ㅇㅇㅇ님이 가장 중요하게 여기는 것은?", "패", "예", "화"],)x");
  EXPECT_EQ(lines[3], R"x(  ["다음 중 ㅇㅇㅇ님이 가장 좋아하는 새는?", "독수리", "매", ""],)x");
  EXPECT_EQ(lines[30], R"x(  ["ㅇㅇㅇ님이 배하에 전한의 공신을 얻는다면 누구를 선택하겠는가?", "용무의 한신", "정략의 장량", "정사의 소하"])x");
  EXPECT_EQ(lines[31], "]}");

  const ExportRun csv = RunCli({"--quiz", "--csv"});
  const std::vector<std::string> records = Lines(csv.out, "\r\n");
  // 31 records: the header and 30 questions. Header cells holding commas are quoted.
  ASSERT_EQ(records.size(), 31u);
  EXPECT_EQ(records[0], "질문,\"패권, 정복, 출세\",\"왕좌, 대의, 재간\",\"할거, 유지, 안전\"");
  EXPECT_EQ(records[19], "외교사절에 있어 가장 중요하다고 생각되는 것은?,\"용태, 용모\",성실함,\"지식, 변론\"");

  const ExportRun table = RunCli({"--quiz"});
  const std::vector<std::string> rows = Lines(table.out);
  ASSERT_EQ(rows.size(), 32u);
  // Six bytes is 질문 in UTF-8.
  EXPECT_EQ(rows[0].substr(0, 6), "질문");
  EXPECT_NE(rows[0].find("  패권, 정복, 출세  왕좌, 대의, 재간  할거, 유지, 안전"), std::string::npos);
  EXPECT_EQ(rows[4].substr(rows[4].size() - 5), "  매");  // no third answer, no trailing blanks
}

// ---------------------------------------------------------------- errors

struct UnreadableCase {
  const char* name;  // the case's name
  std::string mode;
  std::vector<std::string> extra;
  const char* text;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.mode; }

class UnreadableTest : public ExportTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableTest, ExitsWithTwoAndTheSystemsMessage) {
  // A missing path and the test's own folder must fail in the same way.
  for (const std::string& path : {(m_dir / "missing.s6").string(), m_dir.string()}) {
    std::vector<std::string> args = {GetParam().mode};
    args.insert(args.end(), GetParam().extra.begin(), GetParam().extra.end());
    args.push_back(path);
    args.push_back("--json");
    const ExportRun r = RunCli(args);
    EXPECT_EQ(r.status, 2) << path;
    EXPECT_EQ(r.out, "");
    // --treasures reports 자료를 읽을수가 없습니다, while the other modes report 화일을 읽을수가 없습니다.
    EXPECT_EQ(r.err, "findvelo: " + path + ": " + GetParam().text + "\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableTest,
    ::testing::Values(UnreadableCase{"List", "--list", {}, "화일을 읽을수가 없습니다."},
                      UnreadableCase{"Treasures", "--treasures", {}, "자료를 읽을수가 없습니다."},
                      UnreadableCase{"Find", "--find", {"가나"}, "화일을 읽을수가 없습니다."},
                      UnreadableCase{"FindLongName", "--find", {"가나다라마바사"}, "화일을 읽을수가 없습니다."}),
    velo::test::ByNameField{});

TEST_F(ExportTest, AShortFileIsReadAsFarAsItGoes) {
  SaveBuilder save = SmallSave();
  // 97616 + 650 is 98266, which is OfficerOffset(1) by the changes test's 98366 - 100. So the cut
  // falls 30 bytes into record 1.
  save.Truncate(97616 + 650 + 30);  // the first record and the second one's name
  const std::string path = Write(save);
  const ExportRun list = RunCli({"--list", path, "--csv"});
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(CsvNames(list.out), std::vector<std::string>{"가나"});
  EXPECT_EQ(RunCli({"--treasures", path, "--json"}).status, 0);
  // A file of zero bytes is also listed with exit 0.
  EXPECT_EQ(RunCli({"--list", Write(SaveBuilder().Truncate(0), "empty.s6"), "--json"}).status, 0);
}

TEST_F(ExportTest, AnOutputThatCannotBeWrittenIsAFailure) {
  // Only the mode is set, since the quiz reads no file.
  const Invocation inv = [] {
    Invocation i;
    i.mode = Mode::Quiz;
    return i;
  }();
  std::ostringstream out, err;
  // The badbit makes every write fail. RunExport reports this as status 2 with its own message.
  out.setstate(std::ios::badbit);
  EXPECT_EQ(RunExport(inv, out, err, 0), 2);
  EXPECT_EQ(err.str(), "findvelo: the output cannot be written\n");
}

TEST_F(ExportTest, TheSaveIsNeverWritten) {
  const std::string path = Write(SmallSave(), "Saveda01.s6");
  const auto before = fs::last_write_time(path);
  const auto size = fs::file_size(path);
  // One run per mode, including a sort, all on the same file.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--list", path, "--sort", "3"}, {"--treasures", path}, {"--find", "가나", path}}) {
    RunCli(args);
  }
  // An unchanged time and size show that no run wrote the save back.
  EXPECT_EQ(fs::last_write_time(path), before);
  EXPECT_EQ(fs::file_size(path), size);
}

}  // namespace
}  // namespace velo::cli
