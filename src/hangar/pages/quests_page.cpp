/*
 * Keeps the daily quests of the loaded profile, shows them as cards, counts the badge and sends
 * reward claims. Each profile load replaces the model, reloads the hashes of the quests already
 * seen and publishes the badge; the cards are rebuilt only if the page is active. Show marks the
 * current quests as seen and listens for ticks and clicks until Hide. A claim changes nothing in
 * the model, which waits for the next profile load.
 */
#include "src/hangar/pages/quests_page.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/prefs.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/clock.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/containers/factory.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/price_renderer.h"
#include "src/gui/widgets/sprite_from_res.h"
#include "src/hangar/pages/pages_services.h"
#include "src/server/manager.h"
#include "src/server/request.h"

KR_DERIVED_COMPONENT(QuestsPage, HangarPage, KR_FIELD(factory), KR_FIELD(allQuestsReward),
                     KR_FIELD(btnReceiveAllQuestsReward), KR_FIELD(btnBack), KR_FIELD(questsVipItems), KR_FIELD(timer),
                     KR_FIELD(mainCharacterTexture));

namespace {

QuestsPage* g_questsPage = nullptr;

constexpr std::int64_t kDaySeconds = 86400;

// 32-bit FNV-1a: stable across runs and builds, unlike std::hash.
std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast keeps a negative char from being sign-extended and flipping the upper bits of
        // the hash, so the result does not depend on whether char is signed.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

void SetButtonActive(ActivatedUpDownButton* button, bool active) {
    if (button != nullptr) button->SetActivated(active);
}

}  // namespace

QuestsPage* QuestsPage::Instance() { return g_questsPage; }

// Identifies a quest by action and expiry: a Win quest ending at 1000 hashes the text "13:1000".
// Progress, target and slot stay out, so playing a quest does not make it look new, while a new
// expiry does. Changing this text would make each stored hash differ and its quest count as new.
std::optional<std::string> QuestsPage::GetQuestHash(const KR::Models::Quest* quest) {
    if (quest == nullptr) return std::nullopt;
    const std::string pair =
        std::to_string(static_cast<std::int32_t>(quest->Action())) + ":" + std::to_string(quest->ExpirationTime());
    return std::to_string(Fnv1a(pair));
}

void QuestsPage::Create() {
    // Held from Create to Destroy, unlike the subscriptions in Listen, so the badge is updated
    // while the page is hidden too.
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer, {this, &QuestsPage::OnProfileInfoLoadedFromServer},
                          Dispatcher::NORMAL_PRIORITY);
    // Off until CreateOrUpdateItems finds that the set's reward can be claimed.
    SetButtonActive(btnReceiveAllQuestsReward.Get(), false);
    if (questsVipItems) questsVipItems->SetActive(ProfileInfo::IsPlayerVIP());
    questsOptionsModel = KR::Models::QuestsOptionsModel(&GameData::questsOptionsDict);
    if (questsOptionsModel.Reward() && allQuestsReward) allQuestsReward->SetPrice(questsOptionsModel.Reward());
}

void QuestsPage::Init() { g_questsPage = this; }

void QuestsPage::Destroy() {
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer, {this, &QuestsPage::OnProfileInfoLoadedFromServer});
    // The page may be destroyed while shown, and its tick and click handlers must not outlive it.
    Listen(false);
    if (g_questsPage == this) g_questsPage = nullptr;
}

void QuestsPage::OnEnable() {
    if (mainCharacterTexture) mainCharacterTexture->SetupCharacterTexture(false);
}

void QuestsPage::Show() {
    // Saving comes before publishing, because BadgeNumber compares with the saved hashes; the
    // other way round, the badge would still count the quests now being looked at.
    SaveQuestHashesForIndicator();
    PublishBadge();
    CreateOrUpdateItems();
    SetQuestsTimer();
    Listen(true);
}

void QuestsPage::Hide() { Listen(false); }

void QuestsPage::Listen(bool on) {
    // Makes repeated calls harmless: a second Show does not subscribe twice, and Destroy after
    // Hide does not unsubscribe again.
    if (on == m_listening) return;
    m_listening = on;
    ui::UIItem* all = btnReceiveAllQuestsReward ? btnReceiveAllQuestsReward->gameObject()->GetComponent<ui::UIItem>() : nullptr;
    if (on) {
        Dispatcher::Subscribe(EventId::TimerTick, {this, &QuestsPage::SetQuestsTimer}, Dispatcher::NORMAL_PRIORITY);
        if (all != nullptr) all->OnClick.Add({this, &QuestsPage::OnReceiveAllQuestsRewardClick});
        if (btnBack) btnBack->OnClick.Add({this, &QuestsPage::OnBackClick});
    } else {
        Dispatcher::Unsubscribe(EventId::TimerTick, {this, &QuestsPage::SetQuestsTimer});
        if (all != nullptr) all->OnClick.Remove({this, &QuestsPage::OnReceiveAllQuestsRewardClick});
        if (btnBack) btnBack->OnClick.Remove({this, &QuestsPage::OnBackClick});
    }
}

