/*
 * Moves a one-sprite sight to the aim point through a shared base class: the base projects the
 * point into the interface, eases the sprite towards it and scales it by distance. The derived
 * classes hand over their sprite through Sight(), and one of them also replaces the smoothing
 * start, the scaling rule and the state change. Zoom events arrive as SetState, and the stored
 * state decides there whether the next target call may scale.
 */
#include "src/hud/shell/module_gun_sight_dq.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "src/gui/widgets/state_event_sender.h"
#include "src/hud/shell/gun_sight_placement.h"

KR_DERIVED_COMPONENT(Module_GunSightPV, InterfaceModuleBase, KR_FIELD(targetGunSight), KR_FIELD(minGunsightScale),
                     KR_FIELD(maxGunsightScale));
KR_DERIVED_COMPONENT(Module_GunSightQB, InterfaceModuleBase, KR_FIELD(gunsightWrapper), KR_FIELD(minGunsightScale),
                     KR_FIELD(maxGunsightScale));
KR_DERIVED_COMPONENT(Module_GunSightZK, InterfaceModuleBase, KR_FIELD(targetGunSight), KR_FIELD(minGunsightScale),
                     KR_FIELD(maxGunsightScale));
KR_DERIVED_COMPONENT(Module_GunSightDQ, InterfaceModuleBase, KR_FIELD(targetGunSight), KR_FIELD(minGunsightScale),
                     KR_FIELD(maxGunsightScale), KR_FIELD(indicatorRotationTurret), KR_FIELD(ratioMoveIndicator));

namespace {

constexpr float kIndicatorCentreX = 960.0f;

}  // namespace

void ScaledGunSight::Awake() {
    GunSightModule::Awake();
    // SetState is virtual, so a module that overrides it also gets its starting sprite here,
    // before any zoom event.
    SetState(States::Standart);
}

void ScaledGunSight::ShowTargetGunSight(engine::Vector3 position, float distance) {
    ui::BaseSprite* sight = Sight();
    if (sight == nullptr) return;
    sight->gameObject()->SetActive(true);
    if (ScalesWithDistance()) {
        // With the default limits 0.8 and 1, a distance of 50 gives 0.5, raised to 0.8, so the
        // sprite scale is 1.6; at 25 or nearer it is 2.
        const float s = GunSightPlacement::DistanceScale(distance, minGunsightScale, maxGunsightScale);
        sight->SetScale({2.0f * s, 2.0f * s, 1.0f});
    }
    sight->transform()->SetPosition(
        GunSightPlacement::Smoothed(SmoothingReference(), GunSightPlacement::InterfacePosition(position)));
}

void ScaledGunSight::HideTargetGunSight() {
    if (ui::BaseSprite* sight = Sight(); sight != nullptr && sight->gameObject()->activeSelf()) {
        sight->gameObject()->SetActive(false);
    }
}

// Reads Sight() without a null check, so callers must have checked it first, as ShowTargetGunSight
// does.
engine::Vector3 ScaledGunSight::SmoothingReference() const { return Sight()->transform()->position(); }

void Module_GunSightZK::Awake() {
    ScaledGunSight::Awake();
    HideTargetGunSight();
}

void Module_GunSightZK::SetState(States value) {
    state = value;
    // The state is stored before this return because ScalesWithDistance() reads it.
    if (!targetGunSight) return;
    targetGunSight->SetSprite(value == States::Zoomed ? "gunsight_zoomed" : "gunsight_standart");
    // Target calls leave this scale alone while zoomed. Going back to Standart resets nothing
    // here: the next target call writes the distance scale.
    if (value == States::Zoomed) targetGunSight->SetScale({2.0f, 2.0f, 1.0f});
}

engine::Vector3 Module_GunSightZK::SmoothingReference() const {
    return wrapper ? wrapper->transform()->position() : ScaledGunSight::SmoothingReference();
}

void Module_GunSightDQ::MoveIndicatorRotationTurret(float deltaAngle) {
    if (!indicatorRotationTurret) return;
    engine::Vector3 local = indicatorRotationTurret->localPosition();
    // With the default ratio of 3, an angle of 10 gives x = 990, -10 gives 930, and 0 rests at the
    // centre, 960. Local y and z are kept.
    local.x = ratioMoveIndicator * deltaAngle + kIndicatorCentreX;
    indicatorRotationTurret->SetLocalPosition(local);
}
