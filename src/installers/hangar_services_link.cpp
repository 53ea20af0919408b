#include "src/installers/hangar_services_link.h"

#include "src/social/social_settings.h"

bool HangarServicesLink::IsWebPlatform() const { return SocialSettings::IsWebPlatform(); }
