// The saves the benchmarks read, written once into a fresh temporary folder
// that becomes the current folder (the viewer works in the game's folder and
// opens saves by their bare slot names) and goes away with the object.
#pragma once

#include <filesystem>
#include <string>

namespace velo::bench {

// Slot names, so that the window's load path takes them as saves.
inline constexpr char kFullSave[] = "Saveda01.s6";          // FullSave(1): 620 listed officers
inline constexpr char kEqualNameSave[] = "Saveda02.s6";     // the same: every name the same 12 bytes
inline constexpr char kEqualGrowthSave[] = "Saveda03.s6";   // the same: every growth type "유망주"
inline constexpr char kMostSwapsSave[] = "Saveda04.s6";     // the same: column 8 makes a swap on every pass

// Column 8 ("통솔", current leadership) of kMostSwapsSave: on its first click
// (descending) the largest value always stands in the last row, so each of
// the 619 passes of the selection sort ends with an exchange.
inline constexpr int kMostSwapsColumn = 8;

// Writes the four saves into dir (created when missing).
void WriteBenchSaves(const std::filesystem::path& dir);

class BenchSaves {
public:
  BenchSaves();  // writes the four saves and enters the folder; throws on failure
  ~BenchSaves();
  BenchSaves(const BenchSaves&) = delete;
  BenchSaves& operator=(const BenchSaves&) = delete;

  const std::filesystem::path& Dir() const { return m_dir; }
  // The bare name, as the window's load path takes it.
  std::string Path(const char* name) const { return name; }

private:
  std::filesystem::path m_previous;
  std::filesystem::path m_dir;
};

}  // namespace velo::bench
