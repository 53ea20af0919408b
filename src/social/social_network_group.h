// `SocialNetworkGroupInfo` and `SocialNetworkGroup`: one of the game's groups in a social network,
// as a service sees it with the user's membership. `Join` asks the player, then the service; a
// join of the game's "fb" group, or of its "vk" group the first time, is reported to the game
// server as a rewarded action. Made and owned (shared) by the services; main thread only.
#pragma once

#include <string>

#include "platform/engine/delegate.h"
#include "platform/engine/event.h"
#include "src/data/social_platform.h"

class ISocialService;

class SocialNetworkGroupInfo {
public:
    SocialNetworkGroupInfo(SocialPlatform platform, std::string id, std::string name, std::string url)
        : m_platform(platform), m_id(std::move(id)), m_name(std::move(name)), m_url(std::move(url)) {}

    SocialPlatform Platform() const { return m_platform; }
    const std::string& Id() const { return m_id; }
    const std::string& Name() const { return m_name; }
    const std::string& Url() const { return m_url; }
    std::string ToString() const;

private:
    SocialPlatform m_platform;
    std::string m_id;
    std::string m_name;
    std::string m_url;
};

class SocialNetworkGroup {
public:
    SocialNetworkGroup(SocialNetworkGroupInfo info, ISocialService* service, bool isMember)
        : m_info(std::move(info)), m_service(service), m_isMember(isMember) {}
    ~SocialNetworkGroup();

    engine::Event<const std::string&> Joined;
    engine::Event<> JoinFailed;

    const SocialNetworkGroupInfo& Info() const { return m_info; }
    ISocialService* SocialService() const { return m_service; }
    bool IsMember() const { return m_isMember; }

    // Listens to the service, then asks the player; on Yes the service joins.
    void Join();

private:
    void ShowJoinPopup();
    void OnGroupJoined(const std::string& id);
    void OnGroupJoinError();
    void Listen(bool listen);

    SocialNetworkGroupInfo m_info;
    ISocialService* m_service;
    bool m_isMember;
    bool m_listening = false;
};
