// A sprite collection: the named frames (definitions) of one atlas, shared by every sprite that
// draws from it. A data asset, loaded from content or built in code, read-only once handed out;
// main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/data_asset.h"
#include "platform/engine/vector3.h"

namespace ui {

// One frame. Bounds are in local units at scale 1: `bounds` around the drawn (trimmed) pixels,
// `untrimmedBounds` around the whole frame as the artist drew it.
struct SpriteDefinition {
    std::string name;
    engine::Vector3 boundsCenter;
    engine::Vector3 boundsSize;
    engine::Vector3 untrimmedCenter;
    engine::Vector3 untrimmedSize;

    engine::Bounds GetBounds() const { return {boundsCenter, boundsSize}; }
    engine::Bounds GetUntrimmedBounds() const { return {untrimmedCenter, untrimmedSize}; }
};

class SpriteCollection : public engine::DataAsset {
public:
    std::vector<SpriteDefinition> spriteDefinitions;

    // Index of the first definition with that name; -1 when there is none.
    int GetSpriteIdByName(std::string_view name) const;
    // Null for an index out of range.
    const SpriteDefinition* Definition(int spriteId) const;
    int Count() const { return static_cast<int>(spriteDefinitions.size()); }

    // Adds a frame whose trimmed and untrimmed bounds are both `size`, centred on the origin.
    void Add(std::string name, engine::Vector3 size);

    // Whether the atlas's textures are in memory (this headless toolkit keeps no pixels).
    bool texturesLoaded() const { return m_texturesLoaded; }
    void ReloadTextures() { m_texturesLoaded = true; }
    void UnloadTextures() { m_texturesLoaded = false; }

private:
    bool m_texturesLoaded = true;
};

}  // namespace ui
