/*
 * Keeps an effect's settings as a flat list of name and value pairs, searched from the front by
 * exact name. SetSetting overwrites a match in place and appends otherwise, so it never adds a
 * second entry for a name.
 */
#include "platform/render/post_process_effect.h"

#include <algorithm>

#include "platform/engine/component_registry.h"

namespace render {

std::optional<float> PostProcessEffect::GetSetting(std::string_view name) const {
    const auto found = std::find_if(m_settings.begin(), m_settings.end(),
                                    [&](const PostProcessSetting& setting) { return setting.name == name; });
    // The empty result lets callers tell a missing setting from one stored as 0.
    if (found == m_settings.end()) return std::nullopt;
    return found->value;
}

void PostProcessEffect::SetSetting(std::string_view name, float value) {
    const auto found = std::find_if(m_settings.begin(), m_settings.end(),
                                    [&](const PostProcessSetting& setting) { return setting.name == name; });
    if (found != m_settings.end()) {
        // Should the stored list hold a name twice, the first entry is the one written and read.
        found->value = value;
    } else {
        m_settings.push_back({std::string(name), value});
    }
}

KR_RECORD(PostProcessSetting, KR_FIELD(name), KR_FIELD(value));

const bool PostProcessEffect::s_registered = engine::ComponentRegistry::RegisterClass<PostProcessEffect, void>(
    engine::ComponentRegistry::Kind::Component, "PostProcessEffect",
    {engine::MakeField("effect", &PostProcessEffect::m_effect), engine::MakeField("settings", &PostProcessEffect::m_settings)});

}  // namespace render
