// Loads a save from the input into the text store, checks every row against
// the bytes it came from, then clicks column headers chosen by the input and
// checks the order and that no row was lost, duplicated or mixed.
//
// Input: clicks (1 byte, 0..3 used), one column byte per click (-1..24), then
// a save input (fuzz_input.h).
#include "fuzz_input.h"

#include "codepage.h"
#include "officer_list.h"
#include "officer_card.h"
#include "officer_search.h"
#include "tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace velo;
using namespace velo::fuzz;

constexpr char kTitleSuffix[] = ") - Velo \xC0\xE5\xBC\xF6\xC5\xBD\xBB\xF6\xB1\xE2";  // ") - Velo 장수탐색기"

bool IsNumberText(const std::string& s, bool average) {
  if (s.empty()) return false;
  for (char c : s)
    if (!(c == ' ' || c == '-' || (c >= '0' && c <= '9') || (average && c == '.'))) return false;
  return true;
}

// Two bytes as the reader decodes an ability: both taken as signed.
int Signed16(const std::vector<unsigned char>& image, long offset) {
  return static_cast<signed char>(At(image, offset)) + 256 * static_cast<signed char>(At(image, offset + 1));
}

// One 64-bit FNV-1a fingerprint per row, over its 24 cells and their lengths.
void Fingerprints(const TextStore& store, std::vector<std::uint64_t>& out) {
  out.clear();
  for (int r = 0; r < store.RowCount(); ++r) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const std::string& cell : store.GetRow(r)) {
      for (unsigned char ch : cell) h = (h ^ ch) * 1099511628211ULL;
      h = (h ^ (0x100 + cell.size())) * 1099511628211ULL;
    }
    out.push_back(h);
  }
}

