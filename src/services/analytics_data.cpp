/*
 * Compares the quests kept at the last synchronisation with the model's current ones and logs a
 * failure for a kept quest whose position now ends later. `QuestsSync` must load and compare
 * before it saves, because saving overwrites the snapshot the comparison needs. That snapshot is a
 * JSON object from position to time and description, such as "0" to ["1000", "Kill 5"]. It is
 * checked as a whole on loading, so later steps parse its numbers without checking again.
 */
#include "src/services/analytics_data.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/engine/prefs.h"
#include "src/core/number_text.h"
#include "src/data/profile_info.h"
#include "src/hangar/pages/quest.h"
#include "src/services/base/analytics_wrapper.h"

namespace {

using KR::Models::Quest;
using KR::Models::QuestsModel;

// A string comes back without its JSON quotes and other values as their JSON text, so a time
// stored as the number 1000 reads the same as the string "1000".
std::string Text(const Json& element) { return element.is_string() ? element.get<std::string>() : element.dump(); }

// What makes the kept snapshot unreadable, or nothing when every entry reads.
std::optional<std::string> Unreadable(const Json& stored) {
    if (!stored.is_object()) return "not an object";
    for (const auto& [key, value] : stored.items()) {
        if (!NumberText::ParseInteger<std::int32_t>(key)) return fmt::format("the position \"{0}\"", key);
        if (!value.is_array() || value.size() < 2) return fmt::format("the entry of position {0}", key);
        if (!NumberText::ParseInteger<std::int64_t>(Text(value[0]))) return fmt::format("the time of position {0}", key);
    }
    return std::nullopt;
}

// The kept quest at `position` as failed, when the quest there now ends later.
void ReportWhenReplaced(const AnalyticsData::Snapshot& kept, std::int32_t position, std::int64_t expirationTime) {
    const auto entry = kept.find(position);
    // No entry means that the quest was not kept, for instance because its reward had been taken,
    // so there is no failure to report.
    if (entry == kept.end()) return;
    // An equal time means the same quest is still there: kept 1000 against 2000 now is reported,
    // 1000 against 1000 is not. Both the dereference and the use of element 1 rely on `Unreadable`
    // having accepted the entry.
    if (*NumberText::ParseInteger<std::int64_t>(entry->second[0]) >= expirationTime) return;
    using namespace AnalyticsEnums;
    AnalyticsWrapper::LogEvent(AnalyticsEventParameters()
                                   .SetCategory(Category::Quest)
                                   .SetAction(Action::Failed, Subject::Quest, entry->second[1])
                                   .SetLabel(Subject::PlayerLevel, ProfileInfo::Level()));
}

}  // namespace

std::string AnalyticsData::Describe(const Quest& quest) {
    return fmt::format("{0} {1}", EnumNames::Name(quest.Action()), quest.Amount());
}

void AnalyticsData::QuestsSync(const QuestsModel* model) {
    if (model == nullptr || !model->Quests()) return;
    if (const std::optional<Snapshot> kept = QuestsLoad()) {
        const std::vector<Quest>& quests = *model->Quests();
        for (std::size_t position = 0; position < quests.size(); ++position) {
            ReportWhenReplaced(*kept, static_cast<std::int32_t>(position), quests[position].ExpirationTime());
        }
        ReportWhenReplaced(*kept, kWholeSet, model->ExpirationTime());
    }
    QuestsSave(*model);
}

void AnalyticsData::QuestsSave(const QuestsModel& model) {
    Json snapshot = Json::object();
    if (model.Quests()) {
        std::int32_t position = 0;
        for (const Quest& quest : *model.Quests()) {
            if (!quest.IsRewardReceived()) {
                snapshot[std::to_string(position)] = Json::array({std::to_string(quest.ExpirationTime()), Describe(quest)});
            }
            // Rewarded quests are counted too, so a key stays the quest's index in the model's
            // list: with the first of three rewarded, the keys are 0-based 1 and 2. `QuestsSync`
            // looks quests up by that same index.
            ++position;
        }
    }
    if (!model.IsRewardReceived()) {
        snapshot[std::to_string(kWholeSet)] = Json::array({std::to_string(model.ExpirationTime()), kWholeSetDescription});
    }
    engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs == nullptr) return;
    try {
        prefs->SetString(AnalyticsQuestsKey, snapshot.dump());
    } catch (const engine::PrefsException& failure) {
        engine::Debug::LogError(fmt::format("AnalyticsData can't keep the quests: {0}", failure.what()));
        return;
    }
    prefs->TrySave("AnalyticsData");
}

std::optional<AnalyticsData::Snapshot> AnalyticsData::QuestsLoad() {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs == nullptr || !prefs->HasKey(AnalyticsQuestsKey)) return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value, which `Unreadable`
    // rejects as not an object.
    const Json stored = Json::parse(prefs->GetString(AnalyticsQuestsKey), nullptr, false);
    if (const std::optional<std::string> fault = Unreadable(stored)) {
        engine::Debug::LogError(fmt::format("The kept quests \"{0}\" cannot be read ({1}); they are replaced",
                                            AnalyticsQuestsKey, *fault));
        return std::nullopt;
    }
    Snapshot kept;
    for (const auto& [key, value] : stored.items()) {
        std::vector<std::string>& texts = kept[*NumberText::ParseInteger<std::int32_t>(key)];
        for (const Json& element : value) texts.push_back(Text(element));
    }
    return kept;
}
