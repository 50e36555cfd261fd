// Finding an officer by name: the exact match rule, cards in record order,
// the file closed while a card shows, and files that vanish.
#include "case_names.h"
#include "officer_card.h"
#include "officer_search.h"

#include "layout.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velo::test {
namespace {

// Each test builds a save, writes it as Saveda01.s6 in the working folder and searches it through
// Find. The fixture keeps every card the callback hands over, so the test can check the cards once
// FindOfficer has returned.
class FindTest : public InTempDir {
protected:
  // With convert true the entry passes through K first, as the Korean literals here need. With
  // convert false it reaches FindOfficer byte for byte, which the ASCII and NUL-filled raw names
  // rely on.
  int Find(std::string_view nameUtf8OrBytes, bool convert = true) {
    const std::string name = convert ? K(nameUtf8OrBytes) : std::string(nameUtf8OrBytes);
    // Cleared on every call because some tests search twice, and the second search must not see
    // the first one's cards.
    m_cards.clear();
    // Starts at -1 so a test can tell whether the count was written: even a missing file sets it
    // to 0.
    m_matches = -1;
    // 190 is the year ages are reckoned from: birth year 170 gives the card age 21, that is 190 -
    // 170 + 1. The 7 comes back as the card's dDay.
    return FindOfficer(
        "Saveda01.s6", name, 190, 7,
        [this](const OfficerCard& card) {
          // The card is stored before m_onShow runs, so a hook that removes or rewrites the file
          // still leaves this card counted.
          m_cards.push_back(card);
          // Runs inside the search while a card shows, which lets a test change the file between
          // one match and the next.
          if (m_onShow) m_onShow();
        },
        &m_matches);
  }
  // Cards keep nameTitle in code page 949; converting it to UTF-8 lets the tests compare it with
  // their literals.
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (const OfficerCard& c : m_cards) out.push_back(Cp949ToUtf8(c.nameTitle));
    return out;
  }

  std::vector<OfficerCard> m_cards;
  std::function<void()> m_onShow;
  int m_matches = -1;
};

// Record 530 is among those the officer list leaves out, and status 5 would not be listed either,
// yet the search finds it. Record 531, named 가나다, does not match 가나 because the whole name must
// match.
TEST_F(FindTest, OneMatchWhateverItsStatusOrIndex) {
  SaveBuilder save;
  save.Officer(530).Name("가", "나").StyleName("다라").Status(5).BirthYear(170).Growth(2);
  save.Officer(531).Name("가", "나다").Status(2);
  save.Write("Saveda01.s6");
  EXPECT_EQ(Find("가나"), 1);
  EXPECT_EQ(m_matches, 1);
  ASSERT_EQ(m_cards.size(), 1u);
  // The caption joins the name, the style name and the status text; status 5 shows as 사망.
  EXPECT_CP949(m_cards[0].nameTitle, "가나(다라:사망)");
  EXPECT_EQ(m_cards[0].age, "21");
  EXPECT_EQ(m_cards[0].dDay, "7");
}

// Record 600 is built first, but the cards come in record index order: 3 before 600. Status 1
// shows 재야 and status 0 shows 일반.
TEST_F(FindTest, TwoMatchesInRecordOrderWithTheFileClosed) {
  SaveBuilder save;
  save.Officer(600).Name("가", "나").StyleName("뒤").Status(0);
  save.Officer(3).Name("가", "나").StyleName("앞").Status(1);
  save.Write("Saveda01.s6");
  // The return value is 1 however many cards were shown; the number of matches comes back
  // separately.
  EXPECT_EQ(Find("가나"), 1);
  EXPECT_EQ(m_matches, 2);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"가나(앞:재야)", "가나(뒤:일반)"}));
}

TEST_F(FindTest, TheSaveIsReadAfreshAfterEachCard) {
  // The save is let go while a card shows: what the game writes meanwhile is
  // what the search goes on with.
  SaveBuilder save;
  save.Officer(3).Name("가", "나").StyleName("앞").Status(1);
  save.Officer(600).Name("가", "나").StyleName("뒤").Status(0);
  save.Write("Saveda01.s6");
  // A copy of the first save with only record 600's style name changed. The hook writes it while
  // record 3's card shows, so the scan then reads 새 for record 600.
  SaveBuilder changed = save;
  changed.Officer(600).StyleName("새");
  m_onShow = [&] { changed.Write("Saveda01.s6"); };
  EXPECT_EQ(Find("가나"), 1);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"가나(앞:재야)", "가나(새:일반)"}));
}

