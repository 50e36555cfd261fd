#include "command_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velo {
namespace {

std::vector<std::string> Keys(const CommandInfo& row) {
  std::vector<std::string> keys;
  if (row.accelerator == nullptr) return keys;
  std::string_view rest = row.accelerator;
  while (!rest.empty()) {
    const std::size_t end = rest.find("; ");
    keys.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
  }
  return keys;
}

// Menus, toolbar and the page look a command up by its enumeration value.
TEST(CommandTable, EachRowSitsAtItsCommandsIndex) {
  for (int k = 0; k < COMMAND_COUNT; ++k) {
    EXPECT_EQ(static_cast<int>(Commands[k].command), k) << "row " << k;
    EXPECT_EQ(&CommandRow(static_cast<Command>(k)), &Commands[k]) << "row " << k;
  }
}

TEST(CommandTable, NoKeyBelongsToTwoCommands) {
  std::map<std::string, int> owner;
  for (int k = 0; k < COMMAND_COUNT; ++k) {
    for (const std::string& key : Keys(Commands[k])) {
      EXPECT_FALSE(key.empty()) << "row " << k;
      const auto [at, fresh] = owner.emplace(key, k);
      EXPECT_TRUE(fresh) << key << ": rows " << at->second << " and " << k;
    }
  }
}

// A toolbar button says what it does in its tooltip, the part after the
// prompt's line break, and its status-bar prompt before it.
TEST(CommandTable, EveryButtonHasAPromptAndATooltip) {
  for (const CommandInfo& row : Commands) {
    if (!row.hasButton) continue;
    ASSERT_NE(row.prompt, nullptr) << static_cast<int>(row.command);
    const std::string_view prompt = row.prompt;
    const std::size_t br = prompt.find('\n');
    ASSERT_NE(br, std::string_view::npos) << prompt;
    EXPECT_GT(br, 0u) << prompt;
    EXPECT_LT(br + 1, prompt.size()) << prompt;
  }
}

}  // namespace
}  // namespace velo
