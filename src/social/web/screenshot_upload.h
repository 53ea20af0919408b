// `ScreenshotUpload`: a picture meant for a network goes to the game server first, as JPEG at the
// encoder's default quality in Base64 text (`image`), after the network's upload address when
// there is one (`uploadUrl`). The server posts to that address, so only an https one is handed
// on. The answer comes back once, failed or not. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/json.h"

namespace engine {
class Texture2D;
}

namespace ScreenshotUpload {

struct Answer {
    bool success = false;
    // The answer's text, or why nothing was sent.
    std::string text;
    // The answer's object, or null.
    Json data;
};

using Done = std::function<void(const Answer& answer)>;

// An empty `uploadUrl` sends no such field. Nothing is sent (and `done` runs at once, failed) for
// a picture without pixels, an address that is not https or a client without a game server.
void Post(std::string_view path, const std::string& uploadUrl, const engine::Texture2D* picture, Done done);

}  // namespace ScreenshotUpload
