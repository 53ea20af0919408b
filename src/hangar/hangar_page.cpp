/*
 * Turns the hangar's start-up, profile loads and the wrapper's activation into an ordered run of
 * hooks: `Init`, `ProfileChanged`, then `Show` and `Hide`. `Awake` finds and hides the wrapper and
 * subscribes; `HangarInit` then opens the page for use, reached by event or from `Start`. Until
 * that point `WrapperActiveStateChanged` ignores activations, and from then on it drives the page.
 * The flags carry what has already run and whether a profile load still has to be passed on.
 */
#include "src/hangar/hangar_page.h"

#include <algorithm>
#include <exception>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/camera_anchor.h"
#include "src/core/dispatcher.h"
#include "src/core/go_extensions.h"
#include "src/data/game_data.h"
#include "src/gui/widgets/state_active_change_notifier.h"
#include "src/hangar/hangar_controller.h"

// Placed alone on a page that needs nothing beyond showing its wrapper (the map selection page).
KR_COMPONENT(HangarPage, KR_FIELD(assignCameraToAnchors));

void HangarPage::Awake() {
    if (!wrapper) {
        engine::Transform* found = transform()->Find("Wrapper");
        if (found == nullptr) found = transform()->Find("wrapper");
        if (found != nullptr) wrapper = found->gameObject();
    }
    if (!wrapper) {
        // Without a wrapper the page stays inert: nothing is subscribed and `Create` is not run.
        // `m_wrapper` remains empty, which keeps `Start` from initialising the page and
        // `OnDestroy` from calling `Destroy`.
        engine::Debug::LogError("Wrapper must be set on " + GOExtensions::GetPath(*gameObject()) + " for proper work!");
        return;
    }
    StateActiveChangeNotifier* notifier = wrapper->GetComponent<StateActiveChangeNotifier>();
    if (notifier == nullptr) notifier = wrapper->AddComponent<StateActiveChangeNotifier>();
    m_wrapper = notifier;
    // Hidden before the listener is attached below, so this first change is not reported to the
    // page.
    SetActive(false);
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &HangarPage::OnHangarInit}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer, {this, &HangarPage::OnProfileLoaded},
                          Dispatcher::NORMAL_PRIORITY);
    notifier->OnActiveStateChanged += {this, &HangarPage::WrapperActiveStateChanged};
    if (assignCameraToAnchors) {
        for (ui::CameraAnchor* anchor : wrapper->GetComponentsInChildren<ui::CameraAnchor>(true)) {
            if (anchor->AnchorCamera() == nullptr) anchor->SetAnchorCamera(GameData::CurSceneSpriteGuiCamera());
        }
    }
    // Put in front instead of appended, because another component may have added its listener
    // before this page woke.
    m_windowDataHandlers.insert(m_windowDataHandlers.begin(), WindowDataHandler{this, &HangarPage::OnWindowDataChanged});
    Create();
}

void HangarPage::Start() {
    const HangarController* hangar = HangarController::Instance();
    if (m_wrapper && hangar != nullptr && hangar->IsInitialized()) HangarInit();
}

void HangarPage::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &HangarPage::OnHangarInit});
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer, {this, &HangarPage::OnProfileLoaded});
    if (StateActiveChangeNotifier* notifier = m_wrapper.Get()) {
        notifier->OnActiveStateChanged -= {this, &HangarPage::WrapperActiveStateChanged};
    }
    if (m_wrapper) Destroy();
}

bool HangarPage::IsActive() const { return wrapper && wrapper->activeSelf(); }

void HangarPage::SetActive(bool active) {
    if (wrapper) wrapper->SetActive(active);
}

void HangarPage::HangarInit() {
    // Both `Start` and `AfterHangarInit` can lead here; whichever comes first does the work. The
    // flag is set before the hooks run, so a nested call returns at once.
    if (m_isHangarInitiated) return;
    m_isHangarInitiated = true;
    Init();
    m_isInitiated = true;
    ProfileChanged();
    // A page activated before the hangar was ready had that activation ignored, so its `Show` is
    // made up for here.
    if (!IsActive()) return;
    // Covers `Show` alone; an exception from `Init` or `ProfileChanged` passes on to the caller.
    try {
        Show();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("Error: ") + error.what() + ", " + GOExtensions::GetPath(*gameObject()) + "!");
    }
}

void HangarPage::OnHangarInit(EventId, EventInfo*) { HangarInit(); }

void HangarPage::WrapperActiveStateChanged(bool active) {
    if (!m_isHangarInitiated) return;
    if (!active) {
        Hide();
        return;
    }
    if (!m_isInitiated) {
        Init();
        m_isInitiated = true;
    }
    // The postponed profile change comes before `Show`, so the page is never shown with data from
    // before the load.
    if (m_callProfileChanged) {
        m_callProfileChanged = false;
        ProfileChanged();
    }
    Show();
}

void HangarPage::OnProfileLoaded(EventId, EventInfo*) {
    // Nothing is lost by returning: `HangarInit` calls `ProfileChanged` right after `Init`.
    if (!m_isInitiated) return;
    if (IsActive()) {
        ProfileChanged();
    } else {
        // Several loads while the page is hidden collapse into a single `ProfileChanged` at the
        // next activation.
        m_callProfileChanged = true;
    }
}

engine::Task<> HangarPage::OnWindowDataChanged(const ParamDict*) { co_return; }

std::optional<engine::Task<>> HangarPage::WindowDataChanged(const ParamDict* windowData) {
    // The list is empty until `Awake` adds the page's own handler, unless another component has
    // added one.
    if (m_windowDataHandlers.empty()) return std::nullopt;
    // A listener may remove itself; the list is walked on a copy.
    const std::vector<WindowDataHandler> handlers = m_windowDataHandlers;
    std::optional<engine::Task<>> last;
    // All handlers are called, but the caller receives only the task of the last one.
    for (const WindowDataHandler& handler : handlers) last = handler(windowData);
    return last;
}

void HangarPage::RemoveWindowDataChanged(const WindowDataHandler& handler) {
    // Removes the first equal entry only: a handler added twice stays once, and an unknown one
    // changes nothing.
    const auto found = std::find(m_windowDataHandlers.begin(), m_windowDataHandlers.end(), handler);
    if (found != m_windowDataHandlers.end()) m_windowDataHandlers.erase(found);
}
