/*
 * Clamps reported progress and raises the completion notice once.
 */
#include "platform/engine/async_operation.h"

namespace engine {

void AsyncOperation::SetProgress(float progress) {
    // Written as a negated test so that NaN is ignored too.
    if (m_done || !(progress >= 0.0f)) {
        return;
    }
    m_progress = progress > 1.0f ? 1.0f : progress;
}

void AsyncOperation::Finish() {
    if (m_done) {
        return;
    }
    // Set before the handlers run, so a Finish called from one returns at once.
    m_done = true;
    m_progress = 1.0f;
    completed.Invoke(*this);
}

}  // namespace engine
