// What the window tests read back: the window opened at the client's size and its drawn picture,
// addressed in screen pixels (origin bottom left, as the camera models give them). Test thread only.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/color.h"
#include "platform/engine/rect.h"
#include "platform/window/window.h"

namespace kr_test {

inline std::unique_ptr<window::Window> OpenWindow() {
    std::string error;
    std::unique_ptr<window::Window> shown = window::Window::Open({}, error);
    EXPECT_NE(shown, nullptr) << error << " (is DISPLAY set? scripts/test.sh starts Xvfb)";
    return shown;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows from the top

    // The pixel at screen point (x, y), y from the bottom; black outside.
    engine::Color32 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 255};
        const size_t at = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }
    // Pixels inside `area` within `tolerance` of `color` on every channel.
    int CountNear(const engine::Rect& area, engine::Color32 color, int tolerance) const {
        int count = 0;
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y) {
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) {
                const engine::Color32 p = At(x, y);
                if (std::abs(p.r - color.r) <= tolerance && std::abs(p.g - color.g) <= tolerance &&
                    std::abs(p.b - color.b) <= tolerance) {
                    ++count;
                }
            }
        }
        return count;
    }
    // Pixels inside `area` that differ from `other`'s.
    int CountChanged(const Picture& other, const engine::Rect& area) const {
        int count = 0;
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y) {
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) {
                const engine::Color32 a = At(x, y), b = other.At(x, y);
                if (a.r != b.r || a.g != b.g || a.b != b.b) ++count;
            }
        }
        return count;
    }
};

inline Picture Snap(window::Window& shown) {
    shown.Draw();
    Picture picture{shown.width(), shown.height(), {}};
    shown.ReadPixels(picture.rgba);
    return picture;
}

}  // namespace kr_test

#include "platform/engine/bounds.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/ui/ui_camera.h"

namespace kr_test {

// The screen rectangle of an interface item's local box, through its toolkit camera (an item under
// none is drawn through the scene's only one); empty without one.
inline engine::Rect ScreenRect(const engine::Transform& item, const engine::Bounds& local) {
    const ui::UICamera* camera = ui::UICamera::CameraFor(item.gameObject());
    if (camera == nullptr) camera = engine::FindObjectOfType<ui::UICamera>();
    if (camera == nullptr) return {};
    const engine::Vector3 a = camera->WorldToScreenPoint(item.TransformPoint(local.min()));
    const engine::Vector3 b = camera->WorldToScreenPoint(item.TransformPoint(local.max()));
    return engine::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

}  // namespace kr_test
