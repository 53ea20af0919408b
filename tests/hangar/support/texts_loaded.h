// The start-up's own services with the texts taken as loaded, so a client wired to a devserver
// can receive its server data without loading the localization. Shared by the hangar's tests.
#pragma once

#include "src/startup/startup_services_link.h"

namespace kr_test {

struct TextsLoaded : StartupServicesLink {
    bool LocalizationLoaded() const override { return true; }
};

}  // namespace kr_test
