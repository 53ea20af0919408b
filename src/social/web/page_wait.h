// How the page services wait for the page: `done` is checked every `period` seconds, each frame
// at 0. There is no time-out: a page that never answers leaves the step waiting. Main thread only.
#pragma once

#include <functional>

#include "platform/engine/routine.h"

namespace PageWait {

engine::Routine Until(std::function<bool()> done, float period);

}  // namespace PageWait
