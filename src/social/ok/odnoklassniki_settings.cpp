/*
 * Loads the OK settings on the first call of Instance and keeps them in one shared pointer, on
 * which the static getters and setters of the class work.
 */
#include "src/social/ok/odnoklassniki_settings.h"

#include <memory>

#include "platform/engine/component_registry.h"
#include "platform/engine/resources.h"
#include "src/core/enum_names.h"
#include "src/data/game_titles.h"

namespace SocialNetworks {

KR_DATA_ASSET(OdnoklassnikiSettings, KR_FIELD(gameGroupId), KR_FIELD(baseUrlForPostImages));
namespace {

std::shared_ptr<OdnoklassnikiSettings> g_odnoklassnikiSettings;

}  // namespace

OdnoklassnikiSettings& OdnoklassnikiSettings::Instance() {
    if (g_odnoklassnikiSettings == nullptr) {
        // The title is read only for this first load, so a later change of it does not reload the
        // settings.
        g_odnoklassnikiSettings = engine::Resources::Load<OdnoklassnikiSettings>(std::string(EnumNames::Name(GameTitles::CurInterface())) +
                                                                    "/" + OkSettingsAssetName);
        // The default object also stops further load attempts.
        if (g_odnoklassnikiSettings == nullptr) g_odnoklassnikiSettings = std::make_shared<OdnoklassnikiSettings>();
    }
    return *g_odnoklassnikiSettings;
}

}  // namespace SocialNetworks
