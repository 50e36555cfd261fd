/*
 * Writes the benchmark's saves into a fresh temporary folder and keeps that folder current while a
 * BenchSaves object lives. Besides a full save, it writes three variants: every officer given one
 * name, every officer given one growth, and a first current stat laid out to force the most
 * exchanges.
 */
#include "bench_saves.h"

#include "layout.h"
#include "save_builder.h"

#include <random>
#include <stdexcept>
#include <system_error>

namespace velo::bench {
namespace {

std::filesystem::path FreshFolder() {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  // A name already taken makes create_directory return false, so another random name is tried, up
  // to 100 times.
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto dir = base / ("findvelo-bench-" + std::to_string(rd()));
    std::error_code ec;
    if (std::filesystem::create_directory(dir, ec)) return dir;
  }
  throw std::runtime_error("cannot create a temporary folder for the benchmark saves");
}

// Officers SKIP_FIRST through SKIP_LAST, both included, are left out of the list.
bool Listed(int officer) { return officer < SKIP_FIRST || officer > SKIP_LAST; }

}  // namespace

void WriteBenchSaves(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  test::FullSave(1).Write(dir / kFullSave);

  test::SaveBuilder sameName = test::FullSave(1);
  for (int i = 0; i < OFFICER_COUNT; ++i) sameName.Officer(i).Name("제갈공", "명명명");  // 12 bytes
  sameName.Write(dir / kEqualNameSave);

  test::SaveBuilder sameGrowth = test::FullSave(1);
  for (int i = 0; i < OFFICER_COUNT; ++i) sameGrowth.Officer(i).Growth(1);
  sameGrowth.Write(dir / kEqualGrowthSave);

  // Rows r = 0..618 hold 618 - r, the last row 619: descending, pass i finds
  // its maximum in the last row and exchanges it into row i.
  test::SaveBuilder swaps = test::FullSave(1);
  int row = 0;
  int listedCount = 0;
  // The listed rows are counted first because only the last one takes the largest value,
  // listedCount - 1.
  for (int i = 0; i < OFFICER_COUNT; ++i) listedCount += Listed(i) ? 1 : 0;
  for (int i = 0; i < OFFICER_COUNT; ++i) {
    if (!Listed(i)) continue;
    const int value = row == listedCount - 1 ? listedCount - 1 : listedCount - 2 - row;
    swaps.Officer(i).Cur(0, value);
    ++row;
  }
  swaps.Write(dir / kMostSwapsSave);
}

BenchSaves::BenchSaves() : m_previous(std::filesystem::current_path()), m_dir(FreshFolder()) {
  try {
    WriteBenchSaves(m_dir);
    std::filesystem::current_path(m_dir);
  } catch (...) {
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
    throw;
  }
}

BenchSaves::~BenchSaves() {
  std::error_code ec;
  std::filesystem::current_path(m_previous, ec);
  std::filesystem::remove_all(m_dir, ec);
}

}  // namespace velo::bench
