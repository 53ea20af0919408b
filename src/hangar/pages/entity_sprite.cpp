/*
 * Looks up the entity's sprite name and atlas, then either shows the fitted picture or hides the
 * sprite's object.
 */
#include "src/hangar/pages/entity_sprite.h"

#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/sprite_collection.h"
#include "src/core/misc_tools.h"
#include "src/data/records/entity.h"
#include "src/startup/atlases_manager.h"

void ShowEntitySprite(ui::SlicedSprite& sprite, const Kroval::Entity& entity, bool useConsumableSpriteWithFrame,
                      engine::Vector2 maxSize, bool stretchToMax) {
    const std::string name = entity.GetSprite(useConsumableSpriteWithFrame);
    // An empty name skips the atlas lookup; the null atlas then leads to hiding below.
    const std::shared_ptr<ui::SpriteCollection> atlas = name.empty() ? nullptr : AtlasesManager::GetAtlasDataByEntity(entity.type);
    const bool shown = atlas != nullptr && sprite.SetSprite(atlas, name);
    sprite.gameObject()->SetActive(shown);
    // Resizing follows the new texture's proportions, so it must come after SetSprite has
    // succeeded.
    if (shown) MiscTools::ResizeSlicedSpriteAccordingToTextureProportions(sprite, maxSize, stretchToMax);
}