// Zero matches is still a finished scan, so the result is 1 rather than -1.
TEST_F(FindTest, NoMatchScansEverythingAndReturnsOne) {
  SaveBuilder save;
  save.Officer(0).Name("가", "나");
  save.Write("Saveda01.s6");
  EXPECT_EQ(Find("다라"), 1);
  EXPECT_EQ(m_matches, 0);
  EXPECT_TRUE(m_cards.empty());
}

struct EntryCase {
  const char* name;  // the case's name
  std::string entry;
};

class NoMatchEntryTest : public FindTest, public ::testing::WithParamInterface<EntryCase> {};
// Each entry below fails against all three names. Spaces are not dropped, parts of a name and
// prefixes do not count, and an entry longer than a stored name is not cut down to fit.
TEST_P(NoMatchEntryTest, MatchesNothing) {
  SaveBuilder save;
  save.Officer(0).Name("한가람", "바람결");  // 12 bytes
  save.Officer(1).Name("가", "나");
  // A two-syllable surname, so an entry split after 남궁 is checked against a name stored as one run
  // of bytes.
  save.Officer(2).Name("남궁", "가람");
  save.Write("Saveda01.s6");
  EXPECT_EQ(Find(GetParam().entry), 1);
  EXPECT_EQ(m_matches, 0);
  EXPECT_TRUE(m_cards.empty());
}
INSTANTIATE_TEST_SUITE_P(Cases, NoMatchEntryTest,
                         ::testing::Values(EntryCase{"SpaceBetweenParts", "가 나"}, EntryCase{"LeadingSpace", " 가나"},
                                           EntryCase{"TrailingSpace", "가나 "}, EntryCase{"SurnameOnly", "가"},
                                           EntryCase{"GivenNameOnly", "나"},
                                           EntryCase{"SpaceInTwoSyllableSurname", "남궁 가람"},
                                           // longer than 12 bytes; its first 12 would match
                                           EntryCase{"LongerThanTwelveBytes", "한가람바람결가"},
                                           EntryCase{"Prefix", "한가람바람"},
                                           EntryCase{"NameWithMoreSyllables", "가나다"}),
                         ByNameField{});

// The name fills all twelve bytes and still matches whole. With no style name set, the caption
// holds only the name and the status text.
TEST_F(FindTest, TwelveByteNameMatchesWhole) {
  SaveBuilder save;
  save.Officer(9).Name("한가람", "바람결");
  save.Write("Saveda01.s6");
  EXPECT_EQ(Find("한가람바람결"), 1);
  EXPECT_EQ(m_matches, 1);
  ASSERT_EQ(m_cards.size(), 1u);
  EXPECT_CP949(m_cards[0].nameTitle, "한가람바람결(일반)");
}

// ABCDEFGHIJKL fills the twelve-byte name. The thirteen-byte entry would match if it were cut to
// twelve bytes, and it does not match.
TEST_F(FindTest, LongerEntryIsNeverCutDown) {
  SaveBuilder save;
  save.Officer(9).RawName("ABCDEFGHIJKL");
  save.Write("Saveda01.s6");
  EXPECT_EQ(Find("ABCDEFGHIJKLM", false), 1);
  EXPECT_EQ(m_matches, 0);
  EXPECT_EQ(Find("ABCDEFGHIJKL", false), 1);
  EXPECT_EQ(m_matches, 1);
}

// The stored bytes are NUL, A, three NULs, B, C, NUL, D and three NULs. Dropping the NULs leaves
// ABCD, which is what the entry must equal.
TEST_F(FindTest, NameWithInnerNulsMatchesItsCompactedForm) {
  SaveBuilder save;
  save.Officer(4).RawName(std::string("\0A\0\0\0B" "C\0D\0\0\0", 12));
  save.Write("Saveda01.s6");
  EXPECT_EQ(Find("ABCD", false), 1);
  EXPECT_EQ(m_matches, 1);
}

