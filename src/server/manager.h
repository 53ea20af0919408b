// The single, long-lived entry point to the game server: the chosen region and the server texts it
// selects, the login token and request counter that every request carries, making and running
// requests, the requests several pages share, the server's web pages and error texts. A component
// on the "HTTP Manager" object that lives for the whole run (made by the project installer); its
// routines carry requests across scene changes. Main thread only.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/di/injectable.h"
#include "platform/engine/behaviour.h"
#include "src/data/world_region.h"
#include "src/server/request.h"
#include "src/server/server.h"

namespace Http {

class Manager : public engine::Behaviour, public di::Injectable {
public:
    using Result = std::function<void(bool success, Response& response)>;
    using Query = std::vector<std::pair<std::string, std::optional<std::string>>>;

    static constexpr const char* ROUTE_PROFILE = "/public/profile/";
    static constexpr const char* ROUTE_RESETPASSWORD = "/public/resetPassword/";
    static constexpr const char* ROUTE_SUPPORT = "/public/profile/feedback";
    static constexpr const char* signatureHeader = "X-SIGNATURE";

    void Inject(di::Injector& injector) override;
    void Awake() override;
    void OnDestroy() override;

    // The live manager, or null.
    static Manager* Instance();

    static std::string CurrentServer();
    static const std::string& Protocol();
    static const std::string& Server();
    static const std::string& NetPostfix();
    static const std::string& SessionToken();
    static void SetSessionToken(std::string token);
    static int RequestNum();
    // Sets the counter; the next request reads the preferences' reservation again, as a new run does.
    static void SetRequestNum(int value);
    // The counter increased by one, for the request being prepared. The counter goes on from the
    // run before (the preferences keep a reservation a block ahead of it), so a body recorded in an
    // earlier run carries a number the server has already taken.
    static int NextRequestNum();

    WorldRegion Region() const;
    // Selects protocol, server and postfix of the current title's first server of that region.
    void SetRegion(WorldRegion region);
    // The current title's servers without the development one, in table order.
    std::vector<Http::Server> GetAvailableServers() const;
    static const Http::Server* GetServer(std::int32_t title, WorldRegion region);

    // A request for CurrentServer + path ("/player/login").
    std::shared_ptr<Request> CreateRequest(std::string_view path);
    // Runs the request's Call on the manager, so it survives scene changes.
    static void StartAsyncRequest(std::shared_ptr<Request> request, Request::Callback success, Request::Callback fail);

    // Lower-case hexadecimal SHA-512 of the text's bytes.
    static std::string computeHash(std::string_view data);
    static std::string LocalizeServerErrCode(int code);

    void Register(std::string email, Result result);
    void Login(std::string email, std::string password, Result result);
    void RateThisGame(Request::Callback success, Request::Callback fail);
    void RateThisGameCancel(Request::Callback success, Request::Callback fail);
    void ChangeNickName(std::string nick, Request::Callback success, Request::Callback fail);
    void RejectNickName(Result result);
    void FuelForInvite(Result result);
    // Client log lines; their answers are ignored. Query pairs without a value are left out.
    void ReportStats(std::string_view location, std::string_view action, const Query& query = {});
    void ReportException(std::string_view action, const std::exception& exception);

    // Opens a page of the server with the login token in its address; HTTPS servers only, since
    // the address carries the token.
    static void OpenURL(std::string_view path);

private:
    std::shared_ptr<Request> Named(std::string_view path, std::vector<std::pair<std::string, std::string>> fields);
    void StartWithResult(std::shared_ptr<Request> request, Result result);

    std::shared_ptr<Request::Factory> m_requestsFactory;
    // The "http" log channel; none, and nothing written, outside a container.
    std::shared_ptr<KR::ILogger> m_logger;
};

}  // namespace Http
