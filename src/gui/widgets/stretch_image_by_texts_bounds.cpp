/*
 * Measures the label's current text and resizes the sprite from it; creation, activation and the
 * language event all lead to the same update.
 */
#include "src/gui/widgets/stretch_image_by_texts_bounds.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/core/dispatcher.h"

KR_COMPONENT(StretchImageByTextsBounds, KR_FIELD(textMesh), KR_FIELD(sprite), KR_FIELD(addToTextLength),
             KR_FIELD(addToTextHeight));

void StretchImageByTextsBounds::Awake() {
    // Read before the first update resizes the sprite; a height read later would already include
    // the margin.
    if (sprite) m_baseHeight = sprite->dimensions.y;
    Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &StretchImageByTextsBounds::OnLanguageChange},
                          Dispatcher::NORMAL_PRIORITY);
    UpdateElements();
}

void StretchImageByTextsBounds::OnEnable() { UpdateElements(); }

void StretchImageByTextsBounds::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &StretchImageByTextsBounds::OnLanguageChange});
}

void StretchImageByTextsBounds::OnLanguageChange(EventId, EventInfo*) { UpdateElements(); }

void StretchImageByTextsBounds::UpdateElements() {
    if (!textMesh || !sprite) return;
    const float width = textMesh->GetEstimatedMeshBoundsForString(textMesh->text()).size().x;
    // The width is rounded up to a whole unit: a text 101 wide with a margin of 30 gives 50.5 + 30
    // = 80.5, so 81.
    sprite->SetDimensions(engine::Vector2(std::ceil(width * 0.5f + addToTextLength), m_baseHeight + addToTextHeight));
}
