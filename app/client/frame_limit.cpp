/*
 * Counts before comparing, so a limit of 0 or 1 quits on the first update.
 */
#include "app/client/frame_limit.h"

#include "platform/engine/application.h"

namespace client {

void FrameLimit::Update() {
    if (++m_frames >= limit) {
        engine::Application::Quit(0);
    }
}

}  // namespace client
