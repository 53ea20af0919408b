/*
 * Holds the input state of the current frame in one static object and changes most of it only in
 * NewFrame. The Inject calls check buttons and keys and queue events in a fixed array. NewFrame
 * drops finished touches, clears the down and up edges, releases keys tapped last frame, replays
 * the queue in order and finally lets a finger drive the mouse. The getters just read the result,
 * so held flags last across frames while edges live for one.
 */
#include "platform/engine/input.h"

#include <array>
#include <bitset>

#include "platform/engine/debug.h"

namespace engine {
namespace {

constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);

enum class StagedKind : uint8_t { TouchBegin, TouchMove, TouchEnd, TouchCancel, MousePosition, MouseButton, Key, KeyTap };

// The meaning of id follows the kind: a finger id, a mouse button or a key code. Mouse positions
// leave it 0.
struct Staged {
    StagedKind kind = StagedKind::Key;
    int32_t id = 0;
    Vector2 position;
    bool down = false;
};

struct InputState {
    std::array<Touch, Input::kMaxTouches> touches{};
    int touchCount = 0;
    bool touchSupported = true;
    bool simulateMouse = true;
    int32_t mouseFinger = -1;  // the finger that drives the emulated mouse, -1 for none

    Vector2 mousePosition;
    std::array<bool, Input::kMouseButtons> mouseHeld{};
    std::array<bool, Input::kMouseButtons> mouseDown{};
    std::array<bool, Input::kMouseButtons> mouseUp{};

    std::bitset<kKeyCount> keyHeld;
    std::bitset<kKeyCount> keyDown;
    std::bitset<kKeyCount> keyUp;
    // Keys pressed by a tap in this frame, which the next NewFrame lets go.
    std::bitset<kKeyCount> releaseNextFrame;

    Vector3 acceleration;

    std::array<Staged, Input::kMaxStagedEvents> staged{};
    int stagedCount = 0;
};

// A function-local static is built on first use, so callers don't depend on the initialisation
// order of other globals.
InputState& Inputs() {
    static InputState state;
    return state;
}

// Both None and Count are refused, so a key that passes is a valid index into the key bitsets.
bool ValidKey(KeyCode key) {
    return key > KeyCode::None && key < KeyCode::Count;
}

bool ValidButton(int button) {
    return button >= 0 && button < Input::kMouseButtons;
}

void Stage(const Staged& event) {
    InputState& s = Inputs();
    if (s.stagedCount >= Input::kMaxStagedEvents) {
        Debug::LogError("Input: too many events in one frame, event dropped");
        return;
    }
    s.staged[static_cast<size_t>(s.stagedCount++)] = event;
}

// A finished touch stays in the array until the next NewFrame, so it is skipped here. A finger
// that lifts and lands again within one frame therefore gets a second entry under the same id.
int FindLiveTouch(int32_t fingerId) {
    const InputState& s = Inputs();
    for (int i = 0; i < s.touchCount; ++i) {
        const Touch& t = s.touches[static_cast<size_t>(i)];
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return i;
    }
    return -1;
}

void SetMouseButton(int button, bool down) {
    InputState& s = Inputs();
    const auto b = static_cast<size_t>(button);
    // Repeating the current state makes no edge. A press and release within one frame set both
    // mouseDown and mouseUp and leave the button not held.
    if (s.mouseHeld[b] == down) return;
    s.mouseHeld[b] = down;
    (down ? s.mouseDown : s.mouseUp)[b] = true;
}

void SetKey(size_t key, bool down) {
    InputState& s = Inputs();
    if (s.keyHeld[key] == down) return;
    s.keyHeld[key] = down;
    (down ? s.keyDown : s.keyUp)[key] = true;
}

void ApplyTouch(const Staged& e) {
    InputState& s = Inputs();
    const int index = FindLiveTouch(e.id);
    if (e.kind == StagedKind::TouchBegin) {
        // Touches that ended earlier in this frame still take up slots and count towards the
        // limit.
        if (index >= 0 || s.touchCount >= Input::kMaxTouches) {
            Debug::LogError("Input: touch begin dropped (finger already down or too many fingers)");
            return;
        }
        s.touches[static_cast<size_t>(s.touchCount++)] = Touch{e.id, e.position, Vector2::zero(), TouchPhase::Began};
        return;
    }
    if (index < 0) {
        Debug::LogError("Input: event of a finger that is not down dropped");
        return;
    }
    Touch& t = s.touches[static_cast<size_t>(index)];
    switch (e.kind) {
    case StagedKind::TouchMove:
        // Deltas add up over the moves of one frame: from x = 10, moves to 14 and then 20 give a
        // delta of 10.
        t.deltaPosition += e.position - t.position;
        t.position = e.position;
        // A touch that begins and moves in the same frame stays Began, so its start isn't hidden
        // from readers.
        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
        break;
    case StagedKind::TouchEnd: t.phase = TouchPhase::Ended; break;
    case StagedKind::TouchCancel: t.phase = TouchPhase::Canceled; break;
    default: break;
    }
}

// The first finger down drives the mouse until it lifts; a finger that stays down after it does not
// take over, so lifting one of two fingers never reads as a new click.
void EmulateMouse() {
    InputState& s = Inputs();
    if (!s.simulateMouse) return;
    for (int i = 0; i < s.touchCount; ++i) {
        const Touch& t = s.touches[static_cast<size_t>(i)];
        if (s.mouseFinger < 0 && t.phase == TouchPhase::Began && s.touchCount == 1) s.mouseFinger = t.fingerId;
        if (t.fingerId != s.mouseFinger) continue;
        s.mousePosition = t.position;
        const bool held = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        SetMouseButton(0, held);
        // Giving up the finger frees the mouse for a later touch, which must begin while it is the
        // only one in the array.
        if (!held) s.mouseFinger = -1;
        return;
    }
}

}  // namespace

