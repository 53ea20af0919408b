/*
 * Sizes a frame sprite to the text of the label on the same object, and a collider, if one is set,
 * to the frame. Awake finds the parts and stores the initial sizes; StretchImage then runs at
 * start, on activation, on text changes and through its event overload. FitCollider works from the
 * stored sizes and not from its last result, so repeated calls do not add up.
 */
#include "src/gui/widgets/stretch_image_by_text.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/core/misc_tools.h"

KR_COMPONENT(StretchImageByText, KR_FIELD(addToTextLength), KR_FIELD(addToTextHeight), KR_FIELD(dontStretchHeight),
             KR_FIELD(boxCollider));

namespace {

bool IsZero(float value) { return engine::Mathf::Approximately(value, 0.0f); }

// Keeps a centred side centred and an off-centre one touching the same edge.
float SideCentre(float initialCentre, float size) {
    // A centre of -10 with a new size of 40 gives -20: the side spans -40 to 0 and still touches
    // the origin.
    if (IsZero(initialCentre)) return 0.0f;
    return size * 0.5f * (initialCentre < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

void StretchImageByText::Awake() {
    textMesh = gameObject()->GetComponent<ui::TextMesh>();
    engine::Transform* frameObject = transform()->Find("sprFrame");
    frame = frameObject != nullptr ? frameObject->gameObject()->GetComponent<ui::SlicedSprite>() : nullptr;
    if (engine::Debug::isDebugBuild() && textMesh && frame && textMesh->anchor() != frame->anchor) {
        engine::Debug::LogError(fmt::format(
            "You must setup the same anchor on the text and frame! Cur values: text.anchor = {0}, frame.anchor = {1}",
            ui::AnchorName(textMesh->anchor()), ui::AnchorName(frame->anchor)));
    }
    if (textMesh) {
        // Removing first keeps the handler from being listed twice.
        textMesh->OnTextChanged.Remove({this, &StretchImageByText::OnTextChanged});
        textMesh->OnTextChanged.Add({this, &StretchImageByText::OnTextChanged});
    }
    // Must be taken before the first stretch; later the frame would no longer have its initial
    // size.
    if (boxCollider && frame) {
        m_frameInitialSize = frame->dimensions;
        m_colliderBounds = boxCollider->LocalBounds();
    }
}

void StretchImageByText::Start() { StretchImage(); }

void StretchImageByText::OnEnable() { StretchImage(); }

void StretchImageByText::OnDestroy() {
    // Otherwise the label would go on calling a destroyed component.
    if (textMesh) textMesh->OnTextChanged.Remove({this, &StretchImageByText::OnTextChanged});
}

void StretchImageByText::StretchImage(EventId, EventInfo*) { StretchImage(); }

void StretchImageByText::OnTextChanged() { StretchImage(); }

void StretchImageByText::StretchImage() {
    if (!textMesh) {
        engine::Debug::LogError(fmt::format("Object {0}. TextMesh not found on this object! ",
                                            MiscTools::GetFullTransformName(transform())));
        return;
    }
    if (!frame) {
        engine::Debug::LogError(
            fmt::format("Label {0}. Image to stretch not found! ", MiscTools::GetFullTransformName(transform())));
        return;
    }
    // Skipped while inactive; OnEnable catches up with the current text.
    if (!gameObject()->activeInHierarchy()) return;
    // Empty text hides the frame, and the collider then keeps its last size.
    frame->gameObject()->SetActive(!textMesh->text().empty());
    const engine::Vector3 scale = frame->scale();
    // The scale is a divisor below, so a zero has to be caught here.
    if (IsZero(scale.x) || IsZero(scale.y)) {
        frame->SetDimensions(engine::Vector2(0.0f, 0.0f));
        engine::Debug::LogError(fmt::format("StretchImageByText. Some scale is 0 in object {0}. Hiding frame...",
                                            MiscTools::GetFullTransformName(frame->transform())));
        return;
    }
    const engine::Vector3 size = textMesh->GetEstimatedMeshBoundsForString(textMesh->text()).size();
    // Dividing by the scale undoes the enlargement the sprite applies to its dimensions, and fabs
    // keeps a mirrored frame positive. Text 101 wide at scale 2 with 10 added gives 60.5, rounded
    // up to 61.
    const float width = std::ceil(size.x / std::fabs(scale.x) + addToTextLength);
    const float height =
        dontStretchHeight ? frame->dimensions.y : std::ceil(size.y / std::fabs(scale.y) + addToTextHeight);
    frame->SetDimensions(engine::Vector2(width, height));
    if (boxCollider && frame->gameObject()->activeSelf()) FitCollider();
}

void StretchImageByText::FitCollider() {
    const engine::Vector2 dimensions = frame->dimensions;
    // A frame grown from 50 to 75 gives 1.5, so a collider 60 wide becomes 90. The factor 1 for a
    // zero side avoids a division by zero and a collapsed collider.
    const float sx = IsZero(dimensions.x) || IsZero(m_frameInitialSize.x) ? 1.0f : dimensions.x / m_frameInitialSize.x;
    const float sy = IsZero(dimensions.y) || IsZero(m_frameInitialSize.y) ? 1.0f : dimensions.y / m_frameInitialSize.y;
    const engine::Vector3 initialSize = m_colliderBounds.size();
    const engine::Vector3 size(sx * initialSize.x, sy * initialSize.y, initialSize.z);
    boxCollider->size = size;
    // The centre is derived from the new size, and the depth stays as it was.
    boxCollider->center = engine::Vector3(SideCentre(m_colliderBounds.center.x, size.x),
                                          SideCentre(m_colliderBounds.center.y, size.y), m_colliderBounds.center.z);
}
