/*
 * Connects the account page's items to a social service or group. Each item's `Initialize` drops
 * the subscriptions held on the previous source, stores the new one and updates what is shown, so
 * an item can be given another source. Login and logout items keep a plain pointer to the service
 * and follow its events; the group item shares ownership of its group and subscribes only when a
 * join is requested. `OnDestroy` removes what is still bound.
 */
#include "src/social/link_account_items.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/help_tools.h"
#include "src/core/shown_name.h"
#include "src/gui/pages/message_box.h"
#include "src/social/avatar.h"
#include "src/social/i_social_service.h"
#include "src/social/social_network_group.h"
#include "src/social/social_settings.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/localizer.h"

KR_COMPONENT(SocialUserInfoView, KR_FIELD(avatar), KR_FIELD(nameLabel));
KR_COMPONENT(LinkAccountPageLoginItem, KR_FIELD(loginGroup), KR_FIELD(loginButton), KR_FIELD(socialNetworkName),
             KR_FIELD(socialNetworkIcons), KR_FIELD(iconType));
KR_COMPONENT(LinkAccountPageLogoutItem, KR_FIELD(logoutGroup), KR_FIELD(logoutButton), KR_FIELD(socialUserInfoView));
KR_COMPONENT(LinkAccountPageGroupItem, KR_FIELD(joinGroupButton), KR_FIELD(joinGroupRoot), KR_FIELD(linkGroupRoot),
             KR_FIELD(linkButton), KR_FIELD(nameLabels), KR_FIELD(socialNetworkIcons), KR_FIELD(iconType));

namespace {

void LinkAccountItemsSetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetTexts(const std::vector<engine::Ref<ui::TextMesh>>& labels, const std::string& text) {
    for (const auto& label : labels) {
        if (label) label->SetText(text);
    }
}

void SetLogos(const std::vector<engine::Ref<ui::BaseSprite>>& sprites, SocialPlatform platform,
              SocialNetworkIconType iconType) {
    const std::string logo = SocialSettings::GetSocialNetworkLogo(platform, iconType);
    for (const auto& sprite : sprites) {
        if (sprite) sprite->SetSprite(logo);
    }
}

// Add and Remove get the same owner and handler pair, which is what lets the second call undo the
// first. An unset button is skipped.
template <class T>
void Bind(const engine::Ref<ui::UIItem>& button, T* owner, void (T::*handler)(), bool listen) {
    if (!button) return;
    if (listen) {
        button->OnClick.Add({owner, handler});
    } else {
        button->OnClick.Remove({owner, handler});
    }
}

}  // namespace

void SocialUserInfoView::Initialize(ISocialService* service) {
    socialService = service;
    // A logged-out service leaves the old name and picture in the view; the logout item hides the
    // group around them instead.
    if (service == nullptr || !service->IsLoggedIn()) return;
    const KR::Models::Player* player = service->Player();
    if (player == nullptr) return;
    // The name needs the social identity, while the picture below is loaded from the player alone.
    if (nameLabel && player->Social()) {
        nameLabel->SetText(ShownName(fmt::format("{0} {1}", player->Social()->FirstName, player->Social()->LastName)));
    }
    if (avatar) {
        avatar->Init(*player);
        avatar->DownloadAvatar(0.0f, nullptr);
    }
}

void LinkAccountPageLoginItem::Initialize(ISocialService* service) {
    // Must come before `socialService` changes: `Listen` works on the current pointer, so
    // afterwards the handlers would stay on the old service. On the first call there is no
    // service, and only the button is touched.
    Listen(false);
    // A login pending on the previous service must not block the button for the new one.
    loginRequestSended = false;
    socialService = service;
    if (service != nullptr) {
        SetTexts(socialNetworkName, SocialSettings::platformToName().at(service->Platform()));
        SetLogos(socialNetworkIcons, service->Platform(), iconType);
    }
    Listen(true);
    Refresh();
}

void LinkAccountPageLoginItem::Listen(bool listen) {
    Bind(loginButton, this, &LinkAccountPageLoginItem::OnLoginClick, listen);
    if (socialService == nullptr) return;
    if (listen) {
        socialService->LoginSucceed.Add({this, &LinkAccountPageLoginItem::OnServiceLoginSucceed});
        socialService->LoginFail.Add({this, &LinkAccountPageLoginItem::OnServiceLoginFail});
    } else {
        socialService->LoginSucceed.Remove({this, &LinkAccountPageLoginItem::OnServiceLoginSucceed});
        socialService->LoginFail.Remove({this, &LinkAccountPageLoginItem::OnServiceLoginFail});
    }
}

// Without a service the group is hidden, the same as for a logged-in user.
void LinkAccountPageLoginItem::Refresh() { LinkAccountItemsSetShown(loginGroup, socialService != nullptr && !socialService->IsLoggedIn()); }

void LinkAccountPageLoginItem::OnLoginClick() {
    if (loginRequestSended || socialService == nullptr) return;
    KrovalSplashScreen::SetActiveWaitingIndicator(true);
    // Set before `Login`, since a service may raise its result event inside that call. Set
    // afterwards, the flag would overwrite the handler's reset and the button would ignore all
    // further clicks.
    loginRequestSended = true;
    socialService->Login();
}

