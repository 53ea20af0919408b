// `PageController`: what the pager needs of a page's controller (the hangar's `HangarPage`
// implements it): showing and hiding the page, and handing it the window data. The pager waits
// for the task that `WindowDataChanged` gives before it shows the page. Main thread only.
#pragma once

#include <optional>

#include "platform/engine/task.h"

class ParamDict;

class PageController {
public:
    virtual ~PageController() = default;
    virtual void SetActive(bool active) = 0;
    // Calls the window-data listeners in order; the last one's task, or none without listeners.
    virtual std::optional<engine::Task<>> WindowDataChanged(const ParamDict* windowData) = 0;
};
