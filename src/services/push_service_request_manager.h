// `PushServiceRequestManager`: the push service's remote API as the client uses it: tagging the
// device's registration with the player's id, level and region, so pushes can be aimed at groups
// of players. Creating and deleting messages need the API's token, which lets its holder push to
// every player, so the client holds no token and sends neither. The API's root is configured on
// the component and must be HTTPS. Sits beside `PushNotifications`. Main thread only.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"

class PushServiceRequestManager : public engine::Behaviour {
public:
    static constexpr const char* kContentType = "text/json; charset=utf-8";

    // The API's root, ending in "/json/1.3".
    std::string apiRoot;

    static PushServiceRequestManager* Instance() { return s_instance; }
    // The tag request for this device as its JSON text.
    static std::string SetTagsRequest(const std::string& applicationCode, const std::string& hardwareId);

    // Posts the tag request and returns at once; the answer is only logged.
    void SetTagsAsync(const std::string& hardwareId);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine SetTags(std::string url, std::string body);

    inline static PushServiceRequestManager* s_instance = nullptr;
};
