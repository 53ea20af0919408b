/*
 * Keeps the numbered points of the map and the list of those in use, both static and so shared by
 * all callers. `Awake` fills the points from the child objects, `GetRandomPoint` picks among the
 * free ones without locking, and the caller's side locks and unlocks by number.
 */
#include "src/weapons/bonus_points.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/core/misc_tools.h"

KR_COMPONENT(BonusPoints, KR_FIELD(drawGizmos));

namespace {

// The number from the name's first digit to its end; 0 when that rest is no number.
std::int32_t PointNumber(const std::string& name) {
    // "Spot07" gives 7, while "Point1 (2)" gives 0 because the text after the 1 is no digit. A
    // number too large for 32 bits gives 0 as well.
    const auto first = name.find_first_of("0123456789");
    if (first == std::string::npos) return 0;
    std::int32_t number = 0;
    const char* end = name.data() + name.size();
    const auto [last, failure] = std::from_chars(name.data() + first, end, number);
    return failure == std::errc{} && last == end ? number : 0;
}

}  // namespace

void BonusPoints::Awake() {
    instance = this;
    // Locks made before this moment are dropped, so bonuses must lock their points after the map's
    // points have awoken.
    occupied.clear();
    CollectPoints();
}

void BonusPoints::OnDestroy() {
    // If a newer instance has already taken over, the lists belong to it and must not be cleared.
    if (instance.Get() != this) return;
    instance = nullptr;
    points.clear();
    occupied.clear();
}

void BonusPoints::CollectPoints() {
    points.clear();
    engine::Transform& self = *transform();
    for (int i = 0; i < self.childCount(); ++i) {
        engine::Transform* child = self.GetChild(i);
        const std::int32_t number = PointNumber(child->gameObject()->name());
        if (!points.emplace(number, child).second) {
            engine::Debug::LogError(fmt::format("Invalid bonus point number ({0})", number));
        }
    }
}

std::optional<engine::Vector3> BonusPoints::GetRandomPoint(std::int32_t& number) {
    std::int32_t free = 0;
    for (const auto& [key, point] : points) free += std::ranges::find(occupied, key) == occupied.end() ? 1 : 0;
    if (free == 0) return std::nullopt;
    std::int32_t draw = MiscTools::random.Next(free);
    for (const auto& [key, point] : points) {
        if (std::ranges::find(occupied, key) != occupied.end()) continue;
        // Passes over as many free points as were drawn: with points 1, 2, 3 and 5, 2 occupied and
        // a draw of 2, it skips 1 and 3 and returns 5.
        if (draw-- > 0) continue;
        number = key;
        const engine::Transform* place = point.Get();
        return place != nullptr ? place->position() : engine::Vector3{};
    }
    return std::nullopt;
}

void BonusPoints::LockPoint(std::int32_t number) {
    if (std::ranges::find(occupied, number) == occupied.end()) occupied.push_back(number);
}

void BonusPoints::UnlockPoint(std::int32_t number) {
    if (instance.Get() == nullptr) return;
    const auto found = std::ranges::find(occupied, number);
    if (found != occupied.end()) occupied.erase(found);
}
