// The settings the brains read: the loaded `BotSettings` (or `BotSettingsUG`), else the classes'
// starting values, so that a battle whose template failed to load still has working bots.
// Main thread only.
#pragma once

#include "src/bots/bot_settings.h"

class BotSettingsUG;

const BotSettings& BrainSettings();
// The title's settings; the starting values, after one logged error, when the loaded ones are plain.
const BotSettingsUG& BrainSettingsUG();
