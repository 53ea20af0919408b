/*
 * Tells whether the friends room shows a platoon the player has not seen yet. The constructor
 * loads the pairs seen last, CheckNewPlatoons builds the current pairs from the room's messages
 * and compares the two, and MarkPlatoonsAsViewed makes the current pairs the seen ones and lowers
 * the flag.
 */
#include "src/friends/my_new_platoons_handler.h"

#include <algorithm>
#include <string>

#include "platform/di/injector.h"
#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/engine/prefs.h"
#include "src/friends/chat_models.h"
#include "src/friends/id_map_text.h"
#include "src/friends/platoons_controller.h"

MyNewPlatoonsHandler::MyNewPlatoonsHandler() {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs == nullptr || !prefs->HasKey(LAST_PLATOON_IDS_PREFS_KEY)) return;
    const std::string stored = prefs->GetString(LAST_PLATOON_IDS_PREFS_KEY);
    // Text that is no object is passed over silently; the error line below is kept for an object
    // with a bad member.
    if (!Json::parse(stored, nullptr, false).is_object()) return;
    if (std::optional<IdMap> read = IdMapFromText(stored)) {
        lastPlatoonIds = std::move(*read);
    } else {
        engine::Debug::LogError("MyNewPlatoonsHandler: \"LastPlatoonIds\" holds an unreadable member");
    }
}

void MyNewPlatoonsHandler::Inject(di::Injector& injector) {
    if (auto controller = injector.TryResolve<PlatoonsController>()) platoonsController = controller.get();
    logger = injector.TryResolve<KR::ILogger>(kLogChannel);
}

void MyNewPlatoonsHandler::SetIsNewPlatoon(bool value) {
    Verbose("Setting IsNewPlatoon to {0}", value);
    isNewPlatoon = value;
}

void MyNewPlatoonsHandler::CheckNewPlatoons(const KR::Models::Room* friendsRoom) {
    // Without a room the pairs and the flag stay as they were.
    if (friendsRoom == nullptr) return;
    newPlatoonIds.clear();
    // The injected or explicitly set controller comes first; the global instance is the fallback.
    const PlatoonsController* controller = platoonsController != nullptr ? platoonsController : PlatoonsController::Instance();
    const auto& mine = controller != nullptr ? controller->MyPlatoons() : PlatoonsController::List();
    for (const KR::Models::Message& message : friendsRoom->Messages) {
        if (!mine) break;
        const std::int32_t sender = message.Sender().Id();
        const auto own = std::ranges::find_if(*mine, [sender](const Platoon& platoon) { return platoon.Player().Id() == sender; });
        // A sender with several messages is entered once: emplace keeps the first pair, and the
        // search finds the same platoon each time.
        if (own != mine->end()) newPlatoonIds.emplace(sender, own->ID());
    }
    // Only a new creator or another platoon id counts. With {1205: 88} seen, {1205: 91} raises the
    // flag, while {1205: 88} or an empty map does not, so a platoon that has gone is no news.
    const bool changed = std::ranges::any_of(newPlatoonIds, [this](const auto& pair) {
        const auto seen = lastPlatoonIds.find(pair.first);
        return seen == lastPlatoonIds.end() || seen->second != pair.second;
    });
    SetIsNewPlatoon(changed);
    const engine::Prefs* prefs = engine::Prefs::Instance();
    const std::string stored = prefs != nullptr ? prefs->GetString(LAST_PLATOON_IDS_PREFS_KEY) : std::string();
    Verbose("{0}(): LastPlatoonIdsPrefs = {1}; lastPlatoonIds = {2}; newPlatoonIds = {3}; IsNewPlatoon: {4}",
            "CheckNewPlatoons", stored, IdMapToText(lastPlatoonIds), IdMapToText(newPlatoonIds), isNewPlatoon);
}

void MyNewPlatoonsHandler::MarkPlatoonsAsViewed() {
    SaveLastPlatoonIds();
    SetIsNewPlatoon(false);
}

void MyNewPlatoonsHandler::SaveLastPlatoonIds() {
    // Logged before the assignment, while the two maps can still differ.
    Verbose("{0}(): lastPlatoonIds = {1}; newPlatoonIds = {2}; IsNewPlatoon: {3}", "SaveLastPlatoonIds",
            IdMapToText(lastPlatoonIds), IdMapToText(newPlatoonIds), isNewPlatoon);
    // Replaces the pairs instead of merging them, so creators whose platoons are gone drop out.
    // This happens even when there are no preferences to write to.
    lastPlatoonIds = newPlatoonIds;
    if (engine::Prefs* prefs = engine::Prefs::Instance()) {
        prefs->SetString(LAST_PLATOON_IDS_PREFS_KEY, IdMapToText(newPlatoonIds));
        prefs->TrySave("MyNewPlatoonsHandler");
    }
}
