// The autopilot's hands in a battle: it plays the own vehicle as a simple player would, with
// touches on the battle interface's movement stick and fire button: towards the nearest living
// enemy along a path of the navigation mesh, backing out when stuck, turning the turret onto that
// enemy with the turret keys and tapping fire whenever the aim holds an enemy or the gun points at
// one, so the gun fires as often as it reloads; with no enemy in the battle it drives, flies or
// turns on, looking for one. A flying vehicle it flies at full throttle (the throttle's thumb
// dragged to the top) with the stick pointing its nose at the nearest enemy, firing while that
// enemy is near the nose. A helicopter it turns toward the nearest enemy and flies at it until near,
// at the enemy's height on its centred throttle, holding fire while its aim holds a vehicle in range. It reads
// the battle to decide but touches only what a player could. In a new player's lesson battle it
// does what the current lesson asks of a tank: it drives ahead, turns the turret (by a swipe on a
// touch screen, else by its key), drives to the
// nearest bonus, taps fire, and fights as usual once enemies come; in a flying lesson it flies
// through the lesson's bonus and keeps the missile's button pressed in the fire lesson; in a
// helicopter's it climbs, flies at the bonus's height onto it, holds fire and taps the flares. On a device
// without a touch screen it plays by the keys: W, S, A and D for the stick, space for fire. A
// behaviour on the client's object, idle outside a battle; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/nav/nav_mesh_path.h"

class BattleGUI;
class BonusItem;
class FlightController;
class HelicopterController;
class JoystickController;
class VehicleController;

namespace ui {
class UIItem;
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
    // A lesson's target nearer than this is driven at slowly.
    static constexpr float kSlowDistance = 20.0f;
    // Within `kSlowDistance`, a lesson's target this many degrees off the nose is backed up to, until
    // it is within `kAimedAngle`.
    static constexpr float kReverseAngle = 60.0f;
    static constexpr float kAimedAngle = 15.0f;
    // Fires only at an enemy nearer than this.
    static constexpr float kFireRange = 150.0f;
    // Degrees off the gun's heading that count as under the sight.
    static constexpr float kSightAngle = 5.0f;
    // The turret turns onto an enemy further off its heading than this, and stops once within
    // `kTurretSettled`, which the turret's step a frame does not overshoot.
    static constexpr float kTurretOff = 3.0f;
    static constexpr float kTurretSettled = 1.0f;
    // The fingers on the stick and on the fire button.
    static constexpr int kStickFinger = 1;
    static constexpr int kFireFinger = 2;
    static constexpr int kThrottleFinger = 3;
    // The finger that swipes the aiming joystick, from a point off the controls, this share of the
    // screen's width to the right.
    static constexpr int kAimFinger = 4;
    // The finger on the helicopter's decoy flares' button.
    static constexpr int kFlaresFinger = 5;
    static constexpr float kSwipeFromX = 0.5f;
    static constexpr float kSwipeFromY = 0.72f;
    static constexpr float kSwipeReach = 0.25f;
    // A flying vehicle fires at an enemy this near and this many degrees off its nose.
    static constexpr float kFlightFireRange = 600.0f;
    static constexpr float kFlightFireAngle = 10.0f;
    // A helicopter closes in on its enemy down to this distance.
    static constexpr float kHoverDistance = 80.0f;
    // A helicopter climbs or sinks at full rate toward a height this far off or more, slower nearer.
    static constexpr float kFullClimbHeight = 10.0f;
    // With no enemy in the battle it drives at a point this far ahead, or flies or hovers turning
    // with the stick this far to the right.
    static constexpr float kRoamAhead = 50.0f;
    static constexpr float kRoamTurn = 0.3f;
    // The ship's rudder button is held for a stick deflected past this.
    static constexpr float kShipRudderFrom = 0.2f;
    // Without a touch screen the stick's deflection past this holds its key (W, S, A, D).
    static constexpr float kKeyFrom = 0.25f;
    // A finger held this many frames on a stick that did not take it lifts and lands again.
    static constexpr int kMissedPressFrames = 3;
    // A drag of the throttle's thumb that has not filled the throttle in this many frames lifts and
    // lands again (a dead vehicle's throttle ignores touches).
    static constexpr int kThrottleDragFrames = 30;

