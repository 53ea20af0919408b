/*
 * Fills the statistics page from the overall battle statistics and decides which of its buttons
 * show. ShowStatistics switches the page, writes the labels and then runs SetupButtons, which
 * depends on the title, the active page and the player's level. Awake subscribes to clan and
 * game-service events and binds the clicks; OnDestroy undoes both. The button references can
 * change while the page lives, so clicks are bound and unbound through one method.
 */
#include "src/progression/statistics.h"

#include <string_view>

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/game_settings.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/progression/achievements.h"
#include "src/progression/achievements_ids.h"
#include "src/progression/clan_web_pages.h"
#include "src/startup/label_localization_agent.h"

KR_COMPONENT(Statistics, KR_FIELD(battlesCount), KR_FIELD(givenDamage), KR_FIELD(shoots), KR_FIELD(hits),
             KR_FIELD(accuracy), KR_FIELD(frags), KR_FIELD(mileage), KR_FIELD(deaths), KR_FIELD(btnAchievements),
             KR_FIELD(btnRating), KR_FIELD(btnOk), KR_FIELD(btnClans), KR_FIELD(gameCenterButtonsWraper),
             KR_FIELD(btnStatistics), KR_FIELD(btnClansAgents));

namespace {

// The titles whose shots, hits and accuracy are those of their guided missiles.
constexpr auto kSaclosTitles = static_cast<Game>(17891328);

// An unset label is skipped, so a layout may leave out statistics it doesn't show.
void Fill(const engine::Ref<ui::TextMesh>& text, std::string_view key) {
    if (text) text->SetText(BattleStatisticsManager::GetOverallBattleStatStringSafely(key));
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

ui::UIItem* ButtonOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<ui::UIItem>() : nullptr;
}

// The last descendant named `name`, inactive ones included.
engine::GameObject* LastDescendantNamed(const engine::Transform& root, std::string_view name) {
    engine::GameObject* found = nullptr;
    for (engine::Transform* child : root.gameObject()->GetComponentsInChildren<engine::Transform>(true)) {
        // There is no early exit, so a later match replaces an earlier one. The root is passed
        // over because GetComponentsInChildren includes the object it is called on.
        if (child != &root && child->name() == name) found = child->gameObject();
    }
    return found;
}

}  // namespace

void Statistics::Awake() {
    s_instance = this;
    Dispatcher::Subscribe(EventId::ClanChanged, Dispatcher::EventSubscribeHandler(this, &Statistics::OnClanChanged),
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::GameCenterDisabled, Dispatcher::EventSubscribeHandler(this, &Statistics::GameCenterDisabled),
                          Dispatcher::NORMAL_PRIORITY);
    BindButtons(true);
    // The achievements announce a missing game service on the run's first frame, before any hangar
    // exists, so the page asks for itself.
    if (AchievementsIds::CurrentPlayService() == AchievementsIds::PlayServiceType::Disabled) GameCenterDisabled();
}

void Statistics::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::ClanChanged, Dispatcher::EventSubscribeHandler(this, &Statistics::OnClanChanged));
    Dispatcher::Unsubscribe(EventId::GameCenterDisabled, Dispatcher::EventSubscribeHandler(this, &Statistics::GameCenterDisabled));
    BindButtons(false);
    // If another page's Awake has already taken over the instance, that newer one must stay.
    if (s_instance.Get() == this) s_instance = nullptr;
}

// Adds or removes the same set of handlers, so that the two directions can't drift apart. Removal
// finds a handler by its object and method, and works on the buttons referenced at the time of the
// call.
void Statistics::BindButtons(bool bind) {
    const auto wire = [bind](ui::UIItem* button, engine::Delegate<void()> handler) {
        if (button == nullptr) return;
        if (bind) {
            button->OnClick.Add(handler);
        } else {
            button->OnClick.Remove(handler);
        }
    };
    wire(ButtonOf(btnAchievements), {this, &Statistics::OnAchievementsPressed});
    wire(ButtonOf(btnRating), {this, &Statistics::OnRatingPressed});
    wire(ButtonOf(btnOk), {this, &Statistics::CloseStatistics});
    wire(ButtonOf(btnClans), {this, &Statistics::OpenClansWebPageFromStatistics});
}

void Statistics::OnAchievementsPressed() {
    if (Achievements* achievements = Achievements::Instance()) achievements->ShowMyAchievments();
}

void Statistics::OnRatingPressed() {
    if (Achievements* achievements = Achievements::Instance()) achievements->ShowMyLeaderboard();
}

