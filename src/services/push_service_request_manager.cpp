/*
 * Builds the JSON that tags a device with the player's id, level and region, and posts it to the
 * push service. `SetTagsAsync` builds and logs the body, checks the root, then hands URL and body
 * to the `SetTags` coroutine. That coroutine sends the request and logs the reply, so the caller
 * gets no result back.
 */
#include "src/services/push_service_request_manager.h"

#include <memory>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/sdk/push_service.h"
#include "platform/web/web_request.h"
#include "src/core/enum_names.h"
#include "src/data/profile_info.h"
#include "src/data/world_region.h"
#include "src/server/manager.h"

KR_COMPONENT(PushServiceRequestManager, KR_FIELD(apiRoot));

void PushServiceRequestManager::Awake() { s_instance = this; }

void PushServiceRequestManager::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

// With id 42 and level 7 the shape is
// {"request":{"application":..,"hwid":..,"tags":{"playerId":"42","playerLevel":7,"region":..}}};
// the id travels as text.
std::string PushServiceRequestManager::SetTagsRequest(const std::string& applicationCode, const std::string& hardwareId) {
    const Http::Manager* server = Http::Manager::Instance();
    // Without a server manager the device is tagged with the `Debug` region.
    const WorldRegion region = server != nullptr ? server->Region() : WorldRegion::Debug;
    Json tags;
    tags["playerId"] = std::to_string(ProfileInfo::profileId);
    tags["playerLevel"] = ProfileInfo::Level();
    tags["region"] = EnumNames::Name(region);
    Json request;
    request["application"] = applicationCode;
    request["hwid"] = hardwareId;
    request["tags"] = std::move(tags);
    return Json{{"request", std::move(request)}}.dump();
}

void PushServiceRequestManager::SetTagsAsync(const std::string& hardwareId) {
    const std::string applicationCode = sdk::PushService::Current().ApplicationCode();
    const std::string body = SetTagsRequest(applicationCode, hardwareId);
    engine::Debug::Log(fmt::format("Setting tags for {0}, {1}.\nTags: {2}", applicationCode, hardwareId, body));
    // The comparison is case-sensitive, and an unset root is refused here too.
    if (!apiRoot.starts_with("https://")) {
        engine::Debug::LogError(fmt::format("The push service's API root \"{0}\" is not HTTPS; no tags are set", apiRoot));
        return;
    }
    StartRoutine(SetTags(apiRoot + "/setTags", body));
}

// The parameters are taken by value because the coroutine can outlive the strings `SetTagsAsync`
// built.
engine::Routine PushServiceRequestManager::SetTags(std::string url, std::string body) {
    const std::shared_ptr<web::WebRequest> request = web::WebRequest::Post(std::move(url), std::move(body), kContentType);
    request->Send();
    // The reply and the error are read after the routine resumes from this yield.
    co_yield request;
    engine::Debug::Log(request->text());
    if (!request->error().empty()) engine::Debug::LogError(request->error());
}
