// The four Ugrastan hangars as the client opens them: each holds the map selection, the
// after-battle page with its frames, the fuel window, the fuel gauge of the top panel, the VIP
// state and the award, quest and tournament pages, with their references set; the fuel window
// shows the tutor's picture.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/di/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/containers/factory.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/tween_scale.h"
#include "src/gui/pages/i_queueable_page.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/give_me_5ve_stars.h"
#include "src/gui/widgets/price_renderer.h"
#include "src/gui/widgets/indicator.h"
#include "src/gui/widgets/tween_alpha.h"
#include "src/gui/widgets/tween_shake.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/pages/after_battle_income_frame.h"
#include "src/hangar/pages/after_battle_statistic.h"
#include "src/hangar/pages/after_battle_statistic_frame.h"
#include "src/hangar/pages/download_newer_version.h"
#include "src/hangar/pages/enter_nick_name.h"
#include "src/hangar/pages/eula_info_page.h"
#include "src/hangar/pages/feedback_form.h"
#include "src/hangar/pages/invite_item.h"
#include "src/hangar/pages/level_up_award.h"
#include "src/hangar/pages/fuel_bar_manager.h"
#include "src/hangar/pages/map_selection.h"
#include "src/hangar/pages/player_info.h"
#include "src/hangar/pages/quests_button.h"
#include "src/hangar/pages/quests_page.h"
#include "src/hangar/pages/rate_this_game.h"
#include "src/hangar/pages/refill_gas_tank.h"
#include "src/hangar/pages/support_button.h"
#include "src/hangar/pages/vip_manager.h"
#include "src/gui/containers/horizontal_layout.h"
#include "src/gui/widgets/sprite_from_res.h"
#include "src/installers/project_installer.h"
#include "src/friends/friends_scores_page.h"
#include "src/social/avatar.h"
#include "src/startup/label_localization_agent.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/text_mesh.h"
#include "src/progression/weekly_awards.h"
#include "src/progression/weekly_awards_info.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

// The parameter is a scene name, and each test opens that scene afresh through the fixture. These
// tests guard the references stored in the scenes: a field left unset there compiles and loads,
// and would show up only when a player opens the page.
class HangarPagesPlacementTest : public kr_test::HangarPlacementTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HangarPagesPlacementTest, TheHangarHoldsTheRoadOfABattle) {
    Open(GetParam());
    // Everything below reads objects of the scene, so a scene that did not open ends the test
    // here.
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(HangarController::Instance(), nullptr);

    for (const char* name : {"MapSelection", AfterBattleStatistic::kPageName, RefillGasTank::kPageName}) {
        bool found = false;
        // The name and the page reference must sit in the same entry; an entry that has the name
        // but no page does not count.
        for (const GUIPager::Page& page : GUIPager::Instance()->pages) found = found || (page.name == name && page.hangarPage);
        EXPECT_TRUE(found) << name;
    }
    EXPECT_NE(engine::FindObjectOfType<MapSelection>(), nullptr);

    AfterBattleStatistic* results = AfterBattleStatistic::Instance();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->lblBattleResult && results->winnerReward && results->lblWinnerReward &&
                results->btnGetDoubleRewardForAdsViewing);
    // These frames are dereferenced in the next lines, so a missing one has to end the test,
    // whereas other unset references are only reported.
    ASSERT_TRUE(results->battleStatisticFrame && results->commonIncomeFrame && results->vipIncomeFrame);
    EXPECT_TRUE(results->battleStatisticFrame->battleStatisticsFrameRow);
    EXPECT_TRUE(results->commonIncomeFrame->incomeFrameRow && results->vipIncomeFrame->vipBaskground);

    RefillGasTank* window = RefillGasTank::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->timer && window->inviteBonusValue && !window->lblRefillAllGas.empty());
    // Asserted for the same reason: both objects are used further down.
    ASSERT_TRUE(window->inviteButtonLayout && window->mainCharacterTexture);
    EXPECT_FALSE(window->inviteButtonLayout->objectsToAlign.empty());
    // The window is opened with a nearly empty tank, the situation it is meant for.
    ProfileInfo::SetFuel(1.0);
    window->ShowRefillGasTankWindow();
    // The picture is checked only after a frame, once the opened window has had a chance to set
    // it.
    Frames(1);
    EXPECT_TRUE(window->mainCharacterTexture->texName.starts_with("tutorCharacter"));
    // The texture name alone does not prove that the picture was found, as a failed load shows
    // only as a log line. The scan covers the whole log, so a missing texture from any earlier
    // step fails here too.
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.text.find("Cant find texture"), std::string::npos) << entry.text;
    }

    auto* gauge = engine::FindObjectOfType<FuelBarManager>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_TRUE(gauge->commonFuelCan && gauge->vipFuelCan && gauge->emptyFuelCan);
    // The gauge logs this error when it wakes without its cans, so the line's absence shows that
    // the references were there in time, not just afterwards.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Some of fuel cans was not set"));

    VIPManager* vip = VIPManager::Instance();
    ASSERT_NE(vip, nullptr);
    // One label belongs to the VIP state in these hangars, and the entry must point to an object
    // rather than be an empty slot.
    EXPECT_EQ(vip->TimeLabels.size(), 1u);
    EXPECT_TRUE(vip->TimeLabels[0]);
}

