// `QuestsPage`: the daily quests page ("Quests"): one card per quest of the profile's set, the
// reward of the whole set with its claim button, and the time to the next day. It counts the
// badge of the quests button (claimable rewards and quests not seen on the page yet, by their
// hashes stored in "QuestHashes") and claims rewards from the server, which answers with the new
// set. A hangar page for the whole scene; its class members are reachable without it. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/hangar/hangar_page.h"
#include "src/hangar/pages/quest.h"

class ActivatedUpDownButton;
class Factory;
class PriceRenderer;
class SpriteFromRes;
namespace ui {
class TextMesh;
class UIItem;
}  // namespace ui

class QuestsPage : public HangarPage {
public:
    static constexpr const char* kPageName = "Quests";
    static constexpr const char* kRewardPath = "/dailyTasks/receive/reward";
    static constexpr const char* SavedQuestHashesKey = "QuestHashes";

    engine::Ref<Factory> factory;
    engine::Ref<PriceRenderer> allQuestsReward;
    engine::Ref<ActivatedUpDownButton> btnReceiveAllQuestsReward;
    engine::Ref<ui::UIItem> btnBack;
    engine::Ref<engine::GameObject> questsVipItems;
    engine::Ref<ui::TextMesh> timer;
    engine::Ref<SpriteFromRes> mainCharacterTexture;

    static QuestsPage* Instance();
    static std::int32_t CachedBadgeNumber() { return s_cachedBadgeNumber; }
    // Raised with the new badge number on every recount.
    static inline engine::Event<std::int32_t> BadgeNumberUpdated;

    // A 32-bit hash of the action's number and the end, the same on every run; none for no quest.
    static std::optional<std::string> GetQuestHash(const KR::Models::Quest* quest);
    // Claims one quest's reward (with its slot) or the whole set's (without); the button is made
    // inactive until the claim fails.
    static void ReceiveReward(std::optional<std::int32_t> slotId, ActivatedUpDownButton* button);

    bool IsAllQuestsExpired() const;
    bool IsRewardForEachQuestReceived() const;
    std::int32_t BadgeNumber() const;
    const std::optional<KR::Models::QuestsModel>& Model() const { return questsModel; }
    void OnProfileInfoLoadedFromServer(EventId id = EventId::ProfileInfoLoadedFromServer, EventInfo* info = nullptr);
    void CreateOrUpdateItems();
    void SetQuestsTimer(EventId id = EventId::Manual, EventInfo* info = nullptr);

    void OnEnable() override;

protected:
    void Create() override;
    void Init() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

private:
    // The analytics of a successful claim, from the page's current model.
    static void ReportClaim(std::optional<std::int32_t> slotId);
    void SaveQuestHashesForIndicator();
    void LoadQuestHashesForIndicator();
    void PublishBadge();
    void OnReceiveAllQuestsRewardClick();
    void OnBackClick();
    void Listen(bool on);

    std::optional<KR::Models::QuestsModel> questsModel;
    KR::Models::QuestsOptionsModel questsOptionsModel{nullptr};
    std::optional<std::vector<std::string>> savedQuestHashes;
    bool m_listening = false;

    static inline std::int32_t s_cachedBadgeNumber = 0;
};
