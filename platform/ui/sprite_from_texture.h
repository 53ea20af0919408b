// Turns one texture into the frame of the sprite on the same object: a private collection with a
// single frame of the texture's size, named after it. Large pictures that are not in an atlas are
// shown this way and cleared again when hidden. A behaviour; main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/vector2.h"

namespace ui {

class SpriteCollection;

class SpriteFromTexture : public engine::Behaviour {
public:
    // Gives the sprite the texture as its frame; false (and a logged error) without a sprite or
    // with an empty size.
    bool Create(std::string_view textureName, engine::Vector2 pixelSize);
    // The sprite keeps no frame of the texture.
    void Clear();
    const std::string& TextureName() const { return m_textureName; }

private:
    std::string m_textureName;
};

}  // namespace ui
