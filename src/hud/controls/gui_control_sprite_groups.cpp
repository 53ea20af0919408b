/*
 * Switches whole groups of control sprites on or off and publishes the live instance with a static
 * list of its groups. `Awake` fills that list with pointers to the instance's own vectors, so the
 * list is valid only while the instance lives, and `OnDestroy` empties it.
 */
#include "src/hud/controls/gui_control_sprite_groups.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/base_sprite.h"
#include "src/core/dispatcher.h"
#include "src/data/profile_info.h"

KR_COMPONENT(GUIControlSpriteGroups, KR_FIELD(moveJoystickSprites), KR_FIELD(upDownJoystickSprites),
             KR_FIELD(primaryFireBtnSprites), KR_FIELD(secondaryFireBntSprites), KR_FIELD(throttleLevelSprites),
             KR_FIELD(gunSightCircleSprites), KR_FIELD(zoomSprites), KR_FIELD(superWeaponSprites),
             KR_FIELD(consumableButtonsForTouchInterface), KR_FIELD(consumableButtonsForPCInterface),
             KR_FIELD(turnBackButton));

namespace {

GUIControlSpriteGroups* g_gUIControlSpriteGroups = nullptr;

}  // namespace

GUIControlSpriteGroups* GUIControlSpriteGroups::Instance() { return g_gUIControlSpriteGroups; }

const std::vector<GUIControlSpriteGroups::Sprites*>& GUIControlSpriteGroups::Everything() { return s_everything; }

// Only the pointers are stored, so the vectors behind them must outlive their stay in the list.
// The next `Awake` replaces the whole list.
void GUIControlSpriteGroups::SetEverything(std::vector<Sprites*> value) { s_everything = std::move(value); }

void GUIControlSpriteGroups::SetActiveSpriteGroups(const Sprites& sprites, bool activate) {
    for (const engine::Ref<ui::BaseSprite>& sprite : sprites) {
        if (sprite) sprite->gameObject()->SetActive(activate);
    }
}

// Takes the list from `Everything` directly. Null groups are skipped, as are empty references
// inside a group.
void GUIControlSpriteGroups::SetActiveSpriteGroups(std::span<Sprites* const> groups, bool activate) {
    for (const Sprites* group : groups) {
        if (group != nullptr) SetActiveSpriteGroups(*group, activate);
    }
}

void GUIControlSpriteGroups::SetActiveSpriteGroups(const Objects& objects, bool activate) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (object) object->SetActive(activate);
    }
}

void GUIControlSpriteGroups::Awake() {
    g_gUIControlSpriteGroups = this;
    s_everything = {&moveJoystickSprites,  &upDownJoystickSprites, &primaryFireBtnSprites, &secondaryFireBntSprites,
                    &throttleLevelSprites, &gunSightCircleSprites, &zoomSprites,           &superWeaponSprites};
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &GUIControlSpriteGroups::OnMainTankAppeared},
                          Dispatcher::NORMAL_PRIORITY);
}

// The gun-sight circle starts hidden in every battle; `OnMainTankAppeared` shows it again except
// in the tutorial.
void GUIControlSpriteGroups::Start() { SetActiveSpriteGroups(gunSightCircleSprites, false); }

void GUIControlSpriteGroups::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &GUIControlSpriteGroups::OnMainTankAppeared});
    // If a newer instance has registered itself, the static pointer and list belong to it and must
    // survive this one's end.
    if (g_gUIControlSpriteGroups != this) return;
    g_gUIControlSpriteGroups = nullptr;
    s_everything.clear();
}

void GUIControlSpriteGroups::OnMainTankAppeared(EventId, EventInfo*) {
    if (!ProfileInfo::IsBattleTutorial()) SetActiveSpriteGroups(gunSightCircleSprites, true);
}
