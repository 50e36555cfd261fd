// What the tests of the save-and-look loop share: a small game of three
// undiscovered officers in 낙양, the game's way of writing a save, and what
// the window shows of the changes (tinted rows, the 바뀐 장수 dialog).
#pragma once

#include "window_test_support.h"

#include "save_changes_dialog.h"

#include <QBrush>
#include <QTreeWidget>

#include <filesystem>
#include <system_error>

namespace velo::test {

inline constexpr int kUndiscovered = 2;
inline constexpr int kLuoyang = 16;  // 낙양
inline constexpr int kChangan = 17;  // 장안
// Long enough for a signal that should come (a loaded machine included).
inline constexpr int kArrivalMs = 20000;

// Three undiscovered officers in 낙양: 조운 (1), 마초 (2), 강유 (3).
inline SaveBuilder ThreeInLuoyang() {
  SaveBuilder save;
  save.Officer(1).Name("조", "운").StyleName("자룡").Status(kUndiscovered).Location(kLuoyang);
  save.Officer(2).Name("마", "초").StyleName("맹기").Status(kUndiscovered).Location(kLuoyang);
  save.Officer(3).Name("강", "유").StyleName("백약").Status(kUndiscovered).Location(kLuoyang);
  return save;
}

// A save as the game writes it: a new file renamed over the old one.
inline void ReplaceByRename(const FixtureFolder& folder, int slot, const SaveBuilder& save) {
  const std::string name = SlotFileName(slot);
  folder.Write(name + ".new", save);
  std::error_code ec;
  std::filesystem::rename(folder.FilePath(QString::fromStdString(name + ".new")).toStdString(),
                          folder.FilePath(QString::fromStdString(name)).toStdString(), ec);
  QVERIFY2(!ec, ec.message().c_str());
}

// The shown row of a record's officer, -1 when the list does not hold him.
inline int ShownRowOf(const app::MainWindow& frame, int record) {
  return velo::test::ModelOf(frame)->shownRow(OfficerListOf(frame).rowOfRecord(record));
}

// The records whose rows are tinted, in the order shown.
inline QList<int> TintedRecords(const app::MainWindow& frame) {
  QList<int> records;
  const app::OfficerListModel* model = velo::test::ModelOf(frame);
  for (int r = 0; r < model->rowCount(); ++r) {
    if (model->index(r, 0).data(Qt::BackgroundRole).canConvert<QBrush>())
      records << OfficerListOf(frame).record(model->listRow(r));
  }
  return records;
}

// The rows of the changes dialog as "구분 성명" texts, opened with Ctrl+D;
// "(no dialog)" when none came up.
inline QStringList DialogRows(app::MainWindow& frame) {
  QStringList rows;
  bool seen = false;
  WindowDriver driver([&](QWidget* w) {
    auto* dialog = qobject_cast<ui::SaveChangesDialog*>(w);
    if (dialog == nullptr) return;
    seen = true;
    QTreeWidget* list = dialog->changeList();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      rows << list->topLevelItem(i)->text(0) + QLatin1Char(' ') + list->topLevelItem(i)->text(1).trimmed();
    dialog->reject();
  });
  if (!frame.runCommand(app::Command::ShowChanges) || !seen) rows << QStringLiteral("(no dialog)");
  return rows;
}

}  // namespace velo::test
