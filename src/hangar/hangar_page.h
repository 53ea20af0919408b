// `HangarPage`: the base of the hangar pages. The page's content sits under its "Wrapper" (or
// "wrapper") child, hidden when the page is made; `SetActive` shows and hides it. The base runs
// the derived page's hooks at fixed moments, listed below. A component of the page's object,
// ending with it; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/delegate.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/gui/pages/page_controller.h"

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

    void Awake() override;
    void OnDestroy() override;

protected:
    // When the page object wakes, after the wrapper is hidden and the events are subscribed.
    virtual void Create() {}
    // When the page object is destroyed.
    virtual void Destroy() {}
    // Once, when the hangar is initialised (or at once when the page wakes in an initialised one).
    virtual void Init() {}
    // Right after `Init`, and after each profile load from the game server: at once while the page
    // is visible, else before its next `Show`.
    virtual void ProfileChanged() {}
    // When the initialised page's wrapper is shown or hidden.
    virtual void Show() {}
    virtual void Hide() {}
    // The page reads its window data; the pager shows the page once the task ends.
    virtual engine::Task<> OnWindowDataChanged(const ParamDict* windowData);

    engine::Ref<engine::GameObject> wrapper;

private:
    void OnHangarInit(EventId id, EventInfo* info);
    void OnProfileLoaded(EventId id, EventInfo* info);
    void Initialize();

    bool m_initialized = false;
    bool m_profileChangedPending = false;
    std::vector<WindowDataHandler> m_windowDataHandlers;
};
