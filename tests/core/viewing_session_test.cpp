// The viewing session: open, step through the slots of the save's folder,
// reload keeping the clicks, the filter and the rows shown, find by name,
// and each row's record as its identity through sorts.
#include "viewing_session.h"

#include "case_names.h"
#include "messages.h"
#include "officer_search.h"
#include "slots.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace velo::test {
namespace {

namespace fs = std::filesystem;

// A save whose listed officers are named, in record order, by `names`
// (surname and given name in one), at records 10, 20, 30, ... Officer k has
// current 무력 10 * (k + 1); slot `slot` goes into its description.
SaveBuilder NamedSave(const std::vector<std::pair<std::string, std::string>>& names, int year = 200) {
  SaveBuilder save;
  // session.year() is expected to read the year back from this date text, as the 215 case shows.
  save.DateText(std::to_string(year) + "년 1월");
  for (std::size_t k = 0; k < names.size(); ++k) {
    // Records start at 10, so record numbers and row indexes never coincide. 무력 equals the record
    // number, which RecordIdentitySurvivesSorts relies on.
    save.Officer(static_cast<int>(10 * (k + 1)))
        .Name(names[k].first, names[k].second)
        .Status(2)
        .Cur({50, static_cast<int>(10 * (k + 1)), 50, 50, 50});
  }
  return save;
}

// The saves live in a folder of their own, not the current one: the current
// folder holds other slot files that no command of the session may read.
class ViewingSessionTest : public InTempDir {
protected:
  void SetUp() override {
    InTempDir::SetUp();
    m_game = Dir() / "game";
    fs::create_directories(m_game);
    // These decoys are named 현재. A session that read the current folder instead of the game folder
    // would show them, or would stop on slots 2 and 4 while stepping.
    NamedSave({{"현", "재"}}).Write("Saveda02.s6");  // in the current folder only
    NamedSave({{"현", "재"}}).Write("Saveda04.s6");
  }
  std::string Slot(int slot) const { return (m_game / SlotFileName(slot)).string(); }
  void WriteSlots(const std::vector<int>& slots) const {
    // Each slot's save has year 200 + slot, so after a step session.year() tells which slot was
    // loaded.
    for (const int slot : slots) NamedSave({{"슬", "롯"}}, 200 + slot).Write(Slot(slot));
  }
  // The cell texts of a column over the rows shown, in shown order (UTF-8).
  static std::vector<std::string> Names(const ViewingSession& session) {
    std::vector<std::string> names;
    // Shown rows are row indexes into the list's store, read in shown order. Column 0 is converted
    // from CP949 so expectations can be written in UTF-8.
    for (const int row : session.shownRows()) names.push_back(Cp949ToUtf8(session.list().rows().GetCell(row, 0)));
    return names;
  }