void CheckCard(const OfficerCard& card) {
  for (const CardField& f : CardFields) {
    const std::string& text = f.Of(card);
    FUZZ_CHECK_MSG(ValidUtf8(Cp949ToUtf8(text)), f.key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  const int clicks = in.Byte() % 4;
  int columns[3];
  for (int i = 0; i < clicks; ++i) columns[i] = in.Byte() % 26 - 1;
  // Kept between runs so that their buffers are reused; every load resets them.
  static std::vector<unsigned char> image;
  static OfficerList list;
  SaveImage(in.Rest(), in.RestSize(), image);

  SaveFile file;
  file.OpenBytes(image.data(), image.size());
  const int result = list.load(file, "fuzz.s6", OfficerList::Names::Any);
  const TextStore& store = list.rows();
  const std::string& title = list.title();

  FUZZ_CHECK(result == LOAD_OK);
  FUZZ_CHECK(!file.IsOpen());
  FUZZ_CHECK(list.path() == "fuzz.s6");
  char yearDigits[YEAR_SIZE + 1] = {};
  for (int i = 0; i < YEAR_SIZE; ++i) yearDigits[i] = static_cast<char>(At(image, DATE_OFFSET + i));
  FUZZ_CHECK(list.year() == std::atoi(yearDigits));

  // Which records the list must hold, straight from the bytes.
  std::vector<int> listed;
  for (int i = 0; i < OFFICER_COUNT; ++i) {
    if (i >= SKIP_FIRST && i <= SKIP_LAST) continue;
    if (At(image, OfficerOffset(i) + OFF_STATUS) == STATUS_UNDISCOVERED) listed.push_back(i);
  }
  FUZZ_CHECK(store.RowCount() <= OFFICER_COUNT - (SKIP_LAST - SKIP_FIRST + 1));
  FUZZ_CHECK(store.RowCount() == static_cast<int>(listed.size()));

  for (int r = 0; r < store.RowCount(); ++r) {
    const int officer = listed[static_cast<std::size_t>(r)];
    const long rec = OfficerOffset(officer);
    const TextStore::Row& row = store.GetRow(r);
    FUZZ_CHECK(row.size() == 24);
    FUZZ_CHECK(row[0] == CompactName(image, officer));
    FUZZ_CHECK(row[1] == Field(image, rec + OFF_STYLE_NAME, STYLE_NAME_SIZE));
    FUZZ_CHECK(row[2] == DreamText(static_cast<signed char>(At(image, rec + OFF_DREAM))));
    FUZZ_CHECK(row[3] == PlaceText(static_cast<signed char>(At(image, rec + OFF_LOCATION))));
    for (int c = 4; c <= 22; ++c) FUZZ_CHECK_MSG(IsNumberText(row[static_cast<std::size_t>(c)], c == 7 || c == 13), std::to_string(c));
    const int birth = At(image, rec + OFF_BIRTH_YEAR) + 256 * At(image, rec + OFF_BIRTH_YEAR + 1);
    FUZZ_CHECK(std::atoi(row[4].c_str()) == list.year() - birth + 1);
    FUZZ_CHECK(std::atoi(row[5].c_str()) == At(image, rec + OFF_DEBUT_YEAR) + 256 * At(image, rec + OFF_DEBUT_YEAR + 1));
    FUZZ_CHECK(std::atoi(row[6].c_str()) == birth);
    int curSum = 0, maxSum = 0;
    for (int k = 0; k < 5; ++k) {
      const int cur = Signed16(image, rec + OFF_CUR_ABILITY + 2 * k);
      const int max = Signed16(image, rec + OFF_MAX_ABILITY + 2 * k);
      curSum += cur;
      maxSum += max;
      FUZZ_CHECK(std::atoi(row[static_cast<std::size_t>(8 + k)].c_str()) == cur);
      FUZZ_CHECK(std::atoi(row[static_cast<std::size_t>(14 + k)].c_str()) == max);
    }
    FUZZ_CHECK_MSG(std::llround(std::strtod(row[7].c_str(), nullptr) * 10) == 2LL * curSum, row[7]);
    FUZZ_CHECK_MSG(std::llround(std::strtod(row[13].c_str(), nullptr) * 10) == 2LL * maxSum, row[13]);
    const unsigned char al = At(image, rec + OFF_AMBITION_LOYALTY);
    const unsigned char bc = At(image, rec + OFF_BRAVERY_CALMNESS);
    FUZZ_CHECK(std::atoi(row[19].c_str()) == al >> 4);
    FUZZ_CHECK(std::atoi(row[20].c_str()) == (al & 15));
    FUZZ_CHECK(std::atoi(row[21].c_str()) == ((bc & 63) >> 3));
    FUZZ_CHECK(std::atoi(row[22].c_str()) == (bc & 7));
    FUZZ_CHECK(row[23] == GrowthTypeText(officer, At(image, rec + OFF_GROWTH) >> 6));
    for (const std::string& cell : row) FUZZ_CHECK_MSG(ValidUtf8(Cp949ToUtf8(cell)), cell);
  }

  FUZZ_CHECK(title.rfind("fuzz.s6(", 0) == 0);
  FUZZ_CHECK(title.size() >= sizeof kTitleSuffix - 1 &&
             title.compare(title.size() - (sizeof kTitleSuffix - 1), std::string::npos, kTitleSuffix) == 0);
  FUZZ_CHECK(ValidUtf8(Cp949ToUtf8(title)));

  // Header clicks. Rows are compared by fingerprint: cheaper than copies,
  // and a row that lost, gained or mixed a cell gets another fingerprint.
  static std::vector<std::uint64_t> before, prior, after;
  Fingerprints(store, before);
  std::sort(before.begin(), before.end());

  for (int i = 0; i < clicks; ++i) {
    const int c = columns[i];
    const bool inRange = c >= 0 && c < TextStore::kColumns;
    const bool ascending = list.ascendingNext(c);
    Fingerprints(store, prior);

    list.clickColumn(c);

    FUZZ_CHECK(store.RowCount() == static_cast<int>(before.size()));
    if (!inRange) {
      Fingerprints(store, after);
      FUZZ_CHECK(after == prior);
      continue;
    }
    FUZZ_CHECK(list.ascendingNext(c) == !ascending);
    for (int r = 0; r + 1 < store.RowCount(); ++r) {
      const int cmp = store.GetCell(r, c).compare(store.GetCell(r + 1, c));
      FUZZ_CHECK_MSG(ascending ? cmp <= 0 : cmp >= 0, "column " + std::to_string(c) + " row " + std::to_string(r));
    }
  }

  Fingerprints(store, after);
  std::sort(after.begin(), after.end());
  FUZZ_CHECK(after == before);

  // The card of the first and the last row, as a double-click shows them.
  if (store.RowCount() > 0) {
    CheckCard(CardFromRow(store, 0, static_cast<signed char>(size > 0 ? data[size - 1] : 0)));
    CheckCard(CardFromRow(store, store.RowCount() - 1, 0));
  }
  CheckCard(CardFromRow(store, store.RowCount(), 1));  // a row that does not exist
  return 0;
}
