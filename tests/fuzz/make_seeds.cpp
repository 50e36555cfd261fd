// findvelo-fuzz-seeds DIR: writes the seed corpus of every fuzz target into
// DIR/<target>/ from synthetic saves of the save builder. The seeds kept in
// the repository were written by this program.
#include "folder_argument.h"
#include "save_builder.h"

#include "layout.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;
using velo::test::Cp949;
using velo::test::SaveBuilder;
using Bytes = std::vector<unsigned char>;

namespace {

// Region bases of the sparse form (see fuzz_input.h).
long RegionBase(int region) {
  if (region == 0) return 0;
  if (region == 8) return velo::TREASURE_TABLE_OFFSET;
  return velo::OfficerOffset(100 * (region - 1));
}

// The region whose base lies closest below `offset` and reaches it; -1 when none does.
int RegionFor(long offset) {
  int best = -1;
  for (int r = 0; r < 9; ++r) {
    const long base = RegionBase(r);
    if (base <= offset && offset - base <= 0xFFFF && (best < 0 || base > RegionBase(best))) best = r;
  }
  return best;
}

void PutChunk(Bytes& out, long offset, const unsigned char* data, std::size_t n) {
  const int region = RegionFor(offset);
  if (region < 0) throw std::runtime_error("offset " + std::to_string(offset) + " has no region");
  const long rel = offset - RegionBase(region);
  out.push_back(static_cast<unsigned char>(region));
  out.push_back(static_cast<unsigned char>(rel & 0xFF));
  out.push_back(static_cast<unsigned char>(rel >> 8));
  out.push_back(static_cast<unsigned char>(n));
  out.insert(out.end(), data, data + n);
}

// A save as a sparse input: its non-zero runs as chunks, then its length.
Bytes Sparse(const Bytes& file) {
  Bytes out{0x80};
  std::size_t i = 0;
  while (i < file.size()) {
    if (file[i] == 0) {
      ++i;
      continue;
    }
    // A run of bytes ending where at least 5 zeros follow, at most 255 long.
    std::size_t end = i;
    std::size_t zeros = 0;
    for (std::size_t j = i; j < file.size() && j - i < 255; ++j) {
      if (file[j] == 0) {
        if (++zeros >= 5) break;
      } else {
        zeros = 0;
        end = j + 1;
      }
    }
    PutChunk(out, static_cast<long>(i), file.data() + i, end - i);
    i = end;
  }
  PutChunk(out, static_cast<long>(file.size()), nullptr, 0);
  return out;
}

// A save as a raw input: the file itself after the mode byte.
Bytes Raw(const Bytes& file) {
  Bytes out{0x00};
  out.insert(out.end(), file.begin(), file.end());
  return out;
}

Bytes Cat(Bytes prefix, const Bytes& rest) {
  prefix.insert(prefix.end(), rest.begin(), rest.end());
  return prefix;
}

Bytes Text(std::string_view s) { return Bytes(s.begin(), s.end()); }

void Write(const fs::path& dir, const std::string& name, const Bytes& bytes) {
  fs::create_directories(dir);
  std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + (dir / name).string());
}

// Officers at the listing's bounds, the prodigies, odd codes and values, and
// treasures held by nobody, by valid officers and by indexes past the table.
SaveBuilder Mixed() {
  SaveBuilder s;
  s.Description("190년 1월 연습 세이브").DateText("190년 1월");
  s.Officer(0).Name("가", "나다").StyleName("라마").Status(2).BirthYear(170).DebutYear(185)
      .Cur({80, 70, 60, 50, 40}).Max({90, 80, 70, 60, 50}).Location(4).Dream(3).AmbitionLoyalty(10, 7)
      .BraveryCalmness(5, 3).Growth(2);
  s.Officer(1).Name("똠", "방각").Status(2).BirthYear(200).Cur({-112, 356, 0, 7, -5}).Location(-1).Dream(11)
      .Growth(3);
  s.Officer(2).RawName("ABCDEFGHIJKL").StyleName("xyzw").Status(2).DebutYear(65535).Location(50).Dream(-128);
  s.Officer(3).Name("가", "나다").Status(5).Discontent(-7);  // same name as officer 0, not listed
  s.Officer(4).RawName("\xB0\xA1\xA2\xE8").StyleName("A").Status(2);  // ends in an unassigned code
  s.Officer(191).Name("신", "동").Status(2).Growth(0);
  s.Officer(405).Name("영", "재").Status(2).Growth(1);
  s.Officer(519).Name("경", "계").Status(2);
  s.Officer(520).Name("제", "외").Status(2);
  s.Officer(549).Name("제", "외끝").Status(2);
  s.Officer(550).Name("경", "계끝").Status(2).Location(127);
  s.Officer(649).Name("막", "내").StyleName("끝자리").Status(2).Location(200).Cur({127, 127, 127, 127, 127});
  s.Treasure(0, "청룡언월도", 0).Treasure(1, "적토마", 649).Treasure(2, "ABCDEFGHIJ", 650)
      .Treasure(3, "옥새", 65534).Treasure(35, "마지막", 1);
  return s;
}

Bytes Data(const SaveBuilder& s) { return s.Data(); }