TEST_P(HangarPagesPlacementTest, TheHangarHoldsTheAccountPages) {
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    for (const char* name : {EULAInfoPage::kPageName, FeedbackForm::kPageName, EnterNickName::kPageName,
                             PlayerInfo::kPageName}) {
        bool found = false;
        for (const GUIPager::Page& page : GUIPager::Instance()->pages) found = found || (page.name == name && page.hangarPage);
        EXPECT_TRUE(found) << name;
    }
    // These two open through the queue, so their entry needs a queueable reference, and the object
    // behind it must really carry a component with the IQueueablePage interface.
    for (const char* name : {DownloadNewerVersion::kPageName, RateThisGame::kPageName}) {
        bool queueable = false;
        for (const GUIPager::Page& page : GUIPager::Instance()->pages) {
            // The reference is tested before it is used, so an entry without one counts as not
            // queueable instead of crashing the test.
            queueable = queueable || (page.name == name && page.queueablePage &&
                                      page.queueablePage->GetComponent<IQueueablePage>() != nullptr);
        }
        EXPECT_TRUE(queueable) << name;
    }
    EULAInfoPage* eula = EULAInfoPage::Instance();
    ASSERT_NE(eula, nullptr);
    EXPECT_TRUE(eula->btnAccept && eula->btnDecline && eula->iAgreeCheckBox && eula->shakeTween && eula->flashTween);
    // Matches only at the start of the address, so a relative or unencrypted one fails.
    EXPECT_EQ(eula->UrlEULA().rfind("https://", 0), 0u);
    ASSERT_NE(PlayerInfo::Instance(), nullptr);
    EXPECT_TRUE(PlayerInfo::Instance()->tanksValueLabel && PlayerInfo::Instance()->deathsValueLabel &&
                PlayerInfo::Instance()->btnFriend && PlayerInfo::Instance()->clanInfoBtn);
    // The avatar is asserted because the next line reads its own references through it.
    ASSERT_TRUE(PlayerInfo::Instance()->avatar);
    EXPECT_TRUE(PlayerInfo::Instance()->avatar->playerStateVisualizer && PlayerInfo::Instance()->avatar->unknownAvatarSprite);
    // The button has no field on the page; it is looked up by name, so renaming it in the scene
    // breaks this.
    EXPECT_NE(PlayerInfo::Instance()->transform()->Find("btnClose"), nullptr);
    // Passing true takes inactive objects into the search, which a closed page needs.
    auto* friendsPage = engine::FindObjectOfType<FriendsScoresPage>(true);
    ASSERT_NE(friendsPage, nullptr);
    ASSERT_TRUE(friendsPage->inviteItemTemplate);
    // The template's own references can only be judged on a row built from it, so one copy is
    // made. The null check after it turns a failed copy into a clean test failure.
    engine::GameObject* inviteRow = engine::Instantiate(*friendsPage->inviteItemTemplate, nullptr);
    auto* invite = inviteRow != nullptr ? inviteRow->GetComponent<InviteItem>() : nullptr;
    ASSERT_NE(invite, nullptr);
    // Exactly one bonus object: an empty list and a doubled entry both fail.
    EXPECT_TRUE(invite->platformLogo && invite->bonusValue && invite->bonusObjects.size() == 1);
    ASSERT_NE(EnterNickName::Instance(), nullptr);
    EXPECT_TRUE(EnterNickName::Instance()->thisUiItem && EnterNickName::Instance()->playerName);
    ASSERT_NE(FeedbackForm::Instance(), nullptr);
    EXPECT_TRUE(FeedbackForm::Instance()->emailTextInput && FeedbackForm::Instance()->messageTextInput);
    auto* rating = engine::FindObjectOfType<RateThisGame>(true);
    ASSERT_NE(rating, nullptr);
    // The star widget is a separate component with references of its own, so it must exist before
    // they are read.
    ASSERT_TRUE(rating->giveMe5VeStars);
    EXPECT_TRUE(rating->giveMe5VeStars->btnRateThisGame && rating->giveMe5VeStars->tweenScale);
    // Searched without the flag for inactive objects, so the support button has to be active as
    // soon as the hangar is open.
    auto* support = engine::FindObjectOfType<SupportButton>();
    ASSERT_NE(support, nullptr);
    EXPECT_TRUE(support->unreadIndicator);
}

