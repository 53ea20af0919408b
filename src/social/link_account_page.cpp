/*
 * Builds the page's items from the login state of the available services. Initialize is the one
 * rebuild step: it clears the old items, picks the logged-in service and fills either the groups
 * aligner or the buttons aligner. A language change and the items' own login and logout events
 * lead back to it, so handlers are taken off in RemoveItems, Initialize and Destroy before they
 * are added again or the page goes. The reward block is refreshed separately by
 * UpdateRewardAndInstructions, which acts only while the page is active.
 */
#include "src/social/link_account_page.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/ascii.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/misc_tools.h"
#include "src/data/game_settings.h"
#include "src/data/profile_info.h"
#include "src/gui/containers/uni_aligner.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/social/link_account_items.h"
#include "src/social/social_network_group.h"
#include "src/social/social_settings.h"
#include "src/startup/localizer.h"

KR_DERIVED_COMPONENT(LinkAccountPage, HangarPage, KR_FIELD(loginItemViewTemplate), KR_FIELD(logoutItemViewTemplate),
                     KR_FIELD(groupItemViewTemplate), KR_FIELD(socialButtonsAligner), KR_FIELD(groupsAligner),
                     KR_FIELD(btnOpenGameAccount), KR_FIELD(goInstruction), KR_FIELD(rewardMoneyValue),
                     KR_FIELD(rewardMoneyIcon), KR_FIELD(spaceBetweenItems), KR_FIELD(loginStateSpecificObjects));

void LinkAccountPage::OpenPageStatic() { GUIPager::SetActivePage(kPageName, false, -1); }

void LinkAccountPage::OnBtnOpenGameAccountPageClick() { GUIPager::SetActivePage("GameAccount", true, -1); }

void LinkAccountPage::Init() {
    ListenGameAccountButton(true);
    Initialize();
    Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &LinkAccountPage::OnLanguageChange}, 3);
    // Destroy reads this flag, so it unsubscribes only what Init has subscribed.
    m_languageSubscribed = true;
}

void LinkAccountPage::Destroy() {
    RemoveItems();
    ListenGameAccountButton(false);
    // The page does not own the service, so its handler has to come off here, or a later
    // GroupJoined would call into a destroyed page.
    if (alreadyLoggedInService != nullptr) {
        alreadyLoggedInService->GroupJoined.Remove({this, &LinkAccountPage::OnGroupJoined});
    }
    if (m_languageSubscribed) Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &LinkAccountPage::OnLanguageChange});
}

// A rebuild made while the page was inactive skipped the reward block, so it is brought up to date
// on showing.
void LinkAccountPage::Show() { UpdateRewardAndInstructions(false); }

void LinkAccountPage::ProfileChanged() { UpdateRewardAndInstructions(false); }

void LinkAccountPage::OnLanguageChange(EventId, EventInfo*) { Initialize(); }

void LinkAccountPage::ListenGameAccountButton(bool listen) {
    ui::UIItem* item = btnOpenGameAccount ? btnOpenGameAccount->gameObject()->GetComponent<ui::UIItem>() : nullptr;
    if (item == nullptr) return;
    if (listen) {
        item->OnClick.Add({this, &LinkAccountPage::OnBtnOpenGameAccountPageClick});
    } else {
        item->OnClick.Remove({this, &LinkAccountPage::OnBtnOpenGameAccountPageClick});
    }
}

// The aligners are emptied before the objects they arrange are destroyed, and each handler is
// removed before its item goes. Clearing the lists at the end keeps LoginItems, GroupItems and
// LogoutItem from handing out pointers to destroyed items.
void LinkAccountPage::RemoveItems() {
    if (socialButtonsAligner) socialButtonsAligner->Clear();
    if (groupsAligner) groupsAligner->Clear();
    for (LinkAccountPageLoginItem* item : loginItemViews) {
        item->LoginSucceed.Remove({this, &LinkAccountPage::Initialize});
        engine::Object::Destroy(item->gameObject());
    }
    for (LinkAccountPageGroupItem* item : groupItemViews) engine::Object::Destroy(item->gameObject());
    if (logoutItemView != nullptr) {
        logoutItemView->LogoutSucceed.Remove({this, &LinkAccountPage::Initialize});
        engine::Object::Destroy(logoutItemView->gameObject());
    }
    loginItemViews.clear();
    groupItemViews.clear();
    logoutItemView = nullptr;
}

// Returns null when there is no template or when the instance lacks the wanted component; in the
// second case the instance is destroyed, so nothing stray stays under the aligner. Callers must
// check the result.
template <class Item>
Item* LinkAccountPage::MakeItem(const std::shared_ptr<engine::ObjectTemplate>& itemTemplate, UniAligner& aligner) {
    if (itemTemplate == nullptr) return nullptr;
    engine::GameObject* made = engine::Instantiate(*itemTemplate, aligner.transform());
    made->transform()->SetLocalPosition(engine::Vector3{});
    Item* item = made->GetComponent<Item>();
    if (item == nullptr) {
        engine::Debug::LogError(fmt::format("LinkAccountPage: the item template {0} has no item", made->name()));
        engine::Object::Destroy(made);
        return nullptr;
    }
    // Only the first entry of an aligner goes without a gap. With spaceBetweenItems at 20, a
    // logout item followed by two groups gets gaps of 0, 20 and 20.
    const float gap = aligner.GetItemsList().empty() ? 0.0f : spaceBetweenItems;
    engine::Component* renderer = made->GetComponentInChildren<ui::BaseSprite>(true);
    aligner.AddItem(renderer != nullptr ? renderer : item, gap, 0.0f, -1);
    return item;
}

