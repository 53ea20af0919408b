/*
 * Turns the time since the level loaded into a frame number and moves the texture window there.
 * Start checks the grid and prepares the frame size and renderer that Update relies on. As the
 * frame follows from the time and is not counted up, a slow game skips frames instead of lagging.
 */
#include "src/gui/widgets/spritesheet_player.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

KR_COMPONENT(Spritesheetplayer, KR_FIELD(_uvTieX), KR_FIELD(_uvTieY), KR_FIELD(_fps), KR_FIELD(Loop));

void Spritesheetplayer::Start() {
    if (_uvTieX <= 0 || _uvTieY <= 0) {
        engine::Debug::LogError(fmt::format("{0}: Spritesheetplayer needs at least one column and one row, has {1} x {2}",
                                            gameObject()->name(), _uvTieX, _uvTieY));
        SetEnabled(false);
        return;
    }
    _size = {1.0f / static_cast<float>(_uvTieX), 1.0f / static_cast<float>(_uvTieY)};
    _myRenderer = GetComponent<render::Renderer>();
    if (!_myRenderer) SetEnabled(false);
}

void Spritesheetplayer::Update() {
    render::Renderer* renderer = _myRenderer.Get();
    if (renderer == nullptr) return;
    const std::int64_t frames = static_cast<std::int64_t>(_uvTieX) * _uvTieY;
    const std::int64_t tick = static_cast<std::int64_t>(engine::Time::timeSinceLevelLoad() * static_cast<float>(_fps));
    // Adding `frames` keeps the index in range for a negative tick too: with 8 frames, -3 becomes
    // 5.
    const auto index = static_cast<std::int32_t>(((tick % frames) + frames) % frames);
    if (index == frames - 1 && !Loop) {
        SetEnabled(false);
        return;
    }
    // `_lastIndex` starts at -1, so the first frame is not taken for an unchanged one.
    if (index == _lastIndex) return;
    const std::int32_t column = index % _uvTieX;
    const std::int32_t row = index / _uvTieX;
    const render::MaterialPtr material = renderer->material();
    if (material == nullptr) return;
    // Texture v grows upwards, so the top row starts at 1 - _size.y. In a 4 x 2 grid, index 5 is
    // column 1, row 1, at offset (0.25, 0).
    material->SetTextureOffset(render::Material::kMainTexture,
                               {_size.x * static_cast<float>(column), 1.0f - _size.y - _size.y * static_cast<float>(row)});
    material->SetTextureScale(render::Material::kMainTexture, _size);
    _lastIndex = index;
}