void Statistics::ShowStatistics() {
    GUIPager::SetActivePage(kPageName, true, -1);
    // Guided-missile titles read shots, hits and accuracy from their own "_SACLOS" keys; the other
    // statistics use the same keys in every title.
    const bool saclos = GameTitles::IsGame(kSaclosTitles);
    Fill(battlesCount, "BattlesCount");
    Fill(givenDamage, "TotalGivenDemage");
    Fill(shoots, saclos ? "TotalShoots_SACLOS" : "TotalShoots");
    Fill(hits, saclos ? "TotalHits_SACLOS" : "TotalHits");
    Fill(accuracy, saclos ? "OverralAccuracy_SACLOS" : "OverralAccuracy");
    Fill(frags, "TotalFrags");
    Fill(mileage, "TotalMileage");
    Fill(deaths, "TotalDeaths");
    SetupButtons();
}

void Statistics::SetupButtons() {
    // Without both game-service buttons the whole set-up is left out, the clan button's visibility
    // and label included.
    if (!btnAchievements || !btnRating) return;
    Show(btnAchievements, true);
    Show(btnRating, true);
    if (GameTitles::IsGame(Game::Zundrak)) {
        const std::string* active = GUIPager::ActivePageName();
        const bool onCommonStat = active != nullptr && *active == kZundrakPageName;
        if (!onCommonStat) {
            // The handlers come off before the references change: otherwise the old buttons would
            // keep them, and a button found again would get a second copy and act twice per click.
            // A name that isn't found keeps its previous button, which the second call binds
            // again.
            BindButtons(false);
            if (engine::GameObject* found = LastDescendantNamed(*transform(), "btnOk")) btnOk = found;
            if (engine::GameObject* found = LastDescendantNamed(*transform(), "btnClans")) btnClans = found;
            BindButtons(true);
        }
        Show(btnOk, true);
        // In this layout the clan button belongs to the "CommonStat" page alone.
        Show(btnClans, onCommonStat);
    } else {
        Show(btnClans, true);
    }
    // Comes after both branches because it overrules them: with a minimum level of 5, say, a
    // player of level 4 never sees the clan button, while level 5 keeps what was chosen above.
    if (ProfileInfo::Level() < GameSettings::accountManagementMinLevel) Show(btnClans, false);
    UpdateClanButtonLabels();
}

void Statistics::UpdateClanButtonLabels() {
    if (!btnClans) return;
    std::vector<LabelLocalizationAgent*> agents;
    // A non-empty list is used alone: even if all its entries are unset, the child label isn't
    // looked up.
    if (!btnClansAgents.empty()) {
        for (const auto& agent : btnClansAgents) {
            if (agent) agents.push_back(agent.Get());
        }
    } else if (const engine::Transform* label = btnClans->transform()->Find("lblClans")) {
        if (auto* agent = label->gameObject()->GetComponent<LabelLocalizationAgent>()) agents.push_back(agent);
    }
    for (LabelLocalizationAgent* agent : agents) {
        // The key must be set before LocalizeLabel, which writes the text for it. A player with a
        // clan gets "lblClan", one without gets "lblClanJoin".
        agent->key = ProfileInfo::Clan() != nullptr ? "lblClan" : "lblClanJoin";
        agent->LocalizeLabel();
    }
}

void Statistics::OnClanChanged(EventId, EventInfo*) { UpdateClanButtonLabels(); }

void Statistics::GameCenterDisabled(EventId, EventInfo*) {
    Show(gameCenterButtonsWraper, false);
    if (!GameTitles::IsGame(Game::Zundrak)) return;
    if (btnStatistics) {
        // Only the height is replaced; x and z stay as the scene has them, so running this again
        // leaves the button in the same place.
        const engine::Vector3 at = btnStatistics->transform()->localPosition();
        btnStatistics->transform()->SetLocalPosition({at.x, 74.0f, at.z});
    }
    if (btnClans) {
        const engine::Vector3 at = btnClans->transform()->localPosition();
        btnClans->transform()->SetLocalPosition({at.x, -36.0f, at.z});
    }
}

void Statistics::CloseStatistics() { GUIPager::Back(); }

void Statistics::OpenClansWebPageFromStatistics() {
    // Leaves the statistics page first, so that the clan page opens on top of the page before it.
    GUIPager::Back();
    UpwardLink<ClanWebPages>::Get().OpenClansWebPage();
}
