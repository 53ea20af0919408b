// The shared random source and the weighted choices built on it, time stamps on the game clock's
// scale (seconds since 1971-01-01 00:00 UTC, not Unix), rounding to a step, layer bits and small
// text helpers; switching sets of objects on and off, endless fading and blinking routines and
// transform names (misc_tools_objects.cpp); layers of trees, screen rectangles and sliced-sprite
// sizes (misc_tools_screen.cpp). Static; main thread only (the random source has no lock).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/color.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector2.h"
#include "platform/engine/routine.h"
#include "src/core/date_time.h"
#include "src/core/random_source.h"

namespace engine {
class Component;
class GameObject;
class Texture2D;
class Transform;
}  // namespace engine
namespace render {
class Renderer;
}  // namespace render
namespace ui {
class BaseSprite;
class SlicedSprite;
class TextMesh;
}  // namespace ui

class MiscTools {
public:
    // The stamp of 1971-01-01 00:00 device-local time.
    static const double unixOrigin;
    // The one generator game logic draws from.
    static RandomSource random;

    // True when a uniform real in [0, 1) is at most `probability`.
    static bool Try(float probability);
    // An index chosen by weight, each weight honoured in full; 0 for no or all-zero weights.
    static std::int32_t GetRandomIndex(std::span<const std::int32_t> _probabilities);
    // `count` values drawn by weight, with repetition.
    template <class T>
    static std::vector<T> GetRandomFromSeveral(std::span<const std::int32_t> _probabilities,
                                               std::span<const T> _values, std::int32_t count);
    // Fisher-Yates from the end.
    template <class T>
    static void Shuffle(std::vector<T>& list);

    static double ConvertToUnixTimestamp(const DateTime& date);
    static DateTime TimestampToDate(double timestamp, bool toUTC);
    static DateTime ConvertFromUnixTimestamp(double timestamp);

    // The multiple of `round` nearest to `value` (an exact half rounds down), or with `alwaysDown`
    // the one below it; truncating division, so negatives round toward zero.
    static std::int32_t Round(std::int32_t value, std::int32_t round, bool alwaysDown);
    static float InvertSign(float val);

    static bool CheckIfLayerInMask(std::int32_t mask, std::int32_t layer);
    static std::int32_t ExcludeLayerFromMask(std::int32_t layerMask, std::int32_t layer);
    // The bits of the named layers; a name that names no layer counts as layer -1, so bit 31.
    static std::int32_t GetLayerMask(std::span<const std::string_view> layerNames);
    static std::int32_t GetLayerMask(std::initializer_list<std::string_view> layerNames) {
        return GetLayerMask(std::span<const std::string_view>(layerNames.begin(), layerNames.size()));
    }
    static std::int32_t ExcludeLayersFromMask(std::int32_t layerMask, std::span<const std::string_view> layersToExclude);
    // Logs "Mask '<maskName>': Default(0), Water(4)" for the layers set in the mask.
    static void ShowMaskLayers(std::string_view maskName, std::int32_t mask);
    // Digit groups of the device's culture once the game data holds one, else the plain number.
    static std::string GetCultureSpecificFormatOfNumber(std::int32_t number);

    static std::int32_t FindFirstInString(std::string_view str, const std::function<bool(char)>& predicate);
    static std::string Base64Encode(std::string_view plainText);
    static std::string CheckIfNull(const void* obj, std::string_view name);

    // A list kept in ascending order; equal values keep the order they were added in.
    template <class T>
    class OrderedLinkedList {
    public:
        void Add(const T& val);
        bool Contains(const T& val) const;
        void Clear() { list.clear(); }
        auto begin() const { return list.begin(); }
        auto end() const { return list.end(); }

        std::list<T> list;
    };

    // Sets each present object's own flag, skipping those already in that state; in the title
    // Polvane an object named "GunSightCross" is never switched on this way.
    static void SetObjectsActivity(std::span<engine::GameObject* const> objects, bool active);
    static void SetObjectsActivity(std::span<engine::Component* const> objects, bool active);
    static void SetObjectsActivity(bool active, std::initializer_list<engine::GameObject*> objects) {
        SetObjectsActivity(std::span<engine::GameObject* const>(objects.begin(), objects.size()), active);
    }
    // Every component and its object must exist.
    static void SetObjectsActivityByComponents(std::span<engine::Component* const> components, bool active);
    // Sets `Activated` of every present element (any type with SetActivated(bool)).
    template <class Activated>
    static void SetActiveActivatedObjectsCollection(std::span<Activated* const> objects, bool active) {
        for (Activated* element : objects) {
            if (element != nullptr) element->SetActivated(active);
        }
    }
    // The first set is shown and the second hidden while the player is in the newbie sandbox
    // (sandbox respawn on and level at most the sandbox level), the reverse otherwise; every
    // present object is set, even when it already has that state.
    static void CheckNewbieSandBoxState(std::span<engine::GameObject* const> objectsActivatedIfNewbieSandBoxState,
                                        std::span<engine::GameObject* const> objectsDisactivatedIfNewbieSandBoxState);
    // The same with the player's VIP state.
    static void CheckBtnVipState(std::span<engine::GameObject* const> objectsActivatedIfVip,
                                 std::span<engine::GameObject* const> objectsDisactivatedIfVip);

