#include "list_exporter.h"

#include "dialog_support.h"
#include "officer_list.h"
#include "officer_list_model.h"
#include "regular_file.h"
#include "session_formats.h"
#include "slots.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStatusBar>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace velo::app {

ListExporter::ListExporter(const OfficerList& list, const OfficerListModel* model, QStatusBar* statusBar,
                           QWidget* window)
    : QObject(window), m_list(list), m_model(model), m_statusBar(statusBar), m_window(window) {}

bool ListExporter::exportShownRows(const QString& path, Format format, const ReplaceQuestion& mayReplace) {
  const std::string name = QFile::encodeName(path).toStdString();
  // Whatever the player typed, a save is never written (nor a name that is
  // one on a case-insensitive mount, nor another name of the same file).
  if (WouldReplaceSlotFile(name)) {
    ui::showMessage(QStringLiteral("세이브화일의 이름으로는 내보낼 수 없습니다: ") + ui::printablePath(name));
    return false;
  }
  if (mayReplace && !mayReplace(path)) return false;
  std::vector<int> shown(static_cast<std::size_t>(m_model->rowCount()));
  for (int r = 0; r < m_model->rowCount(); ++r) shown[static_cast<std::size_t>(r)] = m_model->listRow(r);
  std::ostringstream out;
  WriteOfficerList(out, format == Format::Json ? TextFormat::Json : TextFormat::Csv, m_list.rows(), shown);
  const std::string text = out.str();
  if (!ReplaceFileAtomically(name, text.data(), text.size())) {
    ui::showMessage(QStringLiteral("화일을 쓸 수 없습니다: ") + ui::printablePath(name));
    return false;
  }
  m_statusBar->showMessage(
      QStringLiteral("장수 %1명을 내보냈습니다: %2").arg(shown.size()).arg(ui::printablePath(name)), 10000);
  return true;
}

void ListExporter::exportList(const QString& folder) {
  const QString csv = QStringLiteral("CSV (*.csv)");
  const QString json = QStringLiteral("JSON (*.json)");
  QString chosenFilter = csv;
  QString path = QFileDialog::getSaveFileName(m_window, QStringLiteral("목록 내보내기"),
                                              QDir(folder).filePath(QStringLiteral("장수목록.csv")),
                                              csv + QStringLiteral(";;") + json, &chosenFilter,
                                              QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return;
  // The name's ending decides; a name without one takes the chosen type's.
  const QString suffix = QFileInfo(path).suffix().toLower();
  Format format = chosenFilter == json ? Format::Json : Format::Csv;
  if (suffix == QLatin1String("json")) format = Format::Json;
  if (suffix == QLatin1String("csv")) format = Format::Csv;
  if (suffix.isEmpty()) path += format == Format::Json ? QStringLiteral(".json") : QStringLiteral(".csv");
  // The replace question comes after the refusal of a slot file's name, and
  // only for a name already taken (a link counts: it is replaced, not followed).
  exportShownRows(path, format, [](const QString& target) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(QFile::encodeName(target).toStdString(), ec)))
      return true;
    return ui::askYesNo(QStringLiteral("%1 화일이 이미 있습니다.\n바꾸시겠습니까?").arg(ui::printable(target)));
  });
}

}  // namespace velo::app
