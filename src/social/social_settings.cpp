#include "src/social/social_settings.h"

#include "platform/engine/component_registry.h"

namespace {

// Stands for the current service while nobody is logged in.
class NoSocialService : public ISocialService {
public:
    bool IsLoggedIn() const override { return false; }
    SocialPlatform Platform() const override { return SocialPlatform::Undefined; }
    std::string Uid() const override { return {}; }
};

NoSocialService g_noService;

}  // namespace

KR_COMPONENT(SocialSettings);

void SocialSettings::Awake() {
    if (s_instance == nullptr) s_instance = this;
}

void SocialSettings::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

void SocialSettings::AddService(std::unique_ptr<ISocialService> service) {
    if (service == nullptr) return;
    m_available.push_back(service.get());
    m_services.push_back(std::move(service));
}

ISocialService& SocialSettings::GetSocialService() {
    for (ISocialService* service : m_available) {
        if (service->IsLoggedIn()) return *service;
    }
    return g_noService;
}
