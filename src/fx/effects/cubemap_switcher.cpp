/*
 * Walks the renderers under the object and sets the texture on materials whose shader matches the
 * pattern. Start and the quality event both go through Switch, which can be repeated freely
 * because it only sets the same property again.
 */
#include "src/fx/effects/cubemap_switcher.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/render/shader_field.h"
#include "src/core/dispatcher.h"

KR_COMPONENT(CubemapSwitcher, KR_FIELD(patternShader), KR_FIELD(cubemapPropertyKey), KR_FIELD(cubemap));

void CubemapSwitcher::Awake() {
    Dispatcher::Subscribe(EventId::QualitySettingsChanged, {this, &CubemapSwitcher::OnQualitySettingsChanged},
                          Dispatcher::NORMAL_PRIORITY);
}

void CubemapSwitcher::Start() { Switch(); }

// The handler is bound to this object, so it must be removed with the same event and method pair
// before the object goes.
void CubemapSwitcher::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::QualitySettingsChanged, {this, &CubemapSwitcher::OnQualitySettingsChanged});
}

void CubemapSwitcher::Switch() {
    if (patternShader == nullptr) return;
    for (render::Renderer* renderer : gameObject()->GetComponentsInChildren<render::Renderer>(true)) {
        for (const render::MaterialPtr& material : renderer->materials()) {
            // Shaders are matched by name, so a material holding another shader object of the same
            // name counts too; empty material slots are skipped.
            if (material != nullptr && material->shaderName() == patternShader->name()) {
                material->SetTexture(cubemapPropertyKey, cubemap);
            }
        }
    }
}

void CubemapSwitcher::OnQualitySettingsChanged(EventId, EventInfo*) { Switch(); }