  fs::path m_game;
};

// Opening a slot path sets the slot number, year and path. record(row) maps rows to records 10 and
// 20, and gives -1 past the last row. countText gives shown over total.
TEST_F(ViewingSessionTest, OpenLoadsTheSaveAndItsIdentity) {
  NamedSave({{"가", "나"}, {"다", "라"}}, 215).Write(Slot(3));
  ViewingSession session;
  EXPECT_FALSE(session.loaded());
  const SessionResult result = session.open(Slot(3));
  EXPECT_TRUE(result.ok()) << result.message;
  EXPECT_TRUE(session.loaded());
  EXPECT_EQ(session.slot(), 3);
  EXPECT_EQ(session.year(), 215);
  EXPECT_EQ(session.path(), Slot(3));
  // rfind at position 0 returning 0 checks that the title starts with the slot name and date.
  EXPECT_EQ(Cp949ToUtf8(session.title()).rfind("Saveda03(215년 1월", 0), 0u) << Cp949ToUtf8(session.title());
  EXPECT_EQ(Names(session), (std::vector<std::string>{"가나", "다라"}));
  EXPECT_EQ(session.record(0), 10);
  EXPECT_EQ(session.record(1), 20);
  EXPECT_EQ(session.record(2), -1);
  EXPECT_EQ(session.countText(), "2 / 2명");
}

struct OpenFailure {
  const char* name;
  const char* file;   // in the game folder
  bool written;       // whether a save is written under that name
  SessionResult::Code code;
  const char* message;
};

class OpenFailures : public ViewingSessionTest, public ::testing::WithParamInterface<OpenFailure> {};

// Slot 1 is opened and sorted first. A failing open must report its code and message and mark the
// session not loaded, yet keep the old rows and clicks. The lowercase saveda01.s6 exists and still
// counts as not a save.
TEST_P(OpenFailures, AnswerWithCodeAndMessageAndKeepTheRows) {
  NamedSave({{"가", "나"}}).Write(Slot(1));
  if (GetParam().written) NamedSave({{"다", "라"}}).Write(m_game / GetParam().file);
  ViewingSession session;
  ASSERT_TRUE(session.open(Slot(1)).ok());
  session.clickColumn(0);
  const SessionResult result = session.open((m_game / GetParam().file).string());
  EXPECT_EQ(result.code, GetParam().code);
  EXPECT_EQ(result.message, GetParam().message);
  EXPECT_FALSE(session.loaded());
  EXPECT_EQ(Names(session), std::vector<std::string>{"가나"});
  EXPECT_EQ(session.clicks(), std::vector<int>{0});
}

INSTANTIATE_TEST_SUITE_P(
    Table, OpenFailures,
    ::testing::Values(OpenFailure{"NotASlotName", "saveda01.s6", true, SessionResult::NotASave, msg::kNotASave},
                      OpenFailure{"OtherName", "officers.bin", true, SessionResult::NotASave, msg::kNotASave},
                      OpenFailure{"Missing", "Saveda09.s6", false, SessionResult::CannotOpen, msg::kCannotReadFile}),
    ByNameField());

// Names::Any accepts any file name. A name that is no slot's gives slot -1.
TEST_F(ViewingSessionTest, TheExportsSessionOpensAnyName) {
  NamedSave({{"가", "나"}}).Write(m_game / "officers.bin");
  ViewingSession session(OfficerList::Names::Any);
  EXPECT_TRUE(session.open((m_game / "officers.bin").string()).ok());
  EXPECT_EQ(session.slot(), -1);
  EXPECT_EQ(Names(session), std::vector<std::string>{"가나"});
}

struct StepCase {
  const char* name;
  std::vector<int> slots;  // slot files in the game folder
  int from;                // the slot opened first
  int step;
  int to;                  // the slot loaded after the step
};

class StepCases : public ViewingSessionTest, public ::testing::WithParamInterface<StepCase> {};

// A step searches the save's own folder and wraps between slots 10 and 1. It skips the directory
// named as slot 6, loads anew (the click on column 3 is dropped), and with a single slot reloads
// that slot.
TEST_P(StepCases, LoadTheNearestSlotOfTheSavesFolder) {
  WriteSlots(GetParam().slots);
  fs::create_directory(m_game / SlotFileName(6));  // not a save: passed over
  ViewingSession session;
  ASSERT_TRUE(session.open(Slot(GetParam().from)).ok());
  session.clickColumn(3);
  const SessionResult result = session.stepSlot(GetParam().step);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(session.slot(), GetParam().to);
  EXPECT_EQ(session.path(), Slot(GetParam().to));
  EXPECT_EQ(session.year(), 200 + GetParam().to);
  EXPECT_TRUE(session.clicks().empty());
  EXPECT_TRUE(session.loaded());
}

INSTANTIATE_TEST_SUITE_P(
    Table, StepCases,
    ::testing::Values(StepCase{"NextOverAGap", {1, 3, 5, 10}, 3, +1, 5},
                      StepCase{"NextOverAFolderThatIsNoSave", {5, 7}, 5, +1, 7},
                      StepCase{"PreviousOverAGap", {1, 3, 5, 10}, 5, -1, 3},
                      StepCase{"NextWrapsFromTenToOne", {1, 3, 10}, 10, +1, 1},
                      StepCase{"NextWrapsOverTheEnd", {3, 8}, 8, +1, 3},
                      StepCase{"PreviousWrapsFromOneToTen", {1, 3, 10}, 1, -1, 10},
                      StepCase{"AloneReloadsItself", {5}, 5, +1, 5}),
    ByNameField());

// When the folder holds no slot file, NoOtherSlot leaves the path, the clicks and the loaded state
// as they were.
TEST_F(ViewingSessionTest, AStepThatFindsNoSlotKeepsTheSession) {
  NamedSave({{"가", "나"}}).Write(m_game / "officers.bin");
  ViewingSession session(OfficerList::Names::Any);
  ASSERT_TRUE(session.open((m_game / "officers.bin").string()).ok());
  session.clickColumn(0);
  const SessionResult result = session.openNext();  // no slot file in the folder
  EXPECT_EQ(result.code, SessionResult::NoOtherSlot);
  EXPECT_EQ(session.path(), (m_game / "officers.bin").string());
  EXPECT_EQ(session.clicks(), std::vector<int>{0});
  EXPECT_TRUE(session.loaded());
}

// Clicks on one column alternate the order, and three clicks end highest first. reload(true)
// replays the clicks on the new rows, so the added 사아 (무력 40) leads, and ascendingNext(9) reports
// that the next click sorts lowest first. A plain reload drops the clicks and shows record order.
TEST_F(ViewingSessionTest, ReloadKeepsTheClicksWhenAsked) {
  NamedSave({{"가", "나"}, {"다", "라"}, {"마", "바"}}).Write(Slot(1));
  ViewingSession session;
  ASSERT_TRUE(session.open(Slot(1)).ok());
  session.clickColumn(9);  // 무력, highest first
  session.clickColumn(9);  // lowest first
  session.clickColumn(9);  // highest first again
  ASSERT_EQ(Names(session), (std::vector<std::string>{"마바", "다라", "가나"}));

  // The game saves again with one officer more.
  NamedSave({{"가", "나"}, {"다", "라"}, {"마", "바"}, {"사", "아"}}).Write(Slot(1));
  ASSERT_TRUE(session.reload(true).ok());
  EXPECT_EQ(session.clicks(), (std::vector<int>{9, 9, 9}));
  EXPECT_EQ(Names(session), (std::vector<std::string>{"사아", "마바", "다라", "가나"}));
  EXPECT_TRUE(session.ascendingNext(9));

  ASSERT_TRUE(session.reload().ok());
  EXPECT_TRUE(session.clicks().empty());
  EXPECT_EQ(Names(session), (std::vector<std::string>{"가나", "다라", "마바", "사아"}));
}

// The page reads a slot's bytes itself and hands them over: the session
// loads them under the slot's name, and a save the game wrote (the shown
// slot again, or another slot) replaces the rows keeping the clicks.
TEST_F(ViewingSessionTest, SavesInMemoryOpenAndReloadKeepingTheClicks) {
  // The caller's SaveFile is filled and returned so it outlives the call that uses it.
  const auto opened = [](SaveFile& file, const SaveBuilder& save) -> SaveFile& {
    file.OpenBytes(save.Data().data(), save.Data().size());
    return file;
  };
  ViewingSession session;
  SaveFile first;
  // With bytes in memory, the slot number comes from the name passed alongside them, here 1.
  ASSERT_TRUE(session.open(opened(first, NamedSave({{"가", "나"}, {"다", "라"}, {"마", "바"}})), "Saveda01.s6").ok());
  EXPECT_EQ(session.slot(), 1);
  session.clickColumn(9);  // 무력, highest first
  ASSERT_EQ(Names(session), (std::vector<std::string>{"마바", "다라", "가나"}));

  SaveFile again;
  ASSERT_TRUE(session.reload(opened(again, NamedSave({{"가", "나"}, {"다", "라"}, {"마", "바"}, {"사", "아"}})), "Saveda01.s6", true).ok());
  EXPECT_EQ(session.clicks(), std::vector<int>{9});
  EXPECT_EQ(Names(session), (std::vector<std::string>{"사아", "마바", "다라", "가나"}));

  SaveFile other;
  // Reloading under another slot's name switches to slot 3 and still applies the kept click: 카타
  // (무력 20) comes before 자차.
  ASSERT_TRUE(session.reload(opened(other, NamedSave({{"자", "차"}, {"카", "타"}})), "Saveda03.s6", true).ok());
  EXPECT_EQ(session.slot(), 3);
  EXPECT_EQ(Names(session), (std::vector<std::string>{"카타", "자차"}));

  // Bytes under a name that is no slot's change nothing.
  SaveFile stray;
  EXPECT_EQ(session.reload(opened(stray, NamedSave({{"파", "하"}})), "notes.txt", true).code, SessionResult::NotASave);
  EXPECT_EQ(session.clicks(), std::vector<int>{9});
  EXPECT_EQ(Names(session), (std::vector<std::string>{"카타", "자차"}));
}

// Without a loaded save, reload, findByName and treasures all answer NoSave.
TEST_F(ViewingSessionTest, ReloadNeedsALoadedSave) {
  ViewingSession session;
  EXPECT_EQ(session.reload(true).code, SessionResult::NoSave);
  EXPECT_EQ(session.findByName("가나", 0).result.code, SessionResult::NoSave);
  EXPECT_EQ(session.treasures().result.code, SessionResult::NoSave);
}

struct FilterCase {
  const char* name;
  std::vector<int> clicks;
  const char* filter;
  SessionResult::Code code;
  std::vector<std::string> shown;
};

class FilterCases : public ViewingSessionTest, public ::testing::WithParamInterface<FilterCase> {};

// The filter applies after the clicks, so the rows that pass keep the sorted order. An invalid
// filter answers BadFilter and shows every row, while filterText still holds the text. The count's
// total stays 4.
TEST_P(FilterCases, ShowTheRowsThatPassInListOrder) {
  NamedSave({{"가", "나"}, {"다", "라"}, {"마", "바"}, {"사", "아"}}).Write(Slot(1));
  ViewingSession session;
  ASSERT_TRUE(session.open(Slot(1)).ok());
  for (const int column : GetParam().clicks) session.clickColumn(column);
  const SessionResult result = session.setFilter(GetParam().filter);
  EXPECT_EQ(result.code, GetParam().code);
  // The message must be empty exactly when the result is Ok.
  EXPECT_EQ(result.message.empty(), result.ok()) << result.message;
  EXPECT_EQ(session.filterText(), GetParam().filter);
  EXPECT_EQ(Names(session), GetParam().shown);
  EXPECT_EQ(session.countText(), std::to_string(GetParam().shown.size()) + " / 4명");
}

INSTANTIATE_TEST_SUITE_P(
    Table, FilterCases,
    ::testing::Values(
        FilterCase{"Empty", {}, "", SessionResult::Ok, {"가나", "다라", "마바", "사아"}},
        FilterCase{"Comparison", {}, "무력>=30", SessionResult::Ok, {"마바", "사아"}},
        FilterCase{"ClickThenFilter", {9}, "무력>=20", SessionResult::Ok, {"사아", "마바", "다라"}},
        FilterCase{"NegatedWordAfterTwoClicks", {9, 9}, "-다라", SessionResult::Ok, {"가나", "마바", "사아"}},
        FilterCase{"NobodyPasses", {}, "무력>100", SessionResult::Ok, {}},
        FilterCase{"InvalidKeepsEveryRow", {0}, "무력>>3", SessionResult::BadFilter, {"가나", "다라", "마바", "사아"}}),
    ByNameField());

// A filter set on slot 1 still applies to the rows that openNext loads from slot 2.
TEST_F(ViewingSessionTest, TheFilterOutlivesALoad) {
  NamedSave({{"가", "나"}, {"다", "라"}}).Write(Slot(1));
  NamedSave({{"다", "라"}, {"마", "바"}}).Write(Slot(2));
  ViewingSession session;
  ASSERT_TRUE(session.open(Slot(1)).ok());
  ASSERT_TRUE(session.setFilter("다라").ok());
  ASSERT_TRUE(session.openNext().ok());
  EXPECT_EQ(session.slot(), 2);
  EXPECT_EQ(Names(session), std::vector<std::string>{"다라"});
}

TEST_F(ViewingSessionTest, RecordIdentitySurvivesSorts) {
  NamedSave({{"가", "나"}, {"다", "라"}, {"마", "바"}, {"사", "아"}}).Write(Slot(1));
  ViewingSession session;
  ASSERT_TRUE(session.open(Slot(1)).ok());
  for (const int column : {9, 0, 0, 9, 9}) {
    session.clickColumn(column);
    std::set<int> records;
    for (int row = 0; row < session.rowCount(); ++row) {
      // Officer k was written at record 10 (k + 1) with 무력 10 (k + 1).
      const int record = session.record(row);
      // 무력 was written equal to the record number, so the parsed cell must match record(row).
      // rowOfRecord must map it back to the same row after every click.
      EXPECT_EQ(std::stoi(session.list().rows().GetCell(row, 9)), record) << "row " << row;
      EXPECT_EQ(session.list().rowOfRecord(record), row);
      records.insert(record);
    }
    EXPECT_EQ(records, (std::set<int>{10, 20, 30, 40}));
  }
}

// What the window asks of a load besides its rows: the clicks carried into
// another save, the bytes it was read from, and the hook that runs only
// when the rows are replaced.
struct LoadCase {
  const char* name;
  const char* second;  // the file opened after slot 1 (sorted by 무력), in the game folder
  bool keepClicks;
  SessionResult::Code code;
  std::vector<std::string> shown;  // after the second open
  std::vector<int> clicks;
  int hooksRun;  // by the second open
};

class LoadCases : public ViewingSessionTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadCases, KeepTheClicksBytesAndHookAsTold) {
  NamedSave({{"가", "나"}, {"다", "라"}}).Write(Slot(1));
  // Slot 2 is one byte short of SAVE_MIN_SIZE; it still opens, but is expected to be marked
  // incomplete.
  NamedSave({{"마", "바"}, {"사", "아"}, {"자", "차"}}).Truncate(SAVE_MIN_SIZE - 1).Write(Slot(2));
  NamedSave({{"하", "하"}}).Write(m_game / "officers.bin");
  ViewingSession session;
  int hooks = 0;
  // The hook is registered before the first open, so that open counts once. Only opens that
  // replace the rows add to the count.
  session.setBeforeRowsChange([&hooks] { ++hooks; });
  ASSERT_TRUE(session.open(Slot(1)).ok());
  ASSERT_EQ(hooks, 1);
  const std::vector<unsigned char> first = session.bytes();
  EXPECT_EQ(first.size(), SAVE_MIN_SIZE);
  EXPECT_FALSE(session.incomplete());
  session.clickColumn(9);  // 무력, highest first

