// A client against the devserver over HTTPS whose VK API stand-in answers the VK layer: the fake
// VK wrapper logged in with a known token, the callback queue on its object, the API endpoint at
// the devserver's "/vk". `Replies` scripts a method; `Bodies` gives what a method was sent.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/vk_wrapper.h"
#include "platform/web/web_service.h"
#include "src/social/callback_processor.h"
#include "src/social/vk/vk_request.h"
#include "tests/server/support/server_fixture.h"
#include "tools/devserver/vk_api_routes.h"

namespace kr_test {

struct VkRoutineHost : engine::Behaviour {};

class VkServerTest : public ServerTest {
protected:
    static constexpr const char* kToken = "tok-secret-77";

    void SetUp() override {
        StartServer(true);
        web::WebService::SetCaFile(server->caFile().string());
        Vkontakte::VkRequest::apiEndpoint = server->url() + "/vk";
        sdk::VkWrapper::SetCurrent(&wrapper);
        wrapper.SetLoggedIn(kToken, "77");
        engine::GameObject* object = engine::GameObject::Create("Social");
        object->AddComponent<CallbackProcessor>();
        host = object->AddComponent<VkRoutineHost>();
    }
    void TearDown() override {
        ServerTest::TearDown();
        sdk::VkWrapper::SetCurrent(nullptr);
        web::WebService::SetCaFile("");
    }
    void Replies(const std::string& method, std::vector<devserver::VkApiRoutes::Reply> replies) {
        server->vk().Script(method, std::move(replies));
    }
    static devserver::VkApiRoutes::Reply Ok(std::string body) { return {200, std::move(body)}; }
    static devserver::VkApiRoutes::Reply Broken() { return {500, "down"}; }
    std::vector<std::string> Bodies(const std::string& method) const {
        std::vector<std::string> bodies;
        for (const auto& request : server->ReceivedRequests()) {
            if (request.path == std::string(devserver::VkApiRoutes::kPrefix) + method) bodies.push_back(request.body);
        }
        return bodies;
    }

    sdk::FakeVkWrapper wrapper;
    VkRoutineHost* host = nullptr;
};

}  // namespace kr_test
