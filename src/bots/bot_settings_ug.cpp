/*
 * Registers the ground bots' settings as a component derived from `BotSettings`, listing just the
 * steering and throttle fields it adds to the base.
 */
#include "src/bots/bot_settings_ug.h"

#include "platform/engine/component_registry.h"

KR_DERIVED_COMPONENT(BotSettingsUG, BotSettings, KR_FIELD(groundAngleMax), KR_FIELD(yAxisControlWaypointBack),
                     KR_FIELD(yAxisControlWaypointFarX), KR_FIELD(yAxisControlWaypointCloseX),
                     KR_FIELD(yAxisControlObstacle), KR_FIELD(dotProdRightFar), KR_FIELD(dotProdRightClose),
                     KR_FIELD(xAxisControlMultiplier));
