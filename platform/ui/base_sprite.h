// The base of the toolkit's sprites: a frame of a sprite collection, drawn with a colour (alpha
// included) and a scale. The frame is chosen by index or by name; a name the collection lacks is
// refused with a logged error and the frame stays. Bounds are in the sprite's local space.
// Subclasses size themselves differently (sliced, tiled, clipped). A behaviour; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/bounds.h"
#include "platform/engine/color.h"
#include "platform/engine/vector3.h"
#include "platform/ui/sprite_collection.h"

namespace ui {

class BaseSprite : public engine::Behaviour {
public:
    const std::shared_ptr<SpriteCollection>& Collection() const { return m_collection; }
    int spriteId() const { return m_spriteId; }
    // Null without a collection or with an index it lacks.
    const SpriteDefinition* CurrentSprite() const;

    bool SetSprite(int spriteId);
    bool SetSprite(std::string_view name);
    bool SetSprite(std::shared_ptr<SpriteCollection> collection, std::string_view name);
    // Leaves the sprite without a collection (nothing drawn).
    void ClearSprite();

    engine::Color color() const { return m_color; }
    void SetColor(engine::Color value);
    engine::Vector3 scale() const { return m_scale; }
    void SetScale(engine::Vector3 value);
    // Higher draws in front.
    int32_t SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int32_t value) { m_sortingOrder = value; }

    // The drawn area, scaled; empty without a frame.
    virtual engine::Bounds GetBounds() const;
    // The whole frame as drawn by the artist, scaled.
    engine::Bounds GetUntrimmedBounds() const;

    // Rebuilds the mesh from the current values (headless: counts the builds).
    void Build() { ++m_builds; }
    int BuildCount() const { return m_builds; }

private:
    static const bool s_registered;

    std::shared_ptr<SpriteCollection> m_collection;
    int m_spriteId = 0;
    engine::Color m_color = engine::Color::white();
    engine::Vector3 m_scale = engine::Vector3::one();
    int32_t m_sortingOrder = 0;
    int m_builds = 0;
};

// The plain sprite: the frame at its own size.
class Sprite : public BaseSprite {};

}  // namespace ui
