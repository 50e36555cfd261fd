// Synthetic saves: a zero-filled file of the full layout that tests edit field
// by field. Every name, place and treasure written here is invented.
#include "save_builder.h"

#include "codepage.h"
#include "layout.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace velo::test {

namespace {

// Bounds are inclusive on both sides, and the message names the value and the range it missed.
void CheckRange(int value, int lo, int hi, const char* what) {
  if (value < lo || value > hi) {
    throw std::invalid_argument(std::string(what) + " " + std::to_string(value) + " does not fit its field (" +
                                std::to_string(lo) + ".." + std::to_string(hi) + ")");
  }
}

// Every officer setter calls this before it computes a record offset, so a bad index fails as
// std::out_of_range instead of landing in another part of the save.
void CheckOfficer(int index) {
  if (index < 0 || index >= OFFICER_COUNT) {
    throw std::out_of_range("officer index " + std::to_string(index) + " outside 0..649");
  }
}

// Bytes (b0, b1) that DecodeSigned16 turns back into value.
std::pair<std::uint8_t, std::uint8_t> EncodeSigned16(int value) {
  // The limits are the extremes of low + 256 * high with both bytes signed: -128 + 256 * -128 =
  // -32896 and 127 + 256 * 127 = 32639.
  CheckRange(value, -128 + 256 * -128, 127 + 256 * 127, "ability");
  const int shifted = value + 128;
  // C++ division truncates toward zero, so a negative shifted value is rounded down by hand; high
  // = floor((value + 128) / 256) keeps low within -128..127.
  const int high = shifted >= 0 ? shifted / 256 : -((-shifted + 255) / 256);  // floor division
  // Example: 200 gives shifted 328, high 1, low -56 (byte 0xC8), which decodes as -56 + 256 = 200;
  // -200 gives shifted -72, high -1, low 56, and 56 - 256 = -200.
  const int low = value - 256 * high;
  return {static_cast<std::uint8_t>(low & 0xFF), static_cast<std::uint8_t>(high & 0xFF)};
}

}  // namespace

std::string Cp949(std::string_view utf8) {
  std::string out;
  // Conversion is left to EncodeCp949; a false result becomes an exception that quotes the UTF-8
  // text.
  if (!EncodeCp949(utf8, out)) {
    throw std::invalid_argument("text has no code page 949 form: " + std::string(utf8));
  }
  return out;
}

// ---------------------------------------------------------------- OfficerEditor

OfficerEditor& OfficerEditor::Name(std::string_view surname, std::string_view givenName) {
  CheckOfficer(m_index);
  const long rec = OfficerOffset(m_index);
  // Each half is its own NUL-filled field, so a one-syllable given name still clears the rest of
  // its half, and an overlong half throws.
  m_save.PutText(rec + OFF_NAME, NAME_HALF_SIZE, surname);
  m_save.PutText(rec + OFF_NAME + NAME_HALF_SIZE, NAME_HALF_SIZE, givenName);
  return *this;
}

// Bytes go in through PutByte without conversion, so codes with no code page 949 form can be
// stored; all NAME_SIZE bytes are written, and any short input is padded with zeros.
OfficerEditor& OfficerEditor::RawName(std::string_view twelveBytes) {
  CheckOfficer(m_index);
  if (twelveBytes.size() > static_cast<std::size_t>(NAME_SIZE)) {
    throw std::invalid_argument("raw name longer than 12 bytes");
  }
  const long rec = OfficerOffset(m_index);
  for (int i = 0; i < NAME_SIZE; ++i) {
    const std::uint8_t b = i < static_cast<int>(twelveBytes.size()) ? static_cast<std::uint8_t>(twelveBytes[i]) : 0;
    m_save.PutByte(rec + OFF_NAME + i, b);
  }
  return *this;
}

OfficerEditor& OfficerEditor::StyleName(std::string_view styleName) {
  CheckOfficer(m_index);
  m_save.PutText(OfficerOffset(m_index) + OFF_STYLE_NAME, STYLE_NAME_LONG_SIZE, styleName);
  return *this;
}

