/*
 * Default loaders that finish without loading anything, so callers get null or no list when no
 * other implementation overrides them.
 */
#include "src/fx/audio/audio_content.h"

engine::Task<audio::AudioClipPtr> AudioContent::LoadClip(std::string, std::string) { co_return nullptr; }

engine::Task<std::optional<AudioContent::Templates>> AudioContent::LoadAllGameTemplates(std::string) {
    co_return std::nullopt;
}

engine::Task<std::shared_ptr<engine::ObjectTemplate>> AudioContent::LoadGameTemplate(std::string, std::string) {
    co_return nullptr;
}
