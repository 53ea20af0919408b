// The engine's raw input: touches, mouse buttons and position, and key polling, as of the current
// frame. Main thread only. Injected events (from tests, the autopilot or a platform layer) are staged
// and take effect at the next `NewFrame`, which the frame loop calls before any behaviour updates,
// so every behaviour of a frame sees the same state. Fixed capacity: nothing allocates per frame.
// The back action of a phone is the Escape key.
#pragma once

#include <cstdint>

#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace engine {

enum class TouchPhase : int32_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int32_t fingerId = -1;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame, in pixels
    TouchPhase phase = TouchPhase::Canceled;
};

enum class KeyCode : int32_t {
    None,
    Backspace, Tab, Return, Escape, Space, Delete,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow, DownArrow, RightArrow, LeftArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    KeypadPlus, KeypadMinus,
    Count
};

class Input {
public:
    static constexpr int kMaxTouches = 10;
    static constexpr int kMouseButtons = 3;
    static constexpr int kMaxStagedEvents = 64;

    // Touches of this frame, in the order their fingers went down.
    static int touchCount();
    // A touch with finger id -1 and phase Canceled when the index is out of range.
    static Touch GetTouch(int index);
    static bool touchSupported();
    static void SetTouchSupported(bool value);

    // The first touch also drives mouse button 0 and the mouse position (on by default).
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool value);

    static Vector3 mousePosition();
    // Button 0 left, 1 right, 2 middle; other numbers read as not held.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // The device's acceleration sensor (zero without one); set at once, not staged.
    static Vector3 acceleration();
    static void SetAcceleration(Vector3 value);

    // Staged events. An event that does not fit (a full queue, an eleventh finger, a finger that is
    // already down, a move of an unknown finger) is dropped with a logged error.
    static void InjectTouchBegin(int32_t fingerId, Vector2 position);
    static void InjectTouchMove(int32_t fingerId, Vector2 position);
    static void InjectTouchEnd(int32_t fingerId);
    static void InjectTouchCancel(int32_t fingerId);
    static void InjectMousePosition(Vector2 position);
    static void InjectMouseButton(int button, bool down);
    static void InjectKey(KeyCode key, bool down);
    // Down at the next frame, up at the one after (a tap of the back key, for instance).
    static void InjectKeyTap(KeyCode key);

    // Ends the previous frame's edges and phases, then applies the staged events in order.
    static void NewFrame();
    // Forgets every touch, button, key and staged event (and restores the switches' defaults).
    static void Reset();
};

}  // namespace engine
