// A post-processing effect on a camera's object (ambient occlusion, colour curves, sun shafts,
// bloom, ...): which effect it is, whether it is on, and its settings by name. Headless, so the
// image is never processed; code turns effects on and off and reads their settings.
// A behaviour owned by its GameObject; main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"

namespace render {

struct PostProcessSetting {
    std::string name;
    float value = 0.0f;
};

class PostProcessEffect final : public engine::Behaviour {
public:
    // The effect's kind, as the scene names it ("AmbientOcclusion", "ColorCurves", "SunShafts").
    const std::string& effect() const { return m_effect; }
    void SetEffect(std::string effect) { m_effect = std::move(effect); }

    // Empty when the effect has no setting of that name.
    std::optional<float> GetSetting(std::string_view name) const;
    // Adds the setting when the effect has none of that name.
    void SetSetting(std::string_view name, float value);
    const std::vector<PostProcessSetting>& settings() const { return m_settings; }

private:
    std::string m_effect;
    std::vector<PostProcessSetting> m_settings;

    static const bool s_registered;
};

}  // namespace render
