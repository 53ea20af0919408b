/*
 * Picks the source of a screen rectangle once, in Awake, and reports each enabling and disabling
 * to the joystick manager. The rectangle itself is asked for afresh on every GetDeadZone call;
 * nothing is kept between calls.
 */
#include "src/hud/input/dead_zone_object_change_state_sender.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/render/renderer.h"
#include "platform/ui/base_sprite.h"
#include "src/core/misc_tools.h"
#include "src/hud/input/joystick_manager.h"

KR_COMPONENT(DeadZoneObjectChangeStateSender, KR_FIELD(objRenderer));

engine::Rect DeadZoneObjectChangeStateSender::GetDeadZone() const {
    // The sprite counts only while there is no renderer.
    if (!objRenderer && objSprite) return MiscTools::GetScreenRectOfSprite(objSprite.Get());
    if (!objRenderer) {
        engine::Debug::LogError(
            fmt::format("Dead zone Renderer is undefined for object {0}", MiscTools::GetFullTransformName(transform())));
        return {};
    }
    return MiscTools::GetScreenRectOfRenderer(objRenderer.Get());
}

void DeadZoneObjectChangeStateSender::Awake() {
    if (!objRenderer) objRenderer = GetComponent<render::Renderer>();
    // Looked up only when neither the scene nor the object itself supplied a renderer, so at most
    // one source is found here.
    if (!objRenderer) objSprite = GetComponent<ui::BaseSprite>();
}

void DeadZoneObjectChangeStateSender::OnEnable() { Announce(this, true); }

void DeadZoneObjectChangeStateSender::OnDisable() { Announce(this, false); }

void DeadZoneObjectChangeStateSender::Announce(DeadZoneObjectChangeStateSender* zone, bool on) {
    // The manager keeps the zone only while both live; one that goes first forgets every zone.
    if (JoystickManager* manager = JoystickManager::Instance()) manager->OnDeadZoneObjectStateChanged(zone, on);
}
