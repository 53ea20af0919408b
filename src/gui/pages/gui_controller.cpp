/*
 * Routes button clicks to handlers registered under the clicked object's name, and offers helpers
 * for scrolling and for finding objects by path. Two maps hold the handlers, one for those given
 * the name and one for those also given the item. Registration goes through the static instance
 * set in `Awake`, so listeners can only be added after that, and `OnDestroy` drops them all.
 */
#include "src/gui/pages/gui_controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"
#include "src/core/upward_link.h"
#include "src/gui/pages/pager_hangar_link.h"

KR_COMPONENT(GUIController);

namespace {

GUIController* g_gUIController = nullptr;

constexpr std::size_t INITIAL_CAPACITY = 10;
constexpr float SCROLL_SPEED = 0.7f;
constexpr float SCROLL_JUMP = 2.0f;
constexpr float SCROLL_DONE = 0.000001f;
// The toolkit camera's native width when none is set.
constexpr int DEFAULT_INTERFACE_WIDTH = 960;

}  // namespace

float GUIController::halfScreenWidth = 0.0f;

GUIController* GUIController::Instance() { return g_gUIController; }

void GUIController::Awake() {
    // Only the extra component is destroyed; its object and the other components on it stay.
    if (g_gUIController != nullptr && g_gUIController != this) {
        engine::Object::Destroy(this);
        return;
    }
    g_gUIController = this;
    m_buttonClicks.reserve(INITIAL_CAPACITY);
    m_buttonClicksUIItem.reserve(INITIAL_CAPACITY);
}

void GUIController::Start() {
    // Only the live instance may write the shared `halfScreenWidth`. With the default width of 960
    // it becomes 480.
    if (g_gUIController != this) return;
    // A pager outside a hangar has no hangar camera: its screens take the toolkit camera's
    // default native width.
    const ui::UICamera* camera = UpwardLink<PagerHangarLink>::Get().SpriteGuiCamera();
    const int width = camera != nullptr ? camera->nativeResolutionWidth : DEFAULT_INTERFACE_WIDTH;
    halfScreenWidth = static_cast<float>(width) * 0.5f;
}

void GUIController::OnDestroy() {
    if (g_gUIController != this) return;
    g_gUIController = nullptr;
    m_buttonClicks.clear();
    m_buttonClicksUIItem.clear();
}

void GUIController::ListenButtonClick(const std::string& name, ClickHandler handler) {
    if (g_gUIController == nullptr) {
        engine::Debug::LogError(fmt::format("GUIController.ListenButtonClick({0}): no GUIController yet", name));
        return;
    }
    // Handlers are appended without a duplicate check, so one registered twice is called twice per
    // click.
    g_gUIController->m_buttonClicks[name].push_back(std::move(handler));
}

void GUIController::RemoveButtonClickListener(const std::string& name, const ClickHandler& handler) {
    if (g_gUIController == nullptr) return;
    const auto entry = g_gUIController->m_buttonClicks.find(name);
    if (entry == g_gUIController->m_buttonClicks.end()) return;
    std::vector<ClickHandler>& handlers = entry->second;
    // Searched from the back, so the latest equal registration goes first: removing A from A, B, A
    // leaves A, B.
    const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
    // A reverse iterator's `base()` points one element past the one it refers to; stepping once
    // more before converting gives `erase` the found handler itself.
    if (found != handlers.rend()) handlers.erase(std::next(found).base());
}

void GUIController::ListenButtonClickUIItem(const std::string& name, ItemClickHandler handler) {
    if (g_gUIController == nullptr) {
        engine::Debug::LogError(fmt::format("GUIController.ListenButtonClickUIItem({0}): no GUIController yet", name));
        return;
    }
    g_gUIController->m_buttonClicksUIItem[name].push_back(std::move(handler));
}

void GUIController::ButtonClick(ui::UIItem* item) {
    if (item == nullptr) return;
    const std::string& name = item->gameObject()->name();
    const auto entry = m_buttonClicks.find(name);
    if (entry == m_buttonClicks.end() || entry->second.empty()) return;
    // A handler may add or remove handlers: the ones registered at the click are called.
    const std::vector<ClickHandler> handlers = entry->second;
    for (const ClickHandler& handler : handlers) handler(name);
}

void GUIController::ButtonClickUIItem(ui::UIItem* item) {
    if (item == nullptr) return;
    const std::string& name = item->gameObject()->name();
    const auto entry = m_buttonClicksUIItem.find(name);
    if (entry == m_buttonClicksUIItem.end() || entry->second.empty()) return;
    // Copied as in `ButtonClick`: a handler that registers another under this name could
    // reallocate the vector being walked.
    const std::vector<ItemClickHandler> handlers = entry->second;
    for (const ItemClickHandler& handler : handlers) handler(name, item);
}

float GUIController::ScrollPanel(ui::ScrollableArea& area, float target) {
    if (target < 0.0f) return target;
    if (target >= SCROLL_JUMP) {
        target -= SCROLL_JUMP;
        area.SetValue(target);
    } else {
        area.SetValue(engine::Mathf::MoveTowards(area.Value(), target, SCROLL_SPEED * engine::Time::deltaTime()));
    }
    // Measured on what the area reports after the set, so scrolling ends only once the area has
    // really reached the target. A finished jump returns -1 in the same call; otherwise the
    // reduced target is returned and approached gradually.
    return std::fabs(area.Value() - target) < SCROLL_DONE ? -1.0f : target;
}

// A null parent is treated like a path that was not found: null is returned, and logged only when
// `verbose` is set.
engine::Transform* GUIController::Find(engine::Transform* parent, std::string_view path, bool verbose) {
    engine::Transform* found = parent != nullptr ? parent->Find(path) : nullptr;
    if (found == nullptr && verbose) engine::Debug::LogError(fmt::format("\"{0}\" not found!", path));
    return found;
}

void GUIController::LogMissingComponent(const std::type_info& type, std::string_view path) {
    const engine::ComponentRegistry::ClassInfo* info = engine::ComponentRegistry::Find(type);
    // An unregistered class falls back to `type.name()`, whose spelling depends on the compiler.
    const std::string_view name = info != nullptr ? std::string_view(info->name) : std::string_view(type.name());
    engine::Debug::LogError(fmt::format("Cannot find component \"{0}\" in \"{1}\"!", name, path));
}

engine::GameObject* GUIController::CheckReferentObject(engine::Transform* parent, std::string_view path,
                                                       engine::GameObject* field) {
    // A reference that is already set wins, and the path is then not searched.
    if (field != nullptr) return field;
    engine::Transform* found = Find(parent, path, true);
    return found != nullptr ? found->gameObject() : nullptr;
}

std::vector<engine::Transform*> GUIController::CheckReferentObject(engine::Transform* parent,
                                                                   const std::vector<std::string>& paths,
                                                                   const std::vector<engine::Transform*>* field) {
    if (field != nullptr) return *field;
    std::vector<engine::Transform*> found;
    found.reserve(paths.size());
    for (const std::string& path : paths) {
        // Paths not found are logged and skipped, so results do not line up with `paths` by index:
        // if the second of three is missing, the third's transform sits at index 1.
        if (engine::Transform* transform = Find(parent, path, true)) found.push_back(transform);
    }
    return found;
}
