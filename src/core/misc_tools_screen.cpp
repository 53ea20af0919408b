// The screen half of MiscTools: layers of object trees, screen rectangles of renderers and sprites,
// the failed-download picture and fitting a sliced sprite to its frame's proportions.
#include <algorithm>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/ui_camera.h"
#include "src/core/game_state_lookup.h"
#include "src/core/misc_tools.h"

namespace {

// Sets the node first and then goes down through its children, so the recursion is as deep as the
// tree.
void SetLayerRecursively(engine::Transform& trans, int layer) {
    trans.gameObject()->SetLayer(layer);
    for (int i = 0; i < trans.childCount(); ++i) SetLayerRecursively(*trans.GetChild(i), layer);
}

// The world box around a box of the object's local space (what a renderer reports).
engine::Bounds WorldBounds(const engine::Transform& tr, const engine::Bounds& local) {
    const engine::Vector3 lo = local.min();
    const engine::Vector3 hi = local.max();
    engine::Vector3 min = tr.TransformPoint(lo);
    engine::Vector3 max = min;
    // The three bits of corner choose the low or high end on x, y and z: 5 is binary 101, which
    // takes high x, low y and high z. Corner 0 is already the starting value of min and max. All
    // eight are needed because a rotated object can have its extreme point at any of them.
    for (int corner = 1; corner < 8; ++corner) {
        const engine::Vector3 point = tr.TransformPoint({(corner & 1) != 0 ? hi.x : lo.x, (corner & 2) != 0 ? hi.y : lo.y,
                                                         (corner & 4) != 0 ? hi.z : lo.z});
        min = engine::Vector3::Min(min, point);
        max = engine::Vector3::Max(max, point);
    }
    return engine::Bounds((min + max) * 0.5f, max - min);
}

// Minimum from the box's minimum corner and maximum from its maximum corner, not reordered.
template <class Camera>
engine::Rect ScreenRect(const Camera& camera, const engine::Bounds& world) {
    // Only two opposite corners are projected, and their depth is dropped.
    const engine::Vector3 first = camera.WorldToScreenPoint(world.min());
    const engine::Vector3 second = camera.WorldToScreenPoint(world.max());
    return engine::Rect::MinMaxRect(first.x, first.y, second.x, second.y);
}

}  // namespace

void MiscTools::ChangeLayersRecursively(engine::Transform& trans, std::string_view name) {
    // The name is resolved once, before any object is touched, so an unknown layer leaves the
    // whole tree as it was.
    const int layer = engine::LayerMask::NameToLayer(name);
    if (layer < 0) {
        engine::Debug::LogError("ChangeLayersRecursively: no layer named \"" + std::string(name) + "\"");
        return;
    }
    SetLayerRecursively(trans, layer);
}

engine::Rect MiscTools::GetScreenRectOfRenderer(const render::Renderer* r) {
    const render::Camera* camera = GameStateLookup::CurSceneGuiCamera();
    if (r == nullptr || camera == nullptr) return engine::Rect::zero();
    // A renderer's bounds are already in world space, so they go straight to the projection.
    return ScreenRect(*camera, r->bounds());
}

engine::Rect MiscTools::GetScreenRectOfSprite(const ui::BaseSprite* sprite) {
    const ui::UICamera* camera = GameStateLookup::CurSceneSpriteGuiCamera();
    if (sprite == nullptr || camera == nullptr) return engine::Rect::zero();
    // Sprite bounds are in local space and must pass through WorldBounds first. The camera is also
    // a different one from that used for renderers.
    return ScreenRect(*camera, WorldBounds(*sprite->transform(), sprite->GetBounds()));
}

// Recognises the picture by its traits alone: no name, 8 by 8 pixels and these exact sampling
// settings. Any texture that shares them all matches too, and null does not.
bool MiscTools::isErrorImage(const engine::Texture2D* tex) {
    return tex != nullptr && tex->name().empty() && tex->width == 8 && tex->height == 8 &&
           tex->filterMode == engine::FilterMode::Bilinear && tex->anisoLevel == 1 &&
           tex->wrapMode == engine::TextureWrapMode::Repeat && tex->mipMapBias == 0.0f;
}

void MiscTools::ResizeSlicedSpriteAccordingToTextureProportions(ui::SlicedSprite& sprite, bool stretchToMax) {
    const ui::SpriteDefinition* frame = sprite.CurrentSprite();
    // Both sizes must be positive, since the width divides here and the ratio k divides below.
    if (frame == nullptr || frame->untrimmedSize.x <= 0.0f || frame->untrimmedSize.y <= 0.0f) {
        engine::Debug::LogError("ResizeSlicedSpriteAccordingToTextureProportions: the sprite has no frame to fit");
        return;
    }
    const float w = sprite.dimensions.x;
    const float h = sprite.dimensions.y;
    const float tw = frame->untrimmedSize.x;
    const float th = frame->untrimmedSize.y;
    const float k = th / tw;
    const engine::Vector2 byWidth{w, k * w};
    const engine::Vector2 byHeight{h / k, h};
    // The longer side of the box is tried first, and the other side takes over if the result
    // sticks out. A 200 by 100 box with a square frame first gives 200 by 200, which is too high,
    // so the fit becomes 100 by 100.
    const engine::Vector2 candidate = w > h ? byWidth : byHeight;
    const engine::Vector2 fit = candidate.x > w ? byWidth : (candidate.y > h ? byHeight : candidate);
    // A small frame is not enlarged unless asked to.
    const bool enlarges = fit.x > tw && fit.y > th;
    // For a 400 by 300 box and a 100 by 50 frame the fit is 400 by 200. That is used with
    // stretchToMax, and otherwise the sprite gets the frame's own 100 by 50.
    sprite.dimensions = !stretchToMax && enlarges ? engine::Vector2{tw, th} : fit;
    sprite.SetBorder(0.0f, 0.0f, 0.0f, 0.0f);  // rebuilds
}

void MiscTools::ResizeSlicedSpriteAccordingToTextureProportions(ui::SlicedSprite& sprite, engine::Vector2 maxSize,
                                                                bool stretchToMax) {
    // The maximum is stored as the current size because the other overload reads its box from
    // there. If the sprite has no usable frame, maxSize stays as its size.
    sprite.dimensions = maxSize;
    ResizeSlicedSpriteAccordingToTextureProportions(sprite, stretchToMax);
}

void MiscTools::SetScreenAutoOrientation(bool activate) {
    // Only the two landscape directions are switched; the portrait settings are not touched here.
    engine::Screen::SetAutorotateToLandscapeLeft(activate);
    engine::Screen::SetAutorotateToLandscapeRight(activate);
}
