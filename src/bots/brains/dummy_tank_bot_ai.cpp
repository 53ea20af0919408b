/*
 * Both routines finish without yielding, so running them neither updates a path nor fires.
 */
#include "src/bots/brains/dummy_tank_bot_ai.h"

engine::Routine DummyTankBotAI::PathUpdating() { co_return; }

engine::Routine DummyTankBotAI::Fire() { co_return; }