// An empty entry names nobody, even in a save whose records have empty names
// (a blank or damaged save has 650 of them: one card after another).
TEST_F(FindTest, EmptyEntryMatchesNobody) {
  SaveBuilder save;
  // Every record first gets a non-empty name, so only records 10 and 20 below end up empty.
  for (int i = 0; i < 650; ++i) save.Officer(i).Name("가", std::to_string(i));
  save.Officer(10).Name("", "").StyleName("갑");
  // Twelve NUL bytes: once the NULs are dropped, this name is empty too.
  save.Officer(20).RawName(std::string(12, '\0')).StyleName("을");
  save.Write("Saveda01.s6");
  EXPECT_EQ(Find(""), 1);
  EXPECT_EQ(m_matches, 0);
  EXPECT_TRUE(m_cards.empty());

  SaveBuilder blank;  // every name empty
  blank.Write("Saveda02.s6");
  int matches = -1;
  // Called directly to search the second slot name. The dDay argument 5 and the no-op callback
  // have no effect here because nothing matches.
  EXPECT_EQ(FindOfficer("Saveda02.s6", "", 190, 5, [](const OfficerCard&) {}, &matches), FIND_DONE);
  EXPECT_EQ(matches, 0);
}

// No file was written: the result is -1, no card is shown, and the count is still set to 0.
TEST_F(FindTest, MissingFileGivesMinusOneAndNoCard) {
  EXPECT_EQ(Find("가나"), -1);
  EXPECT_TRUE(m_cards.empty());
  EXPECT_EQ(m_matches, 0);
}

TEST_F(FindTest, FileRemovedAfterLoadGivesMinusOne) {
  SaveBuilder save;
  save.Officer(0).Name("가", "나");
  save.Write("Saveda01.s6");
  std::filesystem::remove("Saveda01.s6");
  EXPECT_EQ(Find("가나"), -1);
  EXPECT_TRUE(m_cards.empty());
}

// The hook deletes the file during the first card, so the next read fails and the scan ends with
// -1.
TEST_F(FindTest, FileRemovedWhileACardShowsStopsTheScan) {
  SaveBuilder save;
  save.Officer(1).Name("가", "나");
  save.Officer(2).Name("가", "나");
  save.Write("Saveda01.s6");
  m_onShow = [] { std::filesystem::remove("Saveda01.s6"); };
  EXPECT_EQ(Find("가나"), -1);
  EXPECT_EQ(m_cards.size(), 1u);  // the second match is never examined
}

// The second card shows 둘, so each record is read from the file as it stands after the previous
// card, not from what was loaded at the start.
TEST_F(FindTest, FileReplacedWhileACardShowsIsReadAgain) {
  SaveBuilder save;
  save.Officer(1).Name("가", "나").StyleName("첫");
  save.Officer(2).Name("가", "나").StyleName("첫");
  save.Write("Saveda01.s6");
  SaveBuilder changed;
  changed.Officer(1).Name("가", "나").StyleName("둘");
  changed.Officer(2).Name("가", "나").StyleName("둘");
  m_onShow = [&changed] { changed.Write("Saveda01.s6"); };
  EXPECT_EQ(Find("가나"), 1);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"가나(첫:일반)", "가나(둘:일반)"}));
}

// The file ends 20 bytes into record 1. Its name survives, but the abilities set by Cur lie past
// the end and read as zero, so its current average shows 0.0.
TEST_F(FindTest, ShortFileStillScansAllRecords) {
  SaveBuilder save;
  save.Officer(0).Name("가", "나");
  save.Officer(1).Name("가", "나").Cur({50, 50, 50, 50, 50});
  save.Truncate(OfficerOffset(1) + 20);
  save.Write("Saveda01.s6");
  EXPECT_EQ(Find("가나"), 1);
  EXPECT_EQ(m_matches, 2);
  ASSERT_EQ(m_cards.size(), 2u);
  EXPECT_CP949(m_cards[1].curTitle, "현재능력:  0.0");
  // Records past the end have empty names, yet the empty entry finds none.
  EXPECT_EQ(Find(""), 1);
  EXPECT_EQ(m_matches, 0);
}

}  // namespace
}  // namespace velo::test
