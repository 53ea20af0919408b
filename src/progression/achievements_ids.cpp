/*
 * Resolves achievement and leaderboard ids for the configured title and the current game service
 * out of one JSON document that is parsed once. Init turns the matching "achievements" entry into
 * two maps, and the lookups by store id and by name read only those maps, so they find nothing
 * until Init has succeeded. GetLeaderboardId and GetAchievementIdFromDataDic walk the JSON on each
 * call instead and work without Init.
 */
#include "src/progression/achievements_ids.h"

#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/engine/resources.h"
#include "platform/engine/text_asset.h"
#include "src/data/game_titles.h"

namespace {

using Id = AchievementsIds::Id;
using Service = AchievementsIds::PlayServiceType;

// The id file, read once: "achievements" title → service → achievement name → store id, and
// "leaderboards" title → service → store id.
const Json& IdsFile() {
    static const Json ids = [] {
        const auto asset = engine::Resources::Load<engine::TextAsset>(AchievementsIds::kIdsResource);
        // Parsing without exceptions yields a discarded value for malformed text, which is not an
        // object, so a missing asset and a broken one end in the same branch.
        Json read = asset ? Json::parse(asset->text(), nullptr, false) : Json();
        if (!read.is_object()) {
            engine::Debug::LogError(fmt::format("{0}: no readable achievement ids", AchievementsIds::kIdsResource));
            // An empty object lets later searches simply miss. The static keeps this result too,
            // so a failed read is logged once and not tried again, even after Reset.
            return Json::object();
        }
        return read;
    }();
    return ids;
}

// The title's entry for the current service in `section`, or null.
const Json* ServiceEntry(const char* section) {
    const Json& file = IdsFile();
    const auto table = file.find(section);
    if (table == file.end() || !table->is_object()) return nullptr;
    const auto title = table->find(EnumNames::Name(GameTitles::CurInterface()));
    if (title == table->end() || !title->is_object()) return nullptr;
    const auto service = title->find(EnumNames::Name(AchievementsIds::CurrentPlayService()));
    // The pointer leads into the static document and therefore stays valid after the call.
    return service == title->end() ? nullptr : &*service;
}

}  // namespace

AchievementsIds::PlayServiceType AchievementsIds::CurrentPlayService() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::IPhonePlayer:
            return Service::IOSGameCenter;
        case engine::RuntimePlatform::WebGLPlayer:
            return Service::SocialNetworks;
        case engine::RuntimePlatform::Android:
            if (GameTitles::IsGame(Game::AmazonBuild) || GameTitles::IsGame(Game::XiaomiBuild)) return Service::Disabled;
            return Service::GooglePlay;
        default:
            return Service::Disabled;
    }
}

void AchievementsIds::Init() {
    // The flag is set only at the end, so a call that found no entry can be repeated, for example
    // after the title changed.
    if (isInited) return;
    const Json* entry = ServiceEntry("achievements");
    if (entry == nullptr || !entry->is_object()) {
        engine::Debug::LogError("!!! YOU MUST DEFINE ACHIEVEMENTS IDs !!!");
        return;
    }
    storeIdToEnum.clear();
    enumStringToEnum.clear();
    for (const auto& [name, storeId] : entry->items()) {
        const std::optional<Id> id = EnumNames::FindName<Id>(name, false);
        // Names outside the enum and ids that are not strings are skipped silently; Init still
        // counts as done when some or all were skipped.
        if (!id || !storeId.is_string()) continue;
        // If two names share a store id, the one iterated last owns it here, while both names stay
        // in the other map.
        storeIdToEnum.insert_or_assign(storeId.get<std::string>(), *id);
        enumStringToEnum.insert_or_assign(name, *id);
    }
    isInited = true;
}

std::string AchievementsIds::GetLeaderboardId() {
    const Json* entry = ServiceEntry("leaderboards");
    if (entry == nullptr || !entry->is_string()) {
        engine::Debug::LogError("!!! YOU MUST DEFINE LEADERBOARD ID !!!");
        return {};
    }
    return entry->get<std::string>();
}

std::optional<AchievementsIds::Id> AchievementsIds::GetAchievementIdFromStoreId(std::string_view storeId) {
    // The map's transparent comparator lets a string_view be searched without building a string.
    const auto found = storeIdToEnum.find(storeId);
    if (found == storeIdToEnum.end()) {
        engine::Debug::LogError(fmt::format("!!! storeIdToEnum doesn't contain key {0} !!!", storeId));
        return std::nullopt;
    }
    return found->second;
}

std::optional<AchievementsIds::Id> AchievementsIds::FindAchieveIdFromEnumString(std::string_view name) {
    const auto found = enumStringToEnum.find(name);
    if (found == enumStringToEnum.end()) return std::nullopt;
    return found->second;
}

std::optional<AchievementsIds::Id> AchievementsIds::GetAchieveIdFromEnumString(std::string_view name) {
    const std::optional<Id> id = FindAchieveIdFromEnumString(name);
    if (!id) engine::Debug::LogError(fmt::format("!!! enumStringToEnum not contains key {0} !!!", name));
    return id;
}

std::string AchievementsIds::GetAchievementIdFromDataDic(Id id) {
    const Json* entry = ServiceEntry("achievements");
    if (entry == nullptr || !entry->is_object()) return {};
    const auto found = entry->find(EnumNames::Name(id));
    // A missing id gives "" without a log line, unlike the leaderboard lookup.
    return found != entry->end() && found->is_string() ? found->get<std::string>() : std::string();
}

void AchievementsIds::Reset() {
    storeIdToEnum.clear();
    enumStringToEnum.clear();
    isInited = false;
}
