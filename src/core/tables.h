// Code tables that name the codes stored in a save. All texts are code page 949 bytes.
#pragma once

#include <array>
#include <string>

namespace velo {

inline constexpr int STATUS_COUNT = 7;
inline constexpr int PLACE_COUNT = 51;
inline constexpr int DREAM_COUNT = 11;
inline constexpr int GROWTH_TYPE_COUNT = 4;
inline constexpr int ABILITY_COUNT = 5;

const std::array<std::string, STATUS_COUNT>& StatusNames();
const std::array<std::string, PLACE_COUNT>& PlaceNames();
const std::array<std::string, DREAM_COUNT>& DreamNames();
const std::array<std::string, GROWTH_TYPE_COUNT>& GrowthTypeNames();
const std::array<std::string, ABILITY_COUNT>& AbilityNames();

// The two officers whose growth type always reads "신동".
inline constexpr int PRODIGY_A = 191;
inline constexpr int PRODIGY_B = 405;

// Table lookups that never read outside their table: a code without an entry
// gives the placeholder "?" followed by the code in decimal ("?-3", "?51").
std::string StatusText(int code);
std::string PlaceText(int code);
std::string DreamText(int code);
// "신동" for officers 191 and 405, otherwise the growth type's name.
std::string GrowthTypeText(int officer, int growthType);

}  // namespace velo
