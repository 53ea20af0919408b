/*
 * Carries a group join from the player's confirmation to the service and on to the reward report.
 * Join subscribes to the service before asking; the service's answer then ends the subscription,
 * updates membership and raises Joined or JoinFailed.
 */
#include "src/social/social_network_group.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "src/data/profile_info.h"
#include "src/gui/pages/message_box.h"
#include "src/social/i_social_service.h"
#include "src/social/social_settings.h"
#include "src/startup/localizer.h"

std::string SocialNetworkGroupInfo::ToString() const {
    return fmt::format("SocialNetworkGroupInfo: {{platform:{0}; id:{1}; name:{2}; url:{3}}}",
                       EnumNames::Name(m_platform), m_id, m_name, m_url);
}

// Removes the handlers bound to this object, which the service would otherwise call after its
// death. A service still being listened to must be alive here.
SocialNetworkGroup::~SocialNetworkGroup() { Listen(false); }

void SocialNetworkGroup::Listen(bool listen) {
    // Repeated calls change nothing, so joining twice does not subscribe twice.
    if (m_service == nullptr || listen == m_listening) return;
    m_listening = listen;
    if (listen) {
        m_service->GroupJoined.Add({this, &SocialNetworkGroup::OnGroupJoined});
        m_service->GroupJoinErrorOccured.Add({this, &SocialNetworkGroup::OnGroupJoinError});
    } else {
        m_service->GroupJoined.Remove({this, &SocialNetworkGroup::OnGroupJoined});
        m_service->GroupJoinErrorOccured.Remove({this, &SocialNetworkGroup::OnGroupJoinError});
    }
}

void SocialNetworkGroup::Join() {
    Listen(true);
    ShowJoinPopup();
}

void SocialNetworkGroup::ShowJoinPopup() {
    const std::array parameters{m_info.Name()};
    // The group may be gone before the answer (its service rebuilt the list): the box keeps copies.
    MessageBox::Show(MessageBox::Type::Question, Localizer::GetText("lblJoinGroupConfirm", parameters),
                     [service = m_service, id = m_info.Id()](MessageBox::Answer answer) {
                         if (answer == MessageBox::Answer::Yes && service != nullptr) service->JoinGroup(id);
                     });
}

void SocialNetworkGroup::OnGroupJoined(const std::string& id) {
    // The event carries the id of the joined group; another group's join leaves this one
    // listening.
    if (id != m_info.Id()) return;
    m_isMember = true;
    // Unsubscribes before raising Joined, so a handler that calls Join again keeps its new
    // subscription.
    Listen(false);
    Joined.Invoke(id);
    SocialSettings* hub = SocialSettings::Instance();
    if (hub == nullptr) return;
    if (SocialSettings::IsGameGroup("fb", id)) {
        hub->ReportSocialActivity(SocialAction::joined);
    } else if (SocialSettings::IsGameGroup("vk", id)) {
        const auto& done = ProfileInfo::socialActivity;
        // An action is put in this list once reported and saved, so finding it here prevents a
        // repeated report.
        if (std::ranges::find(done, SocialAction::joined) == done.end()) hub->ReportSocialActivity(SocialAction::joined);
    }
}

// The event has no group id, so a listening group takes it as the answer to its own join.
void SocialNetworkGroup::OnGroupJoinError() {
    Listen(false);
    JoinFailed.Invoke();
}
