/*
 * Serves the store build without asking the SDK for a user: the service reports itself initialised
 * at Start, and LoginCallback does the rest. That method sets up the page group through
 * InitAppPage, at once in the hangar or on each ServerDataReceived elsewhere, then raises
 * LoginSucceed. A finished invitation goes through FriendsInviteCallback to the fuel claim.
 */
#include "src/social/facebook/facebook_uwp.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/sdk/facebook_store.h"
#include "src/core/dispatcher.h"
#include "src/core/enum_names.h"
#include "src/data/game_options.h"
#include "src/data/game_settings.h"
#include "src/data/game_titles.h"
#include "src/social/answer_json.h"
#include "src/social/facebook/facebook.h"
#include "src/social/invite_reward.h"
#include "src/social/social_network_group.h"

namespace SocialNetworks {

KR_COMPONENT(FacebookUWP);

const std::map<Game, std::string>& FacebookUWP::WinAppIDs() {
    // Per-title store package identifiers: configuration of the store builds, none in this one.
    static const std::map<Game, std::string> ids{{Game::Lokmara, ""}, {Game::Ugrastan, ""}, {Game::Vyndral, ""}};
    return ids;
}

void FacebookUWP::Start() {
    m_groups.clear();
    InitializationFinished.Invoke(this, SocialInitializationState::Success);
}

void FacebookUWP::OnDestroy() {
    // Must name the same object and method as the subscription in LoginCallback, and runs only if
    // that was made.
    if (m_listeningServerData) Dispatcher::Unsubscribe(EventId::ServerDataReceived, {this, &FacebookUWP::InitAppPage});
}

std::string FacebookUWP::AvatarUrl() const {
    const std::string uid = Uid();
    // Uid is always empty in this class, so the result is the empty text.
    return uid.empty() ? std::string() : fmt::format("{0}/{1}/picture?type=square", Facebook::kGraphEndpoint, uid);
}

FacebookUWP::AuthParams FacebookUWP::GetAuthParams() const {
    return {{"facebook", Uid()}, {"fbApp", sdk::FacebookStore::Current().AppId()}};
}

void FacebookUWP::LoginCallback() {
    if (GameTitles::IsHangarScene()) {
        // The handler ignores both arguments, so a null event is fine for this direct call.
        InitAppPage(EventId::ServerDataReceived, nullptr);
    } else if (!m_listeningServerData) {
        // Guarded by the flag, so repeated logins keep one subscription.
        Dispatcher::Subscribe(EventId::ServerDataReceived, {this, &FacebookUWP::InitAppPage}, 3);
        m_listeningServerData = true;
    }
    // The store SDK names no logged-in user here, so there are no friends to ask for.
    if (!IsLoggedIn()) engine::Debug::LogError("GetFriendsAppUsersIds() NOT LOGGED IN");
    LoginSucceed.Invoke(this);
}

void FacebookUWP::InitAppPage(EventId, EventInfo*) {
    const Json* entry = SocialAnswer::At(GameOptions::socialGroups, "fb");
    // With no usable page id, m_groups stays as it was.
    if (entry == nullptr || !entry->is_string() || entry->get_ref<const std::string&>().empty()) return;
    const std::string id = entry->get<std::string>();
    SocialNetworkGroupInfo info(SocialPlatform::Facebook, id, std::string(EnumNames::Name(GameTitles::CurInterface())) + " App Page",
                                Facebook::kWebAddress + id);
    // The last argument is fixed to true, since no likes are queried here as
    // Facebook::CheckAppPage does.
    m_groups = {std::make_shared<SocialNetworkGroup>(std::move(info), this, true)};
}

void FacebookUWP::FriendsInviteCallback(bool resultPresent) {
    if (resultPresent) InviteSuccess();
}

void FacebookUWP::InviteSuccess() {
    InviteReward::Claim(AnalyticsEnums::Action::GotViaFacebookInvitation, [](bool) {
        engine::Debug::Log(fmt::format("Fuel inreased by {0} for friends invite", GameSettings::fuelForInvite));
    });
}

}  // namespace SocialNetworks