OfficerEditor& OfficerEditor::Status(int code) {
  // Both the signed and the unsigned reading of a byte are accepted; -1 is stored as 0xFF.
  CheckRange(code, -128, 255, "status");
  return Byte(OFF_STATUS, static_cast<std::uint8_t>(code & 0xFF));
}

OfficerEditor& OfficerEditor::DebutYear(int year) {
  CheckOfficer(m_index);
  CheckRange(year, 0, 0xFFFF, "debut year");
  m_save.PutU16(OfficerOffset(m_index) + OFF_DEBUT_YEAR, year);
  return *this;
}

OfficerEditor& OfficerEditor::BirthYear(int year) {
  CheckOfficer(m_index);
  CheckRange(year, 0, 0xFFFF, "birth year");
  m_save.PutU16(OfficerOffset(m_index) + OFF_BIRTH_YEAR, year);
  return *this;
}

OfficerEditor& OfficerEditor::Cur(int ability, int value) {
  CheckRange(ability, 0, 4, "ability number");
  // Both bytes go through Byte, which checks the officer index and the field offset.
  const auto [b0, b1] = EncodeSigned16(value);
  Byte(OFF_CUR_ABILITY + 2 * ability, b0);
  return Byte(OFF_CUR_ABILITY + 2 * ability + 1, b1);
}

OfficerEditor& OfficerEditor::Cur(std::initializer_list<int> five) {
  // The list fills abilities 0 to 4 in order, and any other length throws before a byte is
  // written.
  if (five.size() != 5) throw std::invalid_argument("Cur needs five abilities");
  int k = 0;
  for (int v : five) Cur(k++, v);
  return *this;
}

OfficerEditor& OfficerEditor::Max(int ability, int value) {
  CheckRange(ability, 0, 4, "ability number");
  const auto [b0, b1] = EncodeSigned16(value);
  Byte(OFF_MAX_ABILITY + 2 * ability, b0);
  return Byte(OFF_MAX_ABILITY + 2 * ability + 1, b1);
}

OfficerEditor& OfficerEditor::Max(std::initializer_list<int> five) {
  if (five.size() != 5) throw std::invalid_argument("Max needs five abilities");
  int k = 0;
  for (int v : five) Max(k++, v);
  return *this;
}

OfficerEditor& OfficerEditor::Location(int code) {
  CheckRange(code, -128, 255, "location");
  return Byte(OFF_LOCATION, static_cast<std::uint8_t>(code & 0xFF));
}

OfficerEditor& OfficerEditor::Discontent(int value) {
  CheckRange(value, -128, 255, "discontent");
  return Byte(OFF_DISCONTENT, static_cast<std::uint8_t>(value & 0xFF));
}

OfficerEditor& OfficerEditor::Dream(int code) {
  CheckRange(code, -128, 255, "dream");
  return Byte(OFF_DREAM, static_cast<std::uint8_t>(code & 0xFF));
}

OfficerEditor& OfficerEditor::AmbitionLoyalty(int ambition, int loyalty) {
  CheckRange(ambition, 0, 15, "ambition");
  CheckRange(loyalty, 0, 15, "loyalty");
  // Ambition takes the high nibble and loyalty the low one: ambition 3 with loyalty 9 stores 0x39.
  return Byte(OFF_AMBITION_LOYALTY, static_cast<std::uint8_t>(ambition << 4 | loyalty));
}

OfficerEditor& OfficerEditor::BraveryCalmness(int bravery, int calmness) {
  CheckRange(bravery, 0, 7, "bravery");
  CheckRange(calmness, 0, 7, "calmness");
  CheckOfficer(m_index);
  // Bits 6 and 7 are not part of either value; keep whatever they hold.
  const std::uint8_t old = m_save.Data().at(OfficerOffset(m_index) + OFF_BRAVERY_CALMNESS);
  // Bravery takes bits 3-5 and calmness bits 0-2: an old byte of 0xC0 with bravery 5 and calmness
  // 2 becomes 0xC0 | 0x28 | 0x02 = 0xEA.
  return Byte(OFF_BRAVERY_CALMNESS, static_cast<std::uint8_t>((old & 0xC0) | bravery << 3 | calmness));
}