void QuestsPage::OnProfileInfoLoadedFromServer(EventId, EventInfo*) {
    questsModel.emplace(&ProfileInfo::questsDict);
    UpwardLink<PagesServices>::Get().QuestsSync(*questsModel);
    // Both the new model and the stored hashes must be in place before the badge is counted.
    LoadQuestHashesForIndicator();
    PublishBadge();
    const std::string* active = GUIPager::ActivePageName();
    if (active != nullptr && *active == kPageName) CreateOrUpdateItems();
}

void QuestsPage::CreateOrUpdateItems() {
    // Without a quest list the button and the existing cards stay as they are.
    if (!questsModel || !questsModel->Quests()) return;
    SetButtonActive(btnReceiveAllQuestsReward.Get(),
                    !questsModel->IsRewardReceived() && IsRewardForEachQuestReceived() && !IsAllQuestsExpired());
    Factory* grid = factory.Get();
    if (grid == nullptr) return;
    grid->DestroyAll();
    // Each quest is copied into the any as a plain Quest, the exact type
    // QuestsItemQuest::Initialize looks for.
    for (const KR::Models::Quest& quest : *questsModel->Quests()) grid->Create(nullptr, {std::any(quest)});
}

void QuestsPage::SetQuestsTimer(EventId, EventInfo*) {
    const double left = ProfileInfo::nextDayServerTime - GameData::CorrectedCurrentTimeStamp();
    // Converting a double outside the integer's range is undefined, so the value is limited before
    // the cast.
    const double clamped = std::clamp(std::trunc(left), static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                      static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    std::int64_t seconds = static_cast<std::int32_t>(clamped);
    // Once the stored day change has passed, the count goes on towards the following one. The
    // remainder keeps the minus sign, so -10 gives 86390 and -90000 gives -3600 + 86400 = 82800.
    if (seconds < 0) seconds = seconds % kDaySeconds + kDaySeconds;
    if (timer) timer->SetText(Clock::GetTimerString(seconds, false));
}

bool QuestsPage::IsAllQuestsExpired() const {
    // The set is expired from the very second of its expiry, matching the strict comparison used
    // for single quests. Without a model the answer is false, so callers check for one first.
    return questsModel && GameData::CorrectedCurrentTimeStamp() >= static_cast<double>(questsModel->ExpirationTime());
}

// A missing list gives false, but an empty one gives true, as no quest in it is unclaimed.
bool QuestsPage::IsRewardForEachQuestReceived() const {
    if (!questsModel || !questsModel->Quests()) return false;
    for (const KR::Models::Quest& quest : *questsModel->Quests()) {
        if (!quest.IsRewardReceived()) return false;
    }
    return true;
}

// Adds claimable quests, the claimable set reward and quests not seen yet. With three quests, one
// of them claimable and two with changed hashes, the number is 1 + 2 = 3. A quest that is both new
// and claimable counts twice.
std::int32_t QuestsPage::BadgeNumber() const {
    if (!questsModel || !questsModel->Quests() || questsModel->Quests()->empty()) return 0;
    const std::vector<KR::Models::Quest>& quests = *questsModel->Quests();
    const double now = GameData::CorrectedCurrentTimeStamp();
    std::int32_t count = 0;
    for (const KR::Models::Quest& quest : quests) {
        count += quest.IsDone() && now < static_cast<double>(quest.ExpirationTime()) && !quest.IsRewardReceived();
    }
    if (!questsModel->IsRewardReceived() && IsRewardForEachQuestReceived() && !IsAllQuestsExpired()) ++count;
    // With no hashes saved, each quest counts as new.
    if (!savedQuestHashes || savedQuestHashes->empty()) return count + static_cast<std::int32_t>(quests.size());
    for (std::size_t i = 0; i < quests.size(); ++i) {
        // Hashes are compared by position, so a known quest that has moved to another slot counts
        // as new, as does one beyond the end of the saved list.
        count += i >= savedQuestHashes->size() || GetQuestHash(&quests[i]) != (*savedQuestHashes)[i];
    }
    return count;
}

void QuestsPage::PublishBadge() {
    // Stored before the event, so a QuestsButton that awakes later starts from the same number.
    s_cachedBadgeNumber = BadgeNumber();
    BadgeNumberUpdated.Invoke(s_cachedBadgeNumber);
}

void QuestsPage::SaveQuestHashesForIndicator() {
    if (!questsModel || !questsModel->Quests() || questsModel->Quests()->empty()) return;
    std::vector<std::string> hashes;
    Json list = Json::array();
    for (const KR::Models::Quest& quest : *questsModel->Quests()) {
        // Kept in the model's order, which the comparison by position in BadgeNumber relies on.
        // The address is never null, so the optional holds a value.
        hashes.push_back(*GetQuestHash(&quest));
        list.push_back(hashes.back());
    }
    if (engine::Prefs* prefs = engine::Prefs::Instance()) {
        try {
            prefs->SetString(SavedQuestHashesKey, list.dump());
        } catch (const engine::PrefsException& failure) {
            engine::Debug::LogError(
                std::string("Exceeded storage limit (only usually issue on the Web Player) error: ") + failure.what());
        }
        prefs->TrySave("QuestsPage");
    }
    // Updated even when the preferences are missing or refuse the value, so the badge drops its
    // new quests at least until the next profile load reads the preferences again.
    savedQuestHashes = std::move(hashes);
}

void QuestsPage::LoadQuestHashesForIndicator() {
    // Cleared first, so a missing key or unreadable text leaves no hashes and BadgeNumber treats
    // the quests as new.
    savedQuestHashes.reset();
    engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs == nullptr || !prefs->HasKey(SavedQuestHashesKey)) return;
    // With exceptions turned off, broken text parses to a discarded value, which then fails the
    // array check.
    const Json list = Json::parse(prefs->GetString(SavedQuestHashesKey), nullptr, false);
    if (!list.is_array() || list.empty()) return;
    std::vector<std::string> hashes;
    for (const Json& item : list) {
        if (item.is_string()) hashes.push_back(item.get<std::string>());
    }
    savedQuestHashes = std::move(hashes);
}