    void Update() override;
    void OnDisable() override;

private:
    static VehicleController* MainVehicle();
    static VehicleController* NearestEnemy(VehicleController& own);
    // Degrees from the gun's heading to `target` about the vehicle's up, positive to the right.
    static float BearingFromGun(VehicleController& own, engine::Vector3 target);
    // `target` lies within `kSightAngle` of the gun's heading.
    static bool InSight(VehicleController& own, engine::Vector3 target);
    // The point to drive at: the first corner of the path not yet reached, else the enemy itself.
    engine::Vector3 Waypoint(engine::Vector3 from, engine::Vector3 enemy);
    // What the current lesson of a lesson battle asks; false outside one or once it is a fight.
    bool FollowLesson(const BattleGUI& gui, VehicleController& own);
    // The nearest bonus lying on the map, as the lesson's arrow shows it; looked for once a second.
    void FindBonus(const VehicleController& own);
    // Drives at `target` along the navigation mesh.
    void DriveTo(const BattleGUI& gui, VehicleController& own, engine::Vector3 target);
    // Holds the turret key of that side (1 right, -1 left), or neither for 0.
    void TurnTurret(int side);
    // The turret keys that bring the gun onto `target`; none for a vehicle without a turret.
    void AimTurret(VehicleController& own, engine::Vector3 target);
    // The stick and the fire button of the plain shell; false while the interface lacks them.
    bool FindControls(BattleGUI& gui);
    void Drive(const BattleGUI& gui, VehicleController& own, engine::Vector3 waypoint, float maxThrottle = 1.0f);
    // What the current lesson asks of a flying vehicle, where it differs from a fight: through the
    // bonus, then the missile's button; false outside a lesson battle or for the other lessons.
    bool FollowFlightLesson(const BattleGUI& gui, FlightController& own);
    // The stick that turns the nose onto `target`.
    void PointNose(const BattleGUI& gui, FlightController& own, engine::Vector3 target);
    // Full throttle, the nose at `enemy` (level flight without one).
    void Fly(const BattleGUI& gui, FlightController& own, VehicleController* enemy);
    // What the current lesson asks of a helicopter, where it differs from a fight: the climb on the
    // centred throttle, at the bonus, fire held, the flares' button tapped; false outside a lesson
    // battle or for the other lessons.
    bool FollowHelicopterLesson(const BattleGUI& gui, HelicopterController& own);
    // Holds the centred throttle's thumb at `share` of its way from the middle (1 the top, -1 the
    // bottom) for as long as it is called; lifting lets it glide back to the middle.
    void HoldCentredThrottle(const BattleGUI& gui, float share);
    // The nose at `enemy`, forward while far, fire held while the aim holds a vehicle in range.
    void Hover(const BattleGUI& gui, HelicopterController& own, VehicleController* enemy);
    // Holds the fire button down while `aimed`, lifts it otherwise.
    void HoldFire(const BattleGUI& gui, bool aimed);
    // Drags the throttle's thumb to the top and lifts the finger there; again after each respawn.
    void HoldFullThrottle(const BattleGUI& gui);
    // Holds the stick deflected by (x, y), each in [-1, 1].
    void PullStick(const BattleGUI& gui, float x, float y);
    // The stick of the ship title's buttons: the rudder button of the deflection's side held, and
    // the gears tapped towards the deflection's direction.
    void PressShipButtons(const BattleGUI& gui, float x, float y);
    void TapFire(const BattleGUI& gui, bool aimed);
    // The decoy flares' button down one frame and up the next.
    void TapFlares(const BattleGUI& gui);
    // The fire button pressed or let go: a touch on it, else (no touch screen) the space key.
    void PressFire(const BattleGUI& gui, bool down);
    // The movement keys a deflection of the stick by (x, y) stands for, on a device without touch.
    void PressMoveKeys(float x, float y);
    void LiftStick();
    void LiftThrottle();
    // Holds the aiming finger down and then swiped to the right; `LiftAim` takes it off.
    void SwipeTurret();
    void LiftAim();
    void Release();

    nav::NavMeshPath m_path;
    float m_replanIn = 0.0f;
    float m_slowFor = 0.0f;
    float m_backOutFor = 0.0f;
    bool m_reversing = false;
    engine::Ref<JoystickController> m_stick;
    engine::Ref<ui::UIItem> m_fire;
    // The helicopter's decoy flares' button, where the interface has one.
    engine::Ref<ui::UIItem> m_flares;
    bool m_stickDown = false;
    bool m_aimDown = false;
    int m_stickFrames = 0;
    bool m_fireDown = false;
    bool m_flaresDown = false;
    bool m_keyForward = false;
    bool m_keyBackward = false;
    bool m_keyLeft = false;
    bool m_keyRight = false;
    engine::Ref<ui::UIItem> m_throttle;
    bool m_throttleDown = false;
    int m_throttleFrames = 0;
    int m_turretSide = 0;
    int m_steerSide = 0;
    engine::Ref<BonusItem> m_bonus;
    float m_bonusSearchIn = 0.0f;
};

}  // namespace client
