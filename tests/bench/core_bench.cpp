// The core's user actions on a full synthetic save, each against the floor of
// what the machine must do anyway: read the save file into memory once.
// scripts/bench turns the medians into the ratios the targets are set in.
#include "bench_saves.h"

#include "codepage.h"
#include "layout.h"
#include "selection_sort.h"
#include "officer_list.h"
#include "officer_card.h"
#include "officer_filter.h"
#include "officer_search.h"
#include "save_builder.h"
#include "save_file.h"
#include "treasures.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

namespace {

using velo::bench::BenchSaves;

std::unique_ptr<BenchSaves> g_saves;

constexpr int kDDay = 100;
constexpr int kListedRows = 620;  // 650 records less the 30 the list leaves out

// A loaded list, ready to be copied into each sort iteration.
velo::OfficerList LoadOrDie(const std::string& path) {
  velo::OfficerList loaded;
  if (loaded.load(path) != velo::LOAD_OK) throw std::runtime_error("cannot load " + path);
  return loaded;
}

// The floor: the whole save (as much as the viewer ever reads) into memory,
// once, with nothing done to the bytes.
void BM_Floor(benchmark::State& state) {
  const std::string path = g_saves->Path(velo::bench::kFullSave);
  for (auto _ : state) {
    std::vector<char> data(velo::SAVE_MIN_SIZE);
    std::ifstream in(path, std::ios::binary);
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    if (in.gcount() != static_cast<std::streamsize>(velo::SAVE_MIN_SIZE)) state.SkipWithError("short read");
    benchmark::DoNotOptimize(data.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(velo::SAVE_MIN_SIZE));
}

// SaveFile::Open and Close: the floor as the core does it.
void BM_SaveFileOpen(benchmark::State& state) {
  const std::string path = g_saves->Path(velo::bench::kFullSave);
  velo::SaveFile file;
  for (auto _ : state) {
    if (!file.Open(path)) state.SkipWithError("cannot open");
    benchmark::DoNotOptimize(file.Size());
    file.Close();
  }
}

// The load: open, 650 status reads, 620 rows of 24 cells, title, close.
// A fresh list each time, as at the first Open.
void BM_Load(benchmark::State& state) {
  const std::string path = g_saves->Path(velo::bench::kFullSave);
  for (auto _ : state) {
    velo::OfficerList list;
    if (list.load(path) != velo::LOAD_OK || list.rowCount() != kListedRows)
      state.SkipWithError("the full save did not load 620 rows");
    benchmark::DoNotOptimize(list);
  }
}

// Reload, Next and Prev: the same loop into the list already loaded.
void BM_Reload(benchmark::State& state) {
  const std::string path = g_saves->Path(velo::bench::kFullSave);
  velo::OfficerList list;
  for (auto _ : state) {
    if (list.load(path) != velo::LOAD_OK || list.rowCount() != kListedRows)
      state.SkipWithError("the full save did not load 620 rows");
    benchmark::DoNotOptimize(list);
  }
}

// One header click on the loaded list. The list is put back to the state
// after the load before each click, outside the timed part.
void BM_Sort(benchmark::State& state, const char* save, int column) {
  const velo::OfficerList prepared = LoadOrDie(g_saves->Path(save));
  if (prepared.rowCount() != kListedRows) {
    state.SkipWithError("the save did not load 620 rows");
    return;
  }
  velo::OfficerList work;
  for (auto _ : state) {
    state.PauseTiming();
    work = prepared;
    state.ResumeTiming();
    work.clickColumn(column);
    benchmark::ClobberMemory();
  }
}

// The name search: 650 names compared, no card shown.
void BM_SearchNoMatch(benchmark::State& state) {
  const std::string path = g_saves->Path(velo::bench::kFullSave);
  const std::string name = velo::test::Cp949("없는사람");
  int matches = -1;
  for (auto _ : state) {
    const int r = velo::FindOfficer(path, name, 190, kDDay, nullptr, &matches);
    if (r != velo::FIND_DONE || matches != 0) state.SkipWithError("the search did not scan without a match");
  }
}

// The treasure catalog's 36 rows, opening and closing the save as the dialog does.
void BM_Treasures(benchmark::State& state) {
  const std::string path = g_saves->Path(velo::bench::kFullSave);
  std::vector<velo::TreasureRow> rows;
  for (auto _ : state) {
    rows.clear();
    if (!velo::LoadTreasureRows(path, rows)) state.SkipWithError("cannot open");
    benchmark::DoNotOptimize(rows.data());
  }
  if (rows.size() != velo::TREASURE_COUNT) state.SkipWithError("not 36 treasure rows");
}

// The card of a list row (the double-click), from the row's 24 texts.
void BM_CardFromRow(benchmark::State& state) {
  const velo::OfficerList loaded = LoadOrDie(g_saves->Path(velo::bench::kFullSave));
  const int n = loaded.rowCount();
  int row = 0;
  for (auto _ : state) {
    velo::OfficerCard card = velo::CardFromRow(loaded.rows(), row, kDDay);
    benchmark::DoNotOptimize(card);
    row = row + 1 == n ? 0 : row + 1;
  }
}

// The card of one record as the search fills it, from the open save.
void BM_CardFromRecord(benchmark::State& state) {
  velo::SaveFile file;
  if (!file.Open(g_saves->Path(velo::bench::kFullSave))) {
    state.SkipWithError("cannot open");
    return;
  }
  int officer = 0;
  for (auto _ : state) {
    velo::OfficerRecord record(file, officer);
    velo::OfficerCard card = velo::CardFromRecord(record, 190, kDDay);
    benchmark::DoNotOptimize(card);
    officer = officer + 1 == velo::OFFICER_COUNT ? 0 : officer + 1;
  }
  file.Close();
}

// One key in the filter line holding a pasted line of 16,000 alternatives:
// the line is parsed afresh and matched against the 620 rows. A key should
// take less than a frame (16 ms).
void BM_FilterPasted(benchmark::State& state, const char* prefix, const char* last) {
  const velo::OfficerList list = LoadOrDie(g_saves->Path(velo::bench::kFullSave));
  std::string line = prefix;
  for (int k = 0; k < 16000; ++k) line += "없는곳" + std::to_string(k) + ",";
  line += last;
  for (auto _ : state) {
    const velo::OfficerFilter filter(line);
    if (!filter.isValid()) state.SkipWithError("the pasted line is no filter");
    benchmark::DoNotOptimize(filter.matchingRows(list.rows()));
  }
}

void BM_FilterPastedNumbers(benchmark::State& state) {
  const velo::OfficerList list = LoadOrDie(g_saves->Path(velo::bench::kFullSave));
  std::string line = "최고무력=";
  for (int k = 0; k < 16000; ++k) line += std::to_string(1000 + k) + ",";
  line += "90~100";
  for (auto _ : state) {
    const velo::OfficerFilter filter(line);
    if (!filter.isValid()) state.SkipWithError("the pasted line is no filter");
    benchmark::DoNotOptimize(filter.matchingRows(list.rows()));
  }
}

void RegisterAll() {
  using velo::bench::kEqualGrowthSave;
  using velo::bench::kEqualNameSave;
  using velo::bench::kFullSave;
  using velo::bench::kMostSwapsColumn;
  using velo::bench::kMostSwapsSave;

  benchmark::RegisterBenchmark("floor", BM_Floor)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("open", BM_SaveFileOpen)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("load", BM_Load)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("reload", BM_Reload)->Unit(benchmark::kMicrosecond);

  struct SortCase {
    const char* name;
    const char* save;
    int column;
  };
  static constexpr SortCase kSorts[] = {
      {"sort/text", kFullSave, 0},                 // 성    명, ascending
      {"sort/numeric", kFullSave, 8},              // 통솔, descending
      {"sort/equal_names", kEqualNameSave, 0},     // 620 equal 12-byte texts
      {"sort/equal_growth", kEqualGrowthSave, 23}, // 성장유형, 618 of 620 equal
      {"sort/most_swaps", kMostSwapsSave, kMostSwapsColumn},
  };
  for (const SortCase& c : kSorts)
    benchmark::RegisterBenchmark(c.name, BM_Sort, c.save, c.column)->Unit(benchmark::kMicrosecond);

  benchmark::RegisterBenchmark("search", BM_SearchNoMatch)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("treasures", BM_Treasures)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("card/row", BM_CardFromRow)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("card/record", BM_CardFromRecord)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("filter/pasted_words", BM_FilterPasted, "", "양양")->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("filter/pasted_places", BM_FilterPasted, "소재=", "양양")
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("filter/pasted_negated", BM_FilterPasted, "- ", "양양")->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("filter/pasted_numbers", BM_FilterPastedNumbers)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  try {
    g_saves = std::make_unique<BenchSaves>();
  } catch (const std::exception& e) {
    std::cerr << "findvelo-bench-core: " << e.what() << '\n';
    return 1;
  }
  RegisterAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_saves.reset();
  return 0;
}