Bytes Cut(SaveBuilder s, std::size_t size) { return s.Truncate(size).Data(); }

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  const int status = velo::test::FolderArgument(argc, argv, "findvelo-fuzz-seeds",
                                                   "Writes the fuzz targets' seed files into DIR.", folder);
  if (status >= 0) return status;
  try {
    const fs::path root = folder;
    const SaveBuilder mixed = Mixed();
    const Bytes full = Sparse(Data(velo::test::FullSave(7)));

    // Saves shared by the save targets (each target adds its own prefix).
    const std::vector<std::pair<std::string, Bytes>> saves = {
        {"empty", Raw({})},
        {"header_67", Raw(Cut(mixed, 67))},
        {"header_68", Raw(Cut(mixed, 68))},
        {"mixed", Sparse(Data(mixed))},
        {"mixed_cut_in_record_2", Sparse(Cut(mixed, velo::OfficerOffset(2) + 40))},
        {"mixed_cut_520115", Sparse(Cut(mixed, 520115))},
        {"mixed_cut_538902", Sparse(Cut(mixed, 538902))},
        {"mixed_cut_540125", Sparse(Cut(mixed, 540125))},
        {"garbage", Raw(Text("\x8C\x63\xFF\x80\xB0\xA1 1\x39\x30garbage\x02\x02\x02"))},
    };

    // Load and sort: clicks, columns (column c is byte c + 1), then the save.
    const std::vector<Bytes> clicks = {{0}, {1, 1}, {2, 9, 9}, {3, 24, 8, 0}, {3, 25, 5, 14}};
    int n = 0;
    for (const auto& [name, save] : saves) Write(root / "load", name, Cat(clicks[n++ % clicks.size()], save));
    Write(root / "load", "full_sorted", Cat({3, 1, 8, 24}, full));

    // Treasures: the save alone.
    for (const auto& [name, save] : saves) Write(root / "treasures", name, save);
    Write(root / "treasures", "full", full);

    // Search: flags (entry length, bit 4 = the save vanishes, bit 5 = the empty entry), entry, year, D-Day, save.
    auto search = [](std::string_view entry, bool vanish, int year, int dday) {
      Bytes p{static_cast<unsigned char>(entry.size() | (vanish ? 16 : 0) | (entry.empty() ? 32 : 0))};
      p.insert(p.end(), entry.begin(), entry.end());
      p.push_back(static_cast<unsigned char>(year & 0xFF));
      p.push_back(static_cast<unsigned char>((year >> 8) & 0xFF));
      p.push_back(static_cast<unsigned char>(dday));
      return p;
    };
    const std::string twoMatches = Cp949("가나다");
    Write(root / "search", "two_matches", Cat(search(twoMatches, false, 190, 5), saves[3].second));
    Write(root / "search", "vanish_after_first", Cat(search(twoMatches, true, 190, 0), saves[3].second));
    Write(root / "search", "twelve_bytes", Cat(search("ABCDEFGHIJKL", false, -3, -1), saves[3].second));
    Write(root / "search", "thirteen_bytes", Cat(search("ABCDEFGHIJKLM", false, 190, 1), saves[3].second));
    Write(root / "search", "empty_entry_short_save", Cat(search("", false, 190, 2), saves[2].second));
    Write(root / "search", "last_record_cut", Cat(search(Cp949("막내"), false, 190, 3), saves[5].second));
    Write(root / "search", "not_found", Cat(search(Cp949("가 나다"), false, 190, 4), saves[3].second));
    Write(root / "search", "full", Cat(search(Cp949("가나"), false, 200, 9), full));

    // Width files: the file's bytes.
    Write(root / "widths", "empty", {});
    Write(root / "widths", "one", {200});
    Write(root / "widths", "23", Bytes(23, 44));
    Write(root / "widths", "24", Bytes{62, 38, 38, 38, 38, 45, 45, 45, 38, 38, 38, 38,
                                       38, 45, 38, 38, 38, 38, 38, 38, 38, 38, 38, 80});
    Write(root / "widths", "25", Bytes(25, 255));
    Write(root / "widths", "48_negative", Bytes(48, 0xF0));

    // Code page 949 texts: syllables, an extended syllable, a cut character, stray bytes.
    Write(root / "codepage", "hangul", Text(Cp949("장수탐색기 미발견")));
    Write(root / "codepage", "extended", Text("\x8C\x63\xB0\xA1"));
    Write(root / "codepage", "cut", Text("\xB0\xA1\xB0"));
    Write(root / "codepage", "stray", Text("\x80\xFF\xC9\x41 A\xFE\xFE"));
    Write(root / "codepage", "utf8", Text("\xEC\x9E\xA5\xEC\x88\x98 \xED\x83\x90\xEC\x83\x89"));

    // Settings profiles: as Qt's settings class wrote them, and broken ones.
    Write(root / "profile", "qt_written",
          Text("[Recent%20File%20List]\nFile1=/home/a b/Saveda01.s6\n\n[Window]\nAutoReload=false\n"
               "GameFolder=\"/\xea\xb2\x8c\xec\x9e\x84,x\"\nGeometry=@ByteArray(\\x1\\xd9\\0\\x3)\nLastSlot=7\n"));
    Write(root / "profile", "escapes", Text("[Window]\nA=\\x41\\101\\t\\\"\\\\ ; note\nB=@@x\nC=@Variant(\\0)\n"));
    Write(root / "profile", "garbage", Text("\xff\xfe[[\n=\n\x01 no key\n[Window\nLastSlot\n%zz=1\n\\=\\\n"));
    Write(root / "profile", "crlf", Text("[Window]\r\nToolBar=true\r\n"));
    Write(root / "profile", "empty", {});
  } catch (const std::exception& e) {
    std::cerr << "findvelo-fuzz-seeds: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
