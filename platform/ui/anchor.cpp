/*
 * Turns an anchor value into its name or its point in a unit box, treating the enum's number as a
 * cell of a three-by-three grid counted row by row from the top.
 */
#include "platform/ui/anchor.h"

#include <array>

namespace ui {
namespace {

constexpr std::array<std::string_view, 9> kNames = {
    "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight",
};

}  // namespace

std::string_view AnchorName(Anchor anchor) {
    // A negative value becomes a very large one here, so the single bound below refuses both ends.
    const auto i = static_cast<size_t>(anchor);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

engine::Vector2 AnchorFraction(Anchor anchor) {
    const int i = static_cast<int>(anchor);
    if (i < 0 || i > 8) return {0.5f, 0.5f};
    // MiddleRight is 5, so column 2 and row 1, which gives the point (1, 0.5).
    const int column = i % 3;
    const int row = i / 3;
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

}  // namespace ui
