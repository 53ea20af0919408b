// `AudioContent`: what the music, the announcer and their switchers read of the start-up above
// them: clips and object templates from the title's asset bundles and the localizer's state.
// Installed through `UpwardLink` by the start-up; without it no bundle yields anything and no
// text table is loaded. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/object_template.h"
#include "platform/engine/task.h"

class AudioContent {
public:
    using Templates = std::vector<std::shared_ptr<engine::ObjectTemplate>>;

    virtual ~AudioContent() = default;

    // The clip `name` of the bundle named in full ("ugrastan/music"); null when there is none.
    virtual engine::Task<audio::AudioClipPtr> LoadClip(std::string assetBundleName, std::string name);
    // Every template of the title's bundle of that short name; nothing when the bundle failed.
    virtual engine::Task<std::optional<Templates>> LoadAllGameTemplates(std::string assetBundleName);
    // One template of the title's bundle; null when there is none.
    virtual engine::Task<std::shared_ptr<engine::ObjectTemplate>> LoadGameTemplate(std::string assetBundleName,
                                                                                  std::string name);

    // `Localizer.Loaded`.
    virtual bool TextsLoaded() const { return false; }
    // `Localizer.Language` as its number, and the name of a language number ("English").
    virtual std::int32_t Language() const { return 0; }
    virtual std::string LanguageName(std::int32_t language) const { return std::to_string(language); }
    // The language of that exact member name, or nothing.
    virtual std::optional<std::int32_t> LanguageOf(std::string_view name) const {
        (void)name;
        return std::nullopt;
    }
};
