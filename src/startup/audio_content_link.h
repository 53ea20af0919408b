// `AudioContentLink`: the start-up's side of the effects' `AudioContent`: clips and templates from
// the title's bundles through `AssetBundleManager`, and the localizer's state. Stateless;
// installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/fx/audio/audio_content.h"

class AudioContentLink : public AudioContent {
public:
    engine::Task<audio::AudioClipPtr> LoadClip(std::string assetBundleName, std::string name) override;
    engine::Task<std::optional<Templates>> LoadAllGameTemplates(std::string assetBundleName) override;
    engine::Task<std::shared_ptr<engine::ObjectTemplate>> LoadGameTemplate(std::string assetBundleName,
                                                                          std::string name) override;
    bool TextsLoaded() const override;
    std::int32_t Language() const override;
    std::string LanguageName(std::int32_t language) const override;
    std::optional<std::int32_t> LanguageOf(std::string_view name) const override;
};
