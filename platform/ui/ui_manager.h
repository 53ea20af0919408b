// The toolkit's interface manager: once a frame it routes the touches (or, without touches, the
// mouse) to the clickable items. A touch goes to the topmost enabled item under it: the item seen
// through the camera of the highest depth, then the one whose hit box is nearest that camera.
// With multi-touch off (a global switch) only the first touch or the mouse is routed, and the
// pointer's hover over and out are reported. One per scene, on the toolkit's root object; the item
// registry is process-wide. Main thread only; routing allocates nothing.
#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/input.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/ui/ui_item.h"

namespace ui {

class UIItem;

class UIManager : public engine::Behaviour {
public:
    static constexpr int32_t kMouseFinger = -1;

    // The manager that routes input now; null when none is enabled.
    static UIManager* Instance();
    static bool UseMultiTouch();
    static void SetUseMultiTouch(bool value);

    // The topmost enabled item under a screen point; null when none.
    static UIItem* ItemAt(engine::Vector2 screen);
    // The item under the pointer while multi-touch is off.
    UIItem* HoverItem() const { return m_hover.Get(); }

    // Items join while enabled; called by UIItem.
    static void Register(UIItem* item);
    static void Unregister(UIItem* item);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Pointer {
        int32_t fingerId = 0;
        engine::Ref<UIItem> item;
        bool used = false;
    };
    static constexpr int kMaxPointers = engine::Input::kMaxTouches + 1;

    void Route(const engine::Touch& touch);
    void RouteMouse();
    void UpdateHover(engine::Vector2 screen);
    Pointer* PointerFor(int32_t fingerId, bool create);

    std::array<Pointer, kMaxPointers> m_pointers{};
    engine::Ref<UIItem> m_hover;
    engine::Vector2 m_lastMouse;
};

}  // namespace ui