OfficerEditor& OfficerEditor::Growth(int type) {
  CheckRange(type, 0, 3, "growth type");
  CheckOfficer(m_index);
  const std::uint8_t old = m_save.Data().at(OfficerOffset(m_index) + OFF_GROWTH);
  // Bits 0-5 are kept: an old byte of 0x15 with type 3 becomes 0xD5.
  return Byte(OFF_GROWTH, static_cast<std::uint8_t>((old & 0x3F) | type << 6));
}

// Every single-byte setter ends here, so the offset inside the record is checked before the write
// goes to the whole save.
OfficerEditor& OfficerEditor::Byte(long fieldOffset, std::uint8_t value) {
  CheckOfficer(m_index);
  if (fieldOffset < 0 || fieldOffset >= OFFICER_RECORD_SIZE) {
    throw std::out_of_range("record offset " + std::to_string(fieldOffset) + " outside 0..649");
  }
  m_save.PutByte(OfficerOffset(m_index) + fieldOffset, value);
  return *this;
}

// ---------------------------------------------------------------- SaveBuilder

SaveBuilder::SaveBuilder() : m_data(SAVE_MIN_SIZE, 0) {
  // A zero-filled owner would mean owner 0, so each treasure is first marked as held by nobody.
  for (int t = 0; t < TREASURE_COUNT; ++t) PutU16(TreasureOffset(t) + OFF_OWNER, OWNER_NONE);
  PutText(DATE_OFFSET, YEAR_SIZE, "190");
}

SaveBuilder& SaveBuilder::Description(std::string_view text) {
  // The date field lies inside the description, so a later Description call replaces a date set by
  // DateText; set the date after the description.
  PutText(DESCRIPTION_OFFSET, DESCRIPTION_SIZE, text);
  return *this;
}

SaveBuilder& SaveBuilder::DateText(std::string_view text) {
  PutText(DATE_OFFSET, DATE_SIZE, text);
  return *this;
}

// The editor keeps a reference to this builder and must not outlive it.
OfficerEditor SaveBuilder::Officer(int index) {
  CheckOfficer(index);
  return OfficerEditor(*this, index);
}

SaveBuilder& SaveBuilder::Treasure(int index, std::string_view name, int owner) {
  if (index < 0 || index >= TREASURE_COUNT) {
    throw std::out_of_range("treasure index " + std::to_string(index) + " outside 0..35");
  }
  // Owners are checked only against the 16-bit field, not against the officer count, so a save can
  // name an owner that no record has.
  CheckRange(owner, 0, 0xFFFF, "owner");
  PutText(TreasureOffset(index) + OFF_ITEM_NAME, ITEM_NAME_SIZE, name);
  PutU16(TreasureOffset(index) + OFF_OWNER, owner);
  return *this;
}

SaveBuilder& SaveBuilder::Bytes(long offset, std::initializer_list<std::uint8_t> bytes) {
  long at = offset;
  // Each byte is bounds-checked on its own, so a run that crosses the end throws after the bytes
  // in front of the end have been written.
  for (std::uint8_t b : bytes) PutByte(at++, b);
  return *this;
}

SaveBuilder& SaveBuilder::Truncate(std::size_t size) {
  // This can also lengthen the save; any new bytes are zero.
  m_data.resize(size, 0);
  return *this;
}