// Also runs for a login this item did not start. The indicator and the flag are reset before
// `LoginSucceed` is raised, so its listeners see the item with no login pending.
void LinkAccountPageLoginItem::OnServiceLoginSucceed(ISocialService*) {
    Refresh();
    KrovalSplashScreen::SetActiveWaitingIndicator(false);
    loginRequestSended = false;
    LoginSucceed.Invoke();
}

// The login group stays visible and the flag is cleared, so the player can try again.
void LinkAccountPageLoginItem::OnServiceLoginFail() {
    KrovalSplashScreen::SetActiveWaitingIndicator(false);
    loginRequestSended = false;
}

void LinkAccountPageLoginItem::OnDestroy() { Listen(false); }

void LinkAccountPageLogoutItem::Initialize(ISocialService* service) {
    // As in the login item, the old service is released before the pointer is replaced.
    Listen(false);
    socialService = service;
    Listen(true);
    Refresh();
}

void LinkAccountPageLogoutItem::Listen(bool listen) {
    Bind(logoutButton, this, &LinkAccountPageLogoutItem::OnLogoutClick, listen);
    if (socialService == nullptr) return;
    if (listen) {
        socialService->LogoutSucceed.Add({this, &LinkAccountPageLogoutItem::OnServiceLogoutSucceed});
    } else {
        socialService->LogoutSucceed.Remove({this, &LinkAccountPageLogoutItem::OnServiceLogoutSucceed});
    }
}

void LinkAccountPageLogoutItem::Refresh() {
    LinkAccountItemsSetShown(logoutGroup, socialService != nullptr && socialService->IsLoggedIn());
    // Called even when logged out; the view itself checks for a null or logged-out service.
    if (socialUserInfoView) socialUserInfoView->Initialize(socialService);
}

void LinkAccountPageLogoutItem::OnLogoutClick() {
    engine::Ref<LinkAccountPageLogoutItem> self(this);
    MessageBox::Show(MessageBox::Type::Question, Localizer::GetText("lblLogoutConfirmText"),
                     [self](MessageBox::Answer answer) {
                         // The answer may come after the item is destroyed, so `self` is tested at
                         // that moment. The service is also read then, so Yes logs out the one the
                         // item holds at the time of the answer.
                         if (answer == MessageBox::Answer::Yes && self && self->socialService) self->socialService->Logout();
                     });
}

void LinkAccountPageLogoutItem::OnServiceLogoutSucceed() {
    // Hides the group first, so listeners of `LogoutSucceed` find the item already up to date.
    Refresh();
    KrovalSplashScreen::SetActiveWaitingIndicator(false);
    LogoutSucceed.Invoke();
}

void LinkAccountPageLogoutItem::OnDestroy() { Listen(false); }

void LinkAccountPageGroupItem::Initialize(std::shared_ptr<SocialNetworkGroup> group) {
    // A join still awaited on the old group must not switch this item to the member view after it
    // shows another group.
    if (socialNetworkGroup) socialNetworkGroup->Joined.Remove({this, &LinkAccountPageGroupItem::OnJoined});
    socialNetworkGroup = std::move(group);
    // The buttons are bound once for the item's life, since their handlers read the current group
    // at each click. A second binding would make one click act twice.
    if (!m_buttonsBound) ListenButtons(true);
    if (socialNetworkGroup == nullptr) return;
    // Membership is read here once; later only `OnJoined` changes it.
    isMember = socialNetworkGroup->IsMember();
    LinkAccountItemsSetShown(joinGroupRoot, !isMember);
    LinkAccountItemsSetShown(linkGroupRoot, isMember);
    SetTexts(nameLabels, socialNetworkGroup->Info().Name());
    SetLogos(socialNetworkIcons, socialNetworkGroup->Info().Platform(), iconType);
}

void LinkAccountPageGroupItem::ListenButtons(bool listen) {
    m_buttonsBound = listen;
    Bind(joinGroupButton, this, &LinkAccountPageGroupItem::OnJoinClick, listen);
    Bind(linkButton, this, &LinkAccountPageGroupItem::OnLinkClick, listen);
}

void LinkAccountPageGroupItem::OnJoinClick() {
    if (socialNetworkGroup == nullptr) return;
    // Removing first keeps one subscription however often the button is clicked: after three
    // clicks without an answer, `OnJoined` still runs once. Subscribing comes before `Join`, so a
    // result raised during the call is not missed.
    socialNetworkGroup->Joined.Remove({this, &LinkAccountPageGroupItem::OnJoined});
    socialNetworkGroup->Joined.Add({this, &LinkAccountPageGroupItem::OnJoined});
    socialNetworkGroup->Join();
}

void LinkAccountPageGroupItem::OnJoined(const std::string&) {
    // The subscription serves one join. The group cannot be null here, because `Initialize`
    // unsubscribes before replacing it.
    socialNetworkGroup->Joined.Remove({this, &LinkAccountPageGroupItem::OnJoined});
    isMember = true;
    LinkAccountItemsSetShown(joinGroupRoot, false);
    LinkAccountItemsSetShown(linkGroupRoot, true);
}

void LinkAccountPageGroupItem::OnLinkClick() {
    if (socialNetworkGroup) HelpTools::OpenURL(socialNetworkGroup->Info().Url());
}

void LinkAccountPageGroupItem::OnDestroy() {
    // The flag is false when `Initialize` never ran, and then there is nothing to unbind.
    if (m_buttonsBound) ListenButtons(false);
    if (socialNetworkGroup) socialNetworkGroup->Joined.Remove({this, &LinkAccountPageGroupItem::OnJoined});
}
