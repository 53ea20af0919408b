// `Spritesheetplayer`: a flip-book: moves the "_MainTex" window of its renderer's material over a
// grid of `_uvTieX` by `_uvTieY` frames, left to right then top to bottom, at `_fps`, phased by the
// time since the scene was loaded. Without `Loop` it switches itself off on reaching the last
// frame, leaving the one before on screen. Without a renderer, or with an empty grid, it switches
// itself off. A component; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"

namespace render {
class Renderer;
}

class Spritesheetplayer : public engine::Behaviour {
public:
    std::int32_t _uvTieX = 1;
    std::int32_t _uvTieY = 1;
    std::int32_t _fps = 10;
    bool Loop = false;

    void Start() override;
    void Update() override;

private:
    engine::Vector2 _size;
    engine::Ref<render::Renderer> _myRenderer;
    std::int32_t _lastIndex = -1;
};
