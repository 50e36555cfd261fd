// Readable names for the cases of parameterised test suites, so that a failing
// case can be rerun by name (--gtest_filter=Suite/Name.Test) instead of by index.
#pragma once

#include <cstdint>
#include <string>

namespace velo::test {

// Names a case by its table row's `name` field.
struct ByNameField {
  template <class Info>
  std::string operator()(const Info& info) const {
    return std::string(info.param.name);
  }
};

// "Column7", "ColumnMinus1": a prefix and a number, with the sign spelled out
// because a test name holds only letters, digits and underscores.
inline std::string NumberName(const char* prefix, std::int64_t value) {
  return std::string(prefix) + (value < 0 ? "Minus" + std::to_string(-value) : std::to_string(value));
}

// Names an integer-parameter case as NumberName(prefix, value).
struct ByNumber {
  const char* prefix;
  template <class Info>
  std::string operator()(const Info& info) const {
    return NumberName(prefix, info.param);
  }
};

}  // namespace velo::test
