/*
 * Builds the text forms that show field values; payload classes whose text is just their name
 * define it in the header. The texts only read the fields and play no part in the byte form.
 */
#include "src/core/event_payloads.h"

#include <fmt/format.h>

#include "src/core/number_text.h"

namespace {

// Shared by the three texts with a bool, so that they spell it alike.
std::string_view BoolText(bool value) { return NumberText::FormatBool(value); }

}  // namespace

std::string EventInfo_I::ToString() const { return fmt::format("EventInfo_I: int1 = {0}", int1); }

std::string EventInfo_II::ToString() const { return fmt::format("EventInfo_II: int1 = {0}, int2 = {1}", int1, int2); }

// This text and that of `EventInfo_IIII` end with a space, which an exact comparison must include.
std::string EventInfo_III::ToString() const {
    return fmt::format("EventInfo_III: int1 = {0}, int2 = {1}, int3 = {2} ", int1, int2, int3);
}

std::string EventInfo_IIII::ToString() const {
    return fmt::format("EventInfo_IIII: int1 = {0}, int2 = {1}, int3 = {2}, int4 = {3} ", int1, int2, int3, int4);
}

std::string EventInfo_B::ToString() const { return fmt::format("EventInfo_B: bool1 = {0}", BoolText(bool1)); }

std::string EventInfo_IB::ToString() const {
    return fmt::format("EventInfo_IB: int1 = {0}, bool1 = {1}", int1, BoolText(bool1));
}

std::string EventInfo_IIB::ToString() const {
    return fmt::format("EventInfo_IIB: int1 = {0}, int2 = {1}, bool1 = {2}", int1, int2, BoolText(bool1));
}

