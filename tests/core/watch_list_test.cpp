// The watched officers: the command on one or several, the list's text, its
// place in the profile for each game folder (a folder name that is not UTF-8
// included, and entries the viewer never wrote), and the change summary that
// names them first.
#include "watch_list.h"

#include "case_names.h"
#include "codepage.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velo::test {
namespace {

// Builds a WatchList with each given record set to watched. It gives the expected value in the
// profile tests, which compare lists with ==.
WatchList Of(std::initializer_list<int> records) {
  WatchList list;
  for (const int record : records) list.set(record, true);
  return list;
}

// ------------------------------------------------------------ the command

struct ToggleCase {
  // Case label passed to ByNameField as the fourth argument of INSTANTIATE_TEST_SUITE_P, gtest's
  // parameter-name generator.
  const char* name;
  // Records set to watched before the toggle.
  std::vector<int> before;
  // Records passed to toggle, in any order and possibly out of range.
  std::vector<int> toggled;
  // What toggle returns: true when the records ended up watched.
  bool watchedAfter;
  // What records() must give afterwards, in ascending order.
  std::vector<int> after;
};

// toggle watches every in-range record given unless all of them are already watched, and then it
// unwatches them. For example, {1} toggled with {1, 2} has 2 unwatched, so both become watched and
// the result is true. {1, 2, 5} toggled with {2, 1} has both watched, so they are cleared, leaving
// {5}, with false. -1 and 650 are skipped, and a call with no in-range record changes nothing and
// returns false.
const ToggleCase kToggleCases[] = {
    {"OneOfficerWatched", {}, {7}, true, {7}},
    {"OneOfficerNoLongerWatched", {7}, {7}, false, {}},
    {"SeveralWatchedTogether", {3}, {1, 649}, true, {1, 3, 649}},
    {"PartlyWatchedGroupBecomesWatched", {1}, {1, 2}, true, {1, 2}},
    {"WatchedGroupNoLongerWatched", {1, 2, 5}, {2, 1}, false, {5}},
    {"RecordsOutOfRangePassedOver", {}, {-1, 650, 4}, true, {4}},
    {"OnlyRecordsOutOfRangeChangeNothing", {9}, {-1, 650}, false, {9}},
    {"NoRecordChangesNothing", {9}, {}, false, {9}},
};

class WatchToggleTest : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(WatchToggleTest, WatchesUnlessAllAreWatched) {
  const ToggleCase& c = GetParam();
  WatchList list;
  for (const int record : c.before) list.set(record, true);
  // The return value is checked first, because it is the only sign of which way the group went.
  EXPECT_EQ(list.toggle(c.toggled), c.watchedAfter);
  // Checks the sorted order too: {3} plus {1, 649} must come back as {1, 3, 649}.
  EXPECT_EQ(list.records(), c.after);
  for (const int record : c.after) EXPECT_TRUE(list.contains(record));
  // The bounds stay unwatched even in the cases that passed them to toggle.
  EXPECT_FALSE(list.contains(-1));
  EXPECT_FALSE(list.contains(650));
}

INSTANTIATE_TEST_SUITE_P(Cases, WatchToggleTest, ::testing::ValuesIn(kToggleCases), ByNameField());

// ------------------------------------------------------------ the text

struct TextCase {
  const char* name;
  std::string text;
  std::vector<int> records;
};

// Built once inside the function on first call; ValuesIn then copies each case out of it.
const std::vector<TextCase>& TextCases() {
  static const std::vector<TextCase> cases = {
      {"Empty", "", {}},
      {"AsWritten", "3,45,649", {3, 45, 649}},
      {"UnsortedAndRepeated", "45,3,45", {3, 45}},
      {"OutOfRangeLeftOut", "650,999,12", {12}},
      {"NotDigitsLeftOut", "a,-3,+4,1.5, 7,8 ,9", {9}},
      {"EmptyEntriesLeftOut", ",,5,,", {5}},
      {"LongNumbersLeftOut", "0005,00000000000000000000001,6", {6}},
      {"NulAndHighBytesLeftOut", std::string("1\0,2", 4) + ",\xff\xfe,3", {2, 3}},
      {"TooLongIgnoredWhole", "1," + std::string(WATCH_TEXT_MAX, '9'), {}},
  };
  // Here fromText keeps only entries that are plain decimal digits, with no sign, blank, point or
  // leading zero, and that are in range. Repeats are merged and the result is sorted.
  // "NotDigitsLeftOut" keeps only 9, because " 7" and "8 " carry blanks. A text longer than
  // WATCH_TEXT_MAX loses even its valid "1".
  return cases;
}

class WatchTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(WatchTextTest, ReadsOnlyRecordIndexes) {
  // Each case's text goes through fromText, so the bad entries never reach records().
  const WatchList list = WatchList::fromText(GetParam().text);
  EXPECT_EQ(list.records(), GetParam().records);
  // Round trip: whatever was read must survive toText and fromText unchanged.
  EXPECT_EQ(WatchList::fromText(list.toText()), list);
}

INSTANTIATE_TEST_SUITE_P(Cases, WatchTextTest, ::testing::ValuesIn(TextCases()), ByNameField());

// With every record from 0 to OFFICER_COUNT-1 watched, the longest text still fits. Otherwise
// fromText would drop it whole, as in the TooLongIgnoredWhole case.
TEST(WatchList, EveryRecordFitsTheText) {
  WatchList all;
  for (int r = 0; r < OFFICER_COUNT; ++r) all.set(r, true);
  EXPECT_LE(all.toText().size(), WATCH_TEXT_MAX);
  EXPECT_EQ(WatchList::fromText(all.toText()), all);
}

// ------------------------------------------------------------ the profile

TEST(WatchListProfile, EachFolderKeepsItsOwnThroughTheFile) {
  // One folder name in UTF-8 Hangul and one with bytes that are not UTF-8. Both must round-trip
  // through Format and Parse under their own keys.
  const std::string korean = "/게임/삼국지";
  const std::string notUtf8 = "/games/bad\xff\xfe";
  ProfileFile profile;
  profile.SetFlag("Window/AutoReload", false);
  WriteWatchList(profile, korean, Of({1, 2}));
  WriteWatchList(profile, notUtf8, Of({649}));
  // Reading from a parsed copy checks the written text form, not just what is held in memory.
  const ProfileFile back = ProfileFile::Parse(profile.Format());
  EXPECT_EQ(ReadWatchList(back, korean), Of({1, 2}));
  EXPECT_EQ(ReadWatchList(back, notUtf8), Of({649}));
  // A prefix of the non-UTF-8 name finds nothing, so lookups compare the whole name.
  EXPECT_TRUE(ReadWatchList(back, "/games/bad").empty());
  EXPECT_TRUE(ReadWatchList(back, "").empty());
  EXPECT_EQ(back.Flag("Window/AutoReload"), false);  // the rest of the profile stays
  // The folder used last comes first; an empty list takes its folder out.
  EXPECT_EQ(back.Text("WatchedOfficers/Folder1"), notUtf8);
  // Writing an empty list for a folder removes its entry. The remaining folder moves up to Folder1
  // and the numbering leaves no gap.
  ProfileFile changed = back;
  WriteWatchList(changed, notUtf8, WatchList());
  EXPECT_TRUE(ReadWatchList(changed, notUtf8).empty());
  EXPECT_EQ(changed.Text("WatchedOfficers/Folder1"), korean);
  EXPECT_FALSE(changed.Contains("WatchedOfficers/Folder2"));
}

TEST(WatchListProfile, KeepsTheFoldersUsedLast) {
  ProfileFile profile;
  // Writes WATCH_FOLDERS_KEPT+3 distinct folders, each watching its own index, so the three
  // written first fall out.
  for (int k = 0; k < WATCH_FOLDERS_KEPT + 3; ++k) WriteWatchList(profile, "/f" + std::to_string(k), Of({k}));
  EXPECT_TRUE(ReadWatchList(profile, "/f0").empty());
  EXPECT_TRUE(ReadWatchList(profile, "/f2").empty());
  // The most recent WATCH_FOLDERS_KEPT folders each keep their own list.
  for (int k = 3; k < WATCH_FOLDERS_KEPT + 3; ++k) EXPECT_EQ(ReadWatchList(profile, "/f" + std::to_string(k)), Of({k}));
  // Numbering stops at WATCH_FOLDERS_KEPT, with no entry past it.
  EXPECT_FALSE(profile.Contains("WatchedOfficers/Folder" + std::to_string(WATCH_FOLDERS_KEPT + 1)));
}

// Entries the viewer never wrote: each bad one is passed over, the good ones
// still read, and the next write leaves a clean group.
TEST(WatchListProfile, HostileEntriesArePassedOver) {
  // Each numbered pair is read alone, so one bad pair does not stop the others.
  const ProfileFile profile = ProfileFile::Parse(
      "[WatchedOfficers]\n"
      "Folder1=/a\n"
      "Officers1=1,2,3\n"              // unquoted commas: the same records
      "Folder2=@ByteArray(/b\\xff)\n"  // bytes that are not UTF-8
      "Officers2=\"7,x,700,8\"\n"
      "Folder3=\n"                     // no folder
      "Officers3=\"9\"\n"
      "Officers4=\"10\"\n"             // no folder at all
      "Folder5=/e\n"                   // no list
      "Folder9=/far\n"                 // past the folders kept
      "Officers9=\"11\"\n"
      "Folder6=@Variant(\\0\\0\\0\\x7f)\n"  // another type
      "Officers6=\"12\"\n");
  EXPECT_EQ(ReadWatchList(profile, "/a"), Of({1, 2, 3}));
  // The @ByteArray value gives the raw bytes of the name. In "7,x,700,8" the x and the
  // out-of-range 700 are dropped, leaving {7, 8}.
  EXPECT_EQ(ReadWatchList(profile, "/b\xff"), Of({7, 8}));
  // An empty Folder3 cannot be looked up, so its Officers3 is never reached.
  EXPECT_TRUE(ReadWatchList(profile, "").empty());
  EXPECT_TRUE(ReadWatchList(profile, "/e").empty());
  // Folder9 lies beyond the kept count and is ignored even though it has a list.
  EXPECT_TRUE(ReadWatchList(profile, "/far").empty());
  // The write rebuilds the group from the entries that read well. The orphan Officers4 and the
  // list-less Folder5 disappear, and /b\xff keeps its records.
  ProfileFile written = profile;
  WriteWatchList(written, "/new", Of({5}));
  EXPECT_EQ(ReadWatchList(written, "/new"), Of({5}));
  EXPECT_EQ(ReadWatchList(written, "/b\xff"), Of({7, 8}));
  EXPECT_FALSE(written.Contains("WatchedOfficers/Officers4"));
  EXPECT_FALSE(written.Contains("WatchedOfficers/Folder5"));
}

// ------------------------------------------------------------ the summary

SaveChange Change(ChangeKind kind, int record, const char* name) {
  // Builds one change for the summary; the name goes through K exactly as the case gives it.
  SaveChange change;
  change.kind = kind;
  change.record = record;
  change.name = K(name);
  return change;
}

struct SummaryCase {
  // Case label for the generated test name.
  const char* name;
  // Records watched; a record with no change adds nothing.
  std::vector<int> watched;
  const char* summary;  // UTF-8
};

// Watched changes come first after a prefix: Found before Moved before Appeared, and record order
// within each kind. Then come " · " and the counts of all changes. Watching {9, 3, 1} gives 1
// found, 3 moved, 9 appeared, whatever order the records were set in. Watched 100 and 200 have no
// change, so only the counts show.
const SummaryCase kSummaryCases[] = {
    {"NobodyWatched", {}, "발견 2명, 이동 2명, 등장 1명"},
    {"WatchedOfficersUnchanged", {100, 200}, "발견 2명, 이동 2명, 등장 1명"},
    {"OneWatchedFound", {1}, "관심 장수: 조운 발견 · 발견 2명, 이동 2명, 등장 1명"},
    {"FoundBeforeMovedBeforeAppeared", {9, 3, 1}, "관심 장수: 조운 발견, 관우 이동, 위연 등장 · 발견 2명, 이동 2명, 등장 1명"},
    {"MovedInRecordOrder", {4, 3}, "관심 장수: 관우 이동, 마초 이동 · 발견 2명, 이동 2명, 등장 1명"},
};

class WatchSummaryTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(WatchSummaryTest, NamesWatchedOfficersFirst) {
  // In record order, as CompareSaves gives them.
  const std::vector<SaveChange> changes = {
      Change(ChangeKind::Found, 1, "조운"), Change(ChangeKind::Found, 2, "장비"), Change(ChangeKind::Moved, 3, "관우"),
      Change(ChangeKind::Moved, 4, "마초"), Change(ChangeKind::Appeared, 9, "위연")};
  // Changes go in by record order, so the summary has to regroup them by kind.
  WatchList watched;
  for (const int record : GetParam().watched) watched.set(record, true);
  // WatchedChangeSummary gives code page 949 bytes, converted to UTF-8 to compare with the
  // literals.
  EXPECT_EQ(Cp949ToUtf8(WatchedChangeSummary(changes, watched)), GetParam().summary);
}

INSTANTIATE_TEST_SUITE_P(Cases, WatchSummaryTest, ::testing::ValuesIn(kSummaryCases), ByNameField());

TEST(WatchSummary, ManyWatchedAreCounted) {
  std::vector<SaveChange> changes;
  WatchList watched;
  // Seven moved officers, all watched, all under the same name.
  for (int k = 0; k < 7; ++k) {
    changes.push_back(Change(ChangeKind::Moved, k, "조운"));
    watched.set(k, true);
  }
  // Only the first five watched changes are named; the other 7 - 5 = 2 are counted as "외 2명". The
  // counts part still covers all seven.
  EXPECT_EQ(Cp949ToUtf8(WatchedChangeSummary(changes, watched)),
            "관심 장수: 조운 이동, 조운 이동, 조운 이동, 조운 이동, 조운 이동 외 2명 · 이동 7명");
  // No changes give an empty string, even with watched records: no prefix and no counts.
  EXPECT_EQ(WatchedChangeSummary({}, watched), "");
}

}  // namespace
}  // namespace velo::test
