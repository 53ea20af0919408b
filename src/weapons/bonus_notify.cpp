/*
 * Fills the texts and picture of the notice, looking up each reference at the time of the call, so
 * that a missing label or sprite is skipped and the remaining parts can still be set.
 */
#include "src/weapons/bonus_notify.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/ref_field.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"

KR_RECORD(BonusNotify, KR_FIELD(topText), KR_FIELD(bottomText), KR_FIELD(bottomSprite), KR_FIELD(instance),
          KR_FIELD(disappearanceTime));

void BonusNotify::SetDescription(std::string_view text) {
    if (ui::TextMesh* label = topText.Get()) label->SetText(text);
}

void BonusNotify::SetCount(std::string_view text) {
    if (ui::TextMesh* label = bottomText.Get()) label->SetText(text);
}

void BonusNotify::SetSprite(std::string_view spriteName) {
    if (ui::BaseSprite* sprite = bottomSprite.Get()) sprite->SetSprite(spriteName);
}
