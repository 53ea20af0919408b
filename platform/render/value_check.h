// The one check of the numbers render components are given from code or scenes: a finite value
// at or above a least one is taken, anything else is refused with one error line naming the
// component and the setting. Any thread (it only logs).
#pragma once

#include <string_view>

namespace render {

// True when `value` is finite and at least `min`; else logs "<owner> <what> <value> is refused".
bool AcceptAtLeast(float value, float min, std::string_view owner, std::string_view what);

}  // namespace render
