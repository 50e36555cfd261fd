// Comparing two saves record by record: who was found, who moved, who appeared.
#include "save_changes.h"

#include "case_names.h"
#include "layout.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velo::test {
namespace {

// Status that puts an officer on the list. ThreeListed gives it to all three officers in both
// saves, and a case that changes it in the newer save expects the officer back as found.
constexpr int kUndiscovered = 2;
constexpr int kGeneral = 0;   // 일반
constexpr int kFree = 1;      // 재야
constexpr int kDead = 5;      // 사망
constexpr int kLuoyang = 16;  // 낙양
constexpr int kChangan = 17;  // 장안

// One expected change, texts in UTF-8.
struct Expected {
  ChangeKind kind;
  int record;
  // The name is family and given name joined: "마" and "초" come back as "마초".
  const char* name;
  const char* status;
  // Where the officer was in the older save. It is empty for an appeared officer, who has no older
  // place.
  const char* from;
  // Where the officer is in the newer save. It is empty for a found officer, whose place is
  // reported only as from.
  const char* to;
};

struct CompareCase {
  const char* name;
  // Runs after ThreeListed has filled both builders, so a case states only its difference; most
  // cases touch only the newer save.
  std::function<void(SaveBuilder& older, SaveBuilder& newer)> edit;
  std::vector<Expected> expected;
  // Expected ChangeSummary text. It is empty when no change is listed.
  const char* summary;
};

// Both saves start with the same three officers on the list, in 낙양.
void ThreeListed(SaveBuilder& save) {
  // Records 1, 2 and 600 are far apart in the table. AllThreeInRecordOrder adds 0 to show that
  // output follows record number.
  save.Officer(1).Name("조", "운").StyleName("자룡").Status(kUndiscovered).Location(kLuoyang);
  save.Officer(2).Name("마", "초").StyleName("맹기").Status(kUndiscovered).Location(kLuoyang);
  save.Officer(600).Name("강", "유").StyleName("백약").Status(kUndiscovered).Location(kLuoyang);
}

const CompareCase kCases[] = {
    {"NothingChanged", [](SaveBuilder&, SaveBuilder&) {}, {}, ""},
    {"FoundOfficerKeepsHisNewStatus",
     [](SaveBuilder&, SaveBuilder& newer) { newer.Officer(2).Status(kFree); },
     {{ChangeKind::Found, 2, "마초", "재야", "낙양", ""}},
     "발견 1명"},
    {"DeadOfficerCountsAsFound",
     [](SaveBuilder&, SaveBuilder& newer) { newer.Officer(600).Status(kDead); },
     {{ChangeKind::Found, 600, "강유", "사망", "낙양", ""}},
     "발견 1명"},
    {"MovedOfficerFromTo",
     [](SaveBuilder&, SaveBuilder& newer) { newer.Officer(1).Location(kChangan); },
     {{ChangeKind::Moved, 1, "조운", "미발견", "낙양", "장안"}},
     "이동 1명"},
    {"AppearedOfficer",
     [](SaveBuilder&, SaveBuilder& newer) {
       // Record 7 is not set up by ThreeListed, so it is on the list only in the newer save and
       // reports no from place.
       newer.Officer(7).Name("제", "갈량").StyleName("공명").Status(kUndiscovered).Location(kChangan);
     },
     {{ChangeKind::Appeared, 7, "제갈량", "미발견", "", "장안"}},
     "등장 1명"},
    {"AllThreeInRecordOrder",
     [](SaveBuilder&, SaveBuilder& newer) {
       // Edits go in the order 600, 1, 0, but the expected changes run 0, 1, 600. So the order
       // comes from record number, while the summary still counts found, moved and appeared in
       // that order.
       newer.Officer(600).Status(kGeneral);
       newer.Officer(1).Location(kChangan);
       newer.Officer(0).Name("유", "비").Status(kUndiscovered).Location(kLuoyang);
     },
     {{ChangeKind::Appeared, 0, "유비", "미발견", "", "낙양"},
      {ChangeKind::Moved, 1, "조운", "미발견", "낙양", "장안"},
      {ChangeKind::Found, 600, "강유", "일반", "낙양", ""}},
     "발견 1명, 이동 1명, 등장 1명"},
    {"NameAndStyleComeFromTheNewerSave",
     [](SaveBuilder&, SaveBuilder& newer) { newer.Officer(1).Name("조", "자룡").Location(kChangan); },
     {{ChangeKind::Moved, 1, "조자룡", "미발견", "낙양", "장안"}},
     "이동 1명"},
    {"RecordsOffTheListTakeNoPart",
     [](SaveBuilder& older, SaveBuilder& newer) {
       // Record 9 is off the list in both saves, so its change of status and place yields no
       // entry.
       older.Officer(9).Status(kGeneral).Location(kLuoyang);
       newer.Officer(9).Status(kFree).Location(kChangan);
     },
     {},
     ""},
    {"SkippedRecordsTakeNoPart",
     [](SaveBuilder& older, SaveBuilder& newer) {
       // Each skip record is put on the list in one save only, which would read as a change
       // anywhere else; here nothing is expected.
       older.Officer(SKIP_FIRST).Status(kUndiscovered);
       newer.Officer(SKIP_LAST).Status(kUndiscovered);
     },
     {},
     ""},
    {"ShortNewerSaveComparesOnlyWhatItHolds",
     [](SaveBuilder&, SaveBuilder& newer) {
       newer.Officer(1).Location(kChangan);
       // The cut lands 10 bytes into record 600, leaving it partial. Only record 1's move may come
       // out.
       newer.Truncate(static_cast<std::size_t>(OfficerOffset(600)) + 10);
     },
     {{ChangeKind::Moved, 1, "조운", "미발견", "낙양", "장안"}},
     "이동 1명"},
    {"ShortOlderSaveComparesOnlyWhatItHolds",
     [](SaveBuilder& older, SaveBuilder& newer) {
       // The older save ends where record 2 begins, so records 2 and 600 are missing there. The
       // newer status change of 600 is not reported, not even as an appearance.
       older.Truncate(static_cast<std::size_t>(OfficerOffset(2)));
       newer.Officer(600).Status(kGeneral);
     },
     {},
     ""},
};

class CompareSavesTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareSavesTest, ListsEachChangeOnce) {
  const CompareCase& c = GetParam();
  SaveBuilder older, newer;
  ThreeListed(older);
  ThreeListed(newer);
  c.edit(older, newer);
  SaveFile a, b;
  a.OpenBytes(older.Data().data(), older.Data().size());
  b.OpenBytes(newer.Data().data(), newer.Data().size());