void QuestsPage::OnReceiveAllQuestsRewardClick() { ReceiveReward(std::nullopt, btnReceiveAllQuestsReward.Get()); }

void QuestsPage::OnBackClick() { GUIPager::Back(); }

// Static, so a card can claim without holding the page. The button goes off at once to stop a
// second tap while the claim is under way, and comes back on only if the request cannot be made or
// fails. An empty slot id claims the whole set and sends no "slot" field; slot 0 is still sent.
void QuestsPage::ReceiveReward(std::optional<std::int32_t> slotId, ActivatedUpDownButton* button) {
    SetButtonActive(button, false);
    Http::Manager* manager = Http::Manager::Instance();
    if (manager == nullptr) {
        SetButtonActive(button, true);
        return;
    }
    std::shared_ptr<Http::Request> request = manager->CreateRequest(kRewardPath);
    if (slotId) request->Form().AddField("slot", std::to_string(*slotId));
    // The cards may be rebuilt before the answer comes, taking this button with them, so it is
    // held by a Ref and looked up again on failure.
    engine::Ref<ActivatedUpDownButton> tapped(button);
    // The page changes through the answer's new "DailyTasks" only.
    Http::Manager::StartAsyncRequest(
        request, [slotId](Http::Response&) { ReportClaim(slotId); },
        [tapped](Http::Response&) { SetButtonActive(tapped.Get(), true); });
}

void QuestsPage::ReportClaim(std::optional<std::int32_t> slotId) {
    const QuestsPage* page = Instance();
    // If the page is gone when the answer arrives, the claim is not logged.
    if (page == nullptr) return;
    const KR::Models::Quest* quest = nullptr;
    if (slotId && page->questsModel && page->questsModel->Quests()) {
        for (const KR::Models::Quest& candidate : *page->questsModel->Quests()) {
            if (candidate.SlotId() == *slotId) {
                // Points into the page's model, which the next profile load replaces, so it is
                // used within this call only.
                quest = &candidate;
                break;
            }
        }
    }
    // A slot the model does not have is reported as the whole set, as the set's claim is.
    std::optional<ProfileInfo::Price> reward = page->questsOptionsModel.Reward();
    if (quest != nullptr) {
        // The set's reward is dropped for a single quest, so a quest without a reward of its own
        // is logged with none.
        reward.reset();
        if (quest->Reward()) reward = ProfileInfo::IsPlayerVIP() ? quest->Reward()->VIP() : quest->Reward()->Base();
    }
    UpwardLink<PagesServices>::Get().LogQuestRewardReceived(quest, reward);
}
