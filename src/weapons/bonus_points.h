// `BonusPoints`: a battle map's bonus points, the children of its object, numbered by the digits
// that end their names (Point1, Point12, Spot07). The master draws a free point for each map bonus
// and every client locks it while the bonus stands, so a new master knows which are taken. One per
// battle scene; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

namespace engine {
class Transform;
}

class BonusPoints : public engine::Behaviour {
public:
    // A free point drawn uniformly, with its number; none when every point is taken (or there are
    // no points).
    static std::optional<engine::Vector3> GetRandomPoint(std::int32_t& number);
    static void LockPoint(std::int32_t number);
    // Nothing without the map's points.
    static void UnlockPoint(std::int32_t number);
    static BonusPoints* Instance() { return instance.Get(); }
    static const std::map<std::int32_t, engine::Ref<engine::Transform>>& Points() { return points; }
    static const std::vector<std::int32_t>& Occupied() { return occupied; }

    // Numbers the children; a repeated number is logged and its later point left out.
    void CollectPoints();

    void Awake() override;
    void OnDestroy() override;

    bool drawGizmos = false;

private:
    inline static engine::Ref<BonusPoints> instance;
    inline static std::map<std::int32_t, engine::Ref<engine::Transform>> points;
    inline static std::vector<std::int32_t> occupied;
};
