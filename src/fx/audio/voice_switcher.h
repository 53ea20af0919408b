// `VoiceSwitcher`: keeps the voice table that fits the scene kind, the title and the current
// language live: at its creation and at every settings submit or language change it destroys the
// live tables and makes the one of the "voices" bundle, unless the voice is off or the language has
// none. A newer switch, and the switcher's destruction, cancel a load in progress. The bundle's
// languages are listed once a run (`AvailabilityChecking`); callers during the listing await it.
// A scene component of the hangar and battle scenes; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/cancellation.h"
#include "platform/engine/task.h"
#include "src/core/event_id.h"

class EventInfo;

class VoiceSwitcher : public engine::Behaviour {
public:
    static constexpr const char* BUNDLE_NAME = "voices";

    // Whether the bundle holds a voice table for the current language.
    static engine::Task<bool> AvailabilityChecking();
    static bool IsCurrentLanguageAvailable();
    // Drops the listing, as a new run starts without one.
    static void ForgetLanguages();
    // "VoiceManager" + "Hangar"/"Battle" + "Tutorial" in the battle tutorial + "UG" + "_English".
    static std::string TemplateName();

    void Awake() override;
    void OnDestroy() override;

    // Starts the switch and returns at once.
    void UpdateVoiceManager();
    void OnSettingsSubmited(EventId id, EventInfo* info);

private:
    static engine::Task<> ListLanguages();
    static engine::Task<> VoiceManagerLoading(engine::CancellationToken token);

    std::optional<engine::CancellationSource> cts;
    bool m_subscribed = false;

    inline static std::vector<std::int32_t> availableLanguages;
    inline static bool isAvailabilityCached = false;
    inline static std::optional<engine::Task<>> s_listing;
};