int Input::touchCount() { return Inputs().touchCount; }

Touch Input::GetTouch(int index) {
    const InputState& s = Inputs();
    if (index < 0 || index >= s.touchCount) return Touch{};
    return s.touches[static_cast<size_t>(index)];
}

bool Input::touchSupported() { return Inputs().touchSupported; }
void Input::SetTouchSupported(bool value) { Inputs().touchSupported = value; }
bool Input::simulateMouseWithTouches() { return Inputs().simulateMouse; }
void Input::SetSimulateMouseWithTouches(bool value) { Inputs().simulateMouse = value; }

Vector3 Input::mousePosition() {
    const Vector2 p = Inputs().mousePosition;
    return {p.x, p.y, 0.0f};
}

bool Input::GetMouseButton(int button) { return ValidButton(button) && Inputs().mouseHeld[static_cast<size_t>(button)]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && Inputs().mouseDown[static_cast<size_t>(button)]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && Inputs().mouseUp[static_cast<size_t>(button)]; }

bool Input::GetKey(KeyCode key) { return ValidKey(key) && Inputs().keyHeld[static_cast<size_t>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && Inputs().keyDown[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && Inputs().keyUp[static_cast<size_t>(key)]; }
bool Input::anyKey() { return Inputs().keyHeld.any(); }
bool Input::anyKeyDown() { return Inputs().keyDown.any(); }

void Input::InjectTouchBegin(int32_t fingerId, Vector2 position) { Stage({StagedKind::TouchBegin, fingerId, position, true}); }
void Input::InjectTouchMove(int32_t fingerId, Vector2 position) { Stage({StagedKind::TouchMove, fingerId, position, true}); }
void Input::InjectTouchEnd(int32_t fingerId) { Stage({StagedKind::TouchEnd, fingerId, {}, false}); }
void Input::InjectTouchCancel(int32_t fingerId) { Stage({StagedKind::TouchCancel, fingerId, {}, false}); }
void Input::InjectMousePosition(Vector2 position) { Stage({StagedKind::MousePosition, 0, position, false}); }

void Input::InjectMouseButton(int button, bool down) {
    // Checked before staging, because NewFrame uses the stored number as an array index without
    // looking again.
    if (!ValidButton(button)) {
        Debug::LogError("Input: unknown mouse button dropped");
        return;
    }
    Stage({StagedKind::MouseButton, button, {}, down});
}

void Input::InjectKey(KeyCode key, bool down) {
    if (!ValidKey(key)) {
        Debug::LogError("Input: unknown key dropped");
        return;
    }
    Stage({StagedKind::Key, static_cast<int32_t>(key), {}, down});
}

void Input::InjectKeyTap(KeyCode key) {
    if (!ValidKey(key)) {
        Debug::LogError("Input: unknown key dropped");
        return;
    }
    Stage({StagedKind::KeyTap, static_cast<int32_t>(key), {}, true});
}

void Input::NewFrame() {
    InputState& s = Inputs();

    // Touches that ended last frame are gone; the rest stand still until moved again.
    int kept = 0;
    // Compacts in place: kept never runs ahead of i, so no unread touch is overwritten and the
    // fingers keep their order.
    for (int i = 0; i < s.touchCount; ++i) {
        Touch t = s.touches[static_cast<size_t>(i)];
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
        s.touches[static_cast<size_t>(kept++)] = t;
    }
    s.touchCount = kept;

    // Last frame's edges must go before the tap releases below, or the keyUp those releases set
    // would be wiped at once.
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.keyDown.reset();
    s.keyUp.reset();
    // Releases come before the staged events, so a key tapped again in the next frame shows both
    // an up and a new down edge there and ends up held.
    for (size_t k = 0; k < kKeyCount; ++k) {
        if (s.releaseNextFrame[k]) SetKey(k, false);
    }
    s.releaseNextFrame.reset();

    for (int i = 0; i < s.stagedCount; ++i) {
        const Staged& e = s.staged[static_cast<size_t>(i)];
        switch (e.kind) {
        case StagedKind::MousePosition: s.mousePosition = e.position; break;
        case StagedKind::MouseButton: SetMouseButton(e.id, e.down); break;
        case StagedKind::Key: SetKey(static_cast<size_t>(e.id), e.down); break;
        case StagedKind::KeyTap:
            SetKey(static_cast<size_t>(e.id), true);
            // A tap applied in frame 5 reads as down and held in frame 5, and as up in frame 6.
            s.releaseNextFrame[static_cast<size_t>(e.id)] = true;
            break;
        default: ApplyTouch(e); break;
        }
    }
    s.stagedCount = 0;
    // Runs after the whole queue, so it sees the final touch phases, and a driving finger's
    // position replaces a mouse position injected for the same frame.
    EmulateMouse();
}

Vector3 Input::acceleration() { return Inputs().acceleration; }

void Input::SetAcceleration(Vector3 value) { Inputs().acceleration = value; }

// Replaces the whole state without making edges: a key held before simply reads as not held, with
// no keyUp.
void Input::Reset() { Inputs() = InputState{}; }

}  // namespace engine