  // On success the bytes, size and incomplete flag follow the short slot 2. On failure they stay
  // those of slot 1, and no hook runs.
  const SessionResult result = session.open((m_game / GetParam().second).string(), GetParam().keepClicks);
  EXPECT_EQ(result.code, GetParam().code);
  EXPECT_EQ(hooks - 1, GetParam().hooksRun);
  EXPECT_EQ(Names(session), GetParam().shown);
  EXPECT_EQ(session.clicks(), GetParam().clicks);
  if (result.ok()) {
    EXPECT_EQ(session.bytes().size(), SAVE_MIN_SIZE - 1);
    EXPECT_EQ(session.size(), SAVE_MIN_SIZE - 1);
    EXPECT_TRUE(session.incomplete());
  } else {
    EXPECT_EQ(session.bytes(), first);
    EXPECT_EQ(session.size(), SAVE_MIN_SIZE);
    EXPECT_FALSE(session.incomplete());  // nothing is loaded
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoadCases,
    ::testing::Values(
        LoadCase{"OtherSlotKeepingClicks", "Saveda02.s6", true, SessionResult::Ok, {"자차", "사아", "마바"}, {9}, 1},
        LoadCase{"OtherSlotAnew", "Saveda02.s6", false, SessionResult::Ok, {"마바", "사아", "자차"}, {}, 1},
        LoadCase{"MissingKeepsRowsAndBytes", "Saveda03.s6", true, SessionResult::CannotOpen, {"다라", "가나"}, {9}, 0},
        LoadCase{"NotASlotRunsNoHook", "officers.bin", true, SessionResult::NotASave, {"다라", "가나"}, {9}, 0}),
    ByNameField());

// The export's session keeps no copy of the bytes, yet knows how long the
// save is, from a file and from bytes in memory alike.
TEST_F(ViewingSessionTest, ASessionThatKeepsNoBytesStillKnowsAnIncompleteSave) {
  NamedSave({{"가", "나"}}).Write(Slot(1));
  NamedSave({{"마", "바"}}).Truncate(SAVE_MIN_SIZE - 1).Write(Slot(2));
  // With Bytes::NotKept, bytes() stays empty, yet size() and incomplete() still follow the save
  // last opened, whether from a path or from an open SaveFile.
  ViewingSession session(OfficerList::Names::Any, ViewingSession::Bytes::NotKept);
  ASSERT_TRUE(session.open(Slot(2)).ok());
  EXPECT_EQ(Names(session), std::vector<std::string>{"마바"});
  EXPECT_TRUE(session.bytes().empty());
  EXPECT_EQ(session.size(), SAVE_MIN_SIZE - 1);
  EXPECT_TRUE(session.incomplete());

  SaveFile whole;
  ASSERT_TRUE(whole.Open(Slot(1)));
  ASSERT_TRUE(session.open(whole, Slot(1)).ok());
  EXPECT_EQ(Names(session), std::vector<std::string>{"가나"});
  EXPECT_TRUE(session.bytes().empty());
  EXPECT_EQ(session.size(), SAVE_MIN_SIZE);
  EXPECT_FALSE(session.incomplete());
}

// The folder passed to stepSlot is searched instead of the save's own.
TEST_F(ViewingSessionTest, StepsInTheFolderGiven) {
  WriteSlots({1, 4});
  const fs::path other = Dir() / "other";
  fs::create_directories(other);
  NamedSave({{"가", "나"}}, 303).Write(other / SlotFileName(3));
  NamedSave({{"가", "나"}}, 307).Write(other / SlotFileName(7));
  ViewingSession session;
  // Before any load, +1 starts at slot 1 of the folder given.
  ASSERT_TRUE(session.stepSlot(+1, other.string()).ok());
  EXPECT_EQ(session.year(), 303);
  ASSERT_TRUE(session.open(Slot(1)).ok());
  // From game slot 1, stepping forward in the other folder, which holds 3 and 7, lands on 3.
  ASSERT_TRUE(session.stepSlot(+1, other.string()).ok());
  EXPECT_EQ(session.path(), (other / SlotFileName(3)).string());
  // Stepping back from slot 3 in the game folder, which holds 1 and 4, finds slot 1.
  ASSERT_TRUE(session.stepSlot(-1, m_game.string()).ok());
  EXPECT_EQ(session.path(), Slot(1));
  fs::remove(other / SlotFileName(3));
  fs::remove(other / SlotFileName(7));
  // With the other folder emptied, the step answers NoOtherSlot and slot 1 stays loaded.
  EXPECT_EQ(session.stepSlot(+1, other.string()).code, SessionResult::NoOtherSlot);
  EXPECT_EQ(session.path(), Slot(1));
  EXPECT_TRUE(session.loaded());
}

// Until a watch list is set, @관심 matches no one. The list is keyed by record, so records 10 and 30
// pick the first and third officers, and the click then sorts them by 무력. -@관심 shows the rest.
TEST_F(ViewingSessionTest, TheWatchWordShowsTheWatchedOfficers) {
  NamedSave({{"가", "나"}, {"다", "라"}, {"마", "바"}}).Write(Slot(1));
  ViewingSession session;
  ASSERT_TRUE(session.open(Slot(1)).ok());
  ASSERT_TRUE(session.setFilter("@관심").ok());
  EXPECT_TRUE(Names(session).empty());
  WatchList watched;
  watched.set(30, true);
  watched.set(10, true);
  session.setWatched(watched);
  session.clickColumn(9);  // 무력, highest first
  EXPECT_EQ(Names(session), (std::vector<std::string>{"마바", "가나"}));
  ASSERT_TRUE(session.setFilter("-@관심").ok());
  EXPECT_EQ(Names(session), std::vector<std::string>{"다라"});
  EXPECT_EQ(session.countText(), "1 / 3명");
}

struct FindCase {
  const char* name;
  const char* typed;
  SessionResult::Code code;
  std::size_t cards;
  const char* message;
};

class FindCases : public ViewingSessionTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindCases, FindEveryOfficerOfTheTypedName) {
  SaveBuilder save = NamedSave({{"조", "운"}, {"마", "초"}});
  // Officer 100 has status 0 and so is not among the listed rows. findByName is still expected to
  // return its card, giving two for 조운.
  save.Officer(100).Name("조", "운").Status(0);  // discovered: found all the same
  save.Write(Slot(1));
  ViewingSession session;
  ASSERT_TRUE(session.open(Slot(1)).ok());
  const FoundCards found = session.findByName(GetParam().typed, 0);
  EXPECT_EQ(found.result.code, GetParam().code);
  EXPECT_EQ(found.result.message, GetParam().message);
  EXPECT_EQ(found.cards.size(), GetParam().cards);
  // With 0 as the second argument every card's dDay reads *^^*, whereas card(0, 3) in
  // TreasureCatalogAndCard gives 3.
  for (const OfficerCard& card : found.cards) EXPECT_EQ(card.dDay, "*^^*");
}

