/*
 * Routes server ad settings to the networks and runs interstitial showings with fallback. Settings
 * are kept in a static map, so those received before a manager wakes are applied in `Awake`, after
 * the networks have initialised. `Show` collects the networks allowed at the place, in priority
 * order, and starts the first. Each network reports through its closing callback to
 * `ShowingCallback`, which either tries the next one or invokes `Closing`.
 */
#include "src/services/third_party_ads_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "src/core/json_prefs.h"
#include "src/data/game_data.h"
#include "src/data/options_sections.h"
#include "src/data/profile_info.h"

KR_COMPONENT(ThirdPartyAdsManager, KR_FIELD(services));

namespace {

// Modes are bit sets: a network with `BeforeBattle` and `OnQuit` has 1 | 4 = 5, so `OnQuit`
// matches (5 & 4 = 4) and `AfterBattle` does not (5 & 2 = 0). `Nowhere` is 0 and matches no place.
bool SharesPlace(AdsShowingMode mode, AdsShowingMode place) {
    return (static_cast<std::int32_t>(mode) & static_cast<std::int32_t>(place)) != 0;
}

}  // namespace

void ThirdPartyAdsManager::RegisterOptionsReaders() {
    // The reader captures the bare pointer, which stays valid because it points to a string
    // literal.
    for (const char* name : {"EngineAds", "PartnerAds"}) {
        OptionsSections::Register(std::string("AdsServices/") + name,
                                  [name](const Json& settings) { SetupService(name, settings); });
    }
}

void ThirdPartyAdsManager::SetupService(std::string_view name, const Json& settings) {
    const JsonPrefs prefs(&settings);
    // The free days are global game data, so they are updated even when no manager is alive. A
    // missing key leaves them unchanged without a log line.
    if (prefs.Contains("freeAdsDays")) {
        const Json* days = prefs.Value("freeAdsDays");
        if (days != nullptr && days->is_number()) {
            GameData::adsFreeDaysQuantity = prefs.ValueInt("freeAdsDays", GameData::adsFreeDaysQuantity);
        } else {
            engine::Debug::LogError(fmt::format("AdsServices/{0}: \"freeAdsDays\" is not a number; the days stay {1}",
                                                name, GameData::adsFreeDaysQuantity));
        }
    }
    // Stored before it is applied, and replacing the earlier section of that name, so a manager
    // that wakes later sees the latest settings.
    receivedSettings.insert_or_assign(std::string(name), settings);
    if (s_instance != nullptr) s_instance->ApplySettings(name, settings);
}

void ThirdPartyAdsManager::ApplySettings(std::string_view name, const Json& settings) {
    for (const auto& service : services) {
        if (service && service->ParsingKey() == name) {
            service->Setup(ThirdPartyAdsService::AdsSettings::Parse(settings));
            return;
        }
    }
    // Also reached when the matching network was dropped in `Awake` because it failed to
    // initialise.
    engine::Debug::LogWarning(fmt::format(
        "All referenced ThirdPartyAdsService doesn't match received settings key \"{0}\"! Try to assign proper parsing "
        "key for suitable ThirdPartyAdsService in ThirdPartyAdsManager or check incoming data.",
        name));
}

