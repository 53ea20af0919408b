/*
 * Hangs copies of two particle templates on the meshes of a vehicle and switches between them.
 * Building searches the hierarchy from the root, filters the meshes by name and fills a start and
 * an end list with switched-off effects. Showing the shield turns the start list on; a timed or
 * direct call later swaps it for the end list. The active flag decides whether that swap still
 * takes place, so a swap that falls due while the shield is hidden does nothing.
 */
#include "src/weapons/shield_effect.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

KR_COMPONENT(ShieldEffectYVH, KR_FIELD(startEffectPrefab), KR_FIELD(endEffectPrefab));
KR_COMPONENT(ShieldEffectVY, KR_FIELD(startEffectPrefab), KR_FIELD(endEffectPrefab));

namespace {

constexpr std::array<std::string_view, 3> kYorvathExcluded{"rotor", "propeller", "sticker"};
constexpr std::array<std::string_view, 2> kVyndralExcluded{"sticker", "flare"};

void ActivateAll(const ShieldEffect::Effects& effects, bool active) {
    for (const auto& effect : effects) {
        if (effect) effect->gameObject()->SetActive(active);
    }
}

}  // namespace

std::span<const std::string_view> ShieldEffectYVH::ExcludedParts() const { return kYorvathExcluded; }

std::span<const std::string_view> ShieldEffectVY::ExcludedParts() const { return kVyndralExcluded; }

void ShieldEffectYVH::Play() {
    BuildBoth();
    SetActive(true);
}

void ShieldEffect::BuildBoth() {
    SetEffects(startEffects, startEffectPrefab);
    SetEffects(endEffects, endEffectPrefab);
}

void ShieldEffect::SetEffects(Effects& list, const std::shared_ptr<engine::ObjectTemplate>& original) {
    // A list that holds effects counts as built, so repeated `Play` calls add no second set. A
    // list left empty because no mesh qualified is searched for again on the next call.
    if (!list.empty() || original == nullptr) return;
    engine::Transform* root = transform()->root();
    for (render::MeshRenderer* mesh : root->gameObject()->GetComponentsInChildren<render::MeshRenderer>(false)) {
        const std::string& name = mesh->gameObject()->name();
        if (!CheckLODLevel(name) || !CheckParts(name)) continue;
        engine::GameObject* made = engine::Instantiate(*original, mesh->transform());
        auto* system = made != nullptr ? made->GetComponent<render::ParticleSystem>() : nullptr;
        // The copy is of no use without a particle system on its top object, and is destroyed so
        // that it does not stay behind on the mesh.
        if (system == nullptr) {
            if (made != nullptr) engine::Object::Destroy(made);
            continue;
        }
        made->transform()->SetLocalPosition(engine::Vector3::zero());
        made->transform()->SetLocalRotation(engine::Quaternion::identity());
        made->transform()->SetLocalScale(ScalesWithVehicle() ? root->localScale() : engine::Vector3::one());
        system->SetShapeType(render::ParticleSystemShapeType::Mesh);
        // Effects wait switched off until `SetActive` or `PlayEndEffect` turns their list on.
        made->SetActive(false);
        list.emplace_back(system);
    }
}

// Looks only at the digits at the end of the name: "hull" and "hull_LOD0" pass, "hull_LOD2" fails,
// and so does "wheel12", since nothing marks the number as a level.
bool ShieldEffect::CheckLODLevel(std::string_view meshName) {
    std::size_t digits = meshName.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(meshName[digits - 1]))) --digits;
    if (digits == meshName.size()) return true;
    const std::string_view number = meshName.substr(digits);
    // Only whether it is above 0 matters; a run of digits too long for an int is above it.
    const bool zero = std::ranges::all_of(number, [](char c) { return c == '0'; });
    return zero;
}

bool ShieldEffect::CheckParts(std::string_view meshName) const {
    std::string lower(meshName);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::ranges::none_of(ExcludedParts(), [&lower](std::string_view word) {
        return lower.find(word) != std::string::npos;
    });
}

void ShieldEffect::SetActive(bool value) {
    isActive = value;
    ActivateAll(startEffects, value);
    // The ending effects go off in both cases, so a shield shown again during its ending starts
    // with the running effect alone.
    ActivateAll(endEffects, false);
}

void ShieldEffect::SetEndEffectDelay(float duration) {
    if (endEffects.empty() || !endEffects.front()) return;
    // With 10 s to go and an ending effect of 2 s, the swap comes after 8 s. The first effect can
    // speak for the list because its members are copies of one template.
    const float delay = duration - endEffects.front()->duration();
    // A newer end time replaces the pending one; otherwise the earlier swap would cut a renewed
    // shield short.
    CancelInvoke();
    if (delay <= 0.0f) {
        PlayEndEffect();
        return;
    }
    Invoke(&ShieldEffect::PlayEndEffect, delay);
}

void ShieldEffect::PlayEndEffect() {
    if (!isActive) return;
    ActivateAll(startEffects, false);
    ActivateAll(endEffects, true);
}
