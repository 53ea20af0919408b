// The autopilot's hands in a battle: it plays the own vehicle as a simple player would, through
// the touch controller that the on-screen controls write: towards the nearest living enemy along
// a path of the navigation mesh, backing out when stuck, firing while the vehicle's aim holds that
// enemy. It reads the battle to decide but calls nothing a player could not reach. A behaviour on
// the client's object, idle outside a battle; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/vector3.h"
#include "platform/nav/nav_mesh_path.h"
#include "src/hud/input/input_source_hook.h"

class VehicleController;

namespace input {
class CustomController;
}

namespace client {

class BattlePilot : public engine::Behaviour {
public:
    // Seconds between two path searches.
    static constexpr float kReplanInterval = 1.0f;
    // A corner nearer than this is passed.
    static constexpr float kCornerReached = 3.0f;
    // Slower than this for `kStuckSeconds` is stuck; it then backs out for `kBackOutSeconds`.
    static constexpr float kStuckSpeed = 0.5f;
    static constexpr float kStuckSeconds = 3.0f;
    static constexpr float kBackOutSeconds = 1.5f;
    // Fires only at an enemy nearer than this.
    static constexpr float kFireRange = 150.0f;

    void Update() override;
    void OnDisable() override;

private:
    static VehicleController* MainVehicle();
    static VehicleController* NearestEnemy(VehicleController& own);
    // The point to drive at: the first corner of the path not yet reached, else the enemy itself.
    engine::Vector3 Waypoint(engine::Vector3 from, engine::Vector3 enemy);
    void Drive(VehicleController& own, engine::Vector3 waypoint);
    void Release();
    // The fire element, written at each input update: a title's interface with a fire button writes
    // the button's own state there first, and the pilot's finger is on that button.
    void WriteFire();

    nav::NavMeshPath m_path;
    float m_replanIn = 0.0f;
    float m_slowFor = 0.0f;
    float m_backOutFor = 0.0f;
    bool m_fireHeld = false;
    InputSourceHook m_fireHook;
    input::CustomController* m_touch = nullptr;
};

}  // namespace client
