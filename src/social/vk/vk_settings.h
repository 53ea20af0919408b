// `VkSettings`: the title's VK settings asset ("VkSettings" under the title's resources): the
// application id, the title's group and the game's VK group beside it. Loaded on first use and
// kept for the run; without the asset the defaults hold. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/data_asset.h"

class VkSettings : public engine::DataAsset {
public:
    static constexpr const char* VkSettingsAssetName = "VkSettings";
    static constexpr const char* VkSettingsPath = "Resources";
    static constexpr const char* VkSettingsAssetExtension = ".asset.json";

    std::string mobileAppId = "0";
    std::string gameGroupId = "0";
    std::string vkGamingGroupId;
    std::string winPhoneProductId;
    // Keyed by achievement number; nothing reads it.
    std::map<std::string, std::string> achievementImgIds;

    static VkSettings& Instance();
    static const std::string& MobileAppId() { return Instance().mobileAppId; }
    static void SetMobileAppId(const std::string& value) { Store(Instance().mobileAppId, value); }
    static const std::string& GameGroupId() { return Instance().gameGroupId; }
    static void SetGameGroupId(const std::string& value) { Store(Instance().gameGroupId, value); }
    static const std::string& VkGamingGroupId() { return Instance().vkGamingGroupId; }
    static void SetVkGamingGroupId(const std::string& value) { Store(Instance().vkGamingGroupId, value); }
    static const std::string& WinPhoneProductId() { return Instance().winPhoneProductId; }
    static void SetWinPhoneProductId(const std::string& value) { Store(Instance().winPhoneProductId, value); }
    static void DirtyEditor() {}

private:
    static void Store(std::string& field, const std::string& value) {
        if (field != value) field = value;
    }
};
