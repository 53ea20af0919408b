// `SocialNetworks::OdnoklassnikiSettings`: the title's OK settings asset ("OkSettings" under the
// title's resources): the game's OK group and the base address of the pictures OK posts refer
// to. Loaded on first use and kept for the run; without the asset both are "0". Main thread.
#pragma once

#include <string>

#include "platform/engine/data_asset.h"

namespace SocialNetworks {

class OdnoklassnikiSettings : public engine::DataAsset {
public:
    static constexpr const char* OkSettingsAssetName = "OkSettings";
    static constexpr const char* OkSettingsPath = "Resources";
    static constexpr const char* OkSettingsAssetExtension = ".asset.json";

    std::string gameGroupId = "0";
    std::string baseUrlForPostImages = "0";

    static OdnoklassnikiSettings& Instance();
    static const std::string& GameGroupId() { return Instance().gameGroupId; }
    static void SetGameGroupId(const std::string& value) { Store(Instance().gameGroupId, value); }
    static const std::string& BaseUrlForPostImages() { return Instance().baseUrlForPostImages; }
    static void SetBaseUrlForPostImages(const std::string& value) { Store(Instance().baseUrlForPostImages, value); }
    static void DirtyEditor() {}

private:
    static void Store(std::string& field, const std::string& value) {
        if (field != value) field = value;
    }
};

}  // namespace SocialNetworks
