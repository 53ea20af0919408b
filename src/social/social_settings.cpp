#include "src/social/social_settings.h"

#include "platform/engine/component_registry.h"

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
