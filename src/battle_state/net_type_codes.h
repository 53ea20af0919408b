// The one-character codes of the battle's custom network types, as every client registers them.
// The records' own classes carry the same codes; the battle's registration checks that they agree.
#pragma once

#include <cstdint>

namespace NetTypeCodes {

inline constexpr std::uint8_t TankData = 'T';
inline constexpr std::uint8_t BonusInfo = 'B';

}  // namespace NetTypeCodes
