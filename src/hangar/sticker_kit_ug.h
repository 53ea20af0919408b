// `StickerKitUG`: the objects of one sticker id on an Ugrastan model, found by their names
// ("Stickers_3", "stickers_3": the name ends in "tickers_" and the id). Built anew from the model at
// each decal draw and owning nothing; main thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

class StickerKitUG {
public:
    static constexpr const char* STICKERS_PATTERN = "tickers_";

    // The kits under `rootTransform` (itself included, inactive objects too) in the order their
    // first object is met.
    static std::vector<StickerKitUG> ParseList(engine::Transform& rootTransform);
    // Adds the object to the kit of `id`, making the kit at the end when there is none.
    static void AddSticker(std::vector<StickerKitUG>& list, std::int32_t id, engine::Transform* transform);

    // Every object of the kit active exactly when `stickerId` is the kit's and not 0.
    void TryActivate(std::int32_t stickerId) const;

    std::int32_t id = 0;
    std::vector<engine::Transform*> transforms;
};