// A failed find's message is the typed text followed by 은(는) 존재하지 않습니다., even when the typed text
// is empty.
INSTANTIATE_TEST_SUITE_P(
    Table, FindCases,
    ::testing::Values(FindCase{"TwoOfOneName", "조운", SessionResult::Ok, 2, ""},
                      FindCase{"One", "마초", SessionResult::Ok, 1, ""},
                      FindCase{"Nobody", "아무개", SessionResult::NotFound, 0, "아무개은(는) 존재하지 않습니다."},
                      FindCase{"WithBlank", "조 운", SessionResult::NotFound, 0, "조 운은(는) 존재하지 않습니다."},
                      FindCase{"NoCodePage949Form", "😀", SessionResult::NotFound, 0, "😀은(는) 존재하지 않습니다."},
                      FindCase{"Empty", "", SessionResult::NotFound, 0, "은(는) 존재하지 않습니다."}),
    ByNameField());

struct KeyCase {
  const char* name;
  std::string typed;
  std::string key;
};

class NameSearchKeys : public ::testing::TestWithParam<KeyCase> {};

// Text with no CP949 form, a NUL, or invalid UTF-8 yields SEARCH_NAME_MAX + 1 question marks. That
// key is one byte longer than the name limit, and the test name requires that it match nothing.
TEST_P(NameSearchKeys, AreTheStoredFormOrMatchNothing) { EXPECT_EQ(NameSearchKey(GetParam().typed), GetParam().key); }

