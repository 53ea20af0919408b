/*
 * Suspends a routine until a condition holds; the condition is tested first, so one already met
 * costs no wait.
 */
#include "src/social/web/page_wait.h"

#include "platform/engine/wait_instructions.h"

namespace PageWait {

engine::Routine Until(std::function<bool()> done, float period) {
    while (!done()) {
        if (period > 0.0f) {
            co_yield engine::WaitSeconds{period};
        } else {
            co_yield engine::NextFrame{};
        }
    }
}

}  // namespace PageWait