void SaveBuilder::Write(const std::filesystem::path& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot create " + path.string());
  out.write(reinterpret_cast<const char*>(m_data.data()), static_cast<std::streamsize>(m_data.size()));
  // Closing flushes the stream, so a failed write shows up only in this second check.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void SaveBuilder::PutText(long offset, int width, std::string_view text) {
  const std::string bytes = Cp949(text);
  // The length is checked after conversion, because a Hangul syllable takes two bytes in code page
  // 949 but three in UTF-8.
  if (width < 0 || bytes.size() > static_cast<std::size_t>(width)) {
    throw std::invalid_argument("text \"" + std::string(text) + "\" takes " + std::to_string(bytes.size()) +
                                " bytes; its field holds " + std::to_string(width));
  }
  if (offset < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(width) > m_data.size()) {
    throw std::out_of_range("text field at " + std::to_string(offset) + " lies outside the save");
  }
  // The whole field is cleared first so that a shorter text leaves no bytes of an earlier, longer
  // one.
  std::fill_n(m_data.begin() + offset, width, 0);
  std::copy(bytes.begin(), bytes.end(), m_data.begin() + offset);
}

void SaveBuilder::PutByte(long offset, std::uint8_t value) {
  if (offset < 0 || static_cast<std::size_t>(offset) >= m_data.size()) {
    throw std::out_of_range("byte " + std::to_string(offset) + " lies outside the save");
  }
  m_data[offset] = value;
}

void SaveBuilder::PutU16(long offset, int value) {
  CheckRange(value, 0, 0xFFFF, "16-bit value");
  if (offset < 0 || static_cast<std::size_t>(offset) + 2 > m_data.size()) {
    throw std::out_of_range("u16 at " + std::to_string(offset) + " lies outside the save");
  }
  // Little-endian: 0x1234 is stored as 0x34 followed by 0x12.
  m_data[offset] = static_cast<unsigned char>(value & 0xFF);
  m_data[offset + 1] = static_cast<unsigned char>(value >> 8);
}

// ---------------------------------------------------------------- generated saves

namespace {

// A small deterministic generator (splitmix64), the same on every platform.
class Rng {
public:
  // Only fixed-width unsigned arithmetic is used, which wraps modulo 2^64, so a seed yields the
  // same sequence on every platform.
  explicit Rng(std::uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  std::uint32_t Next() {
    m_state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // The top 32 bits of the mixed 64-bit value are returned.
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
  }
  // Both ends are inclusive and hi must not be below lo: Range(14, 70) has 57 outcomes.
  int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1)); }
  template <class T, std::size_t N>
  const T& Pick(const std::array<T, N>& from) {
    return from[Next() % N];
  }

private:
  std::uint64_t m_state;
};

// Invented names built from modern native Korean words, so that none is a
// figure of the game.
constexpr std::array<const char*, 40> kSurnames = {
    "가", "견", "고", "곽", "구", "남", "노", "담", "도", "마", "모", "방", "백", "변", "빈", "석", "선", "설", "순", "여",
    "연", "염", "예", "옥", "온", "우", "원", "음", "인", "좌", "차", "창", "채", "추", "탁", "편", "표", "함", "형", "환"};
constexpr std::array<const char*, 6> kDoubleSurnames = {"남궁", "선우", "독고", "황보", "서문", "동방"};
constexpr std::array<const char*, 30> kGivenNames = {
    "가람", "나래", "다솜", "라온", "마루", "바다", "새벽", "아라", "자람", "하람", "보라", "소라", "한결", "이슬", "미르",
    "누리", "은별", "단비", "초롱", "해솔", "여울", "도담", "시내", "구름", "노을", "벼리", "가온", "다온", "로운", "슬기"};
constexpr std::array<const char*, 10> kShortGivenNames = {"솔", "별", "빛", "결", "담", "윤", "찬", "훈", "린", "휘"};
// Three syllables in each half: 12 bytes, no NUL at all.
constexpr std::array<const char*, 6> kLongSurnames = {"한가람", "모래섬", "구름새", "푸른들", "너른뫼", "새누리"};
constexpr std::array<const char*, 6> kLongGivenNames = {"바람결", "새하늘", "달무리", "별무리", "꽃내음", "봄여름"};
constexpr std::array<const char*, 14> kStyleNames = {"자운", "백로", "청산", "해안", "금강", "은하", "서리",
                                                     "풍경", "옥수", "운",   "결",   "바람새", "흰구름", "솔길"};
