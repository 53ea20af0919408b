/*
 * Forwards the profile's posts and log lines to the live Manager, looked up anew at each call, and
 * turns a Response into a masked Answer plus a success flag.
 */
#include "src/server/profile_server_link.h"

#include <memory>

#include "platform/engine/debug.h"
#include "src/core/log_mask.h"
#include "src/core/upward_link.h"
#include "src/server/client_services.h"
#include "src/server/manager.h"
#include "src/server/request.h"

namespace Http {

namespace {

ProfileServer::Answer Read(Response& response) {
    return {response, response.Data(), LogMask::JsonText(response.text()), LogMask::JsonText(response.error()),
            static_cast<int>(response.ServerError())};
}

}  // namespace

bool ProfileServerLink::Post(std::string_view path, const Fields& fields, AnswerHandler handler) {
    Manager* manager = Manager::Instance();
    // With no manager nothing is sent and the handler is dropped uncalled; false tells the caller
    // that no answer will come.
    if (manager == nullptr) return false;
    std::shared_ptr<Request> request = manager->CreateRequest(path);
    for (const auto& [name, value] : fields) request->Form().AddField(name, value);
    // Both callbacks must reach the one handler, which can be moved only once, so they share its
    // ownership and it lives as long as either of them.
    auto shared = std::make_shared<AnswerHandler>(std::move(handler));
    Manager::StartAsyncRequest(
        std::move(request), [shared](Response& response) { (*shared)(Read(response), true); },
        [shared](Response& response) { (*shared)(Read(response), false); });
    return true;
}

void ProfileServerLink::ReportStats(std::string_view location, std::string_view action, const Fields& pairs) {
    Manager* manager = Manager::Instance();
    if (manager == nullptr) return;
    Manager::Query query;
    for (const auto& [name, value] : pairs) query.emplace_back(name, value);
    manager->ReportStats(location, action, query);
}

void ProfileServerLink::IdentifyPlayer() {
    UpwardLink<AnalyticsRecord>::Get().Identify();
}

}  // namespace Http
