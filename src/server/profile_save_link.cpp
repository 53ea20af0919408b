// Connects the profile's saves to the game server client: the profile sits below it, so it asks
// through `ProfileLinks`, set here when this library is part of the program. Answers reach the
// profile with the device id and the secrets masked out of everything that may be logged.
#include <memory>

#include "platform/engine/debug.h"
#include "src/data/profile_links.h"
#include "src/server/client_hooks.h"
#include "src/core/log_mask.h"
#include "src/server/manager.h"
#include "src/server/request.h"

namespace Http {

namespace {

ProfileLinks::Answer Read(Response& response) {
    return {response, response.Data(), LogMask::JsonText(response.text()), LogMask::JsonText(response.error()),
            static_cast<int>(response.ServerError())};
}

bool Post(std::string_view path, const ProfileLinks::Fields& fields, ProfileLinks::AnswerHandler handler) {
    Manager* manager = Manager::Instance();
    if (manager == nullptr) return false;
    std::shared_ptr<Request> request = manager->CreateRequest(path);
    for (const auto& [name, value] : fields) request->Form().AddField(name, value);
    auto shared = std::make_shared<ProfileLinks::AnswerHandler>(std::move(handler));
    Manager::StartAsyncRequest(
        std::move(request), [shared](Response& response) { (*shared)(Read(response), true); },
        [shared](Response& response) { (*shared)(Read(response), false); });
    return true;
}

void ReportStats(std::string_view location, std::string_view action, const ProfileLinks::Fields& pairs) {
    Manager* manager = Manager::Instance();
    if (manager == nullptr) return;
    Manager::Query query;
    for (const auto& [name, value] : pairs) query.emplace_back(name, value);
    manager->ReportStats(location, action, query);
}

[[maybe_unused]] const bool kLinked = [] {
    ProfileLinks& links = ProfileLinks::Get();
    links.post = Post;
    links.reportStats = ReportStats;
    links.identifyPlayer = [] {
        if (ClientHooks::refreshAnalytics) ClientHooks::refreshAnalytics();
    };
    return true;
}();

}  // namespace

}  // namespace Http