void ThirdPartyAdsManager::Awake() {
    if (s_instance != nullptr && s_instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_instance = this;
    engine::DontDestroyOnLoad(gameObject());
    // Initialising comes before the stored settings are applied, so `Setup` reaches only networks
    // that stay in the list.
    std::erase_if(services, [](engine::Ref<ThirdPartyAdsService>& service) { return !service || !service->Initialize(); });
    for (const auto& [name, settings] : receivedSettings) ApplySettings(name, settings);
}

void ThirdPartyAdsManager::OnDestroy() {
    // A duplicate destroyed by `Awake` stops here, leaving the live manager's networks and static
    // state untouched.
    if (s_instance != this) return;
    for (const auto& service : services) {
        if (service) service->Terminate();
    }
    Closing.Clear();
    // Its order and its showing go with it: a later manager sorts and shows its own networks.
    s_instance = nullptr;
    s_isShowing = false;
    s_isAlreadySorting = false;
}

// Despite its name, the flag stays set after the sort and is reset when the manager is destroyed,
// so the order is fixed once. Priorities that arrive later do not reorder the networks.
void ThirdPartyAdsManager::SortByPriority() {
    if (s_isAlreadySorting) return;
    s_isAlreadySorting = true;
    std::vector<std::pair<std::int32_t, engine::Ref<ThirdPartyAdsService>>> ranked;
    for (auto& service : services) ranked.emplace_back(service ? service->Settings().Priority : 0, service);
    // Lower numbers come first and ties keep scene order: priorities 10, 5, 10 become 5, 10, 10
    // with the two tens in their original order. A network that is gone ranks as 0.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < ranked.size(); ++i) services[i] = ranked[i].second;
}

ThirdPartyAdsService* ThirdPartyAdsManager::GetAdsServiceByPriority() {
    if (s_instance == nullptr) return nullptr;
    auto& services = s_instance->services;
    if (services.size() == 1) return services.front().Get();
    s_instance->SortByPriority();
    for (auto& service : services) {
        if (service) return service.Get();
    }
    return nullptr;
}

ThirdPartyAdsService* ThirdPartyAdsManager::GetServiceWithName(std::string_view parsingKey) {
    // With this profile switch on, the requested key is ignored.
    if (ProfileInfo::adsServicesByPriority) return GetAdsServiceByPriority();
    if (s_instance == nullptr) return nullptr;
    for (auto& service : s_instance->services) {
        if (service && service->ParsingKey() == parsingKey) return service.Get();
    }
    return nullptr;
}

void ThirdPartyAdsManager::Show(AdsShowingMode place, std::function<void()> closed) {
    ThirdPartyAdsManager* manager = s_instance;
    if (manager == nullptr) {
        if (closed) closed();
        return;
    }
    s_isShowing = true;
    manager->Closing.Clear();
    manager->Closing.Add(std::move(closed));
    // Added after the caller's continuation, so `IsShowing` is still true while that continuation
    // runs.
    manager->Closing.Add([] { s_isShowing = false; });
    if (ProfileInfo::IsBattleTutorial()) {
        manager->Closing.Invoke();
        return;
    }
    manager->m_showingServices.clear();
    // Called for its side effect of sorting `services`; the returned network is not needed, since
    // the loop below applies its own filter.
    GetAdsServiceByPriority();
    for (auto& service : manager->services) {
        if (!service || !SharesPlace(service->Settings().ShowingMode, place)) continue;
        // Every candidate is armed now, so falling back to a later network needs no further setup.
        service->SetClosingCallback([manager](bool shown) { manager->ShowingCallback(shown); });
        manager->m_showingServices.push_back(service);
    }
    if (manager->m_showingServices.empty()) {
        engine::Debug::LogWarning(fmt::format("showingServices.Count = 0 for targetPlace {0}. Skip showing ads!",
                                              EnumNames::Name(place)));
        manager->Closing.Invoke();
        return;
    }
    ThirdPartyAdsService* first = manager->m_showingServices.front().Get();
    engine::Debug::Log(fmt::format("Show Ads {0}", first->ParsingKey()));
    first->ShowInterstitial();
}

// With networks A, B and C, a false report from A removes A and starts B, and one from B starts C.
// A false report from C finds a single entry left and ends the showing, as a true report does at
// any stage.
void ThirdPartyAdsManager::ShowingCallback(bool shown) {
    if (shown || m_showingServices.size() < 2) {
        Closing.Invoke();
        return;
    }
    m_showingServices.erase(m_showingServices.begin());
    if (ThirdPartyAdsService* next = m_showingServices.front().Get()) {
        next->ShowInterstitial();
    } else {
        // The next network has been destroyed meanwhile, which counts as a failed showing and
        // moves on to the one after it.
        ShowingCallback(false);
    }
}
