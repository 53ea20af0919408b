/*
 * Sends a picture to the game server as a form and reports the outcome through one callback. The
 * checks run before a request is made, and each refusal is logged and answered at once. Otherwise
 * the server's answer, good or failed, is turned into the same `Answer` form.
 */
#include "src/social/web/screenshot_upload.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/render/texture_2d.h"
#include "src/core/base64.h"
#include "src/server/manager.h"

namespace ScreenshotUpload {

namespace {

void Refuse(std::string_view path, std::string reason, const Done& done) {
    engine::Debug::LogError(fmt::format("{0}: {1}", path, reason));
    if (done) done({false, std::move(reason), nullptr});
}

Answer Read(bool success, Http::Response& response) {
    return {success, response.text(), response.Data() != nullptr ? *response.Data() : Json()};
}

}  // namespace

void Post(std::string_view path, const std::string& uploadUrl, const engine::Texture2D* picture, Done done) {
    Http::Manager* manager = Http::Manager::Instance();
    if (manager == nullptr) return Refuse(path, "no game server", done);
    // An empty address passes here; the form then has no `uploadUrl`.
    if (!uploadUrl.empty() && !uploadUrl.starts_with("https://")) return Refuse(path, "the upload address is not https", done);
    // A null picture becomes an empty byte list, so it is refused below like a picture that
    // encodes to nothing.
    const std::vector<std::uint8_t> jpeg = picture != nullptr ? picture->EncodeToJPG() : std::vector<std::uint8_t>();
    if (jpeg.empty()) return Refuse(path, "the picture has no pixels", done);
    std::shared_ptr<Http::Request> request = manager->CreateRequest(path);
    if (!uploadUrl.empty()) request->Form().AddField("uploadUrl", uploadUrl);
    request->Form().AddField("image", Base64::Encode(jpeg));
    // The success and failure handlers share one callback object, as either may be the one to run.
    auto shared = std::make_shared<Done>(std::move(done));
    Http::Manager::StartAsyncRequest(
        std::move(request), [shared](Http::Response& response) { if (*shared) (*shared)(Read(true, response)); },
        [shared](Http::Response& response) { if (*shared) (*shared)(Read(false, response)); });
}

}  // namespace ScreenshotUpload
