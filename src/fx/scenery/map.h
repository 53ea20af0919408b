// `Map`: the battle map's one holder of its centre, its bounding collider, the battle camera's far
// clipping distance, the dark-map flag and the three out-of-map zones, and the fader of the
// out-of-map outline grid, which shows the grid around the own vehicle as it nears the edge,
// sampled every 0.1 s of real time. A scene component reached through `Instance`; a second one
// logs, and neither registers nor listens. Main thread only.
#pragma once

#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/engine/cancellation.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/vector3.h"
#include "src/core/event_id.h"

namespace render {
class MeshRenderer;
}
namespace physics {
class Collider;
}
class EventInfo;

class Map : public engine::Behaviour {
public:
    static Map* Instance() { return s_instance.Get(); }
    static void SetInstance(Map* map) { s_instance = map; }
    // Null or zero without a live map.
    static engine::Transform* MapCenter();
    static engine::Vector3 MapCenterPos();
    static physics::Collider* OutOfMapWarningCol();
    static physics::Collider* OutOfMapCol();
    static physics::Collider* OutOfMapRespawnCol();
    static bool IsDark();
    float CameraClippingDistance() const { return cameraClippingDistance; }

    // A point on the ground inside the map; the empty hit point (0, 0, 0) when the ray down meets
    // nothing.
    engine::Vector3 FindRandomPointOnMap() const;
    void SetActiveOutlineGrid(bool activate);

    void Awake() override;
    // The grid's size and the out-of-map zones.
    void Start() override;
    void OnDestroy() override;

    engine::Ref<render::MeshRenderer> outlineGrid;
    engine::Ref<engine::Transform> mapCenter;
    engine::Ref<physics::Collider> mapCollider;
    float cameraClippingDistance = 1500.0f;
    bool isDark = false;
    engine::Color outlineGridColor;
    float offset = 0.0f;
    bool isOutlineGridActivated = false;
    engine::CancellationSource cts;
    std::optional<engine::RoutineHandle> outOfMapGridFadingTask;
    engine::Vector3 mapCenterPos;
    engine::Ref<physics::Collider> outOfMapWarningCol, outOfMapCol, outOfMapRespawnCol;

private:
    void SetOutLineGrid();
    void FindOutOfMapColliders();
    engine::Routine OutOfMapGridFading(engine::CancellationToken token);
    void OnMainTankAppeared(EventId id, EventInfo* info);
    void OnBeforeReconnecting(EventId id, EventInfo* info);

    bool m_registered = false;
    inline static engine::Ref<Map> s_instance;
};
