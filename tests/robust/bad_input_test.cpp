// Bad input at the core: short, empty and garbage saves, codes outside their
// tables, owners outside the officer table, slot files that cannot be read,
// and width files of the wrong size or kind. Each gives its defined result.
#include "cells.h"
#include "column_widths.h"
#include "layout.h"
#include "selection_sort.h"
#include "officer_list.h"
#include "officer_card.h"
#include "officer_search.h"
#include "robust_util.h"
#include "save_builder.h"
#include "save_file.h"
#include "slots.h"
#include "tables.h"
#include "treasures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <thread>
#include <string>
#include <vector>

#include <fcntl.h>
#include <stdio.h>

namespace velo::robust {
namespace {

using test::Cp949;
using test::SaveBuilder;

// Everything the viewer shows of one save, gathered through the core.
struct Shown {
  int result = 0;
  std::string title;
  int year = 0;
  std::vector<TextStore::Row> rows;
  std::vector<TreasureRow> treasures;
  std::optional<std::string> description;
};

Shown ShowAll(const std::string& path) {
  Shown s;
  OfficerList list;
  s.result = list.load(path);
  s.title = list.title();
  s.year = list.year();
  for (int r = 0; r < list.rowCount(); ++r) s.rows.push_back(list.rows().GetRow(r));
  EXPECT_TRUE(LoadTreasureRows(path, s.treasures));
  s.description = ReadSlotDescription(path);
  return s;
}

std::vector<OfficerCard> Find(const std::string& path, std::string_view name, int* result = nullptr) {
  std::vector<OfficerCard> cards;
  const int r = FindOfficer(path, name, 190, 5, [&](const OfficerCard& c) { cards.push_back(c); });
  if (result) *result = r;
  return cards;
}

bool SameCards(const std::vector<OfficerCard>& a, const std::vector<OfficerCard>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (const CardField& f : CardFields)
      if (f.Of(a[i]) != f.Of(b[i])) return false;
  return true;
}

void ExpectReadable(const Shown& s) {
  EXPECT_TRUE(Readable(s.title));
  for (const auto& row : s.rows)
    for (const std::string& cell : row) EXPECT_TRUE(Readable(cell)) << cell;
  ASSERT_EQ(s.treasures.size(), 36u);
  for (const TreasureRow& t : s.treasures) {
    EXPECT_TRUE(Readable(t.item));
    EXPECT_TRUE(Readable(t.owner));
  }
}

// A save whose every region holds something: a 54-byte description with no
// NUL (the date text fills its 10 bytes), listed officers at both ends of the
// table and around the skipped records, and treasures held by them.
SaveBuilder Sample() {
  SaveBuilder s;
  s.Description("DESCRIPTION-0123456789-0123456789-0123456789-012345678");
  s.DateText("190-01-15X");
  s.Officer(0).Name("가", "나다").StyleName("라마").Status(2).BirthYear(170).DebutYear(185)
      .Cur({80, 70, 60, 50, 40}).Max({90, 80, 70, 60, 50}).Location(4).Dream(3).AmbitionLoyalty(10, 7)
      .BraveryCalmness(5, 3).Growth(2);
  s.Officer(1).Name("똠", "방").Status(2).BirthYear(180).Location(0);
  s.Officer(519).Name("경", "계").Status(2).BirthYear(175);
  s.Officer(520).Name("제", "외").Status(2);
  s.Officer(550).Name("경", "계끝").Status(2);
  s.Officer(649).Name("막", "내").StyleName("끝자리").Status(2).BirthYear(160).Location(50).Dream(10)
      .Cur({99, 98, 97, 96, 95});
  s.Treasure(0, "청룡언월도", 649).Treasure(1, "적토마", 0).Treasure(35, "마지막보물", 1);
  return s;
}

// ------------------------------------------------------------- cut saves

struct CutCase {
  std::size_t size;
  int rows;                // officers listed
  int descriptionBytes;    // of the slot description
  int year;
};

class CutSave : public InScratchDir, public ::testing::WithParamInterface<CutCase> {};

// A file that ends early reads as if the missing bytes were zeros: every
// result equals the one of the same bytes padded with zeros to full length.
TEST_P(CutSave, ReadsAsIfZeroFilled) {
  const CutCase& c = GetParam();
  SaveBuilder cut = Sample();
  cut.Truncate(c.size);
  cut.Write("Saveda01.s6");
  SaveBuilder padded = cut;
  padded.Truncate(SAVE_MIN_SIZE);
  padded.Write("Saveda02.s6");

  const Shown a = ShowAll("Saveda01.s6");
  const Shown b = ShowAll("Saveda02.s6");
  ASSERT_EQ(a.result, LOAD_OK);
  ASSERT_EQ(b.result, LOAD_OK);
  EXPECT_EQ(a.title.substr(8), b.title.substr(8));  // after "SavedaNN"
  EXPECT_EQ(a.year, b.year);
  EXPECT_EQ(a.rows, b.rows);
  ASSERT_EQ(a.treasures.size(), 36u);
  for (std::size_t k = 0; k < 36; ++k) {
    EXPECT_EQ(a.treasures[k].item, b.treasures[k].item) << k;
    EXPECT_EQ(a.treasures[k].owner, b.treasures[k].owner) << k;
  }
  EXPECT_EQ(a.description, b.description);
  for (const char* name : {"가나다", "막내", ""}) {
    EXPECT_TRUE(SameCards(Find("Saveda01.s6", Cp949(name)), Find("Saveda02.s6", Cp949(name)))) << name;
  }

  EXPECT_EQ(static_cast<int>(a.rows.size()), c.rows);
  ASSERT_TRUE(a.description.has_value());
  EXPECT_EQ(static_cast<int>(a.description->size()), c.descriptionBytes);
  EXPECT_EQ(a.year, c.year);
  ExpectReadable(a);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, CutSave,
    ::testing::Values(CutCase{0, 0, 0, 0},
                      CutCase{26, 0, 12, 1},           // inside the year digits
                      CutCase{67, 0, 53, 190},         // one byte short of the description
                      CutCase{68, 0, 54, 190},         // the header complete
                      CutCase{97616, 0, 54, 190},      // the officer table starts here
                      CutCase{519466 + 35, 5, 54, 190},  // the last record: status, nothing after it
                      CutCase{520115, 5, 54, 190},
                      CutCase{520116, 5, 54, 190},     // the officer table complete
                      CutCase{538902, 5, 54, 190},     // the treasure table starts here
                      CutCase{540125, 5, 54, 190}),    // one byte short of the full layout
    [](const auto& info) { return "Cut" + std::to_string(info.param.size); });

// Where the treasure table is missing, its owner fields read 00 00: every
// treasure is unnamed and held by officer 0.
TEST_F(InScratchDir, TreasuresOfASaveCutBeforeTheirTable) {
  Sample().Truncate(538902).Write("Saveda01.s6");
  std::vector<TreasureRow> rows;
  ASSERT_TRUE(LoadTreasureRows("Saveda01.s6", rows));
  ASSERT_EQ(rows.size(), 36u);
  for (const TreasureRow& t : rows) {
    EXPECT_EQ(t.item, "");
    EXPECT_EQ(t.owner, Cp949("업  (가나다:라마)"));
  }
}

// ------------------------------------------------------------- garbage

struct GarbageCase {
  unsigned seed;
  std::size_t size;
};

class GarbageSave : public InScratchDir, public ::testing::WithParamInterface<GarbageCase> {};

TEST_P(GarbageSave, LoadsWithReadableTextsAndNoMoreThan620Rows) {
  std::mt19937 random(GetParam().seed);
  std::vector<char> bytes(GetParam().size);
  for (char& b : bytes) b = static_cast<char>(random());
  std::ofstream("Saveda03.s6", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

  const Shown s = ShowAll("Saveda03.s6");
  ASSERT_EQ(s.result, LOAD_OK);
  int expected = 0;
  for (int i = 0; i < OFFICER_COUNT; ++i) {
    const std::size_t at = static_cast<std::size_t>(OfficerOffset(i) + OFF_STATUS);
    if (at < bytes.size() && bytes[at] == STATUS_UNDISCOVERED && (i < SKIP_FIRST || i > SKIP_LAST)) ++expected;
  }
  EXPECT_EQ(static_cast<int>(s.rows.size()), expected);
  EXPECT_LE(s.rows.size(), 620u);
  ExpectReadable(s);

  // Every listed name can be searched for and finds at least its own record.
  for (std::size_t r = 0; r < s.rows.size() && r < 3; ++r) {
    int result = 0;
    const auto cards = Find("Saveda03.s6", s.rows[r][0], &result);
    EXPECT_EQ(result, FIND_DONE);
    EXPECT_GE(cards.size(), 1u);
    for (const OfficerCard& card : cards)
      for (const CardField& f : CardFields) EXPECT_TRUE(Readable(f.Of(card))) << f.key;
  }
}

INSTANTIATE_TEST_SUITE_P(Bytes, GarbageSave,
                         ::testing::Values(GarbageCase{1, 1}, GarbageCase{2, 68}, GarbageCase{3, 97616 + 650 * 7 + 100},
                                           GarbageCase{4, 540126}, GarbageCase{5, 540126}, GarbageCase{6, 700000}),
                         [](const auto& info) { return "Seed" + std::to_string(info.param.seed); });

// All bytes 0xFF: status -1 everywhere, no row; every owner 65535, "미발견".
TEST_F(InScratchDir, SaveOfAllOnesListsNobodyAndNoHolder) {
  std::ofstream("Saveda04.s6", std::ios::binary) << std::string(SAVE_MIN_SIZE, '\xFF');
  const Shown s = ShowAll("Saveda04.s6");
  ASSERT_EQ(s.result, LOAD_OK);
  EXPECT_TRUE(s.rows.empty());
  for (const TreasureRow& t : s.treasures) EXPECT_EQ(t.owner, Cp949("미발견"));
  ExpectReadable(s);
}

// Texts holding a well-formed but unassigned two-byte code (A2 E8): at the end
// of a name, and before an ASCII letter. Every cell decodes, with U+FFFD for
// the code and nothing else lost. Run in a child process, so that a read past
// the text fails the test instead of ending the test program.
class SaveWithUnassignedCodes : public InScratchDir {};

TEST_F(SaveWithUnassignedCodes, DecodesEveryCell) {
  SaveBuilder save;
  save.Officer(0).RawName("\xB0\xA1\xA2\xE8").Status(2);  // 가, then the code
  save.Officer(1).RawName("\xA2\xE8" "A").StyleName("B").Status(2);
  save.Write("Saveda01.s6");
  EXPECT_TRUE(FinishesWithin(10, [] {
    OfficerList list;
    if (list.load("Saveda01.s6") != LOAD_OK || list.rowCount() != 2) return false;
    const TextStore& store = list.rows();
    for (int r = 0; r < 2; ++r)
      for (const std::string& cell : store.GetRow(r))
        if (!Readable(cell)) return false;
    const std::string first = Cp949ToUtf8(store.GetCell(0, 0));
    const std::string second = Cp949ToUtf8(store.GetCell(1, 0));
    return first == "\xEA\xB0\x80\xEF\xBF\xBD" && second == "\xEF\xBF\xBD" "A";  // 가\uFFFD, \uFFFDA
  }));
}

// ------------------------------------------------------------- codes -128..127

enum class CodeField { Status, Place, Dream };

class EveryCode : public InScratchDir, public ::testing::WithParamInterface<CodeField> {
protected:
  // Officer code + 128 carries the code; its name is "C" and the officer index.
  static std::string NameOf(int code) { return "C" + std::to_string(code + 128); }
};

// The text a code gives: the table's entry, or "?" and the code for any other.
template <std::size_t N>
std::string Expected(const std::array<std::string, N>& table, int count, int code) {
  return code >= 0 && code < count ? table[static_cast<std::size_t>(code)] : "?" + std::to_string(code);
}

TEST_P(EveryCode, GivesItsTableEntryOrAPlaceholder) {
  const CodeField field = GetParam();
  SaveBuilder save;
  for (int code = -128; code <= 127; ++code) {
    auto officer = save.Officer(code + 128);
    officer.RawName(NameOf(code));
    switch (field) {
      case CodeField::Status: officer.Status(code); break;
      case CodeField::Place: officer.Status(2).Location(code); break;
      case CodeField::Dream: officer.Status(2).Dream(code); break;
    }
  }
  // The catalog reads the owner's place as unsigned: 0xFF is 255, not -1.
  const int ownedCodes[] = {-128, -1, 0, 4, 50, 51, 127};
  for (int t = 0; t < 7; ++t) save.Treasure(t, "T" + std::to_string(t), ownedCodes[t] + 128);
  save.Write("Saveda05.s6");

  OfficerList list;
  ASSERT_EQ(list.load("Saveda05.s6"), LOAD_OK);
  const TextStore& store = list.rows();

  if (field == CodeField::Status) {
    ASSERT_EQ(store.RowCount(), 1);  // only code 2 lists
    EXPECT_EQ(store.GetCell(0, 0), NameOf(2));
  } else {
    ASSERT_EQ(store.RowCount(), 256);
  }
  for (int code = -128; code <= 127; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    const int row = code + 128;
    if (field == CodeField::Place) {
      EXPECT_EQ(store.GetCell(row, 3), Expected(PlaceNames(), PLACE_COUNT, code));
    } else if (field == CodeField::Dream) {
      EXPECT_EQ(store.GetCell(row, 2), Expected(DreamNames(), DREAM_COUNT, code));
    }

    // The search shows every officer whatever its status, with the status text.
    const auto cards = Find("Saveda05.s6", NameOf(code));
    ASSERT_EQ(cards.size(), 1u);
    const OfficerCard& card = cards[0];
    switch (field) {
      case CodeField::Status:
        EXPECT_EQ(card.nameTitle, NameOf(code) + "(" + Expected(StatusNames(), STATUS_COUNT, code) + ")");
        break;
      case CodeField::Place:
        EXPECT_EQ(card.place, Expected(PlaceNames(), PLACE_COUNT, code));
        break;
      case CodeField::Dream:
        EXPECT_EQ(card.dream, Expected(DreamNames(), DREAM_COUNT, code));
        break;
    }
    for (const CardField& f : CardFields) EXPECT_TRUE(Readable(f.Of(card))) << f.key;
  }

  std::vector<TreasureRow> rows;
  ASSERT_TRUE(LoadTreasureRows("Saveda05.s6", rows));
  for (int t = 0; t < 7; ++t) {
    const int code = ownedCodes[t];
    const std::string place = field == CodeField::Place ? Expected(PlaceNames(), PLACE_COUNT, code & 0xFF)
                                                        : std::string(PlaceNames()[0]);
    EXPECT_EQ(rows[static_cast<std::size_t>(t)].owner, PadRight(place, 4) + "(" + NameOf(code) + ":)") << code;
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, EveryCode,
                         ::testing::Values(CodeField::Status, CodeField::Place, CodeField::Dream),
                         [](const auto& info) {
                           switch (info.param) {
                             case CodeField::Status: return std::string("Status");
                             case CodeField::Place: return std::string("Place");
                             case CodeField::Dream: return std::string("Dream");
                           }
                           return std::string("?");
                         });

// ------------------------------------------------------------- treasure owners

struct OwnerCase {
  int owner;
  const char* text;  // UTF-8
};

class TreasureOwner : public InScratchDir, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(TreasureOwner, ShowsTheHolderOrAPlaceholder) {
  Sample().Treasure(7, "보물", GetParam().owner).Write("Saveda06.s6");
  std::vector<TreasureRow> rows;
  ASSERT_TRUE(LoadTreasureRows("Saveda06.s6", rows));
  ASSERT_EQ(rows.size(), 36u);
  EXPECT_EQ(rows[7].item, Cp949("보물"));
  EXPECT_EQ(rows[7].owner, Cp949(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Values, TreasureOwner,
                         ::testing::Values(OwnerCase{0, "업  (가나다:라마)"}, OwnerCase{649, "저  (막내:끝자리)"},
                                           OwnerCase{650, "?650"}, OwnerCase{65534, "?65534"},
                                           OwnerCase{65535, "미발견"}),
                         [](const auto& info) { return "Owner" + std::to_string(info.param.owner); });

// ------------------------------------------------------------- slot files that cannot be read

class UnreadableSlot : public InScratchDir, public ::testing::WithParamInterface<NotAFile> {};

// Every reader of a save says so, and a failed load leaves the list, the
// document and the title as the previous load left them.
TEST_P(UnreadableSlot, EveryReaderFailsAndTheListStays) {
  if (GetParam() == NotAFile::NoReadPermission && !PermissionsBindUs())
    GTEST_SKIP() << "running as root, who reads any file; the directory, FIFO and symlink cases stand in for it";
  Sample().Write("Saveda02.s6");
  const std::vector<unsigned char> bytes = Sample().Data();
  Make(GetParam(), "Saveda01.s6", std::string(bytes.begin(), bytes.end()));

  OfficerList list;
  ASSERT_EQ(list.load("Saveda02.s6"), LOAD_OK);
  const auto rowsBefore = list.rowCount();
  const std::string titleBefore = list.title();

  EXPECT_EQ(list.load("Saveda01.s6"), LOAD_CANNOT_OPEN);
  EXPECT_EQ(list.rowCount(), rowsBefore);
  EXPECT_EQ(list.path(), "Saveda02.s6");
  EXPECT_EQ(list.slot(), 2);
  EXPECT_EQ(list.year(), 190);
  EXPECT_EQ(list.title(), titleBefore);

  int result = 0;
  EXPECT_TRUE(Find("Saveda01.s6", Cp949("가나다"), &result).empty());
  EXPECT_EQ(result, FIND_CANNOT_OPEN);
  std::vector<TreasureRow> rows;
  EXPECT_FALSE(LoadTreasureRows("Saveda01.s6", rows));
  EXPECT_FALSE(ReadSlotDescription("Saveda01.s6").has_value());
  // The chooser shows "미사용" only where nothing is; anything else there cannot be read.
  EXPECT_EQ(ReadSlot("Saveda01.s6").state,
            GetParam() == NotAFile::Missing ? SlotState::Unused : SlotState::Unreadable);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableSlot,
                         ::testing::Values(NotAFile::Missing, NotAFile::Directory, NotAFile::DanglingSymlink,
                                           NotAFile::SymlinkToDirectory, NotAFile::Fifo, NotAFile::NoReadPermission),
                         [](const auto& info) { return std::string(Name(info.param)); });

// A save under another name is refused before anything is read; only the
// file name of the document follows (the window then shows its message).
TEST_F(InScratchDir, SaveUnderAnotherNameIsRefused) {
  Sample().Write("Saveda02.s6");
  Sample().Write("saveda01.s6");
  OfficerList list;
  ASSERT_EQ(list.load("Saveda02.s6"), LOAD_OK);
  const int rows = list.rowCount();
  EXPECT_EQ(list.load("saveda01.s6"), LOAD_NOT_A_SAVE);
  EXPECT_EQ(list.rowCount(), rows);
  EXPECT_EQ(list.path(), "saveda01.s6");
  EXPECT_EQ(list.slot(), 2);
}

// ------------------------------------------------------------- the save goes away during a search

enum class Vanish { BeforeSearch, WhileFirstCardShows, ReplacedByFolderWhileCardShows };

class SaveVanishes : public InScratchDir, public ::testing::WithParamInterface<Vanish> {};

// A search that cannot open the save again reports it and shows no more
// cards; it never pretends to have searched the whole table.
TEST_P(SaveVanishes, SearchReportsCannotOpen) {
  SaveBuilder save = Sample();
  save.Officer(300).Name("가", "나다").Status(0);  // a second 가나다 after record 0
  save.Write("Saveda01.s6");
  if (GetParam() == Vanish::BeforeSearch) fs::remove("Saveda01.s6");

  int shown = 0;
  int matches = -1;
  const int result = FindOfficer("Saveda01.s6", Cp949("가나다"), 190, 5,
                                 [&](const OfficerCard&) {
                                   ++shown;
                                   fs::remove("Saveda01.s6");
                                   if (GetParam() == Vanish::ReplacedByFolderWhileCardShows)
                                     fs::create_directory("Saveda01.s6");
                                 },
                                 &matches);
  EXPECT_EQ(result, FIND_CANNOT_OPEN);
  EXPECT_EQ(shown, GetParam() == Vanish::BeforeSearch ? 0 : 1);
  EXPECT_EQ(matches, shown);
}

INSTANTIATE_TEST_SUITE_P(When, SaveVanishes,
                         ::testing::Values(Vanish::BeforeSearch, Vanish::WhileFirstCardShows,
                                           Vanish::ReplacedByFolderWhileCardShows),
                         [](const auto& info) {
                           switch (info.param) {
                             case Vanish::BeforeSearch: return std::string("BeforeSearch");
                             case Vanish::WhileFirstCardShows: return std::string("WhileFirstCardShows");
                             case Vanish::ReplacedByFolderWhileCardShows: return std::string("ReplacedByFolder");
                           }
                           return std::string("?");
                         });

// ------------------------------------------------------------- width file

struct WidthFileCase {
  const char* name;
  int size;       // bytes of the file (value 100 + k at byte k); -1: not a regular file
  NotAFile kind;  // for size -1
  bool opens;
};

class WidthFile : public InScratchDir, public ::testing::WithParamInterface<WidthFileCase> {};

// A file's bytes go to the first columns; the columns past its end, and all
// of them when it cannot be read, keep the widths they had.
TEST_P(WidthFile, GivesItsBytesAndKeepsTheRest) {
  const WidthFileCase& c = GetParam();
  if (c.size >= 0) {
    std::string bytes;
    for (int k = 0; k < c.size; ++k) bytes += static_cast<char>(100 + k);
    std::ofstream(WIDTH_FILE_NAME, std::ios::binary) << bytes;
  } else {
    Make(c.kind, WIDTH_FILE_NAME, std::string(24, '\x07'));
  }
  const ColumnWidths defaults = DefaultColumnWidths();
  ColumnWidths widths = defaults;
  EXPECT_EQ(LoadColumnWidths(WIDTH_FILE_NAME, widths), c.opens);
  for (int k = 0; k < 24; ++k) {
    const int expected = k < c.size ? 100 + k : defaults[static_cast<std::size_t>(k)];
    EXPECT_EQ(widths[static_cast<std::size_t>(k)], expected) << "column " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, WidthFile,
    ::testing::Values(WidthFileCase{"Empty", 0, NotAFile::Missing, true},
                      WidthFileCase{"OneByte", 1, NotAFile::Missing, true},
                      WidthFileCase{"Bytes23", 23, NotAFile::Missing, true},
                      WidthFileCase{"Bytes24", 24, NotAFile::Missing, true},
                      WidthFileCase{"Bytes25", 25, NotAFile::Missing, true},
                      WidthFileCase{"Missing", -1, NotAFile::Missing, false},
                      WidthFileCase{"Directory", -1, NotAFile::Directory, false},
                      WidthFileCase{"DanglingSymlink", -1, NotAFile::DanglingSymlink, false},
                      WidthFileCase{"SymlinkToDirectory", -1, NotAFile::SymlinkToDirectory, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InScratchDir, UnreadableWidthFileKeepsTheWidths) {
  if (!PermissionsBindUs()) GTEST_SKIP() << "running as root, who reads any file; the directory case stands in for it";
  Make(NotAFile::NoReadPermission, WIDTH_FILE_NAME, std::string(24, '\x07'));
  ColumnWidths widths = DefaultColumnWidths();
  EXPECT_FALSE(LoadColumnWidths(WIDTH_FILE_NAME, widths));
  EXPECT_EQ(widths, DefaultColumnWidths());
}

// A width file that is a FIFO must neither block the start (reading) nor the
// exit (writing). Each call runs in a child process so that a block fails the
// test instead of hanging it.
TEST_F(InScratchDir, WidthFileThatIsAFifoDoesNotBlock) {
  ASSERT_EQ(mkfifo(WIDTH_FILE_NAME, 0644), 0);
  EXPECT_TRUE(FinishesWithin(5, [] {
    ColumnWidths widths = DefaultColumnWidths();
    return !LoadColumnWidths(WIDTH_FILE_NAME, widths) && widths == DefaultColumnWidths();
  })) << "reading";
  EXPECT_TRUE(FinishesWithin(5, [] { return !SaveColumnWidths(WIDTH_FILE_NAME, DefaultColumnWidths()); }))
      << "writing";
}

struct WidthSaveCase {
  const char* name;
  std::string path;
  bool writes;
};

class WidthFileAtExit : public InScratchDir, public ::testing::WithParamInterface<WidthSaveCase> {};

// Writing the widths where no file can be written says so and changes nothing there.
TEST_P(WidthFileAtExit, ReportsWhetherItWasWritten) {
  const WidthSaveCase& c = GetParam();
  fs::create_directory("a-folder");
  ColumnWidths widths = DefaultColumnWidths();
  widths[0] = 300;
  widths[1] = -4;
  EXPECT_EQ(SaveColumnWidths(c.path, widths), c.writes);
  if (c.writes) {
    std::ifstream in(c.path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 24u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 255);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0);
  }
  EXPECT_TRUE(fs::is_directory("a-folder"));
  EXPECT_TRUE(fs::is_empty("a-folder"));
}

INSTANTIATE_TEST_SUITE_P(Places, WidthFileAtExit,
                         ::testing::Values(WidthSaveCase{"Regular", WIDTH_FILE_NAME, true},
                                           WidthSaveCase{"Directory", "a-folder", false},
                                           WidthSaveCase{"InMissingFolder", "no-such-folder/FindVelo.Zel", false},
                                           WidthSaveCase{"DeviceFull", "/dev/full", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------- links and special files

// What stands at a name the viewer reads or writes: a link to a save, another
// name of the same save, a link out of the folder, a dangling link, a link to a
// device, a FIFO, a folder.
enum class AtName { Regular, Missing, SymlinkToSave, HardLinkToSave, SymlinkToOutsideFile, DanglingSymlink,
                    SymlinkToDevice, Fifo, Directory };

const char* Name(AtName kind) {
  switch (kind) {
    case AtName::Regular: return "Regular";
    case AtName::Missing: return "Missing";
    case AtName::SymlinkToSave: return "SymlinkToSave";
    case AtName::HardLinkToSave: return "HardLinkToSave";
    case AtName::SymlinkToOutsideFile: return "SymlinkToOutsideFile";
    case AtName::DanglingSymlink: return "DanglingSymlink";
    case AtName::SymlinkToDevice: return "SymlinkToDevice";
    case AtName::Fifo: return "Fifo";
    case AtName::Directory: return "Directory";
  }
  return "?";
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The folder holds the save Saveda01.s6 and, beside it, outside/profile.txt
// (a file of the user's that a link may point at). Makes `name` the given kind.
void MakeAt(AtName kind, const std::string& name, const std::string& regularContent) {
  fs::create_directory("outside");
  std::ofstream("outside/profile.txt") << "export PATH=/usr/bin\n";
  if (!fs::exists("Saveda01.s6")) Sample().Write("Saveda01.s6");
  switch (kind) {
    case AtName::Regular: std::ofstream(name, std::ios::binary) << regularContent; break;
    case AtName::Missing: break;
    case AtName::SymlinkToSave: fs::create_symlink("Saveda01.s6", name); break;
    case AtName::HardLinkToSave: fs::create_hard_link("Saveda01.s6", name); break;
    case AtName::SymlinkToOutsideFile: fs::create_symlink("outside/profile.txt", name); break;
    case AtName::DanglingSymlink: fs::create_symlink("outside/created-by-us", name); break;
    case AtName::SymlinkToDevice: fs::create_symlink("/dev/null", name); break;
    case AtName::Fifo: ASSERT_EQ(mkfifo(name.c_str(), 0644), 0); break;
    case AtName::Directory: fs::create_directory(name); break;
  }
}

class WidthFileWrite : public InScratchDir, public ::testing::WithParamInterface<AtName> {};

// The width file is replaced by a new regular file; whatever a link there
// pointed at keeps its bytes, and a dangling link creates nothing. A FIFO or a
// folder of that name is left alone, without blocking.
TEST_P(WidthFileWrite, NeverWritesThroughALink) {
  const AtName kind = GetParam();
  MakeAt(kind, WIDTH_FILE_NAME, std::string(24, '\x07'));
  const std::string saveBefore = Slurp("Saveda01.s6");
  const std::string outsideBefore = Slurp("outside/profile.txt");

  const bool replaces = kind != AtName::Fifo && kind != AtName::Directory;
  EXPECT_TRUE(FinishesWithin(10, [replaces] {
    ColumnWidths widths = DefaultColumnWidths();
    widths[0] = 300;
    return SaveColumnWidths(WIDTH_FILE_NAME, widths) == replaces;
  }));

  EXPECT_EQ(Slurp("Saveda01.s6"), saveBefore);
  EXPECT_EQ(Slurp("outside/profile.txt"), outsideBefore);
  EXPECT_FALSE(fs::exists("outside/created-by-us"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  const fs::file_status status = fs::symlink_status(WIDTH_FILE_NAME);
  if (replaces) {
    ASSERT_EQ(status.type(), fs::file_type::regular);
    const std::string bytes = Slurp(WIDTH_FILE_NAME);
    ASSERT_EQ(bytes.size(), 24u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 255);
    EXPECT_EQ(fs::hard_link_count(WIDTH_FILE_NAME), 1u);
  } else {
    EXPECT_EQ(status.type(), kind == AtName::Fifo ? fs::file_type::fifo : fs::file_type::directory);
  }
  // No temporary file stays behind.
  for (const auto& entry : fs::directory_iterator("."))
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Kinds, WidthFileWrite,
                         ::testing::Values(AtName::Regular, AtName::Missing, AtName::SymlinkToSave,
                                           AtName::HardLinkToSave, AtName::SymlinkToOutsideFile,
                                           AtName::DanglingSymlink, AtName::SymlinkToDevice, AtName::Fifo,
                                           AtName::Directory),
                         [](const auto& info) { return std::string(Name(info.param)); });

struct ReadCase {
  AtName kind;
  bool reads;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << Name(c.kind); }

class ReadThroughName : public InScratchDir, public ::testing::WithParamInterface<ReadCase> {};

// Reading takes a regular file, through links too, and refuses a device or
// FIFO without blocking: the save, the slot header and the width file alike.
TEST_P(ReadThroughName, ReadsOnlyRegularFiles) {
  const ReadCase& c = GetParam();
  const std::vector<unsigned char> sample = Sample().Data();
  MakeAt(c.kind, "Saveda02.s6", std::string(sample.begin(), sample.end()));
  MakeAt(c.kind, WIDTH_FILE_NAME, std::string(24, '\x07'));
  EXPECT_TRUE(FinishesWithin(10, [&c] {
    SaveFile file;
    if (file.Open("Saveda02.s6") != c.reads) return false;
    if (c.reads && file.Size() != SAVE_MIN_SIZE) return false;
    const SlotInfo slot = ReadSlot("Saveda02.s6");
    if ((slot.state == SlotState::Used) != c.reads) return false;
    if (c.reads && slot.description.size() != static_cast<std::size_t>(DESCRIPTION_SIZE)) return false;
    std::vector<TreasureRow> rows;
    if (LoadTreasureRows("Saveda02.s6", rows) != c.reads) return false;
    ColumnWidths widths = DefaultColumnWidths();
    return LoadColumnWidths(WIDTH_FILE_NAME, widths) == c.reads;
  }));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReadThroughName,
                         ::testing::Values(ReadCase{AtName::Regular, true}, ReadCase{AtName::SymlinkToSave, true},
                                           ReadCase{AtName::HardLinkToSave, true},
                                           ReadCase{AtName::DanglingSymlink, false},
                                           ReadCase{AtName::SymlinkToDevice, false}, ReadCase{AtName::Fifo, false},
                                           ReadCase{AtName::Directory, false}),
                         [](const auto& info) { return std::string(Name(info.param.kind)); });

// A name swapped for a FIFO between any check and the open: a second thread
// exchanges the save and a FIFO over and over while every reader opens the
// name. No open may block; each either reads the whole save or refuses.
TEST_F(InScratchDir, NameSwappedForAFifoNeverBlocks) {
  Sample().Write("Saveda01.s6");
  ASSERT_EQ(mkfifo("swap", 0644), 0);
  std::ofstream(WIDTH_FILE_NAME, std::ios::binary) << std::string(24, '\x07');
  ASSERT_EQ(mkfifo("swap-widths", 0644), 0);
  EXPECT_TRUE(FinishesWithin(60, [] {
    std::atomic<bool> stop{false};
    std::thread swapper([&stop] {
      while (!stop) {
        renameat2(AT_FDCWD, "Saveda01.s6", AT_FDCWD, "swap", RENAME_EXCHANGE);
        renameat2(AT_FDCWD, WIDTH_FILE_NAME, AT_FDCWD, "swap-widths", RENAME_EXCHANGE);
      }
    });
    bool consistent = true;
    for (int i = 0; i < 400 && consistent; ++i) {
      SaveFile file;
      if (file.Open("Saveda01.s6") && file.Size() != SAVE_MIN_SIZE) consistent = false;
      const SlotInfo slot = ReadSlot("Saveda01.s6");
      if (slot.state == SlotState::Unused) consistent = false;
      std::vector<TreasureRow> rows;
      LoadTreasureRows("Saveda01.s6", rows);
      ColumnWidths widths = DefaultColumnWidths();
      if (LoadColumnWidths(WIDTH_FILE_NAME, widths) && widths[0] != 7) consistent = false;
    }
    stop = true;
    swapper.join();
    return consistent;
  }));
}

}  // namespace
}  // namespace velo::robust