// FillTreasures reads entry t for every treasure index, so this table needs an entry for each of
// them.
constexpr std::array<const char*, 36> kTreasureNames = {
    "달빛검",   "별빛창",   "새벽활",   "노을거울", "바람부채", "구름방패", "푸른피리",   "붉은노을칼", "하얀깃털",
    "은빛방울", "금빛두루미", "옥빛구슬", "물결도장", "산바람책", "들꽃병",   "호수거문고", "소나무활",   "강물칼",
    "눈꽃창",   "서리부채", "이슬잔",   "번개도끼", "천둥북",   "햇살관",   "그늘갑옷",   "새싹지도",   "모래시계",
    "바위방패", "무지개띠", "흰구름부채", "검은거북", "여울피리", "푸른바다활", "안개두건",   "달무리반지", "별자리책"};

void FillOfficer(SaveBuilder& save, int index, Rng& rng, int gameYear, int status) {
  OfficerEditor o = save.Officer(index);
  // There are 23 equally likely kinds: 1 gives a twelve-byte long name, 3 give a double surname, 3
  // give a one-syllable given name, and 16 give an ordinary name.
  const int kind = rng.Range(0, 22);
  if (kind == 0) {
    o.Name(rng.Pick(kLongSurnames), rng.Pick(kLongGivenNames));
  } else if (kind <= 3) {
    o.Name(rng.Pick(kDoubleSurnames), rng.Pick(kGivenNames));
  } else if (kind <= 6) {
    o.Name(rng.Pick(kSurnames), rng.Pick(kShortGivenNames));
  } else {
    o.Name(rng.Pick(kSurnames), rng.Pick(kGivenNames));
  }
  // One record in seven gets an empty style name.
  o.StyleName(rng.Range(0, 6) == 0 ? "" : rng.Pick(kStyleNames));
  o.Status(status);
  // Debut is 14 to 30 years after birth, so it can fall after the game year: birth 176 in year 190
  // allows a debut up to 206.
  const int birth = gameYear - rng.Range(14, 70);
  o.BirthYear(birth).DebutYear(birth + rng.Range(14, 30));
  for (int k = 0; k < 5; ++k) {
    const int max = rng.Range(18, 100);
    // Current values are the maximum minus 0..20, but never below 1: a maximum of 18 with a drop
    // of 20 gives 1.
    o.Max(k, max).Cur(k, std::max(1, max - rng.Range(0, 20)));
  }
  o.Location(rng.Range(0, 50)).Dream(rng.Range(0, 10)).Discontent(rng.Range(0, 99));
  o.AmbitionLoyalty(rng.Range(0, 15), rng.Range(0, 15)).BraveryCalmness(rng.Range(0, 7), rng.Range(0, 7));
  o.Growth(rng.Range(0, 3));
}

// "[NN] 제K장 " (11 bytes) puts the date text at byte 25, where it belongs.
std::string SlotDescription(int slot, int chapter, const std::string& date, const std::string& tail) {
  char head[32];
  // The modulos keep the slot at two digits and the chapter at one, so the head is always 11 bytes
  // once converted and the date starts at 14 + 11 = 25.
  std::snprintf(head, sizeof head, "[%02d] 제%d장 ", slot % 100, chapter % 10);
  // The whole text must fit DESCRIPTION_SIZE after conversion, or Description throws.
  return head + date + " " + tail;
}

void FillTreasures(SaveBuilder& save, Rng& rng, int noneEvery) {
  for (int t = 0; t < TREASURE_COUNT; ++t) {
    // Treasures noneEvery - 1, 2 * noneEvery - 1, and so on have no owner (with 5: treasures 4, 9,
    // 14, …); only the other treasures draw from rng.
    const int owner = (t % noneEvery == noneEvery - 1) ? OWNER_NONE : rng.Range(0, OFFICER_COUNT - 1);
    save.Treasure(t, kTreasureNames[t], owner);
  }
}

}  // namespace

