// `MaterialSwitcher`: puts on its object's mesh renderer the material set for a graphics level;
// the quality manager drives it (through `MaterialSwitchersLink`) one switcher a frame.
// `MaterialSwitcherAuto` applies the chosen graphics level by itself whenever it is enabled and
// on `QualityLevelChanged`, and only when that level differs from the last one it applied.
// Components; main thread only.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/material.h"
#include "src/core/event_id.h"
#include "src/data/graphics_level.h"

class EventInfo;
namespace render {
class MeshRenderer;
}

class MaterialSwitcher : public engine::Behaviour {
public:
    struct Setting {
        GraphicsLevel minGraphicsLevel = GraphicsLevel::lowQuality;
        render::MaterialPtr material;
    };

    // The setting with the highest minimum not above `level` (the earliest of equal ones); null
    // when none qualifies.
    static const Setting* SettingFor(std::span<const Setting> settings, GraphicsLevel level);
    // Puts `SettingFor(level)`'s material on `renderer`; nothing without one.
    static void Apply(std::span<const Setting> settings, GraphicsLevel level, render::MeshRenderer* renderer);

    void Awake() override;
    void Switch(GraphicsLevel level);

    std::vector<Setting> settings;
    engine::Ref<render::MeshRenderer> meshRenderer;
};

class MaterialSwitcherAuto : public engine::Behaviour {
public:
    // Takes the renderer and subscribes to `QualityLevelChanged`.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Switch();

    std::vector<MaterialSwitcher::Setting> settings;
    engine::Ref<render::MeshRenderer> meshRenderer;
    GraphicsLevel currentGraphicsLevel = GraphicsLevel::lowQuality;

private:
    void OnQualityLevelChanged(EventId id, EventInfo* info);
};
