#include "game_folder.h"

#include "regular_file.h"
#include "save_changes.h"
#include "slots.h"

#include <filesystem>

namespace velo::app {

std::string FolderOfSave(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path absolute = fs::absolute(fs::path(path), ec);
  if (ec || SlotFromFileName(absolute.filename().string()) == -1) return {};
  if (ProbeRegularFile(path) != FileStatus::Ok) return {};
  return absolute.parent_path().lexically_normal().string();
}

std::string AbsoluteFolder(const std::string& folder) {
  std::error_code ec;
  if (folder.empty()) return std::filesystem::current_path(ec).string();
  const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
  return ec ? folder : absolute.lexically_normal().string();
}

std::vector<unsigned char> HeldBytes(const SaveFile& file) {
  const unsigned char* bytes = file.View(0, file.Size());
  return bytes == nullptr ? std::vector<unsigned char>() : std::vector<unsigned char>(bytes, bytes + file.Size());
}

std::vector<SaveChange> CompareSaveBytes(const std::vector<unsigned char>& older,
                                         const std::vector<unsigned char>& newer) {
  SaveFile before;
  SaveFile after;
  before.OpenBytes(older.data(), older.size());
  after.OpenBytes(newer.data(), newer.size());
  return CompareSaves(before, after);
}

}  // namespace velo::app
