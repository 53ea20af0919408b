// `AnalyticsData`: the daily quests as the last synchronisation saw them, kept in the stored
// preferences under "AnalyticsQuestsKey", so that a quest that ran out without its reward being
// taken is reported once as failed: at the first synchronisation after its position holds a quest
// that ends later. Only unrewarded quests (and the unrewarded set, as position -1) are kept.
// Static; called by the quests page through `PagesServices`; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace KR::Models {
class Quest;
class QuestsModel;
}  // namespace KR::Models

class AnalyticsData {
public:
    static constexpr const char* AnalyticsQuestsKey = "AnalyticsQuestsKey";
    // The position of the quest set as a whole, and its description.
    static constexpr std::int32_t kWholeSet = -1;
    static constexpr const char* kWholeSetDescription = "All";

    // Position → {expiration time in Unix seconds, description}.
    using Snapshot = std::map<std::int32_t, std::vector<std::string>>;

    // "<action name> <amount>", for example "Kill 5".
    static std::string Describe(const KR::Models::Quest& quest);

    // Reports the kept quests whose position now ends later, then keeps the model's quests. The
    // first synchronisation on a device only keeps them. Nothing without a model or quest list.
    static void QuestsSync(const KR::Models::QuestsModel* model);
    // Keeps the model's unrewarded quests and saves the preferences at once.
    static void QuestsSave(const KR::Models::QuestsModel& model);
    // None when nothing is kept, or (with one error line) when what is kept cannot be read: a
    // position that is no 32-bit number, an entry that is not two texts or a time that is no
    // 64-bit number. The synchronisation then keeps a fresh snapshot in its place.
    static std::optional<Snapshot> QuestsLoad();
};