INSTANTIATE_TEST_SUITE_P(
    Table, NameSearchKeys,
    ::testing::Values(KeyCase{"Hangul", "조운", Cp949("조운")}, KeyCase{"Ascii", "Kim", "Kim"},
                      KeyCase{"Empty", "", ""},
                      KeyCase{"NoCodePage949Form", "😀", std::string(SEARCH_NAME_MAX + 1, '?')},
                      KeyCase{"HoldsNul", std::string("조\0운", 4), std::string(SEARCH_NAME_MAX + 1, '?')},
                      KeyCase{"NotUtf8", "\xFF\xFE", std::string(SEARCH_NAME_MAX + 1, '?')}),
    ByNameField());

TEST_F(ViewingSessionTest, TreasureCatalogAndCard) {
  SaveBuilder save = NamedSave({{"가", "나"}});
  // Treasure 0's owner is record 10, the one listed officer.
  save.Treasure(0, "청룡도", 10);
  save.Write(Slot(1));
  ViewingSession session;
  ASSERT_TRUE(session.open(Slot(1)).ok());
  const TreasureCatalog catalog = session.treasures();
  EXPECT_TRUE(catalog.result.ok());
  EXPECT_EQ(catalog.headers, (std::vector<std::string>{"아이템", "소재(소유자)"}));
  ASSERT_EQ(catalog.rows.size(), 36u);
  EXPECT_CP949(catalog.rows[0].item, "청룡도");
  EXPECT_CP949(session.card(0, 3).nameTitle, "가나");
  EXPECT_EQ(session.card(0, 3).dDay, "3");
  // A row index past the last row gives a card with an empty name title.
  EXPECT_EQ(session.card(5, 3).nameTitle, "");

  // treasures() and findByName go back to the file. Once it is removed they answer CannotReadData
  // and CannotOpen, though the rows stay loaded.
  fs::remove(Slot(1));
  EXPECT_EQ(session.treasures().result.code, SessionResult::CannotReadData);
  EXPECT_EQ(session.treasures().result.message, msg::kCannotReadData);
  EXPECT_EQ(session.findByName("가나", 0).result.code, SessionResult::CannotOpen);
}

}  // namespace
}  // namespace velo::test
