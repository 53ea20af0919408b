/*
 * Joins an interface item's press notices to overridable handlers and folds two flags, enabled and
 * active, into one state. The engine's enable call runs Init until it succeeds, then SetEnabled;
 * disabling clears the flag, and destruction unhooks the item. Each path that alters the combined
 * state ends in OnStateChanged, which tints the sprite and then tells the listeners.
 */
#include "src/hud/input/base_screen_control.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"

namespace Kroval::ScreenControls {

KR_COMPONENT(BaseScreenControl, KR_FIELD(uiItem), KR_FIELD(controlSprite), KR_FIELD(areaExtendQualifier),
             KR_FIELD(colorNormalState), KR_FIELD(colorDisabledState), KR_FIELD(m_isDebugEnabled));

bool BaseScreenControl::IsPressed() const { return uiItem && uiItem->IsPressed(); }

void BaseScreenControl::SetEnabled(bool value) {
    if (m_isEnabled == value) return;
    m_isEnabled = value;
    OnStateChanged();
}

void BaseScreenControl::SetActive(bool value) {
    // While disabled, IsActive() is false whatever is stored, so nobody is told. The value counts
    // at the next enabling: after a Deactivate here, SetEnabled(true) reports false.
    if (!m_isEnabled) {
        m_isActive = value;
        return;
    }
    if (m_isActive == value) return;
    m_isActive = value;
    OnStateChanged();
}

void BaseScreenControl::Activate() {
    Log("Activate");
    SetActive(true);
}

void BaseScreenControl::Deactivate() {
    Log("Deactivate");
    SetActive(false);
}

void BaseScreenControl::OnEnable() {
    // Init comes first so that the area is computed before listeners hear of the first state.
    // Enabled follows even when Init failed.
    if (!m_isInitialized) Init();
    Enabled();
}

void BaseScreenControl::OnDisable() { Disabled(); }

void BaseScreenControl::OnDestroy() { Destroyed(); }

void BaseScreenControl::Init() {
    Log("Init");
    // Both references are checked before the first Add and the flag is set last, so a failed try
    // leaves no handler behind and a retry cannot add one twice.
    if (!uiItem) {
        engine::Debug::LogError(fmt::format("{0}: uiItem is null!", gameObject()->name()));
        return;
    }
    if (!controlSprite) {
        engine::Debug::LogError(fmt::format("{0}: controlSprite is null!", gameObject()->name()));
        return;
    }
    // A pointer to a virtual member calls the override, so derived handlers are reached through
    // these base names.
    uiItem->OnDown.Add({this, &BaseScreenControl::OnDown});
    uiItem->OnUp.Add({this, &BaseScreenControl::OnUp});
    uiItem->OnClick.Add({this, &BaseScreenControl::OnClick});
    uiItem->OnRelease.Add({this, &BaseScreenControl::OnRelease});
    ComputeArea();
    m_isInitialized = true;
}

void BaseScreenControl::Destroyed() {
    // Only a successful Init added handlers; they hold `this`, so they must go before the control
    // does.
    if (m_isInitialized && uiItem) {
        uiItem->OnDown.Remove({this, &BaseScreenControl::OnDown});
        uiItem->OnUp.Remove({this, &BaseScreenControl::OnUp});
        uiItem->OnClick.Remove({this, &BaseScreenControl::OnClick});
        uiItem->OnRelease.Remove({this, &BaseScreenControl::OnRelease});
    }
    Log("Destroyed");
}

void BaseScreenControl::Enabled() {
    Log("Enabled");
    SetEnabled(true);
}

void BaseScreenControl::Disabled() {
    Log("Disabled");
    SetEnabled(false);
}

void BaseScreenControl::OnStateChanged() {
    const bool state = IsActive();
    Log(fmt::format("On state changed: enabled={0}, active={1}", m_isEnabled, state));
    // The sprite may be missing, since enabling goes on after a failed Init.
    if (controlSprite) controlSprite->SetColor(state ? colorNormalState : colorDisabledState);
    StateChangedAction.Invoke(this, state);
}

void BaseScreenControl::OnDown() { Log("OnDown"); }

void BaseScreenControl::OnUp() { Log("OnUp"); }

void BaseScreenControl::OnClick() { Log("OnClick"); }

void BaseScreenControl::OnRelease() { Log("OnRelease"); }

void BaseScreenControl::Log(std::string_view message) {
    if (m_isDebugEnabled) engine::Debug::Log(fmt::format("{0}: {1}", gameObject()->name(), message));
}

void BaseScreenControl::ComputeArea() {
    const ui::UICamera* camera = ui::UICamera::CameraFor(controlSprite->gameObject());
    if (camera == nullptr) return;
    const engine::Bounds bounds = controlSprite->GetBounds();
    const engine::Vector3 min = bounds.center - bounds.extents;
    const engine::Vector3 max = bounds.center + bounds.extents;
    const float depth = controlSprite->transform()->localPosition().z;
    const engine::Transform* transform = controlSprite->transform();
    const engine::Vector3 a =
        camera->ScreenCamera()->WorldToScreenPoint(transform->TransformPoint({min.x, max.y, depth}));
    const engine::Vector3 b =
        camera->ScreenCamera()->WorldToScreenPoint(transform->TransformPoint({max.x, min.y, depth}));
    const float q = areaExtendQualifier;
    // The margin comes from the upper corner's local coordinates: with max.x at 100 and q at 0.07,
    // the left and right edges each move out by 7 pixels.
    m_area = engine::Rect::MinMaxRect(a.x - max.x * q, b.y - max.y * q, b.x + max.x * q, a.y + max.y * q);
}

}  // namespace Kroval::ScreenControls
