#include "selection_sort.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace velo {
namespace {

// A text's first 15 bytes, NUL-filled, then its length (16 for any longer
// text), as one 128-bit big-endian number in two halves. For texts of at
// most 15 bytes, comparing keys is comparing texts byte-wise unsigned,
// shorter first on a common prefix, NUL bytes included: the first differing
// byte decides, and where the bytes agree to the end the length does. Two
// longer texts with the same first 15 bytes are compared in full.
struct SortKey {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  auto operator<=>(const SortKey&) const = default;
};

constexpr std::size_t kKeyTextBytes = 15;

SortKey KeyOf(const std::string& text) {
  unsigned char bytes[16] = {};
  std::memcpy(bytes, text.data(), std::min(text.size(), kKeyTextBytes));
  bytes[15] = static_cast<unsigned char>(std::min(text.size(), kKeyTextBytes + 1));
  SortKey key;
  for (int i = 0; i < 8; ++i) key.high = key.high << 8 | bytes[i];
  for (int i = 8; i < 16; ++i) key.low = key.low << 8 | bytes[i];
  return key;
}

bool IsLong(const SortKey& key) { return (key.low & 0xFF) > kKeyTextBytes; }

// The rank of each row's text among the distinct texts of the first n rows:
// equal texts share a rank, and ranks order as the texts do.
std::vector<std::uint32_t> TextRanks(const TextStore& store, int n, int column) {
  std::vector<std::string> texts(static_cast<std::size_t>(n));
  std::vector<SortKey> keys(static_cast<std::size_t>(n));
  for (int r = 0; r < n; ++r) {
    texts[static_cast<std::size_t>(r)] = store.GetCell(r, column);
    keys[static_cast<std::size_t>(r)] = KeyOf(texts[static_cast<std::size_t>(r)]);
  }
  auto order = [&](std::uint32_t a, std::uint32_t b) -> std::strong_ordering {
    if (const auto byKey = keys[a] <=> keys[b]; byKey != 0 || !IsLong(keys[a])) return byKey;
    return texts[a].compare(texts[b]) <=> 0;
  };

  std::vector<std::uint32_t> byText(static_cast<std::size_t>(n));
  for (std::uint32_t r = 0; r < byText.size(); ++r) byText[r] = r;
  std::sort(byText.begin(), byText.end(), [&](std::uint32_t a, std::uint32_t b) { return order(a, b) < 0; });

  std::vector<std::uint32_t> ranks(static_cast<std::size_t>(n));
  std::uint32_t rank = 0;
  for (std::size_t k = 0; k < byText.size(); ++k) {
    if (k > 0 && order(byText[k - 1], byText[k]) != 0) ++rank;
    ranks[byText[k]] = rank;
  }
  return ranks;
}

// Positions 0..n-1 with a value each; the root names the first position of
// the smallest value. Retiring a position gives it a value that never wins.
// Each pass of the selection sort is then a look at the root and two updates
// instead of a scan of the remaining rows.
class FirstMinimumTree {
public:
  static constexpr std::uint32_t kRetired = std::numeric_limits<std::uint32_t>::max();

  explicit FirstMinimumTree(std::vector<std::uint32_t> values) : m_values(std::move(values)) {
    m_leaves = 1;
    while (m_leaves < m_values.size()) m_leaves *= 2;
    m_values.resize(m_leaves, kRetired);
    m_winners.resize(2 * m_leaves);
    for (std::size_t p = 0; p < m_leaves; ++p) m_winners[m_leaves + p] = static_cast<std::uint32_t>(p);
    for (std::size_t node = m_leaves - 1; node >= 1; --node) Replay(node);
  }

  std::uint32_t First() const { return m_winners[1]; }
  std::uint32_t Value(std::uint32_t position) const { return m_values[position]; }

  void Set(std::uint32_t position, std::uint32_t value) {
    m_values[position] = value;
    for (std::size_t node = (m_leaves + position) / 2; node >= 1; node /= 2) Replay(node);
  }

private:
  // The left child's winner keeps its place unless the right one is smaller:
  // of equal values the first position wins.
  void Replay(std::size_t node) {
    const std::uint32_t left = m_winners[2 * node];
    const std::uint32_t right = m_winners[2 * node + 1];
    m_winners[node] = m_values[right] < m_values[left] ? right : left;
  }

  std::vector<std::uint32_t> m_values;
  std::vector<std::uint32_t> m_winners;  // heap order: node k has children 2k and 2k+1
  std::size_t m_leaves = 0;
};

}  // namespace

void SelectionSortRows(TextStore& store, int n, int column, SortDirection direction, std::span<int> alongside) {
  if (column < 0 || column >= TextStore::kColumns) return;
  n = std::min(n, store.RowCount());
  if (n < 2) return;

  std::vector<std::uint32_t> values = TextRanks(store, n, column);
  if (direction == SortDirection::Descending) {
    // The first largest text is the first smallest of the reversed ranks.
    const std::uint32_t top = *std::max_element(values.begin(), values.end());
    for (std::uint32_t& v : values) v = top - v;
  }
  FirstMinimumTree tree(std::move(values));
  for (std::uint32_t i = 0; i + 1 < static_cast<std::uint32_t>(n); ++i) {
    const std::uint32_t best = tree.First();
    if (best != i) {
      store.SwapRows(static_cast<int>(i), static_cast<int>(best));
      if (best < alongside.size()) std::swap(alongside[i], alongside[best]);
      tree.Set(best, tree.Value(i));  // the row from position i now stands at best
    }
    tree.Set(i, FirstMinimumTree::kRetired);
  }
}

}  // namespace velo
