/*
 * Turns touches or the mouse into down, up, click, release and hover calls on items. Update
 * refreshes the hover first, then passes touches to Route, which ties a finger to the item it
 * began on through a slot in m_pointers. The item list, the current manager and the multi-touch
 * switch sit in one process-wide state, so items can register while no manager is enabled. Calls
 * into an item can change whether it is live, so Route checks again between them.
 */
#include "platform/ui/ui_manager.h"

#include <algorithm>
#include <vector>

#include "platform/engine/component_registry.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"

namespace ui {
namespace {

struct ManagerState {
    // Plain pointers that own nothing: an item has to unregister before it is freed, since ItemAt
    // reads through each entry.
    std::vector<UIItem*> items;
    UIManager* instance = nullptr;
    bool multiTouch = true;
};

ManagerState& UiManagerState() {
    static ManagerState state;
    return state;
}

bool Live(const UIItem* item) {
    return item != nullptr && !item->IsDestroyed() && item->isActiveAndEnabled();
}

}  // namespace

UIManager* UIManager::Instance() { return UiManagerState().instance; }
bool UIManager::UseMultiTouch() { return UiManagerState().multiTouch; }
void UIManager::SetUseMultiTouch(bool value) { UiManagerState().multiTouch = value; }

void UIManager::Register(UIItem* item) {
    auto& items = UiManagerState().items;
    if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

void UIManager::Unregister(UIItem* item) {
    auto& items = UiManagerState().items;
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

UIItem* UIManager::ItemAt(engine::Vector2 screen) {
    UIItem* best = nullptr;
    float bestCameraDepth = 0.0f;
    float bestDepth = 0.0f;
    for (UIItem* item : UiManagerState().items) {
        if (!Live(item)) continue;
        const HitBox* box = item->hitBox();
        if (box == nullptr || !box->isActiveAndEnabled()) continue;
        const UICamera* camera = UICamera::CameraFor(item->gameObject());
        if (camera == nullptr || !camera->isActiveAndEnabled()) continue;
        if (!box->ContainsWorldPoint(camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}))) continue;
        const float depth = box->WorldDepth();
        // Camera depth decides before box depth: a box at 50 under a camera of depth 2 beats a box
        // at 3 under a camera of depth 1. Both comparisons are strict, so on a full tie the item
        // registered first stays.
        if (best == nullptr || camera->depth > bestCameraDepth || (camera->depth == bestCameraDepth && depth < bestDepth)) {
            best = item;
            bestCameraDepth = camera->depth;
            bestDepth = depth;
        }
    }
    return best;
}

void UIManager::OnEnable() { UiManagerState().instance = this; }

void UIManager::OnDisable() {
    // When another manager was enabled after this one, that one stays current.
    if (UiManagerState().instance == this) UiManagerState().instance = nullptr;
}

UIManager::Pointer* UIManager::PointerFor(int32_t fingerId, bool create) {
    Pointer* free = nullptr;
    // The whole array is searched for the finger before a free slot is handed out, so one finger
    // never takes two. A null result means the finger has no slot and none was asked for, or none
    // is free.
    for (Pointer& p : m_pointers) {
        if (p.used && p.fingerId == fingerId) return &p;
        if (!p.used && free == nullptr) free = &p;
    }
    if (!create || free == nullptr) return nullptr;
    free->used = true;
    free->fingerId = fingerId;
    free->item = nullptr;
    return free;
}

void UIManager::Route(const engine::Touch& touch) {
    using engine::TouchPhase;
    if (touch.phase == TouchPhase::Began) {
        UIItem* hit = ItemAt(touch.position);
        if (hit == nullptr || hit->IsHeld()) return;  // an item answers one touch at a time
        Pointer* pointer = PointerFor(touch.fingerId, true);
        if (pointer == nullptr) return;
        pointer->item = hit;
        // The finger id and the touch are stored before Down, so they are already in place for
        // whatever Down calls. Later phases compare the id to tell whether the item still belongs
        // to this finger.
        hit->m_pointerId = touch.fingerId;
        hit->m_touch = touch;
        hit->Down();
        return;
    }
    Pointer* pointer = PointerFor(touch.fingerId, false);
    // A touch that began on nothing or on a held item got no slot, so it stays ignored even when
    // it slides onto an item.
    if (pointer == nullptr) return;
    UIItem* item = pointer->item.Get();
    const bool ends = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (!Live(item) || item->m_pointerId != touch.fingerId) {
        // The item went away (or was disabled and let go) while held: the touch is spent.
        if (ends || item == nullptr || item->m_pointerId != touch.fingerId) *pointer = Pointer{};
        return;
    }
    item->m_touch = touch;
    const bool over = ItemAt(touch.position) == item;
    // The slot is cleared before any call into the item. A pressed item gets Up, then Click, then
    // Release; one that is no longer pressed gets only Release, and a canceled touch never clicks.
    if (ends) {
        *pointer = Pointer{};
        if (item->IsPressed()) {
            item->Up();
            if (touch.phase == TouchPhase::Ended && Live(item)) item->Click();
        }
        if (Live(item)) item->Release();
        return;
    }
    // Sliding off lifts the item but keeps the finger tied to it, so sliding back presses it
    // again.
    if (item->IsPressed() && !over) item->Up();
    else if (!item->IsPressed() && over) item->Down();
}

void UIManager::RouteMouse() {
    using engine::Input;
    const engine::Vector3 m = Input::mousePosition();
    engine::Touch touch;
    touch.fingerId = kMouseFinger;
    touch.position = {m.x, m.y};
    touch.deltaPosition = touch.position - m_lastMouse;
    // Stored even when no button is down, so the first move of a drag is measured from the
    // previous call and not from the last press.
    m_lastMouse = touch.position;
    if (Input::GetMouseButtonDown(0)) touch.phase = engine::TouchPhase::Began;
    else if (Input::GetMouseButtonUp(0)) touch.phase = engine::TouchPhase::Ended;
    else if (Input::GetMouseButton(0)) touch.phase = engine::TouchPhase::Moved;
    else return;
    Route(touch);
}

void UIManager::UpdateHover(engine::Vector2 screen) {
    UIItem* now = ItemAt(screen);
    UIItem* before = m_hover.Get();
    if (now == before) return;
    // Stored before the notices, so HoverItem already gives the new item while they run.
    m_hover = now;
    if (Live(before)) before->HoverOut();
    if (Live(now)) now->HoverOver();
}

void UIManager::Update() {
    using engine::Input;
    const int touches = Input::touchCount();
    // The pointer comes over an item before it presses it.
    if (!UseMultiTouch()) {
        const engine::Vector3 m = Input::mousePosition();
        UpdateHover(touches > 0 ? Input::GetTouch(0).position : engine::Vector2{m.x, m.y});
    } else if (m_hover.Get() != nullptr) {
        m_hover = nullptr;
    }
    if (touches == 0) {
        RouteMouse();
        return;
    }
    const int routed = UseMultiTouch() ? touches : 1;
    for (int i = 0; i < routed; ++i) Route(Input::GetTouch(i));
}

KR_COMPONENT(UIManager);

}  // namespace ui
