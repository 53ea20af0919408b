#include "app/client/battle_pilot.h"

#include <cmath>
#include <limits>

#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/input/custom_controller.h"
#include "platform/nav/nav_area.h"
#include "platform/nav/nav_mesh.h"
#include "src/battle/base/battle_state.h"
#include "src/battle/base/shell_type.h"
#include "src/core/input.h"
#include "src/hud/input/input_source_hook.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace client {
namespace {

constexpr const char* kSteer = "Screen Axis X";
constexpr const char* kThrottle = "Screen Axis Y";
// The fire button of the plain shell writes the element at its shell type's index.
constexpr int kFireButton = static_cast<int>(ShellType::Usual);
// Degrees off the waypoint that give a full turn.
constexpr float kFullTurnAngle = 30.0f;

bool Alive(const VehicleController& vehicle) { return vehicle.IsAvailable() && !vehicle.IsExploded(); }

}  // namespace

VehicleController* BattlePilot::MainVehicle() {
    for (const auto& [id, vehicle] : BattleState::allVehicles) {
        if (vehicle != nullptr && vehicle->IsMain()) return vehicle;
    }
    return nullptr;
}

VehicleController* BattlePilot::NearestEnemy(VehicleController& own) {
    VehicleController* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const engine::Vector3 at = own.transform()->position();
    for (const auto& [id, vehicle] : BattleState::allVehicles) {
        if (vehicle == nullptr || vehicle == &own || !Alive(*vehicle) || vehicle->IsMainsFriend()) continue;
        const float distance = (vehicle->transform()->position() - at).sqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = vehicle;
        }
    }
    return nearest;
}

void BattlePilot::Update() {
    VehicleController* own = MainVehicle();
    VehicleController* enemy = own != nullptr && Alive(*own) ? NearestEnemy(*own) : nullptr;
    if (m_touch == nullptr) m_touch = Kroval::Input::TouchController();
    if (enemy == nullptr || m_touch == nullptr) {
        Release();
        return;
    }
    const engine::Vector3 from = own->transform()->position();
    const engine::Vector3 to = enemy->transform()->position();
    Drive(*own, Waypoint(from, to));
    // A press each other frame, so a gun that fires on the press fires again once reloaded.
    const bool aimed = own->Target() == enemy && (to - from).magnitude() <= kFireRange;
    m_fireHeld = aimed && !m_fireHeld;
    // Added once the interface's controls are live, so the finger's write comes after their own.
    m_fireHook.Add({this, &BattlePilot::WriteFire});
}

void BattlePilot::WriteFire() {
    if (m_touch != nullptr) m_touch->SetButtonValue(kFireButton, m_fireHeld);
}

engine::Vector3 BattlePilot::Waypoint(engine::Vector3 from, engine::Vector3 enemy) {
    m_replanIn -= engine::Time::deltaTime();
    if (m_replanIn <= 0.0f) {
        m_replanIn = kReplanInterval;
        if (!nav::NavMesh::CalculatePath(from, enemy, nav::NavArea::kAllAreas, m_path)) m_path.ClearCorners();
    }
    for (const engine::Vector3& corner : m_path.corners()) {
        const engine::Vector3 flat(corner.x - from.x, 0.0f, corner.z - from.z);
        if (flat.magnitude() > kCornerReached) return corner;
    }
    return enemy;
}

void BattlePilot::Drive(VehicleController& own, engine::Vector3 waypoint) {
    const float delta = engine::Time::deltaTime();
    const engine::Vector3 local = own.transform()->InverseTransformDirection(waypoint - own.transform()->position());
    const float angle = std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg;
    float steer = engine::Mathf::Clamp(angle / kFullTurnAngle, -1.0f, 1.0f);
    float throttle = std::fabs(angle) > 100.0f ? 0.3f : 1.0f;
    if (m_backOutFor > 0.0f) {
        m_backOutFor -= delta;
        throttle = -1.0f;
        steer = -steer;
    } else {
        const bool slow = own.Velocity().magnitude() < kStuckSpeed;
        m_slowFor = slow ? m_slowFor + delta : 0.0f;
        if (m_slowFor >= kStuckSeconds) {
            m_slowFor = 0.0f;
            m_backOutFor = kBackOutSeconds;
        }
    }
    m_touch->SetAxisValue(kSteer, steer);
    m_touch->SetAxisValue(kThrottle, throttle);
}

void BattlePilot::Release() {
    m_path.ClearCorners();
    m_replanIn = 0.0f;
    m_slowFor = 0.0f;
    m_backOutFor = 0.0f;
    m_fireHeld = false;
    m_fireHook.Remove();
    if (m_touch == nullptr) return;
    m_touch->SetAxisValue(kSteer, 0.0f);
    m_touch->SetAxisValue(kThrottle, 0.0f);
    m_touch->SetButtonValue(kFireButton, false);
}

void BattlePilot::OnDisable() { Release(); }

}  // namespace client