void LinkAccountPage::Initialize() {
    RemoveItems();
    UpdateRewardAndInstructions(false);
    // This must happen before the pointer is overwritten: afterwards the old service could no
    // longer be reached, and a rebuild with the same service would add the handler a second time.
    if (alreadyLoggedInService != nullptr) {
        alreadyLoggedInService->GroupJoined.Remove({this, &LinkAccountPage::OnGroupJoined});
    }
    alreadyLoggedInService = nullptr;
    // The first logged-in service in the hub's order wins; others that are logged in as well get
    // no items here.
    for (ISocialService* service : SocialSettings::AvailableSocialServices()) {
        if (service->IsLoggedIn()) {
            alreadyLoggedInService = service;
            break;
        }
    }
    // The button is a fixed object of the page, not a template instance, so each rebuild hides it
    // and only the logged-out branch shows it again.
    if (btnOpenGameAccount) btnOpenGameAccount->gameObject()->SetActive(false);
    if (loginStateSpecificObjects) loginStateSpecificObjects->gameObject()->SetActive(alreadyLoggedInService != nullptr);

    // With a service logged in but no groupsAligner neither branch runs: the page stays without
    // items and does not listen to GroupJoined.
    if (alreadyLoggedInService != nullptr && groupsAligner) {
        logoutItemView = MakeItem<LinkAccountPageLogoutItem>(logoutItemViewTemplate, *groupsAligner);
        if (logoutItemView != nullptr) logoutItemView->Initialize(alreadyLoggedInService);
        for (const auto& group : alreadyLoggedInService->AllSocialGroups()) {
            if (LinkAccountPageGroupItem* item = MakeItem<LinkAccountPageGroupItem>(groupItemViewTemplate, *groupsAligner)) {
                item->Initialize(group);
                groupItemViews.push_back(item);
            }
        }
        alreadyLoggedInService->GroupJoined.Add({this, &LinkAccountPage::OnGroupJoined});
    } else if (alreadyLoggedInService == nullptr && socialButtonsAligner) {
        if (btnOpenGameAccount) {
            btnOpenGameAccount->gameObject()->SetActive(true);
            socialButtonsAligner->AddItem(btnOpenGameAccount.Get(), 0.0f, 0.0f, 0);
        }
        // The language decides which services are listed, which is one reason why a language
        // change needs a full rebuild and not just new texts. In English, VK and OK are skipped
        // while other services still get an item.
        const bool russian = Localizer::Language() == Localizer::LocalizationLanguage::Russian;
        for (ISocialService* service : SocialSettings::AvailableSocialServices()) {
            const SocialPlatform platform = service->Platform();
            const bool russianOnly = platform == SocialPlatform::Vkontakte || platform == SocialPlatform::Odnoklassniki;
            if (russianOnly && !russian) continue;
            LinkAccountPageLoginItem* item = MakeItem<LinkAccountPageLoginItem>(loginItemViewTemplate, *socialButtonsAligner);
            if (item == nullptr) continue;
            // The game account button came first without a gap: every login item has one.
            item->Initialize(service);
            loginItemViews.push_back(item);
        }
    }
    // The handler is Initialize itself, so a successful login or logout replaces the very items
    // that reported it.
    for (LinkAccountPageLoginItem* item : loginItemViews) item->LoginSucceed.Add({this, &LinkAccountPage::Initialize});
    if (logoutItemView != nullptr) logoutItemView->LogoutSucceed.Add({this, &LinkAccountPage::Initialize});
    if (socialButtonsAligner) socialButtonsAligner->Align();
    if (groupsAligner) groupsAligner->Align();
}

void LinkAccountPage::UpdateRewardAndInstructions(bool forceHide) {
    // Nothing is touched while the page is inactive; Show repeats the call later.
    if (!IsActive()) return;
    const bool toShow = ProfileInfo::IsNeededToShowRewardForLinkSocial() && !forceHide;
    const auto& activity = ProfileInfo::socialActivity;
    const bool activated = std::ranges::find(activity, SocialAction::activated) != activity.end();
    const auto& reward = GameSettings::socialActivationReward;
    engine::Debug::Log(fmt::format(
        "UpdateRewardAndInstructions. toShow = {0},\nSocialServices().Count() = {1}\nProfileInfo.socialActivity.Contains("
        "SocialAction.activated) = {2}\nProfileInfo.isSocialActivated = {3}\nGameData.socialActivationReward.value = {4}",
        toShow, SocialSettings::AvailableSocialServices().size(), activated, ProfileInfo::isSocialActivated,
        reward ? reward->LocalizedValue() : std::string()));
    if (goInstruction) goInstruction->SetActive(toShow);
    // The instruction object can be visible without a configured reward; the amount and icon then
    // keep their previous content.
    if (!toShow || !reward) return;
    if (rewardMoneyValue) {
        rewardMoneyValue->SetText(reward->LocalizedValue());
        MiscTools::SetMoneySpecificColorIfCan(rewardMoneyValue.Get(), &*reward, -1.0f);
    }
    // The sprite is looked up by the currency's enum name in lower case, so sprite names must
    // follow the enum.
    if (rewardMoneyIcon) rewardMoneyIcon->SetSprite(engine::ToAsciiLower(EnumNames::Name(reward->currency)));
}

// Joining one of the game's own VK or OK groups hides the reward at once, whatever ProfileInfo
// still says; any other group only causes a normal refresh. The forced hiding lasts until the next
// call that passes false.
void LinkAccountPage::OnGroupJoined(const std::string& id) {
    UpdateRewardAndInstructions(SocialSettings::IsGameGroup("vk", id) || SocialSettings::IsGameGroup("ok", id));
}
