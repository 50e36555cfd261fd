// --changes OLD NEW on the export: what changed between two saves in each
// format, the warning and flag for a save that is cut short, and the exit
// status for unreadable files and incomplete command lines.
#include "case_names.h"
#include "cli.h"
#include "layout.h"
#include "run_export.h"
#include "save_builder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace velo::cli {
namespace {

namespace fs = std::filesystem;
using test::ExportRun;
using test::RunCli;
using velo::test::SaveBuilder;

// Two listed officers (가나 in 낙양, 조운 in 장안), one found (마초, 일반) and
// one undiscovered officer in the range the list skips.
SaveBuilder OlderSave() {
  // The saves in the cases below differ only in what each edit changes from this base. In the
  // expected records, status 2 shows as 미발견, location 16 as 낙양, 17 as 장안 and 18 as 천수.
  SaveBuilder save;
  save.Officer(0).Name("가", "나").StyleName("다라").Status(2).Location(16);
  save.Officer(1).Name("조", "운").StyleName("자룡").Status(2).Location(17);
  // Status 0 here, raised to 2 in a newer save, is what the Appeared case reports as 등장 with an
  // empty 이전 소재.
  save.Officer(2).Name("마", "초").StyleName("맹기").Status(0).Location(18);
  // Record 520 has the same status and place as 가나. So the OutsideTheListIsNoChange case shows
  // that its move is skipped because of its index, not its status.
  save.Officer(520).Name("사", "아").Status(2).Location(16);
  return save;
}

// Each CSV run starts with this header, and records end in CRLF. A run with no change prints the
// header alone.
constexpr char kHeaderCsv[] = "구분,성명,자,상태,이전 소재,현재 소재\r\n";

class ChangesExportTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps two runs of the binary apart. All tests of one process use this folder,
    // and TearDown removes it after each test.
    m_dir = fs::temp_directory_path() / ("findvelo-changes-export-" + std::to_string(::getpid()));
    fs::create_directories(m_dir);
    m_old = (m_dir / "old.s6").string();
    m_new = (m_dir / "new.s6").string();
  }
  void TearDown() override { fs::remove_all(m_dir); }

  // Both saves are built from OlderSave, so the files differ only by editNewer. The older file is
  // written before the copy is edited.
  void WriteSaves(const std::function<void(SaveBuilder&)>& editNewer) {
    OlderSave().Write(m_old);
    SaveBuilder newer = OlderSave();
    editNewer(newer);
    newer.Write(m_new);
  }

  fs::path m_dir;
  std::string m_old;
  std::string m_new;
};

struct ChangeCase {
  const char* name;
  std::function<void(SaveBuilder&)> editNewer;  // what the game did between the saves
  std::string records;                          // the CSV records after the header
};

class ChangeCases : public ChangesExportTest, public ::testing::WithParamInterface<ChangeCase> {};

