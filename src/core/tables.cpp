#include "tables.h"

#include "codepage.h"

namespace velo {
namespace {

template <std::size_t N>
std::string Lookup(const std::array<std::string, N>& table, int code) {
  // A code without an entry shows "?" and the code, never a read outside the table.
  if (code < 0 || code >= static_cast<int>(N)) return "?" + std::to_string(code);
  return table[static_cast<std::size_t>(code)];
}

}  // namespace

// Each table is converted to code page 949 once, on first use; the core keeps
// those bytes because the sort and the padded cells count them.

const std::array<std::string, STATUS_COUNT>& StatusNames() {
  static const std::array<std::string, STATUS_COUNT> table = ToCp949Table({
      "일반", "재야", "미발견", "대기", "포로", "사망", "수색",
  });
  return table;
}

const std::array<std::string, PLACE_COUNT>& PlaceNames() {
  static const std::array<std::string, PLACE_COUNT> table = ToCp949Table({
      "양평", "북평", "계", "남피", "업", "평원", "북해", "진양",
      "하비", "소패", "복양", "진유", "허창", "초", "여남", "하내",
      "낙양", "장안", "천수", "안정", "서량", "무도", "한중", "자동",
      "성도", "강주", "영안", "건녕", "완", "신야", "양양", "강릉",
      "장사", "영릉", "무릉", "계양", "강하", "건업", "오", "회계",
      "수춘", "여강", "시상", "남해", "교지", "오환", "흉노", "강",
      "산월", "남만", "저",
  });
  return table;
}

const std::array<std::string, DREAM_COUNT>& DreamNames() {
  static const std::array<std::string, DREAM_COUNT> table = ToCp949Table({
      "왕좌", "대의", "재간", "패권", "정복", "출세", "할거", "유지",
      "안전", "의협", "은둔",
  });
  return table;
}

const std::array<std::string, GROWTH_TYPE_COUNT>& GrowthTypeNames() {
  static const std::array<std::string, GROWTH_TYPE_COUNT> table = ToCp949Table({
      "만성", "유망주", "보통", "조숙",
  });
  return table;
}

const std::array<std::string, ABILITY_COUNT>& AbilityNames() {
  static const std::array<std::string, ABILITY_COUNT> table = ToCp949Table({
      "통솔", "무력", "지력", "정치", "매력",
  });
  return table;
}

std::string StatusText(int code) { return Lookup(StatusNames(), code); }
std::string PlaceText(int code) { return Lookup(PlaceNames(), code); }
std::string DreamText(int code) { return Lookup(DreamNames(), code); }

std::string GrowthTypeText(int officer, int growthType) {
  static const std::string prodigy = ToCp949("신동");
  if (officer == PRODIGY_A || officer == PRODIGY_B) return prodigy;
  return Lookup(GrowthTypeNames(), growthType);
}

}  // namespace velo
