// Small helpers shared by the core's unit tests.
#pragma once

#include "codepage.h"
#include "officer_list.h"
#include "save_builder.h"
#include "save_file.h"
#include "text_store.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace velo::test {

// Code page 949 bytes of a text written in UTF-8 (throws when there is none).
inline std::string K(std::string_view utf8) { return Cp949(utf8); }

inline std::string Hex(std::string_view bytes) {
  std::string out;
  char buf[4];
  for (unsigned char c : bytes) {
    std::snprintf(buf, sizeof buf, "%02X ", c);
    out += buf;
  }
  if (!out.empty()) out.pop_back();
  return out;
}

// Compares code page 949 bytes with a text given in UTF-8; a failure shows
// both texts readably and the bytes.
inline ::testing::AssertionResult Cp949Equals(const char* actualExpr, const char* expectedExpr,
                                              std::string_view actual, std::string_view expectedUtf8) {
  std::string expected;
  if (!EncodeCp949(expectedUtf8, expected)) {
    return ::testing::AssertionFailure() << expectedExpr << " has no code page 949 form";
  }
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actualExpr << " is \"" << Cp949ToUtf8(actual) << "\" [" << Hex(actual)
                                       << "]\n  expected \"" << expectedUtf8 << "\" [" << Hex(expected) << "] ("
                                       << expectedExpr << ")";
}

#define EXPECT_CP949(actual, utf8) EXPECT_PRED_FORMAT2(::velo::test::Cp949Equals, actual, utf8)
#define ASSERT_CP949(actual, utf8) ASSERT_PRED_FORMAT2(::velo::test::Cp949Equals, actual, utf8)

// The rows a load writes for a save built in memory (as slot 1).
inline TextStore LoadedRows(const SaveBuilder& save) {
  SaveFile file;
  file.OpenBytes(save.Data().data(), save.Data().size());
  OfficerList list;
  EXPECT_EQ(list.load(file, "Saveda01.s6"), LOAD_OK);
  return list.rows();
}

// A fresh empty folder made the current directory for one test (slot files
// and the width file are looked up there); removed again afterwards.
class InTempDir : public ::testing::Test {
protected:
  void SetUp() override {
    m_previous = std::filesystem::current_path();
    std::string tmpl = (std::filesystem::temp_directory_path() / "findvelo-core-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    m_dir = tmpl;
    std::filesystem::current_path(m_dir);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::current_path(m_previous, ec);
    std::filesystem::remove_all(m_dir, ec);
  }
  const std::filesystem::path& Dir() const { return m_dir; }

private:
  std::filesystem::path m_previous;
  std::filesystem::path m_dir;
};

}  // namespace velo::test
