/*
 * Builds the quest models from profile and option JSON, each in its constructor. QuestsModel makes
 * one Quest per list element and numbers the slots by position. Values of the wrong shape fall
 * back to defaults or to an empty optional.
 */
#include "src/hangar/pages/quest.h"

#include "src/core/json_prefs.h"
#include "src/data/game_data.h"

namespace KR::Models {

namespace {

// Accepts a name or a number, so "Shoot" and 15 give the same action. A number is matched against
// the declared members instead of being cast, so 99 becomes EarnFuel and no value outside the enum
// gets through.
Quest::QuestAction ReadAction(const Json* value) {
    using Action = Quest::QuestAction;
    if (value == nullptr) return Action::EarnFuel;
    if (value->is_string()) return EnumNames::FindName<Action>(value->get<std::string>(), true).value_or(Action::EarnFuel);
    if (value->is_number_integer()) {
        const std::int64_t number = value->get<std::int64_t>();
        for (const auto& member : EnumNames::Members<Action>()) {
            if (EnumNames::Number(member.value) == number) return member.value;
        }
    }
    return Action::EarnFuel;
}

std::optional<ProfileInfo::Price> ReadPrice(const Json* node) {
    if (!JsonPrefs::IsDict(node)) return std::nullopt;
    return ProfileInfo::Price::FromDictionary(node);
}

}  // namespace

Quest::Quest(const Json& object, std::int32_t slot) : slotId(slot) {
    const JsonPrefs prefs(&object);
    action = ReadAction(prefs.Value("action"));
    expirationTime = prefs.ValueLong("expirationTime", 0);
    isRewardReceived = prefs.ValueBool("isRewardReceived", false);
    amount = prefs.ValueInt("amount", 0);
    progress = prefs.ValueFloat("progress", 0.0f);
    if (const Json* rewards = prefs.Value("reward"); JsonPrefs::IsDict(rewards)) {
        const JsonPrefs parts(rewards);
        reward = QuestReward{ReadPrice(parts.Value("base")), ReadPrice(parts.Value("vip"))};
    }
    // A target of 5000 becomes 5 and a progress of 2500 becomes 2.5; both are scaled, so IsDone
    // still compares like with like. The scaling hangs on Move and so comes before the switch to
    // Fly. A quest that arrives as Fly is not scaled.
    if (action == QuestAction::Move) {
        amount /= 1000;
        progress /= 1000.0f;
        if (GameData::IsGame(Game::Vyndral)) action = QuestAction::Fly;
    }
}

QuestsModel::QuestsModel(const Json* object) {
    if (!JsonPrefs::IsDict(object)) return;
    const JsonPrefs prefs(object);
    expirationTime = prefs.ValueLong("expirationTime", 0);
    // The set's price is read from the same object that holds the tasks, not from a nested
    // "reward" as in a single quest.
    reward = ProfileInfo::Price::FromDictionary(object);
    isRewardReceived = prefs.ValueBool("isRewardReceived", false);
    const Json* tasks = prefs.Value("tasks");
    if (!JsonPrefs::IsList(tasks)) return;
    // Created before the loop, so an empty list gives a present but empty vector, distinct from a
    // missing one.
    quests.emplace();
    std::int32_t slot = 0;
    for (const Json& task : *tasks) {
        // A task that is no object reads as defaults; its slot stays its position.
        static const Json empty = Json::object();
        quests->emplace_back(task.is_object() ? task : empty, slot++);
    }
}

QuestsOptionsModel::QuestsOptionsModel(const Json* object) {
    if (!JsonPrefs::IsDict(object)) return;
    reward = ReadPrice(JsonPrefs(object).Value("Reward"));
}

}  // namespace KR::Models
