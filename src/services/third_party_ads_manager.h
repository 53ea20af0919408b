// `ThirdPartyAdsManager`: owns the advertising networks of the hangar scenes, hands each ads
// section of the server options to the network whose parsing key it names, puts the networks in
// priority order and shows an interstitial at a place, falling back from one network to the next
// until one shows an advertisement or none is left; the caller's continuation always runs once.
// One live manager, kept across scenes from the first hangar on; a later copy destroys its own
// object. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/json.h"
#include "platform/engine/ref.h"
#include "src/services/third_party_ads_service.h"

class ThirdPartyAdsManager : public engine::Behaviour {
public:
    // The continuation of the current `Show`.
    engine::Event<> Closing;
    // Stored: the networks, in scene order; after `Awake` only those that initialised.
    std::vector<engine::Ref<ThirdPartyAdsService>> services;

    // The ads sections of the run's server options by parsing key, the latest of each; a manager
    // that wakes applies them.
    inline static std::map<std::string, Json, std::less<>> receivedSettings;

    static ThirdPartyAdsManager* Instance() { return s_instance; }
    // From the start of a `Show` until its continuation has run.
    static bool IsShowing() { return s_isShowing; }

    // "freeAdsDays" of the settings becomes `GameData::adsFreeDaysQuantity`; then the first
    // network whose parsing key is `name` gets the parsed settings, else a warning names the key.
    // Settings that arrive before a manager exists are kept and applied when it wakes.
    static void SetupService(std::string_view name, const Json& settings);
    // Sets up the networks from "AdsServices/EngineAds" and "AdsServices/PartnerAds" of every
    // server options from now on.
    static void RegisterOptionsReaders();

    // Shows an interstitial at `place`; `closed` runs at once or when the showing ends.
    static void Show(AdsShowingMode place, std::function<void()> closed);
    // By priority when the profile says so, else the first network of that parsing key; null
    // when there is none.
    static ThirdPartyAdsService* GetServiceWithName(std::string_view parsingKey);
    // The only network, or the first in priority order (fixed the first time it is asked).
    static ThirdPartyAdsService* GetAdsServiceByPriority();

    void Awake() override;
    void OnDestroy() override;

private:
    void ApplySettings(std::string_view name, const Json& settings);
    void SortByPriority();
    void ShowingCallback(bool shown);

    std::vector<engine::Ref<ThirdPartyAdsService>> m_showingServices;

    inline static ThirdPartyAdsManager* s_instance = nullptr;
    inline static bool s_isShowing = false;
    inline static bool s_isAlreadySorting = false;
};