SaveBuilder FullSave(unsigned seed) {
  SaveBuilder save;
  Rng rng(seed);
  save.Description(SlotDescription(1, 1, "190년 03월", "누리성"));
  for (int i = 0; i < OFFICER_COUNT; ++i) {
    // Records 520..549 carry status 2 as well: the list still leaves them out.
    FillOfficer(save, i, rng, 190, STATUS_UNDISCOVERED);
  }
  FillTreasures(save, rng, 5);
  return save;
}

std::vector<std::string> WriteDemoSaves(const std::filesystem::path& dir) {
  struct DemoSlot {
    int slot;
    int chapter;
    const char* date;
    int year;
    const char* tail;
    int listed;
  };
  static constexpr DemoSlot kSlots[] = {
      {1, 1, "190년 03월", 190, "누리성 출진", 64},   {2, 2, "194년 07월", 194, "모래섬 공략", 150},
      {3, 3, "200년 01월", 200, "한가람 수비", 240},  {5, 5, "208년 11월", 208, "푸른들 원정", 100},
      {8, 8, "215년 05월", 215, "너른뫼 통일", 296},
  };
  // Status 2 is missing here, so a record gets it only through the two assignments below.
  constexpr int kOtherStatus[] = {0, 1, 3, 4, 5, 6};

  std::filesystem::create_directories(dir);
  std::vector<std::string> written;
  for (const DemoSlot& d : kSlots) {
    SaveBuilder save;
    // A fixed seed per slot makes each demo file the same from one run to the next.
    Rng rng(1000 + d.slot);
    save.Description(SlotDescription(d.slot, d.chapter, d.date, d.tail));

    // Exactly `listed` of the 620 listable records get status 2.
    std::vector<int> listable;
    for (int i = 0; i < OFFICER_COUNT; ++i) {
      // Records from SKIP_FIRST to SKIP_LAST are never candidates, so status 2 given to them below
      // is not counted in `listed`.
      if (i < SKIP_FIRST || i > SKIP_LAST) listable.push_back(i);
    }
    // Fisher-Yates shuffle: its first `listed` entries form a random subset, which requires listed
    // to be no larger than listable.size().
    for (std::size_t i = listable.size() - 1; i > 0; --i) {
      std::swap(listable[i], listable[rng.Next() % (i + 1)]);
    }
    std::vector<int> status(OFFICER_COUNT);
    // Every record first gets a random status other than 2, and then the listed ones are
    // overwritten.
    for (int i = 0; i < OFFICER_COUNT; ++i) status[i] = kOtherStatus[rng.Next() % 6];
    for (int k = 0; k < d.listed; ++k) status[listable[k]] = STATUS_UNDISCOVERED;
    // Every seventh record of the skipped range carries status 2 as well, which tests that the
    // reader still leaves them out.
    for (int i = SKIP_FIRST; i <= SKIP_LAST; i += 7) status[i] = STATUS_UNDISCOVERED;  // never listed

    for (int i = 0; i < OFFICER_COUNT; ++i) FillOfficer(save, i, rng, d.year, status[i]);
    // Unowned treasures fall every 4 + slot % 3: every 5th for slot 1, 6th for slots 2, 5 and 8,
    // and 4th for slot 3.
    FillTreasures(save, rng, 4 + d.slot % 3);

    // The slot is zero-padded to two digits: slot 5 is written as Saveda05.s6.
    const std::string name = "Saveda" + std::string(d.slot < 10 ? "0" : "") + std::to_string(d.slot) + ".s6";
    save.Write(dir / name);
    written.push_back(name);
  }
  // The names are returned without the folder, in slot order.
  return written;
}

}  // namespace velo::test
