// `Vkontakte::VkRequest` and the method groups of `Vkontakte::VkApi`: one VK API method call,
// posted as a form to the API endpoint with the wrapper's access token, retried up to five
// attempts a second apart, its answer text handed to the caller. The endpoint is a setting and
// must be an https address: the form carries the token. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/routine.h"

namespace web {
class WebRequest;
}

namespace Vkontakte {

// Parameters in order; a pair without a value sends no field.
using VkParameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

class VkRequest {
public:
    static constexpr int retriesCount = 5;
    // The API endpoint ("https://host"); empty in this build, so nothing is sent.
    inline static std::string apiEndpoint;

    VkRequest(std::string method, std::optional<VkParameters> parameters)
        : methodName(std::move(method)), methodParameters(std::move(parameters)) {}

    // The form post of the call, not sent yet; `access_token` and `v` come last.
    std::shared_ptr<web::WebRequest> CreateWWW() const;
    // The call with its retries; `onComplete` gets the answer of the first attempt that succeeds,
    // and is never called after five failures. Run it on a component.
    engine::Routine Start(std::function<void(const std::string&)> onComplete) const;

    std::string methodName;
    std::optional<VkParameters> methodParameters;

private:
    static engine::Routine Run(VkRequest request, std::function<void(const std::string&)> onComplete);
};

class VkApiBase {
public:
    virtual ~VkApiBase() = default;
    virtual std::string getMethodsGroup() const = 0;
    // "<group>.<method>".
    VkRequest prepareRequest(const std::string& methodName, std::optional<VkParameters> parameters) const {
        return VkRequest(getMethodsGroup() + "." + methodName, std::move(parameters));
    }
};

class VkApiApps : public VkApiBase {
public:
    std::string getMethodsGroup() const override { return "apps"; }
    VkRequest getFriendsList(VkParameters p) const { return prepareRequest("getFriendsList", std::move(p)); }
    VkRequest sendRequest(VkParameters p) const { return prepareRequest("sendRequest", std::move(p)); }
};

class VkApiFriends : public VkApiBase {
public:
    std::string getMethodsGroup() const override { return "friends"; }
    VkRequest getAppUsers(VkParameters p) const { return prepareRequest("getAppUsers", std::move(p)); }
    VkRequest getOnline(VkParameters p) const { return prepareRequest("getOnline", std::move(p)); }
};

class VkApiGroups : public VkApiBase {
public:
    std::string getMethodsGroup() const override { return "groups"; }
    VkRequest getById(VkParameters p) const { return prepareRequest("getById", std::move(p)); }
    VkRequest join(VkParameters p) const { return prepareRequest("join", std::move(p)); }
    VkRequest isMember(VkParameters p) const { return prepareRequest("isMember", std::move(p)); }
};

class VkApiUsers : public VkApiBase {
public:
    std::string getMethodsGroup() const override { return "users"; }
    VkRequest get(VkParameters p) const { return prepareRequest("get", std::move(p)); }
};

struct VkApi {
    static VkApiApps apps() { return {}; }
    static VkApiFriends friends() { return {}; }
    static VkApiGroups groups() { return {}; }
    static VkApiUsers users() { return {}; }
};

}  // namespace Vkontakte
