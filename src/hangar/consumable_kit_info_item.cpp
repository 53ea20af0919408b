/*
 * Shows one entity of a kit. Initialize copies the entity and its index out of the parameters and
 * redraws, and a language change redraws through the same UpdateElements. The subscription lasts
 * from Awake to OnDestroy.
 */
#include "src/hangar/consumable_kit_info_item.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/ui/text_mesh.h"
#include "src/core/dispatcher.h"
#include "src/core/misc_tools.h"
#include "src/gui/containers/bg_changer.h"
#include "src/startup/atlases_manager.h"

KR_COMPONENT(ConsumableKitInfoItem, KR_FIELD(sizeBg), KR_FIELD(lblText), KR_FIELD(sprite),
             KR_FIELD(useConsumableSpriteWithFrame), KR_FIELD(bgChanger));

void ConsumableKitInfoItem::Awake() {
    Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &ConsumableKitInfoItem::OnLanguageChange},
                          Dispatcher::NORMAL_PRIORITY);
}

void ConsumableKitInfoItem::OnDestroy() {
    // The subscription names this object, so it must end here, or a language change would call
    // into a destroyed item.
    Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &ConsumableKitInfoItem::OnLanguageChange});
}

void ConsumableKitInfoItem::Initialize(const std::vector<std::any>& parameters) {
    if (!parameters.empty()) {
        // The pointer form of any_cast gives null on a type mismatch, so a wrong parameter keeps
        // the earlier value instead of throwing.
        if (const auto* piece = std::any_cast<Kroval::Entity>(&parameters[0])) entity = *piece;
    }
    if (parameters.size() > 1) {
        if (const auto* at = std::any_cast<std::int32_t>(&parameters[1])) index = *at;
    }
    UpdateElements();
}

void ConsumableKitInfoItem::UpdateElements() {
    // A language change can arrive before Initialize has supplied an entity.
    if (!entity) return;
    if (Kroval::BgChanger* background = bgChanger.Get()) background->SetBg(entity->bgType);
    if (ui::TextMesh* label = lblText.Get()) label->SetText(entity->Text());
    ui::SlicedSprite* picture = sprite.Get();
    if (picture == nullptr) return;
    const std::string name = entity->GetSprite(useConsumableSpriteWithFrame);
    const std::shared_ptr<ui::SpriteCollection> atlas = AtlasesManager::GetAtlasDataByEntity(entity->type);
    // The resize follows only a successful SetSprite, since it works from the proportions of the
    // texture now shown.
    if (name.empty() || atlas == nullptr || !picture->SetSprite(atlas, name)) return;
    MiscTools::ResizeSlicedSpriteAccordingToTextureProportions(*picture, false);
}
