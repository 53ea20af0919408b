/*
 * Chooses a material by graphics level and puts it on a mesh renderer. Both components use the
 * same static choice and differ in what sets it off: one waits to be told a level, the other reads
 * it from the settings when enabled or when the quality changes. Each looks up its renderer in
 * Awake, so switching before that has no effect on the object.
 */
#include "src/fx/effects/material_switcher.h"

#include "platform/engine/component_registry.h"
#include "platform/render/renderer.h"
#include "src/core/dispatcher.h"
#include "src/data/settings.h"

KR_RECORD(MaterialSwitcher::Setting, KR_FIELD(minGraphicsLevel), KR_FIELD(material));
KR_COMPONENT(MaterialSwitcher, KR_FIELD(settings));
KR_COMPONENT(MaterialSwitcherAuto, KR_FIELD(settings));

// The result points into `settings`, so it is valid only while that list stays unchanged.
const MaterialSwitcher::Setting* MaterialSwitcher::SettingFor(std::span<const Setting> settings, GraphicsLevel level) {
    const Setting* best = nullptr;
    for (const Setting& setting : settings) {
        // With minimums 0, 2 and 4, level 3 picks the one at 2. The strict comparison lets the
        // earlier of two equal minimums win.
        if (setting.minGraphicsLevel <= level && (best == nullptr || setting.minGraphicsLevel > best->minGraphicsLevel)) {
            best = &setting;
        }
    }
    return best;
}

void MaterialSwitcher::Apply(std::span<const Setting> settings, GraphicsLevel level, render::MeshRenderer* renderer) {
    const Setting* setting = SettingFor(settings, level);
    if (setting != nullptr && renderer != nullptr) renderer->SetSharedMaterial(setting->material);
}

void MaterialSwitcher::Awake() { meshRenderer = GetComponent<render::MeshRenderer>(); }

void MaterialSwitcher::Switch(GraphicsLevel level) { Apply(settings, level, meshRenderer.Get()); }

void MaterialSwitcherAuto::Awake() {
    meshRenderer = GetComponent<render::MeshRenderer>();
    // Subscribed until it is destroyed rather than until it is disabled, so a disabled component
    // stays subscribed.
    Dispatcher::Subscribe(EventId::QualityLevelChanged, {this, &MaterialSwitcherAuto::OnQualityLevelChanged},
                          Dispatcher::NORMAL_PRIORITY);
}

void MaterialSwitcherAuto::OnEnable() { Switch(); }

void MaterialSwitcherAuto::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::QualityLevelChanged, {this, &MaterialSwitcherAuto::OnQualityLevelChanged});
}

void MaterialSwitcherAuto::Switch() {
    const GraphicsLevel level = Settings::GraphicsLevel();
    // The starting value counts as already applied, so the renderer keeps the material it came
    // with until another level is chosen.
    if (level == currentGraphicsLevel) return;
    currentGraphicsLevel = level;
    MaterialSwitcher::Apply(settings, level, meshRenderer.Get());
}

void MaterialSwitcherAuto::OnQualityLevelChanged(EventId, EventInfo*) { Switch(); }
