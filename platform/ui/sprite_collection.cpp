/*
 * Looks up frames by name or by index in a plain list, where a frame's index is its sprite id.
 */
#include "platform/ui/sprite_collection.h"

#include "platform/engine/component_registry.h"

namespace ui {

int SpriteCollection::GetSpriteIdByName(std::string_view name) const {
    for (size_t i = 0; i < spriteDefinitions.size(); ++i) {
        if (spriteDefinitions[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const SpriteDefinition* SpriteCollection::Definition(int spriteId) const {
    if (spriteId < 0 || spriteId >= Count()) return nullptr;
    // Points into the vector, so a later Add may move the frames and leave the pointer dangling.
    return &spriteDefinitions[static_cast<size_t>(spriteId)];
}

void SpriteCollection::Add(std::string name, engine::Vector3 size) {
    // The values follow the field order of the struct: name, trimmed centre and size, untrimmed
    // centre and size.
    spriteDefinitions.push_back(SpriteDefinition{std::move(name), {}, size, {}, size});
}

KR_RECORD(SpriteDefinition, KR_FIELD(name), KR_FIELD(boundsCenter), KR_FIELD(boundsSize), KR_FIELD(untrimmedCenter),
          KR_FIELD(untrimmedSize));
KR_DATA_ASSET(SpriteCollection, KR_FIELD(spriteDefinitions));

}  // namespace ui
