/*
 * Adapts the audio code's content interface to the asset bundle manager and the localizer, holding
 * no state of its own in these methods. Loads are forwarded as tasks, and languages cross the
 * boundary as plain integers that are cast to and from the localizer's enum.
 */
#include "src/startup/audio_content_link.h"

#include "src/core/enum_names.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/localizer.h"

using LocalizationLanguage = Localizer::LocalizationLanguage;

// Uses the bundle name as given, whereas the two template loaders below have it resolved through
// GameBundle to the running title's bundle.
engine::Task<audio::AudioClipPtr> AudioContentLink::LoadClip(std::string assetBundleName, std::string name) {
    return AssetBundleManager::LoadAssetAsync<audio::AudioClip>(std::move(assetBundleName), std::move(name));
}

// An absent result means the bundle failed, which differs from an empty list.
engine::Task<std::optional<AudioContent::Templates>> AudioContentLink::LoadAllGameTemplates(std::string assetBundleName) {
    return AssetBundleManager::LoadAllGameAssetsAsync<engine::ObjectTemplate>(std::move(assetBundleName));
}

engine::Task<std::shared_ptr<engine::ObjectTemplate>> AudioContentLink::LoadGameTemplate(std::string assetBundleName,
                                                                                        std::string name) {
    return AssetBundleManager::LoadGameAssetAsync<engine::ObjectTemplate>(std::move(assetBundleName), std::move(name));
}

bool AudioContentLink::TextsLoaded() const { return Localizer::Loaded(); }

std::int32_t AudioContentLink::Language() const { return static_cast<std::int32_t>(Localizer::Language()); }

std::string AudioContentLink::LanguageName(std::int32_t language) const {
    return EnumNames::Name(static_cast<LocalizationLanguage>(language));
}

std::optional<std::int32_t> AudioContentLink::LanguageOf(std::string_view name) const {
    // An unmatched name gives nothing rather than a default language, so the caller chooses the
    // fallback.
    const std::optional<LocalizationLanguage> language = EnumNames::FindName<LocalizationLanguage>(name, false);
    if (!language) return std::nullopt;
    return static_cast<std::int32_t>(*language);
}
