// Navigation areas: indexes 0..15 with a name and a cost per unit of length. A polygon's area is
// one bit of an area mask, so a query passes only the areas whose bits are set. Indexes stop at 16
// because the mesh keeps a polygon's area bit in 16-bit flags. The table is process-wide: read
// and changed on the main thread.
#pragma once

#include <cstdint>
#include <string_view>

namespace nav {

class NavArea {
public:
    static constexpr int kCount = 16;
    static constexpr int kWalkable = 0;
    // Triangles of this area are no ground at all: they block like walls.
    static constexpr int kNotWalkable = 1;
    static constexpr int kJump = 2;
    // Every area.
    static constexpr int32_t kAllAreas = -1;

    // The index of "Walkable", "Not Walkable", "Jump"; -1 for any other name.
    static int FromName(std::string_view name);
    // The name of an area; empty for an unnamed or unknown one.
    static std::string_view Name(int area);
    // 1 for a new table ("Jump" 2); a cost outside the table reads 1.
    static float Cost(int area);
    // Refused with a logged error outside 0..15 or below 1 (the path search needs costs of 1 or more).
    static void SetCost(int area, float cost);
    static bool IsValid(int area) { return area >= 0 && area < kCount; }
};

}  // namespace nav
