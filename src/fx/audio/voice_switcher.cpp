/*
 * Swaps the voice table in a cancellable coroutine. `UpdateVoiceManager` cancels the previous load
 * and starts `VoiceManagerLoading`, which destroys the old tables, waits for the language listing,
 * then loads and instantiates the template that `TemplateName` spells. The listing is static, so
 * it outlives a single switcher and is shared by them, while the cancellation source belongs to
 * each instance.
 */
#include "src/fx/audio/voice_switcher.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/audio_content.h"
#include "src/fx/audio/audio_game.h"
#include "src/fx/audio/voice_manager.h"

KR_COMPONENT(VoiceSwitcher);

namespace {

constexpr std::array kVoiceSwitcherEvents = {EventId::SettingsSubmited, EventId::BattleSettingsSubmited, EventId::OnLanguageChange};
constexpr std::int32_t kVoiceSwitcherLoadingScene = 0;
constexpr std::int32_t kVoiceSwitcherLoadingSceneVY = 900;

AudioContent& Content() { return UpwardLink<AudioContent>::Get(); }

}  // namespace

bool VoiceSwitcher::IsCurrentLanguageAvailable() {
    return std::find(availableLanguages.begin(), availableLanguages.end(), Content().Language()) != availableLanguages.end();
}

void VoiceSwitcher::ForgetLanguages() {
    availableLanguages.clear();
    isAvailabilityCached = false;
    s_listing.reset();
}

std::string VoiceSwitcher::TemplateName() {
    const bool hangar = GameData::IsHangarScene();
    // `!hangar` keeps "Tutorial" out of hangar names even while `IsBattleTutorial` is true.
    return fmt::format("VoiceManager{0}{1}{2}_{3}", hangar ? "Hangar" : "Battle",
                       ProfileInfo::IsBattleTutorial() && !hangar ? "Tutorial" : "", GameData::InterfaceShortName(),
                       Content().LanguageName(Content().Language()));
}

engine::Task<bool> VoiceSwitcher::AvailabilityChecking() {
    if (!isAvailabilityCached) {
        // A listing still running is shared, so callers that arrive together load the bundle once.
        if (!s_listing || s_listing->isDone()) s_listing = ListLanguages();
        // The local copy keeps the awaited task alive if `ForgetLanguages` resets `s_listing`
        // during the wait.
        const engine::Task<> listing = *s_listing;
        co_await listing;
    }
    co_return IsCurrentLanguageAvailable();
}

engine::Task<> VoiceSwitcher::ListLanguages() {
    const std::optional<AudioContent::Templates> templates = co_await Content().LoadAllGameTemplates(BUNDLE_NAME);
    std::vector<std::int32_t> languages;
    for (const auto& voiceTemplate : templates.value_or(AudioContent::Templates())) {
        const std::string& name = voiceTemplate->name();
        // The language is what follows the last underscore: "VoiceManagerBattleUG_English" gives
        // "English".
        const std::size_t underscore = name.rfind('_');
        const std::optional<std::int32_t> language =
            underscore != std::string::npos ? Content().LanguageOf(std::string_view(name).substr(underscore + 1)) : std::nullopt;
        if (!language) {
            engine::Debug::LogError(fmt::format("VoiceSwitcher: the template '{0}' of bundle 'voices' names no language; skipped", name));
            continue;
        }
        // Hangar and battle templates of one language add its index more than once; that does no
        // harm, as the list is only searched for membership.
        languages.push_back(*language);
    }
    availableLanguages = std::move(languages);
    isAvailabilityCached = true;
    if (!templates) co_return;
    co_await engine::NextFrame{};
    co_await engine::Resources::UnloadUnusedAssets();
}

void VoiceSwitcher::Awake() {
    UpdateVoiceManager();
    for (const EventId id : kVoiceSwitcherEvents) Dispatcher::Subscribe(id, {this, &VoiceSwitcher::OnSettingsSubmited}, Dispatcher::NORMAL_PRIORITY);
    m_subscribed = true;
}

void VoiceSwitcher::OnDestroy() {
    if (m_subscribed) {
        for (const EventId id : kVoiceSwitcherEvents) Dispatcher::Unsubscribe(id, {this, &VoiceSwitcher::OnSettingsSubmited});
    }
    // A load that outlived its scene would put the old scene's table into the next.
    if (cts) cts->Cancel();
}

void VoiceSwitcher::OnSettingsSubmited(EventId, EventInfo*) { UpdateVoiceManager(); }

void VoiceSwitcher::UpdateVoiceManager() {
    const std::int32_t scene = UpwardLink<AudioGame>::Get().CurrentMap();
    // The guard stands before the cancel, so a call turned down here leaves a running load and the
    // live table as they are.
    if (scene == kVoiceSwitcherLoadingScene || scene == kVoiceSwitcherLoadingSceneVY || ProfileInfo::languageIndex < 1) return;
    if (cts) cts->Cancel();
    cts.emplace();
    // The returned task is not kept, so the token is the one means of stopping this load. The
    // coroutine is static and takes the token by value, and so needs nothing from a switcher that
    // may be gone when it resumes.
    VoiceManagerLoading(cts->Token());
}

engine::Task<> VoiceSwitcher::VoiceManagerLoading(engine::CancellationToken token) {
    while (!Content().TextsLoaded()) {
        if (token.IsCancellationRequested()) co_return;
        co_await engine::NextFrame{};
    }
    // Old tables must go before the new one is made: `VoiceManager::OnDestroy` clears the shared
    // instance unconditionally, and running after the new `Awake` it would leave `Play` without
    // one.
    for (VoiceManager* manager : engine::FindObjectsOfType<VoiceManager>(true)) engine::Object::Destroy(manager->gameObject());
    co_await engine::Resources::UnloadUnusedAssets();
    if (token.IsCancellationRequested()) co_return;
    co_await engine::NextFrame{};
    if (token.IsCancellationRequested()) co_return;
    const bool available = co_await AvailabilityChecking();
    // The old tables are already destroyed here, so stopping now leaves the scene without voice
    // lines.
    if (ProfileInfo::isVoiceDisabled || !available) co_return;
    const std::string name = TemplateName();
    const std::shared_ptr<engine::ObjectTemplate> voiceTemplate = co_await Content().LoadGameTemplate(BUNDLE_NAME, name);
    // Also catches a cancel that came during the availability check, before anything is
    // instantiated.
    if (token.IsCancellationRequested()) co_return;
    if (!voiceTemplate) {
        engine::Debug::LogError(fmt::format("Can't instantiate VoiceManager prefab from bundle 'voices' with name '{0}'!", name));
        co_return;
    }
    engine::Instantiate(*voiceTemplate);
}
