// `SocialSettings`: the hub of the social services: it holds them in the order they were added
// (a service whose initialisation failed is never added) and tells listeners after a login and
// after a logout. One per run; `Instance` is null while there is none. A component that owns its
// services; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "src/social/i_social_service.h"

class SocialSettings : public engine::Behaviour {
public:
    engine::Event<> LoginSucceed;
    engine::Event<> LogoutSucceed;

    static SocialSettings* Instance() { return s_instance; }
    static bool IsWebPlatform() { return false; }

    const std::vector<ISocialService*>& AvailableSocialServices() const { return m_available; }
    void AddService(std::unique_ptr<ISocialService> service);
    // The first available service whose user is logged in, else one that does nothing.
    ISocialService& GetSocialService();

    void Awake() override;
    void OnDestroy() override;

private:
    inline static SocialSettings* s_instance = nullptr;
    std::vector<std::unique_ptr<ISocialService>> m_services;
    std::vector<ISocialService*> m_available;
};
