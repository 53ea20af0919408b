#include "app/client/battle_pilot.h"

#include <cmath>
#include <limits>

#include "platform/engine/input.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_area.h"
#include "platform/nav/nav_mesh.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/shell_type.h"
#include "src/hud/controls/fire_button_base.h"
#include "src/hud/input/joystick_controller.h"
#include "src/hud/input/joystick_manager.h"
#include "src/hud/shell/battle_gui.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace client {
namespace {

// Degrees off the waypoint that give a full turn.
constexpr float kFullTurnAngle = 30.0f;
// Throttle while turning on the spot; above the stick's vertical dead zone.
constexpr float kTurningThrottle = 0.4f;

bool Alive(const VehicleController& vehicle) { return vehicle.IsAvailable() && !vehicle.IsExploded(); }

engine::Vector2 OnScreen(const BattleGUI& gui, engine::Vector3 world) {
    const engine::Vector3 screen = gui.SpriteGuiCamera()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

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

bool BattlePilot::FindControls(BattleGUI& gui) {
    if (gui.SpriteGuiCamera() == nullptr) return false;
    if (!m_stick && gui.joystickManager) m_stick = gui.joystickManager->Stick(0);
    if (!m_fire) {
        const auto& buttons = gui.FireButtons();
        const auto usual = buttons.find(ShellType::Usual);
        if (usual != buttons.end() && usual->second) m_fire = usual->second->fireButton;
    }
    return m_stick && m_stick->boundingSprite && m_fire;
}

void BattlePilot::Update() {
    VehicleController* own = MainVehicle();
    VehicleController* enemy = own != nullptr && Alive(*own) ? NearestEnemy(*own) : nullptr;
    BattleGUI* gui = BattleGUI::Instance();
    if (enemy == nullptr || gui == nullptr || !FindControls(*gui)) {
        Release();
        return;
    }
    const engine::Vector3 from = own->transform()->position();
    const engine::Vector3 to = enemy->transform()->position();
    Drive(*gui, *own, Waypoint(from, to));
    TapFire(*gui, own->Target() == enemy && (to - from).magnitude() <= kFireRange);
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

void BattlePilot::Drive(const BattleGUI& gui, VehicleController& own, engine::Vector3 waypoint) {
    const float delta = engine::Time::deltaTime();
    const engine::Vector3 local = own.transform()->InverseTransformDirection(waypoint - own.transform()->position());
    const float angle = std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg;
    float steer = engine::Mathf::Clamp(angle / kFullTurnAngle, -1.0f, 1.0f);
    float throttle = std::fabs(angle) > 100.0f ? kTurningThrottle : 1.0f;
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
    PullStick(gui, steer, throttle);
}

void BattlePilot::PullStick(const BattleGUI& gui, float x, float y) {
    const JoystickController& stick = *m_stick;
    const engine::Vector3 ring = stick.boundingSprite->transform()->position();
    if (!m_stickDown) {
        engine::Input::InjectTouchBegin(kStickFinger, OnScreen(gui, ring));
        m_stickDown = true;
        m_stickFrames = 0;
        return;
    }
    // A finger that landed while the stick was hidden or busy holds nothing: lift it and try again.
    if (!stick.JoystickPressed() && ++m_stickFrames >= kMissedPressFrames) {
        engine::Input::InjectTouchEnd(kStickFinger);
        m_stickDown = false;
        return;
    }
    // The stick measures the finger against its ring's half-size less the trimmed border.
    const engine::Vector3 extents = stick.boundingSprite->GetBounds().extents;
    const engine::Vector3 pull{x * (extents.x - stick.trimmedBorder), y * (extents.y - stick.trimmedBorder), 0.0f};
    engine::Input::InjectTouchMove(kStickFinger, OnScreen(gui, ring + pull));
}

void BattlePilot::TapFire(const BattleGUI& gui, bool aimed) {
    // Down one frame, up the next, so a gun that fires on the press fires again once reloaded.
    if (m_fireDown) {
        engine::Input::InjectTouchEnd(kFireFinger);
        m_fireDown = false;
    } else if (aimed) {
        engine::Input::InjectTouchBegin(kFireFinger, OnScreen(gui, m_fire->transform()->position()));
        m_fireDown = true;
    }
}

void BattlePilot::Release() {
    m_path.ClearCorners();
    m_replanIn = 0.0f;
    m_slowFor = 0.0f;
    m_backOutFor = 0.0f;
    if (m_stickDown) engine::Input::InjectTouchEnd(kStickFinger);
    if (m_fireDown) engine::Input::InjectTouchEnd(kFireFinger);
    m_stickDown = false;
    m_fireDown = false;
}

void BattlePilot::OnDisable() { Release(); }

}  // namespace client
