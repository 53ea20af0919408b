/*
 * Plays the player's own vehicle by reading the battle state once a frame and turning the decision
 * into injected touches or keys. Update picks the helicopter, flying or ground branch, offers the
 * frame to the current lesson first and falls back to fighting or roaming. Steering passes from a
 * target through a stick deflection to PullStick, which chooses keys, ship buttons or the
 * on-screen ring. Flags remember which fingers and keys are down, so a press and its release stay
 * paired across frames. Release lifts them all when there is no living vehicle or no usable
 * interface.
 */
#include "app/client/battle_pilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/engine/input.h"
#include "platform/engine/mathf.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_area.h"
#include "platform/nav/nav_mesh.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"
#include "src/battle/battle_tutorial.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/shell_type.h"
#include "src/core/help_tools.h"
#include "src/core/upward_link.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/hud/controls/fire_button_base.h"
#include "src/hud/controls/throttle_level.h"
#include "src/hud/input/joystick_controller.h"
#include "src/hud/input/joystick_manager.h"
#include "src/hud/shell/battle_gui.h"
#include "src/vehicles/air_sea/flight_controller.h"
#include "src/vehicles/air_sea/helicopter_controller.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/bonus_dispatcher.h"
#include "src/weapons/bonus_item.h"

namespace client {
namespace {

// Degrees off the waypoint that give a full turn.
constexpr float kFullTurnAngle = 30.0f;
// Throttle while turning on the spot; above the stick's vertical dead zone.
constexpr float kTurningThrottle = 0.4f;
// The throttle reads as full from here.
constexpr float kFullThrottle = 0.99f;

using Lesson = BattleTutorial::BattleLessons;

// The current lesson of a running lesson battle; none outside one.
std::optional<Lesson> RunningLesson() {
    const BattleTutorial& tutorial = UpwardLink<BattleTutorial>::Get();
    if (!tutorial.IsRunning()) return std::nullopt;
    return tutorial.CurrentBattleLesson();
}

bool Alive(const VehicleController& vehicle) { return vehicle.IsAvailable() && !vehicle.IsExploded(); }

// Widget positions become touch points through the interface's camera, with the depth dropped. The
// camera is not tested here: callers run only after FindControls has seen it non-null.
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

// Squared distances are enough for comparing, so no root is taken. Returns null when no living,
// non-friendly vehicle other than `own` is in the battle, which callers take as the cue to roam.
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

// Controls found once stay cached, and a lookup is repeated only while its reference is empty. The
// flares and the throttle do not affect the result, so code that uses them has to test for them
// itself.
bool BattlePilot::FindControls(BattleGUI& gui) {
    if (gui.SpriteGuiCamera() == nullptr) return false;
    if (!m_stick && gui.joystickManager) m_stick = gui.joystickManager->Stick(0);
    if (!m_fire) {
        const auto& buttons = gui.FireButtons();
        // The plain shell's button, else (a title whose main gun is another, the cars' machine gun)
        // the first the interface has.
        auto button = buttons.find(ShellType::Usual);
        // An entry may exist with an empty button, so both a missing and an empty one lead to the
        // search for the first filled entry.
        if (button == buttons.end() || !button->second) {
            button = std::find_if(buttons.begin(), buttons.end(), [](const auto& each) { return each.second; });
        }
        if (button != buttons.end()) m_fire = button->second->fireButton;
    }
    if (!m_flares) {
        const auto& buttons = gui.FireButtons();
        const auto flares = buttons.find(ShellType::IRCM);
        if (flares != buttons.end() && flares->second) m_flares = flares->second->fireButton;
    }
    if (!m_throttle) {
        const ThrottleLevel* throttle = gui.GetThrottleLevel();
        if (throttle != nullptr && throttle->thumb) m_throttle = throttle->thumb->GetComponent<ui::UIItem>();
    }
    // The ring sprite is required only when the stick works by axes, because PullStick then reads
    // its position and bounds without a test.
    return m_stick && (m_stick->boundingSprite || !JoystickController::IsUseAxes()) && m_fire;
}

// A flying vehicle whose controls are not found falls through its own branch and ends in the
// Release below. The lesson methods return false to hand the frame on to the ordinary behaviour.
void BattlePilot::Update() {
    VehicleController* own = MainVehicle();
    const bool alive = own != nullptr && Alive(*own);
    VehicleController* enemy = alive ? NearestEnemy(*own) : nullptr;
    BattleGUI* gui = BattleGUI::Instance();
    auto* helicopter = alive ? dynamic_cast<HelicopterController*>(own) : nullptr;
    if (helicopter != nullptr && gui != nullptr && FindControls(*gui)) {
        if (!FollowHelicopterLesson(*gui, *helicopter)) Hover(*gui, *helicopter, enemy);
        return;
    }
    auto* flight = alive ? dynamic_cast<FlightController*>(own) : nullptr;
    // HoldFullThrottle reads the position of `m_throttle` without testing it, so this branch must
    // not be entered while the thumb is unknown.
    if (flight != nullptr && gui != nullptr && FindControls(*gui) && m_throttle) {
        if (!FollowFlightLesson(*gui, *flight)) Fly(*gui, *flight, enemy);
        return;
    }
    // Tried before the enemy check, because a lesson has to be followed even when there is nobody
    // to fight.
    if (alive && gui != nullptr && FindControls(*gui) && FollowLesson(*gui, *own)) return;
    if (gui == nullptr || !alive || !FindControls(*gui)) {
        Release();
        return;
    }
    if (enemy == nullptr) {
        // Nobody to fight yet: it drives on, looking, as a player does rather than stand idle.
        TurnTurret(0);
        TapFire(*gui, false);
        // The point moves along with the vehicle, so it is not reached. On level ground it stays
        // 50 units off, beyond `kSlowDistance`, which keeps DriveTo out of its slow and reversing
        // modes.
        DriveTo(*gui, *own, own->transform()->position() + own->transform()->forward() * kRoamAhead);
        return;
    }
    const engine::Vector3 from = own->transform()->position();
    const engine::Vector3 to = enemy->transform()->position();
    Drive(*gui, *own, Waypoint(from, to));
    AimTurret(*own, to);
    // Whatever enemy the aim captured is worth the shot, and so is the chased one under the sight.
    VehicleController* captured = own->Target();
    // The range is measured from the vehicle, not from the gun. A captured friend does not count
    // here, though the chased enemy may still allow the shot through InSight.
    const bool aimed = captured != nullptr && !captured->IsMainsFriend() &&
                       (captured->transform()->position() - from).magnitude() <= kFireRange;
    TapFire(*gui, aimed || (InSight(*own, to) && (to - from).magnitude() <= kFireRange));
}

// Without a turret the hull stands in for the gun, so InSight still works for a vehicle that aims
// with its nose.
float BattlePilot::BearingFromGun(VehicleController& own, engine::Vector3 target) {
    const engine::Transform* gun = own.Turret() != nullptr ? own.Turret() : own.transform();
    return HelpTools::AngleSigned(gun->forward(), target - gun->position(), own.transform()->up());
}

void BattlePilot::AimTurret(VehicleController& own, engine::Vector3 target) {
    if (own.Turret() == nullptr) {
        TurnTurret(0);
        return;
    }
    const float bearing = BearingFromGun(own, target);
    const float off = std::fabs(bearing);
    // Two thresholds keep the turret from twitching. At rest, an enemy 2 degrees off is left
    // alone; at 4 degrees the key goes down and stays down through 2 degrees, until the bearing is
    // within 1.
    if (off <= kTurretSettled) {
        TurnTurret(0);
    } else if (off > kTurretOff || m_turretSide != 0) {
        TurnTurret(bearing > 0.0f ? 1 : -1);
    }
}

// The 5 degrees here are wider than the 3 at which a resting turret starts to turn, so a turret
// that has settled still counts as on target.
bool BattlePilot::InSight(VehicleController& own, engine::Vector3 target) {
    return std::fabs(BearingFromGun(own, target)) <= kSightAngle;
}

// True means the frame is used up and Update does nothing more. False, outside a lesson battle or
// in `killEnemies`, lets the normal fight run.
bool BattlePilot::FollowLesson(const BattleGUI& gui, VehicleController& own) {
    const std::optional<Lesson> running = RunningLesson();
    if (!running || *running == Lesson::killEnemies) return false;
    const Lesson lesson = *running;
    // The turret lesson leaves a key or the aiming finger held between frames, so the other
    // lessons handled here let go of both first.
    if (lesson != Lesson::turret) {
        TurnTurret(0);
        LiftAim();
    }
    switch (lesson) {
        case Lesson::move:
            DriveTo(gui, own, own.transform()->position() + own.transform()->forward() * 50.0f);
            TapFire(gui, false);
            break;
        case Lesson::turret:
            LiftStick();
            // Both calls repeat every frame of the lesson: the swipe needs one frame to land and
            // later ones to move, while the key is pressed once and then simply stays held.
            if (engine::Input::touchSupported()) SwipeTurret();
            else TurnTurret(1);
            break;
        case Lesson::pickUpBonus:
            // Searches only while no bonus is known, so the vehicle keeps to its chosen bonus
            // instead of switching to another that becomes nearer on the way.
            if (!m_bonus) FindBonus(own);
            if (m_bonus) {
                DriveTo(gui, own, m_bonus->transform()->position());
            } else {
                LiftStick();
            }
            break;
        case Lesson::fire:
            LiftStick();
            // The lesson fires without checking the aim; TapFire turns the constant true into
            // presses on alternate frames.
            TapFire(gui, true);
            break;
        default:
            LiftStick();
            TapFire(gui, false);
            break;
    }
    return true;
}

// False passes the frame to Fly, which also happens in the bonus lesson for as long as no bonus
// has been found.
bool BattlePilot::FollowFlightLesson(const BattleGUI& gui, FlightController& own) {
    const std::optional<Lesson> lesson = RunningLesson();
    if (!lesson) return false;
    switch (*lesson) {
        case Lesson::pickUpBonus:
            // Through the bonus the arrow shows, as a player flies at it.
            FindBonus(own);
            if (!m_bonus) return false;
            HoldFullThrottle(gui);
            PointNose(gui, own, m_bonus->transform()->position());
            TapFire(gui, false);
            return true;
        case Lesson::fire:
            // The lesson takes the stick and the throttle away and puts the enemy ahead: the
            // missile's lock is the button's, kept pressed once it is shown.
            LiftStick();
            LiftThrottle();
            TapFire(gui, true);
            return true;
        default: return false;
    }
}

// False passes the frame to Hover. Cases that do not climb or follow a height lift the throttle
// finger, since one left by an earlier lesson would go on holding its share.
bool BattlePilot::FollowHelicopterLesson(const BattleGUI& gui, HelicopterController& own) {
    const std::optional<Lesson> lesson = RunningLesson();
    if (!lesson) return false;
    switch (*lesson) {
        case Lesson::upDown:
            LiftStick();
            HoldCentredThrottle(gui, 1.0f);
            HoldFire(gui, false);
            return true;
        case Lesson::pickUpBonus: {
            // At the bonus the arrow shows, and up or down to its height on the way.
            FindBonus(own);
            if (!m_bonus) return false;
            // The turn uses the direction in the helicopter's own frame, while the climb uses the
            // world height difference `to.y`, so tilting does not disturb it. A bonus 15 degrees
            // to the right and 5 units higher gives half a turn and half a climb.
            const engine::Vector3 to = m_bonus->transform()->position() - own.transform()->position();
            const engine::Vector3 local = own.transform()->InverseTransformDirection(to);
            const float yaw = std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg;
            // Flies forward only with the bonus within 60 degrees of the nose; further off it
            // turns in place, so it does not circle the bonus.
            PullStick(gui, engine::Mathf::Clamp(yaw / kFullTurnAngle, -1.0f, 1.0f),
                      std::fabs(yaw) <= kReverseAngle ? 1.0f : 0.0f);
            HoldCentredThrottle(gui, engine::Mathf::Clamp(to.y / kFullClimbHeight, -1.0f, 1.0f));
            HoldFire(gui, false);
            return true;
        }
        case Lesson::fire:
            // Shots are what the lesson counts, at anything or nothing, once it hands the gun over: a
            // press before that is lost.
            LiftStick();
            LiftThrottle();
            HoldFire(gui, own.PrimaryFireIsOn);
            return true;
        case Lesson::useDefense:
            LiftStick();
            LiftThrottle();
            HoldFire(gui, false);
            TapFlares(gui);
            return true;
        default: return false;
    }
}

// The timer starts at 0, so the first call searches at once. A search that finds nothing leaves
// the previous `m_bonus` in place, and callers must still test the reference.
void BattlePilot::FindBonus(const VehicleController& own) {
    m_bonusSearchIn -= engine::Time::deltaTime();
    if (m_bonusSearchIn > 0.0f) return;
    // Set before the dispatcher is tested, so a missing dispatcher is also asked for only once per
    // interval.
    m_bonusSearchIn = kReplanInterval;
    float best = std::numeric_limits<float>::max();
    const BonusDispatcher* bonuses = BonusDispatcher::Instance();
    if (bonuses == nullptr) return;
    for (BonusItem* bonus : bonuses->BonusItems()) {
        if (bonus == nullptr || !bonus->IsMapBonus()) continue;
        const float distance = (bonus->transform()->position() - own.transform()->position()).sqrMagnitude();
        if (distance < best) {
            best = distance;
            m_bonus = bonus;
        }
    }
}

// Chooses between three ways of driving by horizontal distance and angle: backing up, a slow
// straight approach, or the path across the mesh. Height is ignored, so a target above or below
// does not seem further away.
void BattlePilot::DriveTo(const BattleGUI& gui, VehicleController& own, engine::Vector3 target) {
    const engine::Vector3 flat(target.x - own.transform()->position().x, 0.0f, target.z - own.transform()->position().z);
    const float distance = flat.magnitude();
    // A wheeled vehicle cannot turn on the spot: a target inside its turning circle is circled for
    // ever at any throttle, so it backs up with the wheels the other way until its nose is on it.
    const engine::Vector3 local = own.transform()->InverseTransformDirection(flat);
    const float angle = std::fabs(std::atan2(local.x, local.z)) * engine::Mathf::Rad2Deg;
    // Between the two angles the previous choice stands. At 12 units, a target 70 degrees off
    // starts the reversing, 40 degrees keeps it going, and 15 ends it; a distance of 20 or more
    // ends it at any angle.
    if (distance >= kSlowDistance || angle <= kAimedAngle) m_reversing = false;
    else if (angle >= kReverseAngle) m_reversing = true;
    if (m_reversing) {
        // A target to the right gives full left, and the reverse. Returning before Drive also
        // leaves its stuck timers untouched while reversing.
        const float steer = std::atan2(local.x, local.z) > 0.0f ? -1.0f : 1.0f;
        PullStick(gui, steer, -1.0f);
        return;
    }
    // Near the target, slow and straight at it, as the reversing above judges it: a path's corner
    // elsewhere would turn the nose away again, and the two took turns for as long as twenty minutes.
    if (distance < kSlowDistance) {
        Drive(gui, own, target, kTurningThrottle);
        return;
    }
    // Far from it, full speed only with the nose on the way: a fast vehicle turning at full speed
    // circles a target beside it without ever closing in.
    const engine::Vector3 waypoint = Waypoint(own.transform()->position(), target);
    const engine::Vector3 way = own.transform()->InverseTransformDirection(waypoint - own.transform()->position());
    // Judged against the next waypoint, not the final target. A corner 75 degrees off gets
    // throttle 0.4 here, which Drive's own limit of 100 degrees would not bring about.
    const bool onTheWay = std::fabs(std::atan2(way.x, way.z)) * engine::Mathf::Rad2Deg <= kReverseAngle;
    Drive(gui, own, waypoint, onTheWay ? 1.0f : kTurningThrottle);
}

// Acts only on a change, so it can be called every frame. `m_turretSide` mirrors the key held:
// going from 1 to -1 lets E go before pressing Q, so the two are not held together.
void BattlePilot::TurnTurret(int side) {
    if (side == m_turretSide) return;
    if (m_turretSide != 0) engine::Input::InjectKey(m_turretSide > 0 ? engine::KeyCode::E : engine::KeyCode::Q, false);
    if (side != 0) engine::Input::InjectKey(side > 0 ? engine::KeyCode::E : engine::KeyCode::Q, true);
    m_turretSide = side;
}

// Searches for a path at most once per interval but checks the corners against the present
// position on every call. Chasing and DriveTo share the path and its timer, so after a change of
// target the old path may serve for up to a second.
engine::Vector3 BattlePilot::Waypoint(engine::Vector3 from, engine::Vector3 enemy) {
    m_replanIn -= engine::Time::deltaTime();
    if (m_replanIn <= 0.0f) {
        m_replanIn = kReplanInterval;
        // A failed search leaves no corners, and the loop below then falls through to the target
        // itself.
        if (!nav::NavMesh::CalculatePath(from, enemy, nav::NavArea::kAllAreas, m_path)) m_path.ClearCorners();
    }
    for (const engine::Vector3& corner : m_path.corners()) {
        // Compares horizontally, so a height difference between corner and vehicle does not keep a
        // corner from counting as reached. With corners 0, 2 and 9 units away, the one at 9 is
        // returned.
        const engine::Vector3 flat(corner.x - from.x, 0.0f, corner.z - from.z);
        if (flat.magnitude() > kCornerReached) return corner;
    }
    return enemy;
}

// Converts a waypoint into a stick deflection and watches for getting stuck. Steering is
// proportional up to 30 degrees: a waypoint 15 degrees to the right gives 0.5, one 45 degrees off
// gives 1.
void BattlePilot::Drive(const BattleGUI& gui, VehicleController& own, engine::Vector3 waypoint, float maxThrottle) {
    const float delta = engine::Time::deltaTime();
    const engine::Vector3 local = own.transform()->InverseTransformDirection(waypoint - own.transform()->position());
    const float angle = std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg;
    float steer = engine::Mathf::Clamp(angle / kFullTurnAngle, -1.0f, 1.0f);
    // With the waypoint more than 100 degrees off, the turning throttle replaces the caller's
    // limit.
    float throttle = std::fabs(angle) > 100.0f ? kTurningThrottle : maxThrottle;
    if (m_backOutFor > 0.0f) {
        // Backing out overrides the throttle and mirrors the steering, so the vehicle leaves the
        // obstacle on a different line. The stuck timer rests meanwhile, and a full 3 seconds of
        // slowness are needed before the next attempt.
        m_backOutFor -= delta;
        throttle = -1.0f;
        steer = -steer;
    } else {
        const bool slow = own.Velocity().magnitude() < kStuckSpeed;
        // One frame at `kStuckSpeed` or more clears the time gathered, so only unbroken slowness
        // counts as stuck.
        m_slowFor = slow ? m_slowFor + delta : 0.0f;
        if (m_slowFor >= kStuckSeconds) {
            m_slowFor = 0.0f;
            // This frame's throttle is already chosen, so the reversing begins with the next call.
            m_backOutFor = kBackOutSeconds;
        }
    }
    PullStick(gui, steer, throttle);
}

void BattlePilot::Fly(const BattleGUI& gui, FlightController& own, VehicleController* enemy) {
    HoldFullThrottle(gui);
    if (enemy == nullptr) {
        // Circling, on the look-out: a stick left alone in level flight is a player away.
        PullStick(gui, kRoamTurn, 0.0f);
        TapFire(gui, false);
        return;
    }
    const engine::Vector3 toEnemy = enemy->transform()->position() - own.transform()->position();
    PointNose(gui, own, enemy->transform()->position());
    // The angle is taken in space, so an enemy far above or below the nose does not count even
    // when its yaw is right.
    const bool nearNose = engine::Vector3::Angle(own.transform()->forward(), toEnemy) <= kFlightFireAngle;
    TapFire(gui, nearNose && toEnemy.magnitude() <= kFlightFireRange);
}

void BattlePilot::PointNose(const BattleGUI& gui, FlightController& own, engine::Vector3 target) {
    const engine::Vector3 local = own.transform()->InverseTransformDirection(target - own.transform()->position());
    const float yaw = std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg;
    // Measured against the horizontal distance in the vehicle's own frame, the pitch stays within
    // 90 degrees either way even for a target behind, leaving the turn to the yaw. A target as
    // high as it is far ahead gives 45 degrees, clamped to a full pull of -1 that raises the nose.
    const float pitch = std::atan2(local.y, std::hypot(local.x, local.z)) * engine::Mathf::Rad2Deg;
    // The stick pushed up lowers the nose.
    PullStick(gui, engine::Mathf::Clamp(yaw / kFullTurnAngle, -1.0f, 1.0f),
              engine::Mathf::Clamp(-pitch / kFullTurnAngle, -1.0f, 1.0f));
}

void BattlePilot::Hover(const BattleGUI& gui, HelicopterController& own, VehicleController* enemy) {
    if (enemy == nullptr) {
        // Looking for a fight: forward on a wide turn.
        LiftThrottle();
        PullStick(gui, kRoamTurn, 1.0f);
        HoldFire(gui, false);
        return;
    }
    const engine::Vector3 toEnemy = enemy->transform()->position() - own.transform()->position();
    // At the enemy's height: the aim captures only what lies near the nose's level.
    HoldCentredThrottle(gui, engine::Mathf::Clamp(toEnemy.y / kFullClimbHeight, -1.0f, 1.0f));
    const engine::Vector3 local = own.transform()->InverseTransformDirection(toEnemy);
    const float yaw = std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg;
    const float distance = toEnemy.magnitude();
    // Within 80 units the forward push stops but the turning goes on, so the helicopter keeps
    // facing its enemy.
    PullStick(gui, engine::Mathf::Clamp(yaw / kFullTurnAngle, -1.0f, 1.0f), distance > kHoverDistance ? 1.0f : 0.0f);
    // The helicopter captures whatever lies nearest in its cone, which need not be the one it chases.
    const VehicleController* aimed = own.Target();
    HoldFire(gui, aimed != nullptr &&
                      (aimed->transform()->position() - own.transform()->position()).magnitude() <= kFlightFireRange);
}

// Presses or lifts only on a change. It shares `m_fireDown` with TapFire, so going from one to the
// other does not lose track of the press.
void BattlePilot::HoldFire(const BattleGUI& gui, bool aimed) {
    if (aimed != m_fireDown) PressFire(gui, aimed);
}

// Takes several frames: the finger lands on the thumb in one call, drags in the following ones and
// lifts once the throttle reads 0.99 or the frame limit is reached. If the throttle is still short
// after that, the next call lands again.
void BattlePilot::HoldFullThrottle(const BattleGUI& gui) {
    const ThrottleLevel* throttle = gui.GetThrottleLevel();
    if (throttle == nullptr || !throttle->sprBackground || ThrottleLevel::Value() >= kFullThrottle) {
        LiftThrottle();
        return;
    }
    if (!m_throttleDown) {
        engine::Input::InjectTouchBegin(kThrottleFinger, OnScreen(gui, m_throttle->transform()->position()));
        m_throttleDown = true;
        m_throttleFrames = 0;
        return;
    }
    if (++m_throttleFrames >= kThrottleDragFrames) {
        LiftThrottle();
        return;
    }
    // The finger goes one unit past the thumb's highest position, given in the background sprite's
    // local space and then converted to the screen.
    const engine::Vector3 top =
        throttle->sprBackground->transform()->TransformPoint({0.0f, throttle->MaxThumbPosition() + 1.0f, 0.0f});
    engine::Input::InjectTouchMove(kThrottleFinger, OnScreen(gui, top));
}

void BattlePilot::HoldCentredThrottle(const BattleGUI& gui, float share) {
    const ThrottleLevel* throttle = gui.GetThrottleLevel();
    // The helicopter branch in Update does not ask for a throttle, so the thumb is tested here
    // before its position is read.
    if (throttle == nullptr || !throttle->sprBackground || !m_throttle) {
        LiftThrottle();
        return;
    }
    if (!m_throttleDown) {
        engine::Input::InjectTouchBegin(kThrottleFinger, OnScreen(gui, m_throttle->transform()->position()));
        m_throttleDown = true;
        return;
    }
    // The thumb's middle reads 0, half the bar above or below it reads 1 or -1.
    const float half = throttle->MaxFillerSize();
    // Share -1 gives the lowest thumb position, 0 adds one `half` and 1 adds two; 0.5 lands at one
    // and a half. Unlike HoldFullThrottle there is no frame limit, and the finger stays down until
    // LiftThrottle.
    const engine::Vector3 held =
        throttle->sprBackground->transform()->TransformPoint({0.0f, throttle->MinThumbPosition() + half * (1.0f + share), 0.0f});
    engine::Input::InjectTouchMove(kThrottleFinger, OnScreen(gui, held));
}

// Common exit for all steering: keys without a touch screen, buttons when the stick does not use
// axes, otherwise a finger on the ring. That finger lands in the centre first, so the deflection
// takes effect from the next call.
void BattlePilot::PullStick(const BattleGUI& gui, float x, float y) {
    if (!engine::Input::touchSupported()) {
        PressMoveKeys(x, y);
        return;
    }
    if (!JoystickController::IsUseAxes()) {
        PressShipButtons(gui, x, y);
        return;
    }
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
        // `m_stickFrames` is cleared only on landing, so it counts all frames without a hold since
        // then, not just consecutive ones. The next call puts the finger down afresh.
        engine::Input::InjectTouchEnd(kStickFinger);
        m_stickDown = false;
        return;
    }
    // The stick measures the finger against its ring's half-size less the trimmed border.
    const engine::Vector3 extents = stick.boundingSprite->GetBounds().extents;
    // With a half-size of 60 and a border of 10, a deflection of 0.5 moves the finger 25 units
    // from the centre.
    const engine::Vector3 pull{x * (extents.x - stick.trimmedBorder), y * (extents.y - stick.trimmedBorder), 0.0f};
    engine::Input::InjectTouchMove(kStickFinger, OnScreen(gui, ring + pull));
}

// The stick finger holds the rudder and the throttle finger taps the gears, so both can act in the
// same frame.
void BattlePilot::PressShipButtons(const BattleGUI& gui, float x, float y) {
    const JoystickController& stick = *m_stick;
    const int side = x > kShipRudderFrom ? 1 : (x < -kShipRudderFrom ? -1 : 0);
    if (side != m_steerSide) {
        // LiftStick also clears `m_steerSide`, so the new side has to be stored after it, as done
        // below.
        LiftStick();
        // For side 0 this picks the left button, but the test below keeps it from being pressed.
        const engine::Ref<ActivatedUpDownButton>& rudder = side > 0 ? stick.btnRight : stick.btnLeft;
        if (side != 0 && rudder) {
            engine::Input::InjectTouchBegin(kStickFinger, OnScreen(gui, rudder->transform()->position()));
            m_stickDown = true;
        }
        m_steerSide = side;
    }
    // A gear a tap: up to the top gear ahead, down to the last reverse one astern (each button is
    // switched off at its end).
    if (m_throttleDown) {
        // A gear press lasts one frame: this call lifts it, and the next may press again, one gear
        // for each pair of frames.
        LiftThrottle();
        return;
    }
    const engine::Ref<ActivatedUpDownButton>& gear = y >= 0.0f ? stick.btnUp : stick.btnDown;
    if (gear && gear->Activated()) {
        engine::Input::InjectTouchBegin(kThrottleFinger, OnScreen(gui, gear->transform()->position()));
        m_throttleDown = true;
    }
}

// With `aimed` staying true the button goes down, up, down. With false, a held button is let go
// and nothing follows, so calling it with false also works as a release.
void BattlePilot::TapFire(const BattleGUI& gui, bool aimed) {
    // Down one frame, up the next, so a gun that fires on the press fires again once reloaded.
    if (m_fireDown) {
        PressFire(gui, false);
    } else if (aimed) {
        PressFire(gui, true);
    }
}

void BattlePilot::TapFlares(const BattleGUI& gui) {
    // The lift comes before the test of `m_flares`, so a finger already down is lifted even if the
    // button has gone in the meantime.
    if (m_flaresDown) {
        engine::Input::InjectTouchEnd(kFlaresFinger);
        m_flaresDown = false;
        return;
    }
    if (!m_flares) return;
    engine::Input::InjectTouchBegin(kFlaresFinger, OnScreen(gui, m_flares->transform()->position()));
    m_flaresDown = true;
}

// Injects without checking the present state, so callers compare with `m_fireDown` first, as
// HoldFire and TapFire do.
void BattlePilot::PressFire(const BattleGUI& gui, bool down) {
    if (!engine::Input::touchSupported()) {
        engine::Input::InjectKey(engine::KeyCode::Space, down);
    } else if (down) {
        engine::Input::InjectTouchBegin(kFireFinger, OnScreen(gui, m_fire->transform()->position()));
    } else {
        engine::Input::InjectTouchEnd(kFireFinger);
    }
    m_fireDown = down;
}

void BattlePilot::PressMoveKeys(float x, float y) {
    // Injects a key event only when the wanted state differs from the held one, so a steady
    // deflection does not repeat presses.
    const auto hold = [](engine::KeyCode key, bool down, bool& held) {
        if (down != held) engine::Input::InjectKey(key, down);
        held = down;
    };
    // Keys are all or nothing: the turning throttle of 0.4 holds W just as 1 does. Sideways, the
    // roaming turn of 0.3 is enough for D, and in Drive a key goes down once the waypoint is more
    // than 7.5 degrees off.
    hold(engine::KeyCode::W, y > kKeyFrom, m_keyForward);
    hold(engine::KeyCode::S, y < -kKeyFrom, m_keyBackward);
    hold(engine::KeyCode::D, x > kKeyFrom, m_keyRight);
    hold(engine::KeyCode::A, x < -kKeyFrom, m_keyLeft);
}

// Covers all three ways of steering. Clearing `m_steerSide` matters for ships: the rudder uses
// this same finger, and PressShipButtons would otherwise believe it still held and not press
// again.
void BattlePilot::LiftStick() {
    if (m_stickDown) engine::Input::InjectTouchEnd(kStickFinger);
    m_stickDown = false;
    m_steerSide = 0;
    PressMoveKeys(0.0f, 0.0f);
}

void BattlePilot::LiftThrottle() {
    if (m_throttleDown) engine::Input::InjectTouchEnd(kThrottleFinger);
    m_throttleDown = false;
}

// Lands in one call and moves in the later ones. On a 1000 by 500 screen the finger goes from
// (500, 360) to (750, 360) and stays there until LiftAim.
void BattlePilot::SwipeTurret() {
    const engine::Vector2 from(engine::Screen::width() * kSwipeFromX, engine::Screen::height() * kSwipeFromY);
    if (!m_aimDown) {
        engine::Input::InjectTouchBegin(kAimFinger, from);
        m_aimDown = true;
        return;
    }
    engine::Input::InjectTouchMove(kAimFinger, {from.x + engine::Screen::width() * kSwipeReach, from.y});
}

void BattlePilot::LiftAim() {
    if (m_aimDown) engine::Input::InjectTouchEnd(kAimFinger);
    m_aimDown = false;
}

// Runs every idle frame as well as on disabling, so each lift is guarded by its flag and repeats
// do nothing. The cached controls are kept.
void BattlePilot::Release() {
    m_path.ClearCorners();
    // Makes the next Waypoint call search at once instead of waiting out the old interval.
    m_replanIn = 0.0f;
    m_slowFor = 0.0f;
    m_backOutFor = 0.0f;
    m_reversing = false;
    LiftStick();
    LiftThrottle();
    LiftAim();
    TurnTurret(0);
    if (m_flaresDown) engine::Input::InjectTouchEnd(kFlaresFinger);
    m_flaresDown = false;
    // Done without PressFire, which takes an interface; here there may be none left.
    if (m_fireDown) {
        if (engine::Input::touchSupported()) engine::Input::InjectTouchEnd(kFireFinger);
        else engine::Input::InjectKey(engine::KeyCode::Space, false);
    }
    m_fireDown = false;
}

// Update stops running once the behaviour is disabled, so whatever is still held has to be let go
// here.
void BattlePilot::OnDisable() { Release(); }

}  // namespace client
