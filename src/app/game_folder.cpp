/*
 * Keeps the game folder as an absolute byte path and writes the profile only when the folder or
 * the last slot changes. choose checks a folder the player picked before storing it; FolderOfSave
 * and AbsoluteFolder normalise paths; HeldBytes and CompareSaveBytes copy an open save's bytes and
 * compare two such copies by reopening them as SaveFile objects.
 */
#include "game_folder.h"

#include "dialog_support.h"
#include "regular_file.h"
#include "save_changes.h"
#include "settings.h"
#include "slots.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <filesystem>

namespace velo::app {

GameFolder::GameFolder(const std::string& folder) : m_folder(AbsoluteFolder(folder)) {}

QString GameFolder::path() const { return QFile::decodeName(QByteArray::fromStdString(m_folder)); }

// With std::filesystem's operator/, an absolute `name` replaces the folder instead of being joined
// to it.
std::string GameFolder::file(const std::string& name) const { return (std::filesystem::path(m_folder) / name).string(); }

QString GameFolder::forPeople() const { return QDir::toNativeSeparators(path()); }

bool GameFolder::choose(const QString& folder) {
  const QFileInfo info(folder);
  // A folder must be a directory that can be entered (execute permission); otherwise the message
  // shows and nothing changes.
  if (folder.isEmpty() || !info.isDir() || !info.isExecutable()) {
    ui::showMessage(QStringLiteral("폴더를 열 수 없습니다: ") + ui::printable(folder));
    return false;
  }
  // Converted back to the file system's encoding before normalising, so m_folder stays in bytes as
  // the constructor keeps it.
  m_folder = AbsoluteFolder(QFile::encodeName(info.absoluteFilePath()).toStdString());
  settings::setGameFolderBytes(m_folder);
  // Recorded as remembered, so a following rememberSlot for this folder and an unchanged slot
  // writes nothing.
  m_rememberedFolder = m_folder;
  return true;
}

QString GameFolder::ask(QWidget* parent) const {
  return QFileDialog::getExistingDirectory(parent, QStringLiteral("게임 폴더 선택"), path());
}

void GameFolder::rememberSlot(int slot, const std::string& folder) {
  // Writing the profile replaces the file and waits for the disk, several
  // milliseconds on a busy machine: a reload or the next load of the same
  // slot writes nothing.
  if (slot == m_rememberedSlot && folder == m_rememberedFolder) return;
  // Slot and folder are written and remembered together, so the early return above compares a
  // matching pair.
  settings::setLastSlot(slot);
  settings::setGameFolderBytes(folder);
  m_rememberedSlot = slot;
  m_rememberedFolder = folder;
}

std::string FolderOfSave(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path absolute = fs::absolute(fs::path(path), ec);
  // A file name for which SlotFromFileName gives -1 is not a slot file and yields an empty result.
  if (ec || SlotFromFileName(absolute.filename().string()) == -1) return {};
  // Only a path that ProbeRegularFile reports as Ok counts; anything else also yields empty.
  if (ProbeRegularFile(path) != FileStatus::Ok) return {};
  return absolute.parent_path().lexically_normal().string();
}

std::string AbsoluteFolder(const std::string& folder) {
  std::error_code ec;
  // Empty input means the current folder; if that lookup fails, an empty string comes back.
  if (folder.empty()) return std::filesystem::current_path(ec).string();
  const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
  // On failure the input is returned unchanged; otherwise "./a/../b" under /home/u becomes
  // "/home/u/b".
  return ec ? folder : absolute.lexically_normal().string();
}

std::vector<unsigned char> HeldBytes(const SaveFile& file) {
  // A null view yields an empty vector instead of a copy.
  const unsigned char* bytes = file.View(0, file.Size());
  return bytes == nullptr ? std::vector<unsigned char>() : std::vector<unsigned char>(bytes, bytes + file.Size());
}

std::vector<SaveChange> CompareSaveBytes(const std::vector<unsigned char>& older,
                                         const std::vector<unsigned char>& newer) {
  SaveFile before;
  SaveFile after;
  // Reopening both copies as SaveFile objects lets CompareSaves compare two snapshots without any
  // file on disk.
  before.OpenBytes(older.data(), older.size());
  after.OpenBytes(newer.data(), newer.size());
  return CompareSaves(before, after);
}

}  // namespace velo::app
