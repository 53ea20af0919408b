/*
 * Moves materials a little each step. The sky angle and the one-texture slide add up frame time,
 * while the main-texture scroll is worked out afresh from total game time and keeps no state of
 * its own.
 */
#include "src/fx/scenery/scrolling_textures.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/time.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"

KR_COMPONENT(SkyboxRotator, KR_FIELD(rotationSpeed), KR_FIELD(rotationAmount));
KR_COMPONENT(Move_sky, KR_FIELD(scroolSpeed));
KR_COMPONENT(RQOffsetAnimation, KR_FIELD(offsetSpeed), KR_FIELD(renderer), KR_FIELD(textureName),
             KR_FIELD(materialId));

// Taken once, so a sky put into the render settings later is not picked up.
void SkyboxRotator::Awake() { skyboxMaterial = render::RenderSettings::skybox(); }

void SkyboxRotator::FixedUpdate() {
    rotationAmount += engine::Time::deltaTime() * rotationSpeed;
    // The excess is dropped, not carried over: 360.3 becomes 0, not 0.3.
    if (rotationAmount > 360.0f) rotationAmount = 0.0f;
    if (skyboxMaterial != nullptr) skyboxMaterial->SetFloat("_Rotation", rotationAmount);
}

void Move_sky::Awake() { m_renderer = GetComponent<render::Renderer>(); }

void Move_sky::Update() {
    if (!m_renderer || m_renderer->material() == nullptr) return;
    // An absolute offset: at 10 s and speed 0.2, y is 2.0. x is written as 0 each frame.
    m_renderer->material()->SetMainTextureOffset(engine::Vector2{0.0f, engine::Time::time() * scroolSpeed});
}

void RQOffsetAnimation::Start() {
    if (!renderer) renderer = gameObject()->GetComponentInChildren<render::Renderer>();
}

void RQOffsetAnimation::Update() {
    if (!renderer) return;
    const auto& materials = renderer->materials();
    if (materialId < 0 || static_cast<size_t>(materialId) >= materials.size() || materials[static_cast<size_t>(materialId)] == nullptr) {
        return;
    }
    render::Material& material = *materials[static_cast<size_t>(materialId)];
    // Reads the offset back from the material, so the slide continues from wherever it stands; 5
    // per second over a 0.02 s frame adds 0.1.
    material.SetTextureOffset(textureName, material.GetTextureOffset(textureName) + offsetSpeed * engine::Time::deltaTime());
}