// Each row must give exit 0, an empty error output and exactly the header followed by the row's
// records.
TEST_P(ChangeCases, WritesTheChangesInRecordOrder) {
  WriteSaves(GetParam().editNewer);
  const ExportRun run = RunCli({"--changes", m_old, m_new, "--csv"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, kHeaderCsv + GetParam().records);
}

// Abilities and record 520 produce no record. A style name starting with = gains a leading
// apostrophe, as in the list export.
INSTANTIATE_TEST_SUITE_P(
    Table, ChangeCases,
    ::testing::Values(
        ChangeCase{"NothingChanged", [](SaveBuilder&) {}, ""},
        ChangeCase{"Moved", [](SaveBuilder& s) { s.Officer(1).Location(16); },
                   "이동,조운,자룡,미발견,장안,낙양\r\n"},
        ChangeCase{"Found", [](SaveBuilder& s) { s.Officer(0).Status(5); }, "발견,가나,다라,사망,낙양,\r\n"},
        ChangeCase{"Appeared", [](SaveBuilder& s) { s.Officer(2).Status(2); }, "등장,마초,맹기,미발견,,천수\r\n"},
        ChangeCase{"OtherFieldsAreNoChange", [](SaveBuilder& s) { s.Officer(0).Cur({99, 99, 99, 99, 99}); }, ""},
        ChangeCase{"OutsideTheListIsNoChange", [](SaveBuilder& s) { s.Officer(520).Location(17); }, ""},
        ChangeCase{"EveryKindInRecordOrder",
                   [](SaveBuilder& s) {
                     // Record 0 moves from 16 to 18 (낙양 to 천수). Record 1 goes from status 2 to 1,
                     // shown as 재야 with no current place. Record 2 goes from 0 to 2. The rows come
                     // out as records 0, 1, 2, whatever their kind.
                     s.Officer(0).Location(18);
                     s.Officer(1).Status(1);
                     s.Officer(2).Status(2);
                   },
                   "이동,가나,다라,미발견,낙양,천수\r\n"
                   "발견,조운,자룡,재야,장안,\r\n"
                   "등장,마초,맹기,미발견,,천수\r\n"},
        ChangeCase{"FormulaInATextIsGuarded", [](SaveBuilder& s) { s.Officer(1).StyleName("=1+1").Location(16); },
                   "이동,조운,'=1+1,미발견,장안,낙양\r\n"}),
    velo::test::ByNameField());

TEST_F(ChangesExportTest, JsonHasOneObjectPerChangeWithTheRecordAsANumber) {
  WriteSaves([](SaveBuilder& s) {
    // The quote in the style name must come out escaped inside the JSON string.
    s.Officer(1).Location(16).StyleName("a\"b");
    s.Officer(2).Status(2);
  });
  const ExportRun run = RunCli({"--changes", m_old, m_new, "--json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The record index is a bare number, while every other field is a string. Commas separate the
  // objects, with none after the last.
  EXPECT_EQ(run.out,
            "{\"changes\": [\n"
            "  {\"change\": \"이동\", \"record\": 1, \"name\": \"조운\", \"style\": \"a\\\"b\", \"status\": \"미발견\", "
            "\"from\": \"장안\", \"to\": \"낙양\"},\n"
            "  {\"change\": \"등장\", \"record\": 2, \"name\": \"마초\", \"style\": \"맹기\", \"status\": \"미발견\", "
            "\"from\": \"\", \"to\": \"천수\"}\n"
            "]}\n");
}

TEST_F(ChangesExportTest, JsonOfNoChangeIsAnEmptyList) {
  WriteSaves([](SaveBuilder&) {});
  const ExportRun run = RunCli({"--changes", m_old, m_new, "--json"});
  EXPECT_EQ(run.status, 0);
  // No incomplete key appears here, since both saves are whole.
  EXPECT_EQ(run.out, "{\"changes\": []}\n");
}

TEST_F(ChangesExportTest, TableHasTheHeaderARuleAndTheRows) {
  // Status 5 makes record 0 a 발견 row with an empty 현재 소재. So the row ends after 낙양, with no
  // trailing blanks.
  WriteSaves([](SaveBuilder& s) { s.Officer(0).Status(5).Name("가", "\x1b[2J"); });
  const ExportRun run = RunCli({"--changes", m_old, m_new});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The name as NEW holds it, its escape byte shown as U+FFFD.
  EXPECT_EQ(run.out,
            "구분  성명    자    상태  이전 소재  현재 소재\n"
            "----  ------  ----  ----  ---------  ---------\n"
            "발견  가\xEF\xBF\xBD[2J  다라  사망  낙양\n");
}

TEST_F(ChangesExportTest, ShortNewerSaveIsComparedAsFarAsItGoesAndFlagged) {
  // Cut inside 조운's record: 가나 is still compared, 조운's move is not.
  SaveBuilder older = OlderSave();
  older.Write(m_old);
  SaveBuilder newer = OlderSave();
  newer.Officer(0).Location(17);
  newer.Officer(1).Location(16);
  // Cutting 100 bytes into record 1 keeps record 0 whole. So 가나's move to 17 is reported, while
  // 조운's record is not compared.
  constexpr long cut = OfficerOffset(1) + 100;
  // The assertion ties the cut to the byte count that the warning below quotes as 98,366.
  static_assert(cut == 98366);
  newer.Truncate(cut).Write(m_new);

  const ExportRun json = RunCli({"--changes", m_old, m_new, "--json"});
  EXPECT_EQ(json.status, 0);
  // Exit stays 0 for a short save. The warning names the short file and gives both sizes with
  // thousands separators.
  EXPECT_EQ(json.err, "findvelo: " + m_new + ": 세이브화일이 완전하지 않습니다 (540,126 바이트 중 98,366 바이트)\n");
  EXPECT_NE(json.out.find("\"record\": 0"), std::string::npos) << json.out;
  EXPECT_EQ(json.out.find("\"record\": 1"), std::string::npos) << json.out;
  // The last 24 characters are exactly the closing bracket line with the incomplete flag, so the
  // flag ends the object.
  EXPECT_EQ(json.out.substr(json.out.size() - 24), "\n], \"incomplete\": true}\n") << json.out;

  // The other formats keep their output; the warning goes to the error output.
  const ExportRun csv = RunCli({"--changes", m_old, m_new, "--csv"});
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(csv.err, json.err);
  // The CSV carries no flag, but its warning is the same text as in the JSON run.
  EXPECT_EQ(csv.out.find("incomplete"), std::string::npos);
}

TEST_F(ChangesExportTest, EmptyOlderSaveIsFlaggedWithNothingCompared) {
  OlderSave().Write(m_new);
  // Here OLD is the short one and NEW is whole. Nothing is compared, and the warning names OLD
  // with 0 bytes.
  SaveBuilder().Truncate(0).Write(m_old);
  const ExportRun run = RunCli({"--changes", m_old, m_new, "--json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "{\"changes\": [], \"incomplete\": true}\n");
  EXPECT_EQ(run.err, "findvelo: " + m_old + ": 세이브화일이 완전하지 않습니다 (540,126 바이트 중 0 바이트)\n");
}

struct FailCase {
  const char* name;
  std::vector<std::string> args;  // OLD and NEW stand for the two saves, MISSING for no file
  std::string err;                // the whole error output; OLD, NEW and MISSING replaced
};

// A usage error ends as the program ends it, with the pointer to --help.
constexpr char kTryHelp[] = "Try 'findvelo --help'.\n";

class FailCases : public ChangesExportTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(FailCases, ExitTwoWithTheMessage) {
  // Both saves exist and differ. So each failure comes only from the command line or from the
  // MISSING and FOLDER paths.
  WriteSaves([](SaveBuilder& s) { s.Officer(1).Location(16); });
  const std::string missing = (m_dir / "missing.s6").string();
  const std::string folder = m_dir.string();
  // Replaces each placeholder wherever it occurs. The same expansion serves the arguments and the
  // expected message.
  const auto expand = [&](std::string text) {
    for (const auto& [word, path] : {std::pair<std::string, std::string>{"OLD", m_old}, {"NEW", m_new},
                                     {"MISSING", missing}, {"FOLDER", folder}}) {
      for (std::size_t at; (at = text.find(word)) != std::string::npos;) text.replace(at, word.size(), path);
    }
    return text;
  };
  std::vector<std::string> args;
  for (const std::string& arg : GetParam().args) args.push_back(expand(arg));
  const ExportRun run = RunCli(args);
  // Every row exits with 2 and prints nothing on standard output, whatever format flag it carries.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, expand(GetParam().err));
}

// Unreadable files end with the file message alone. Command-line mistakes end with the kTryHelp
// line as well.
INSTANTIATE_TEST_SUITE_P(
    Table, FailCases,
    ::testing::Values(
        FailCase{"UnreadableOld", {"--changes", "MISSING", "NEW", "--json"},
                 "findvelo: MISSING: 화일을 읽을수가 없습니다.\n"},
        FailCase{"UnreadableNew", {"--changes", "OLD", "MISSING"}, "findvelo: MISSING: 화일을 읽을수가 없습니다.\n"},
        FailCase{"FolderAsOld", {"--changes", "FOLDER", "NEW", "--csv"},
                 "findvelo: FOLDER: 화일을 읽을수가 없습니다.\n"},
        FailCase{"MissingNew", {"--changes", "OLD", "--json"},
                 std::string("findvelo: --changes needs a newer save file after 'OLD'\n") + kTryHelp},
        FailCase{"MissingBoth", {"--changes"},
                 std::string("findvelo: --changes needs an older and a newer save file\n") + kTryHelp},
        FailCase{"ThirdFile", {"--changes", "OLD", "NEW", "NEW"},
                 std::string("findvelo: --changes compares two save files; 'NEW' is one too many\n") + kTryHelp},
        FailCase{"WithSort", {"--changes", "OLD", "NEW", "--sort", "3"},
                 std::string("findvelo: --sort goes with --list, not with --changes\n") + kTryHelp},
        FailCase{"WithAnotherMode", {"--list", "OLD", "--changes", "NEW"},
                 std::string("findvelo: --list and --changes cannot be given together\n") + kTryHelp}),
    velo::test::ByNameField());

}  // namespace
}  // namespace velo::cli
