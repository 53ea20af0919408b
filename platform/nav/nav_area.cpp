/*
 * Answers area lookups from two process-wide tables of different lengths: three fixed names and
 * sixteen changeable costs. Areas 3 to 15 therefore have a cost but no name, and FromName can
 * never return them.
 */
#include "platform/nav/nav_area.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/debug.h"

namespace nav {
namespace {

constexpr std::array<std::string_view, 3> kNames{"Walkable", "Not Walkable", "Jump"};

std::array<float, NavArea::kCount> DefaultCosts() {
    std::array<float, NavArea::kCount> costs{};
    costs.fill(1.0f);
    costs[NavArea::kJump] = 2.0f;
    return costs;
}

std::array<float, NavArea::kCount> g_costs = DefaultCosts();

}  // namespace

int NavArea::FromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string_view NavArea::Name(int area) {
    return area >= 0 && area < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(area)] : std::string_view{};
}

float NavArea::Cost(int area) { return IsValid(area) ? g_costs[static_cast<size_t>(area)] : 1.0f; }

void NavArea::SetCost(int area, float cost) {
    // The negated comparison refuses NaN as well; infinity passes it and needs isfinite. A refused
    // cost leaves the old one standing.
    if (!IsValid(area) || !(cost >= 1.0f) || !std::isfinite(cost)) {
        engine::Debug::LogError(fmt::format("NavArea: cost {0} for area {1} refused", cost, area));
        return;
    }
    g_costs[static_cast<size_t>(area)] = cost;
}

}  // namespace nav
