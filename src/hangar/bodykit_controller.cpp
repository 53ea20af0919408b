#include "src/hangar/bodykit_controller.h"

#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/shield_effect.h"

KR_COMPONENT(BodykitController);

namespace {

// The Dolquay shield's animation ends this long before the shield.
constexpr float kAnimationLead = 1.0f;

engine::Transform* FindDeep(engine::Transform* parent, const std::string& name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (engine::Transform* deeper = FindDeep(child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

engine::Task<> BodykitController::SpecialObjectsLoading() { co_return; }

engine::GameObject* BodykitController::ShieldObject() const {
    engine::Transform* found = FindDeep(const_cast<BodykitController*>(this)->transform(),
                                        GameData::InterfaceShortName() + "_armor_shield");
    return found != nullptr ? found->gameObject() : nullptr;
}

void BodykitController::ShowShield(bool show, float duration) {
    engine::GameObject* shield = ShieldObject();
    if (shield == nullptr) return;
    auto* vehicle = gameObject()->GetComponent<VehicleController>();
    const bool bot = vehicle != nullptr && vehicle->IsBot();
    if (GameData::IsGame(Game::Dolquay)) {
        if (bot) return;
        auto* animation = shield->GetComponent<engine::Animation>();
        if (animation == nullptr) return;
        CancelInvoke(&BodykitController::StopShieldAnimation);
        if (!show) {
            animation->Stop();
            return;
        }
        animation->Play();
        Invoke(&BodykitController::StopShieldAnimation, duration - kAnimationLead);
        return;
    }
    shield->SetActive(show);
    if (!show) return;
    if (GameData::IsGame(Game::Yorvath) && vehicle != nullptr && vehicle->IsMain()) {
        if (auto* effect = shield->GetComponent<ShieldEffectYVH>()) {
            effect->SetEndEffectDelay(duration);
            effect->Play();
        }
    } else if (GameData::IsGame(Game::Vyndral) && !bot) {
        if (auto* effect = shield->GetComponent<ShieldEffectVY>()) {
            effect->InitEffects();
            effect->SetEndEffectDelay(duration);
            effect->Play();
        }
    }
}

void BodykitController::StopShieldAnimation() {
    engine::GameObject* shield = ShieldObject();
    if (auto* animation = shield != nullptr ? shield->GetComponent<engine::Animation>() : nullptr) animation->Stop();
}
