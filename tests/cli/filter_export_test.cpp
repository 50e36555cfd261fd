// --filter on the export: the window's filter line applied to --list, after
// the sorts, in every format; a line that is not a filter is a usage error.
#include "case_names.h"
#include "cli.h"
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

// Four listed officers: names, places (code 0 양양 is not used here) and
// current 무력 chosen so that each case below keeps a different set.
SaveBuilder FourOfficers() {
  // The second entries are 무력: current 95, 70, 90 and 10, maximum 99, 80, 91 and 20. So 무력>=90
  // keeps 가나 and 마초, the range 60~95 keeps every officer but 하늘 (95 is inclusive), and 최고무력<50
  // keeps only 하늘.
  SaveBuilder save;
  save.Officer(0).Name("가", "나").Status(2).Location(4).Cur({50, 95, 50, 50, 50}).Max({60, 99, 60, 60, 60});
  save.Officer(1).Name("조", "운").Status(2).Location(4).Cur({50, 70, 50, 50, 50}).Max({60, 80, 60, 60, 60});
  save.Officer(2).Name("마", "초").Status(2).Location(1).Cur({50, 90, 50, 50, 50}).Max({60, 91, 60, 60, 60});
  save.Officer(3).Name("하", "늘").Status(2).Location(2).Cur({50, 10, 50, 50, 50}).Max({60, 20, 60, 60, 60});
  save.Officer(4).Name("숨", "음").Status(5);  // not listed
  return save;
}

class FilterExportTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The folder name carries the process id, so test processes running side by side write
    // separate saves.
    m_dir = fs::temp_directory_path() / ("findvelo-filter-export-" + std::to_string(::getpid()));
    fs::create_directories(m_dir);
    m_path = (m_dir / "officers.bin").string();
    // Every test starts from a freshly written save, and TearDown removes the whole folder
    // afterwards.
    FourOfficers().Write(m_path);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  fs::path m_dir;
  std::string m_path;
};

// One table row: the options added to the fixed CSV command line, and the names the output must
// list in that order.
struct FilterCase {
  const char* name;
  std::vector<std::string> options;  // after --list FILE --csv
  std::vector<std::string> names;    // the rows written, in order
};

class FilterCases : public FilterExportTest, public ::testing::WithParamInterface<FilterCase> {};

// The case's options always follow "--list FILE --csv", so each case only varies where --filter
// and --sort stand relative to each other.
TEST_P(FilterCases, WritesTheRowsTheFilterLineShows) {
  std::vector<std::string> args = {"--list", m_path, "--csv"};
  args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
  const ExportRun run = RunCli(args);
  // The error stream is printed on failure, so a rejected line shows its message in the report.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(CsvNames(run.out), GetParam().names);
  // rfind from position 0 only matches at the very start, so this checks the header leads the
  // output even when no row is kept.
  EXPECT_EQ(run.out.rfind("성    명,", 0), 0u);  // the header always
}

// A space joins conditions that must all hold, a comma offers alternatives, and a leading minus
// negates. The filter runs after every --sort, however the options are ordered. One --sort 9 lists
// the kept rows by 무력 as 95, 90, 70; a second --sort 9 reverses that order, even though --filter
// came first.
INSTANTIATE_TEST_SUITE_P(
    Table, FilterCases,
    ::testing::Values(
        FilterCase{"NoFilterKeepsRecordOrder", {}, {"가나", "조운", "마초", "하늘"}},
        FilterCase{"EmptyFilterKeepsAll", {"--filter", ""}, {"가나", "조운", "마초", "하늘"}},
        FilterCase{"WordInName", {"--filter", "조"}, {"조운"}},
        FilterCase{"Comparison", {"--filter", "무력>=90"}, {"가나", "마초"}},
        FilterCase{"ComparisonAttached", {"--filter=최고무력<50"}, {"하늘"}},
        FilterCase{"Range", {"--filter", "무력=60~95"}, {"가나", "조운", "마초"}},
        FilterCase{"Negation", {"--filter", "-무력>=90"}, {"조운", "하늘"}},
        FilterCase{"Alternatives", {"--filter", "가나,하늘"}, {"가나", "하늘"}},
        FilterCase{"EveryConditionHolds", {"--filter", "무력>=60 -마초"}, {"가나", "조운"}},
        FilterCase{"AfterOneSortInItsOrder", {"--sort", "9", "--filter", "무력>=60"}, {"가나", "마초", "조운"}},
        FilterCase{"AfterTwoSorts", {"--filter", "무력>=60", "--sort", "9", "--sort", "9"}, {"조운", "마초", "가나"}},
        FilterCase{"NobodyMatches", {"--filter", "무력>100"}, {}}),
    velo::test::ByNameField());

TEST_F(FilterExportTest, NobodyMatchingStillWritesTheHeaderInEveryFormat) {
  const ExportRun json = RunCli({"--list", m_path, "--json", "--filter", "무력>100"});
  EXPECT_EQ(json.status, 0);
  // The needle is exactly 12 bytes long. Finding its first occurrence at size minus 12 means the
  // JSON ends with an empty rows array and has no earlier copy of that text.
  EXPECT_EQ(json.out.find("\"rows\": []}\n"), json.out.size() - 12) << json.out;
  const ExportRun table = RunCli({"--list", m_path, "--filter", "무력>100"});
  EXPECT_EQ(table.status, 0);
  EXPECT_EQ(std::count(table.out.begin(), table.out.end(), '\n'), 2) << table.out;  // header and rule
}

// One refused command line and a piece of text its error message must contain.
struct BadFilterCase {
  const char* name;
  std::vector<std::string> args;  // FILE stands for the save
  std::string error;              // part of the message
};

class BadFilterCases : public FilterExportTest, public ::testing::WithParamInterface<BadFilterCase> {};

// The FILE placeholder becomes the fixture's save path. A refused line must exit with status 2,
// write nothing to stdout, and start its message with the program's prefix.
TEST_P(BadFilterCases, IsAUsageErrorWithTheReason) {
  std::vector<std::string> args = GetParam().args;
  for (std::string& a : args)
    if (a == "FILE") a = m_path;
  const ExportRun run = RunCli(args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(GetParam().error), std::string::npos) << run.err;
  EXPECT_EQ(run.err.rfind("findvelo: ", 0), 0u) << run.err;
}

// Errors in the filter text quote the option and the line. The option itself needs a value, may
// appear only once (unlike --sort, which the sort cases repeat), and is accepted only with --list.
INSTANTIATE_TEST_SUITE_P(
    Table, BadFilterCases,
    ::testing::Values(
        BadFilterCase{"UnknownField", {"--list", "FILE", "--filter", "키>3"}, "--filter: '키>3': 모르는 항목입니다"},
        BadFilterCase{"OperatorTwice", {"--list", "FILE", "--filter", "무력>>3"}, "비교 기호"},
        BadFilterCase{"NotANumber", {"--list", "FILE", "--filter", "무력>=많이"}, "수가 아닙니다"},
        BadFilterCase{"NoValue", {"--list", "FILE", "--filter"}, "--filter needs a filter"},
        BadFilterCase{"GivenTwice", {"--list", "FILE", "--filter", "a", "--filter", "b"}, "more than once"},
        BadFilterCase{"WithTreasures", {"--treasures", "FILE", "--filter", "a"}, "--filter goes with --list"},
        BadFilterCase{"WithoutExport", {"--filter", "a"}, "--filter goes with --list"}),
    velo::test::ByNameField());

}  // namespace
}  // namespace velo::cli
