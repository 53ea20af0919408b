/*
 * Shows and hides one wrapper object by changing its parent and its active flag, and turns its
 * circle on the fixed step. Showing without a parent and hiding both look up the default one in
 * the typed list. While the wrapper reference is empty, showing, hiding and querying log an error
 * and change nothing, whereas the turning step passes silently.
 */
#include "src/gui/widgets/waiting_indicator_base.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/camera_anchor.h"
#include "platform/ui/sprite_from_texture.h"
#include "src/core/upward_link.h"
#include "src/gui/pages/loading_overlay_link.h"
#include "src/gui/widgets/game_object_extensions.h"
#include "src/gui/widgets/waiting_indicator_wrapper.h"

KR_RECORD(WaitingIndicatorBase::Parent, KR_FIELD(type), KR_FIELD(transform));
KR_COMPONENT(WaitingIndicatorBase, KR_FIELD(wrapper), KR_FIELD(circleSpeed), KR_FIELD(anchors), KR_FIELD(parents));

engine::Transform* WaitingIndicatorBase::GetParent(ParentType type) const {
    for (const Parent& parent : parents) {
        // The first match decides, even if its transform is empty; later entries of the same type
        // are not tried.
        if (parent.type == type) return parent.transform.Get();
    }
    return nullptr;
}

bool WaitingIndicatorBase::IsShowed() const {
    if (!wrapper) {
        engine::Debug::LogError("IsShowed: wrapper == null");
        return false;
    }
    return GameObjectExtensions::GetActive(wrapper->gameObject());
}

void WaitingIndicatorBase::Show(engine::Transform* parent, std::optional<engine::Vector3> position) {
    if (!wrapper) {
        engine::Debug::LogError("WaitingIndicatorBase.wrapper == null!");
        return;
    }
    wrapper->transform()->SetParent(parent != nullptr ? parent : DefaultParent(), false);
    // Set after the parent, because the position is local to the new parent.
    if (position) wrapper->transform()->SetLocalPosition(*position);
    wrapper->gameObject()->SetActive(true);
}

void WaitingIndicatorBase::Hide() {
    if (!wrapper) {
        engine::Debug::LogError("WaitingIndicatorBase.Hide(). wrapper == null!");
        return;
    }
    // Takes the wrapper out from under the caller's parent, so that it does not stay attached
    // there while hidden.
    wrapper->transform()->SetParent(DefaultParent(), false);
    wrapper->gameObject()->SetActive(false);
}

void WaitingIndicatorBase::SetActive(bool en) {
    if (en) {
        Show();
    } else {
        Hide();
    }
}

void WaitingIndicatorBase::Start() {
    ui::UICamera* overlayCamera = UpwardLink<LoadingOverlayLink>::Get().GuiCamera();
    for (const engine::Ref<ui::CameraAnchor>& anchor : anchors) {
        if (anchor) anchor->SetAnchorCamera(overlayCamera);
    }
}

engine::Transform* WaitingIndicatorBase::TurningCircle() const {
    // Tests the wrapper's own flag, not whether its parents are active.
    if (!wrapper || !wrapper->gameObject()->activeSelf() || !wrapper->circle) return nullptr;
    return wrapper->circle->transform();
}

void WaitingIndicatorBase::FixedUpdate() {
    // The angle is per step and not scaled by time: at -1.5 degrees, a full turn takes 240 steps.
    if (engine::Transform* circle = TurningCircle()) circle->Rotate(0.0f, 0.0f, circleSpeed);
}
