// findvelo-web-saves DIR: the saves of the browser tests, written by the save
// builder. DIR/game is a game folder: the demo slots 1, 2, 3, 5 and 8, slot 4
// with the cases that a page can get wrong (markup characters in names, an
// extended syllable, two officers of one name, ties, codes without a name),
// slot 7 empty, slot 10 a full save of 620 listed officers. DIR/foreign holds
// a file that is no slot file.
#include "folder_argument.h"
#include "codepage.h"
#include "save_builder.h"
#include "slots.h"

#include <exception>
#include <fstream>
#include <iostream>

namespace {

using velo::test::SaveBuilder;

SaveBuilder EdgeSave() {
  SaveBuilder save;
  save.Description("[04] <b>&amp; 똠방각하 \"편\"");  // the date text sits inside it
  save.DateText("203년 09월");
  int record = 0;
  auto listed = [&](std::string_view surname, std::string_view given) {
    return save.Officer(record++).Status(2).Name(surname, given);
  };
  listed("<b>", "&lt;").StyleName("a&b").Max({70, 90, 50, 40, 30}).Cur({60, 80, 40, 30, 20}).BirthYear(180);
  listed("똠", "방각").StyleName("똠똠").Max({55, 90, 55, 55, 55}).Cur({50, 85, 50, 50, 50}).BirthYear(185);
  listed("조", "운").StyleName("자룡").Max({88, 97, 76, 65, 81}).Cur({80, 90, 70, 60, 75}).BirthYear(171);
  listed("조", "운").StyleName("").Max({40, 90, 40, 40, 40}).Cur({30, 70, 30, 30, 30}).BirthYear(190);
  listed("가", "나").Location(60).Dream(20).Growth(3).Max({90, 10, 90, 90, 90}).BirthYear(150);
  listed("\"인", "용\"").StyleName("'").Max({1, 2, 3, 4, 5}).BirthYear(200);
  // Codes outside code page 949 (lead C8 with a trail below A1): U+FFFD on every platform.
  save.Officer(record++).Status(2).RawName(std::string("\xC8\x41\xC8\x42", 4) + std::string(8, '\0'));
  // Not listed: another 조운 with another status, and a status-2 record in the skipped range.
  save.Officer(record++).Status(5).Name("조", "운").StyleName("자룡").Max({99, 99, 99, 99, 99}).BirthYear(160);
  save.Officer(530).Status(2).Name("숨", "은");
  save.Officer(191).Status(2).Name("신", "동").Growth(1);
  save.Treasure(0, "청강검", 2).Treasure(1, "<옥새>", 0).Treasure(2, "적토마", 700);
  return save;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  const int status = velo::test::FolderArgument(argc, argv, "findvelo-web-saves",
                                                   "Writes the web page tests' saves into DIR.", folder);
  if (status >= 0) return status;
  try {
    const std::filesystem::path dir = folder;
    const std::filesystem::path game = dir / "game";
    velo::test::WriteDemoSaves(game);
    EdgeSave().Write(game / "Saveda04.s6");
    std::ofstream(game / "Saveda07.s6", std::ios::binary | std::ios::trunc).close();
    velo::test::FullSave(7).Write(game / "Saveda10.s6");
    std::filesystem::create_directories(dir / "foreign");
    std::ofstream(dir / "foreign" / "notes.txt") << "not a save\n";
    SaveBuilder().Description("a save under another name").Write(dir / "foreign" / "saveda01.s6");
    // What the slot chooser should show for each slot, read back by the core:
    // "SLOT<TAB>DESCRIPTION" for the slots that exist.
    std::ofstream list(dir / "descriptions.tsv", std::ios::binary | std::ios::trunc);
    for (int slot = 1; slot <= velo::SLOT_COUNT; ++slot) {
      const auto description = velo::ReadSlotDescription((game / velo::SlotFileName(slot)).string());
      if (description) list << slot << '\t' << velo::Cp949ToUtf8(*description) << '\n';
    }
  } catch (const std::exception& e) {
    std::cerr << "findvelo-web-saves: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
