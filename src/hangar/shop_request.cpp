/*
 * Sends a form through the server client and folds its separate success and failure callbacks into
 * one `answered` call with a flag.
 */
#include "src/hangar/shop_request.h"

#include <memory>

#include "platform/engine/debug.h"
#include "src/server/manager.h"

namespace ShopRequest {

void Post(std::string_view path, const Fields& fields, Answered answered) {
    Http::Manager* manager = Http::Manager::Instance();
    if (manager == nullptr) {
        engine::Debug::LogError("Shop: no server client to send " + std::string(path));
        answered(false, nullptr);
        return;
    }
    std::shared_ptr<Http::Request> request = manager->CreateRequest(path);
    for (const auto& [name, value] : fields) request->Form().AddField(name, value);
    // The callback is moved only once, yet both lambdas below need it, so they share ownership and
    // keep it alive until the answer comes.
    auto shared = std::make_shared<Answered>(std::move(answered));
    Http::Manager::StartAsyncRequest(
        std::move(request), [shared](Http::Response& response) { (*shared)(true, &response); },
        [shared](Http::Response& response) { (*shared)(false, &response); });
}

}  // namespace ShopRequest
