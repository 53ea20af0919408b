/*
 * Holds the base behaviour shared by the ad networks: parsing server settings, checking the
 * platform and guarding the closing action. `SetClosingCallback` arms one action per showing, and
 * the callable from `ClosingCallback` lets it run a single time.
 */
#include "src/services/third_party_ads_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "src/core/json_prefs.h"


namespace {

// Numbers count as true unless zero, so 1 and 0 work as flags.
bool AsBool(const std::string& key, const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0.0;
    engine::Debug::LogError(fmt::format("AdsSettings: \"{0}\" is neither a bool nor a number; read as false", key));
    return false;
}

}  // namespace

ThirdPartyAdsService::AdsSettings ThirdPartyAdsService::AdsSettings::Parse(const Json& settings) {
    AdsSettings parsed;
    if (!settings.is_object()) return parsed;
    auto mode = static_cast<std::int32_t>(AdsShowingMode::Nowhere);
    for (const auto& [key, value] : settings.items()) {
        // Every key passes this test, including "priority"; a priority of 0 is skipped here but
        // still read below. With "beforeBattle" true and "onQuit" 1 the mode becomes 1 | 4 = 5.
        if (!AsBool(key, value)) continue;
        if (key == "beforeBattle") mode |= static_cast<std::int32_t>(AdsShowingMode::BeforeBattle);
        if (key == "afterBattle") mode |= static_cast<std::int32_t>(AdsShowingMode::AfterBattle);
        if (key == "onQuit") mode |= static_cast<std::int32_t>(AdsShowingMode::OnQuit);
    }
    parsed.ShowingMode = static_cast<AdsShowingMode>(mode);
    parsed.Priority = JsonPrefs(&settings).ValueInt("priority", 10);
    return parsed;
}

const ThirdPartyAdsService::AdsSettings& ThirdPartyAdsService::Settings() {
    // Defaults are created on first use, so the returned reference has an object to refer to
    // before `Setup` is called.
    if (!m_settings) m_settings = AdsSettings{};
    return *m_settings;
}

// An empty platform list means supported nowhere.
bool ThirdPartyAdsService::IsSupportedOnCurrentPlatform() const {
    return std::find(supportedPlatforms.begin(), supportedPlatforms.end(), engine::Application::platform()) !=
           supportedPlatforms.end();
}

ThirdPartyAdsService::ClosingAction ThirdPartyAdsService::ClosingCallback() {
    if (m_closingCallbackUsed || !m_closingCallback) return [](bool) {};
    return [self = this](bool shown) {
        if (self->m_closingCallbackUsed) return;
        // Marked before it runs, so a report that arrives while it runs reaches nobody either.
        self->m_closingCallbackUsed = true;
        // Runs a copy, because the action may call `SetClosingCallback` and replace the stored one
        // while it is executing.
        ClosingAction action = self->m_closingCallback;
        if (action) action(shown);
    };
}

void ThirdPartyAdsService::SetClosingCallback(ClosingAction action) {
    // Clearing the mark lets the same network report again in the next showing.
    m_closingCallbackUsed = false;
    m_closingCallback = std::move(action);
}
