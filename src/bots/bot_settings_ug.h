// `BotSettingsUG`: the bot settings of this title's ground bots, with the steering and throttle
// constants their brain reads. Found through `BotSettings::GetInstanceOfType<BotSettingsUG>()`.
#pragma once

#include "src/bots/bot_settings.h"

class BotSettingsUG : public BotSettings {
public:
    // Slope in degrees from which the bot drives at full throttle.
    float groundAngleMax = 5.0f;
    // Throttle when the waypoint lies behind and nothing blocks the way.
    float yAxisControlWaypointBack = 0.75f;
    // Throttle when the waypoint lies far to the side.
    float yAxisControlWaypointFarX = 0.0f;
    // Throttle when the waypoint lies a little to the side.
    float yAxisControlWaypointCloseX = 0.75f;
    // Throttle when the waypoint lies behind and an obstacle is ahead.
    float yAxisControlObstacle = 0.0f;
    // Dot product with the vehicle's right above which the waypoint is far to the side.
    float dotProdRightFar = 0.4f;
    // The same, a little to the side.
    float dotProdRightClose = 0.05f;
    // Gain from the sideways measure to the steering axis.
    float xAxisControlMultiplier = 1.65f;
};
