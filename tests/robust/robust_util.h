// Helpers of the bad-input tests: a scratch folder made current, files that
// are not what their name promises, and the checks every result must pass.
#pragma once

#include "codepage.h"
#include "fuzz_input.h"  // ValidUtf8

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <csignal>
#include <cstdio>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velo::robust {

namespace fs = std::filesystem;

// A fresh folder made the current directory for one test (slot files and the
// width file are looked up there); removed again afterwards.
class InScratchDir : public ::testing::Test {
protected:
  void SetUp() override {
    m_previous = fs::current_path();
    std::string tmpl = (fs::temp_directory_path() / "findvelo-robust-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    m_dir = tmpl;
    fs::current_path(m_dir);
  }
  void TearDown() override {
    std::error_code ec;
    fs::current_path(m_previous, ec);
    fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_dir, ec);
  }
  const fs::path& Dir() const { return m_dir; }

private:
  fs::path m_previous;
  fs::path m_dir;
};

// Code page 949 bytes that decode to valid UTF-8 (what a person would see).
inline ::testing::AssertionResult Readable(std::string_view cp949) {
  if (fuzz::ValidUtf8(Cp949ToUtf8(cp949))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "text does not decode to valid UTF-8";
}

// Ways for a path to exist yet not be a readable regular file, or not exist.
enum class NotAFile { Missing, Directory, DanglingSymlink, SymlinkToDirectory, Fifo, NoReadPermission };

inline const char* Name(NotAFile kind) {
  switch (kind) {
    case NotAFile::Missing: return "Missing";
    case NotAFile::Directory: return "Directory";
    case NotAFile::DanglingSymlink: return "DanglingSymlink";
    case NotAFile::SymlinkToDirectory: return "SymlinkToDirectory";
    case NotAFile::Fifo: return "Fifo";
    case NotAFile::NoReadPermission: return "NoReadPermission";
  }
  return "?";
}

// Makes `path` (in the current folder) that kind of thing. NoReadPermission
// needs the file's content: it is written first, then made unreadable.
inline void Make(NotAFile kind, const fs::path& path, const std::string& content = std::string()) {
  switch (kind) {
    case NotAFile::Missing:
      break;
    case NotAFile::Directory:
      fs::create_directory(path);
      break;
    case NotAFile::DanglingSymlink:
      fs::create_symlink("nowhere-at-all", path);
      break;
    case NotAFile::SymlinkToDirectory:
      fs::create_directory("a-folder");
      fs::create_symlink("a-folder", path);
      break;
    case NotAFile::Fifo:
      ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
      break;
    case NotAFile::NoReadPermission: {
      FILE* f = std::fopen(path.c_str(), "wb");
      ASSERT_NE(f, nullptr);
      std::fwrite(content.data(), 1, content.size(), f);
      std::fclose(f);
      ASSERT_EQ(chmod(path.c_str(), 0), 0);
      break;
    }
  }
}

// Runs `check` in a child process: true when it returns true within `seconds`.
// A call that blocks is killed and counts as false.
template <typename Check>
bool FinishesWithin(int seconds, Check check) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) _exit(check() ? 0 : 1);
  for (int waited = 0; waited < seconds * 20; ++waited) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    usleep(50 * 1000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return false;
}

// Root reads files whatever their permission bits, so the case cannot be made real.
inline bool PermissionsBindUs() { return geteuid() != 0; }

}  // namespace velo::robust
