/*
 * Picks the settings at each call, so settings loaded later are used from the next read on.
 */
#include "src/bots/brains/brain_settings.h"

#include <typeinfo>

#include "platform/engine/debug.h"
#include "src/bots/bot_settings.h"
#include "src/bots/bot_settings_ug.h"

namespace {

// Constant starting values, never changed: shared by every brain of the run.
const BotSettingsUG& Defaults() {
    // Built on the first call; the returned reference stays valid afterwards.
    static const BotSettingsUG defaults;
    return defaults;
}

}  // namespace

const BotSettings& BrainSettings() {
    const BotSettings* loaded = BotSettings::Instance();
    return loaded != nullptr ? *loaded : Defaults();
}

const BotSettingsUG& BrainSettingsUG() {
    // The lookup throws when the loaded settings are of another type; null, with nothing loaded,
    // falls through without a log entry.
    try {
        if (const BotSettingsUG* loaded = BotSettings::GetInstanceOfType<BotSettingsUG>()) return *loaded;
    } catch (const std::bad_cast&) {
        engine::Debug::LogError("BotSettings is no BotSettingsUG: the ground bots use the starting values");
    }
    return Defaults();
}