  const std::vector<SaveChange> changes = CompareSaves(a, b);
  // ASSERT rather than EXPECT, so the loop below never indexes past the expected list.
  ASSERT_EQ(changes.size(), c.expected.size());
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    const Expected& e = c.expected[i];
    EXPECT_EQ(changes[i].kind, e.kind);
    EXPECT_EQ(changes[i].record, e.record);
    // Results are compared through EXPECT_CP949 against the UTF-8 expectations.
    EXPECT_CP949(changes[i].name, e.name);
    EXPECT_CP949(changes[i].status, e.status);
    EXPECT_CP949(changes[i].from, e.from);
    EXPECT_CP949(changes[i].to, e.to);
  }
  EXPECT_CP949(ChangeSummary(changes), c.summary);
}

// ByNameField names each instance after the case's name field.
INSTANTIATE_TEST_SUITE_P(Cases, CompareSavesTest, ::testing::ValuesIn(kCases), ByNameField{});

TEST(ChangeKindText, NamesEachKind) {
  EXPECT_CP949(ChangeKindText(ChangeKind::Found), "발견");
  EXPECT_CP949(ChangeKindText(ChangeKind::Moved), "이동");
  EXPECT_CP949(ChangeKindText(ChangeKind::Appeared), "등장");
}

TEST(ChangeTip, SaysWhereFromAndWhereTo) {
  // Field order here is kind, record, name, style, status, from, to. ChangeRowTexts puts from at
  // index 4 and to at index 5.
  SaveChange moved{ChangeKind::Moved, 1, K("조운"), K("자룡"), K("미발견"), K("낙양"), K("장안")};
  EXPECT_CP949(ChangeTip(moved), "소재: 낙양 → 장안");
  SaveChange appeared{ChangeKind::Appeared, 7, K("제갈량"), K("공명"), K("미발견"), "", K("장안")};
  EXPECT_CP949(ChangeTip(appeared), "새로 등장 (소재: 장안)");
  SaveChange found{ChangeKind::Found, 2, K("마초"), K("맹기"), K("재야"), K("낙양"), ""};
  // A found change has no tip. Plain EXPECT_EQ suffices for the empty string.
  EXPECT_EQ(ChangeTip(found), "");
  const auto texts = ChangeRowTexts(moved);
  EXPECT_CP949(texts[0], "이동");
  EXPECT_CP949(texts[4], "낙양");
  EXPECT_CP949(texts[5], "장안");
  EXPECT_CP949(ChangeColumnHeaders()[5], "현재 소재");
}

TEST(CompareSaves, StyleIsTheListsFourBytes) {
  SaveBuilder older, newer;
  // The style written is "공명" plus one byte, five bytes in CP949. Only the first four bytes, the
  // two syllables, are expected back.
  newer.Officer(3).Name("제", "갈량").StyleName("공명X").Status(kUndiscovered);
  SaveFile a, b;
  a.OpenBytes(older.Data().data(), older.Data().size());
  b.OpenBytes(newer.Data().data(), newer.Data().size());
  const std::vector<SaveChange> changes = CompareSaves(a, b);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_CP949(changes[0].style, "공명");
}

}  // namespace
}  // namespace velo::test