    // Endless: the alpha swings between `minValue` and 1 every frame (period pi * interval s). The
    // targets are held by reference; a destroyed one ends the routine.
    static engine::Routine FadingRoutine(ui::TextMesh* textMesh, float interval, float minValue);
    static engine::Routine FadingRoutine(ui::BaseSprite* spr, float interval, float minValue);
    // Endless: hidden (alpha 0, or the object off) at once, shown (alpha 1, or on) after
    // `interval` seconds, and so on; red, green and blue stay as they were at the start.
    static engine::Routine BlinkingRoutine(ui::TextMesh* textMesh, float interval);
    static engine::Routine BlinkingRoutine(ui::BaseSprite* spr, float interval);
    static engine::Routine BlinkingRoutine(engine::GameObject* obj, float interval);
    static float GetFadingAlpha(float interval, float minValue, float initialTime);
    // Every sprite must exist.
    static void SetSpritesAlpha(std::span<ui::BaseSprite* const> sprites, float alpha);

    // root/child/tr; "(null)" for none.
    static std::string GetFullTransformName(const engine::Transform* tr);
    // /root/child/obj.
    static std::string GetObjectPath(const engine::GameObject& obj);
    static engine::Transform* GetTopParentTransform(engine::Transform* tr);
    static engine::Bounds SumBounds(const engine::Bounds& first, const engine::Bounds& second);
    // Puts the object of `trans` and everything below it on the named layer, parents first; a
    // name that names no layer is logged and changes nothing.
    static void ChangeLayersRecursively(engine::Transform& trans, std::string_view name);

    // The renderer's world box on the screen through the open scene's interface camera: x and y
    // minimum from the box's minimum corner, maximum from its maximum corner, not reordered. The
    // zero rectangle without a renderer or a camera.
    static engine::Rect GetScreenRectOfRenderer(const render::Renderer* r);
    // The same for a sprite, through the open scene's sprite toolkit camera: the toolkit's sprites
    // draw without an engine renderer.
    static engine::Rect GetScreenRectOfSprite(const ui::BaseSprite* sprite);
    // The engine's stand-in for a picture that failed to download: an unnamed 8 x 8 texture with
    // bilinear filtering, anisotropic level 1, repeat wrapping and mipmap bias 0.
    static bool isErrorImage(const engine::Texture2D* tex);
    // Fits the frame's proportions inside the current dimensions (without `stretchToMax` a frame
    // smaller than the fit both ways keeps its own size), clears the borders and rebuilds.
    static void ResizeSlicedSpriteAccordingToTextureProportions(ui::SlicedSprite& sprite, bool stretchToMax);
    static void ResizeSlicedSpriteAccordingToTextureProportions(ui::SlicedSprite& sprite, engine::Vector2 maxSize,
                                                                bool stretchToMax);
    // Allows or forbids automatic rotation to both landscape sides.
    static void SetScreenAutoOrientation(bool activate);
    static bool IsDeviceAppleIphone() { return false; }

    // Colours a label with inline styling in the price's currency colour: the text white with
    // the label's alpha (or `customAlpha` unless it is -1), the colour code leading the text. A
    // code already leading the text is replaced, so refreshing a label does not grow its text.
    template <class Price>
    static void SetMoneySpecificColorForLabelIfCan(ui::TextMesh* lbl, const Price* price, float customAlpha) {
        ApplyMoneyColor(lbl, price != nullptr ? std::optional<engine::Color>(price->MoneySpecificColor()) : std::nullopt,
                        customAlpha);
    }
    template <class Price>
    static void SetMoneySpecificColorIfCan(ui::TextMesh* lbl, const Price* price, float customAlpha) {
        SetMoneySpecificColorForLabelIfCan(lbl, price, customAlpha);
    }

private:
    static std::int32_t LayerBit(std::int32_t layer);
    static void ApplyMoneyColor(ui::TextMesh* lbl, std::optional<engine::Color> moneyColor, float customAlpha);
};

template <class T>
std::vector<T> MiscTools::GetRandomFromSeveral(std::span<const std::int32_t> _probabilities,
                                               std::span<const T> _values, std::int32_t count) {
    std::vector<std::int64_t> sums(_probabilities.begin(), _probabilities.end());
    for (std::size_t i = 1; i < sums.size(); ++i) sums[i] += sums[i - 1];
    const std::int64_t sum = sums.empty() ? 0 : sums.back();
    std::vector<T> result(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (auto& place : result) {
        const std::int64_t r = random.Next(static_cast<std::int32_t>(sum));
        bool found = false;
        for (std::size_t i = 0; i < sums.size() && !found; ++i) {
            if (sums[i] > r) {
                place = _values[i];
                found = true;
            }
        }
        if (found) continue;
        std::int32_t largest = 0;
        for (const auto weight : _probabilities) largest = weight > largest ? weight : largest;
        for (std::size_t i = 0; i < _probabilities.size(); ++i) {
            if (_probabilities[i] == largest) place = _values[i];
        }
    }
    return result;
}

template <class T>
void MiscTools::Shuffle(std::vector<T>& list) {
    auto n = static_cast<std::int32_t>(list.size());
    while (n > 1) {
        const std::int32_t k = random.Next(n);
        --n;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

template <class T>
void MiscTools::OrderedLinkedList<T>::Add(const T& val) {
    auto it = list.begin();
    while (it != list.end() && !(val < *it)) ++it;
    list.insert(it, val);
}

template <class T>
bool MiscTools::OrderedLinkedList<T>::Contains(const T& val) const {
    for (const auto& item : list) {
        if (item == val) return true;
    }
    return false;
}
