// `TankBotAIUG`: this title's ground bot brain. It keeps the ground brain's destinations, paths,
// routines and states and follows the path its own way: a tuned throttle chosen by how far off the
// waypoint lies, proportional steering, waypoints close beside the vehicle pushed ahead once, and a
// reverse manoeuvre around an obstacle it ran into (`ReverseApply`, called by the bot controller on
// contact). Tuning from `BotSettingsUG`. Owned by the title's bot controller; main thread only.
#pragma once

#include "src/bots/brains/tank_bot_ai.h"

class BotSettingsUG;

namespace physics {
struct Collision;
}

class TankBotAIUG : public TankBotAI {
public:
    // Waypoints beside the vehicle within these local bounds (x sideways, z ahead) are pushed ahead.
    static constexpr float kCorrectionSide = 7.0f;
    static constexpr float kCorrectionBehind = -4.0f;
    static constexpr float kCorrectionAhead = 3.0f;
    static constexpr float kCorrectionPush = 10.0f;
    // Contacts within this bearing band (degrees, 90 dead ahead or behind) start a reverse.
    static constexpr float kReverseBearingMin = 70.0f;
    static constexpr float kReverseBearingMax = 110.0f;
    static constexpr float kReverseAxis = 0.75f;
    static constexpr float kEscapeSide = 5.0f;
    static constexpr float kEscapeLength = 10.0f;

    explicit TankBotAIUG(VehicleController& vehicle);

    // Reload, fire check and lifetime only: the title's controller drives and checks availability.
    void MyBotUpdate() override;
    void Move(bool forwards) override;
    using TankBotAI::Move;

    bool IsWaypointReached() const;
    void WaypointCorrection();
    // Whether the bot starts reversing away from the contact; false for a contact at its own origin.
    bool ReverseApply(const physics::Collision& collision);
    // The controller's timer after a reverse ran out.
    void CancelReverseMoved() { isReverseMoved = false; }
    void NewPath();

    bool IsReverseMoved() const { return isReverseMoved; }
    bool IsWaypointCorrection() const { return isWaypointCorrection; }

private:
    // Degrees, positive with the nose up.
    float Pitch() const;
    float Throttle(float dr, float df) const;
    // `to`, or where a straight move over the mesh from `from` meets its edge.
    engine::Vector3 KeptOnMesh(engine::Vector3 from, engine::Vector3 to) const;
    // The current corner's index when it names one, else -1.
    std::int32_t CurrentCornerIndex() const;

    const BotSettingsUG& botSettings;
    bool isReverseMoved = false;
    bool isWaypointCorrection = false;
};
