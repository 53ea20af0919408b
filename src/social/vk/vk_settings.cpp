/*
 * Builds the asset path from the current interface's title name and keeps one shared settings
 * object, which the static getters and setters all work on.
 */
#include "src/social/vk/vk_settings.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/resources.h"
#include "src/core/enum_names.h"
#include "src/data/game_titles.h"

KR_DATA_ASSET(VkSettings, KR_FIELD(mobileAppId), KR_FIELD(gameGroupId), KR_FIELD(vkGamingGroupId),
              KR_FIELD(winPhoneProductId), KR_FIELD(achievementImgIds));

namespace {

std::shared_ptr<VkSettings> g_vkSettings;

}  // namespace

VkSettings& VkSettings::Instance() {
    if (g_vkSettings == nullptr) {
        g_vkSettings = engine::Resources::Load<VkSettings>(std::string(EnumNames::Name(GameTitles::CurInterface())) + "/" +
                                                         VkSettingsAssetName);
        // Storing the default object also keeps later calls from trying the load again.
        if (g_vkSettings == nullptr) g_vkSettings = std::make_shared<VkSettings>();
    }
    return *g_vkSettings;
}
