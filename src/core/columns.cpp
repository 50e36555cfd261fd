/*
 * Holds the 24 list headers, converted to code page 949 on first use, and derives from them the
 * UTF-8 text a screen reader speaks for each column.
 */
#include "columns.h"

#include "codepage.h"

namespace velo {

const std::array<std::string, COLUMN_COUNT>& ColumnHeaders() {
  // The blanks in the first header are part of the text the list shows.
  static const std::array<std::string, COLUMN_COUNT> headers = ToCp949Table({
      "성    명", "자", "꿈", "소재", "나이", "등장연도", "탄생연도", "현재능력",
      "통솔", "무력", "지력", "정치", "매력", "최고능력", "통솔", "무력",
      "지력", "정치", "매력", "야망", "의리", "용맹", "냉정", "성장유형",
  });
  return headers;
}

std::string SpokenColumnHeader(int column) {
  // A column outside 0..23 gives an empty text.
  if (column < 0 || column >= COLUMN_COUNT) return {};
  std::string spoken = Cp949ToUtf8(ColumnHeaders()[static_cast<std::size_t>(column)]);
  std::erase(spoken, ' ');
  // The headers 통솔 to 매력 appear twice, so the group prefix tells a current ability from its
  // maximum.
  if (column >= COLUMN_CUR_ABILITY && column < COLUMN_CUR_ABILITY + ABILITY_COUNT) spoken = "현재 " + spoken;
  if (column >= COLUMN_MAX_ABILITY && column < COLUMN_MAX_ABILITY + ABILITY_COUNT) spoken = "최고 " + spoken;
  if (column == COLUMN_CUR_AVERAGE || column == COLUMN_MAX_AVERAGE) spoken += " 평균";
  return spoken;
}

}  // namespace velo