TEST_P(HangarPagesPlacementTest, TheHangarHoldsTheAwardAndQuestPages) {
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    // Both award pages are opened from the queue, so the pager entry needs the queueable reference
    // and the interface behind it, as for the account pages.
    for (const char* name : {LevelUpAward::kPageName, WeeklyAwards::kPageName}) {
        bool queueable = false;
        for (const GUIPager::Page& page : GUIPager::Instance()->pages) {
            queueable = queueable || (page.name == name && page.queueablePage &&
                                      page.queueablePage->GetComponent<IQueueablePage>() != nullptr);
        }
        EXPECT_TRUE(queueable) << name;
    }
    bool quests = false;
    // The quests page is an ordinary hangar page, so its entry is checked for the other reference.
    for (const GUIPager::Page& page : GUIPager::Instance()->pages) quests = quests || (page.name == QuestsPage::kPageName && page.hangarPage);
    EXPECT_TRUE(quests);

    auto* levelUp = engine::FindObjectOfType<LevelUpAward>(true);
    ASSERT_NE(levelUp, nullptr);
    EXPECT_TRUE(levelUp->sprCurrency && levelUp->levelUpAwardValue && levelUp->lblHeader && levelUp->sprFuel && levelUp->okBtn);
    ASSERT_NE(QuestsPage::Instance(), nullptr);
    QuestsPage* page = QuestsPage::Instance();
    EXPECT_TRUE(page->factory && page->allQuestsReward && page->btnReceiveAllQuestsReward && page->btnBack && page->timer);
    // The factory builds its items from this prefab; a factory that is set but has no prefab would
    // still leave the page without any.
    ASSERT_TRUE(page->factory->prefab);
    auto* button = engine::FindObjectOfType<QuestsButton>(true);
    ASSERT_NE(button, nullptr);
    // The indicator is tested first, so its label is read only when there is one.
    EXPECT_TRUE(button->questsIndicator && button->questsIndicator->lblValue);

    WeeklyAwards* awards = WeeklyAwards::Instance();
    ASSERT_NE(awards, nullptr);
    // The place, the amount and the money icon are nested in the award block, so each is checked
    // on its own; a block that exists says nothing about its fields.
    EXPECT_TRUE(awards->awardLabel && awards->layoutToBeResized && awards->awardForPlace.awardPlace &&
                awards->awardForPlace.awardAmount && awards->awardForPlace.moneyIcon.sprMoney && awards->btnTake);
    WeeklyAwardsInfo* info = WeeklyAwardsInfo::Instance();
    ASSERT_NE(info, nullptr);
    // One row per rewarded place, four in all. The count is asserted because the loop below would
    // pass silently on an empty list.
    ASSERT_EQ(info->awardsForPlaces.size(), 4u);
    for (const KR::Models::AwardForPlace& row : info->awardsForPlaces) EXPECT_TRUE(row.awardContainer && row.awardPlace && row.awardAmount);
    EXPECT_TRUE(info->lblTimer && info->playerPlace && info->cupSprite && info->btnOK);
    // The colour is optional: a league without an entry in the settings gives an empty value,
    // which fails here.
    EXPECT_TRUE(info->leaguesSettings.CupColor(League::Gold).has_value());
}

// Runs the three tests above once per scene, 12 runs in all. The runs are numbered in this order,
// so the suffix /1 in a failure means scnh_ug_premium. A new hangar is covered by adding its scene
// name here.
INSTANTIATE_TEST_SUITE_P(Hangars, HangarPagesPlacementTest,
                         ::testing::Values("scnh_ug_standart", "scnh_ug_premium", "scnh_ug_standart_ny",
                                           "scnh_ug_premium_ny"));

}  // namespace
