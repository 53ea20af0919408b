// `HangarPage`: the base of the hangar pages. The page's content sits under its wrapper (set in the
// scene, else the "Wrapper" or "wrapper" child), hidden when the page is made; `SetActive` shows
// and hides it. The base runs the derived page's hooks at fixed moments, listed below, following
// the wrapper's activation whoever switches it. A component of the page's object, ending with it;
// main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/delegate.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/gui/pages/page_controller.h"

class StateActiveChangeNotifier;

class EventInfo;

class HangarPage : public engine::Behaviour, public PageController {
public:
    using WindowDataHandler = engine::Delegate<engine::Task<>(const ParamDict*)>;

    // Shows or hides the wrapper; once the hangar is initialised this runs `Show` or `Hide`.
    void SetActive(bool active) override;
    virtual bool IsActive() const;
    // Calls the window-data listeners (the page's own `OnWindowDataChanged` first) in order.
    std::optional<engine::Task<>> WindowDataChanged(const ParamDict* windowData) override;
    void AddWindowDataChanged(WindowDataHandler handler) { m_windowDataHandlers.push_back(std::move(handler)); }
    void RemoveWindowDataChanged(const WindowDataHandler& handler);

    // Give the open scene's interface camera to the wrapper's screen anchors that have none.
    bool assignCameraToAnchors = false;

    void Awake() override;
    // The first-frame hook: a page made after the hangar's start-up initialises itself here.
    void Start() override;
    void OnDestroy() override;

protected:
    // When the page object wakes, after the wrapper is hidden and the events are subscribed.
    virtual void Create() {}
    // When the page object is destroyed.
    virtual void Destroy() {}
    // Once, when the hangar is initialised (or before the first frame of a page made later).
    virtual void Init() {}
    // Right after `Init`, and after each profile load from the game server: at once while the page
    // is visible, else before its next `Show`.
    virtual void ProfileChanged() {}
    // When the initialised page's wrapper is shown or hidden. An exception from `Show` during the
    // hangar's initialisation is logged.
    virtual void Show() {}
    virtual void Hide() {}
    // The page reads its window data; the pager shows the page once the task ends.
    virtual engine::Task<> OnWindowDataChanged(const ParamDict* windowData);

    engine::Ref<engine::GameObject> wrapper;

private:
    void OnHangarInit(EventId id, EventInfo* info);
    void OnProfileLoaded(EventId id, EventInfo* info);
    void WrapperActiveStateChanged(bool active);
    void HangarInit();

    engine::Ref<StateActiveChangeNotifier> m_wrapper;
    bool m_isInitiated = false;
    bool m_isHangarInitiated = false;
    bool m_callProfileChanged = false;
    std::vector<WindowDataHandler> m_windowDataHandlers;
};
