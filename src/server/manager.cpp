/*
 * Runs the server client's requests from state that lives apart from the manager object, so the
 * static methods work on the chosen address, session token and request counter even when no
 * manager is awake. `SetRegion` picks the address that `CreateRequest` and `OpenURL` build on, so
 * it has to come before them. The player calls build a form with `Named` and hand it to
 * `StartAsyncRequest`, which runs it as a routine on the live manager. Request numbers are
 * reserved in the preferences in blocks ahead of use, so a later run continues past those an
 * earlier one may have used.
 */
#include "src/server/manager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fmt/format.h>
#include <typeindex>

#include "platform/di/injector.h"
#include "platform/di/type_name.h"
#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "platform/engine/sha512.h"
#include "src/server/battle_server.h"
#include "src/core/text_lookup.h"
#include "src/core/title_lookup.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/core/i_logger.h"
#include "src/core/log_mask.h"

namespace Http {

namespace {

// Process-wide, as the server client needs them before and apart from the manager's object.
struct State {
    Manager* instance = nullptr;
    // Only a default: the address strings below stay empty until `SetRegion` looks the server up.
    WorldRegion region = WorldRegion::Europe;
    std::string protocol;
    std::string server;
    std::string netPostfix;
    std::string sessionToken;
    // The last number given out, not the next one.
    int requestNum = 0;
    // The highest number the preferences reserve, once read in this run.
    std::optional<int> reserved;
};

// Written once a block of requests, not once a request.
constexpr const char* kReservedRequestNumKey = "RequestNumReserved";
// A run that ends early skips the rest of its block: with 101 reserved and 37 used, the next run
// starts at 102.
constexpr int kRequestNumBlock = 100;
// Far beyond any number real runs reach; a larger one read back is a damaged file.
constexpr int kLastReservedRequestNum = INT_MAX / 2;

State& TheState() {
    static State state;
    return state;
}

// The block the preferences keep, read once a run.
void ReadReservation(State& state, const engine::Prefs& prefs) {
    // An engaged `reserved` means the stored value was already taken in; `SetRequestNum` empties
    // it to force another read.
    if (state.reserved) return;
    const int stored = prefs.GetInt(kReservedRequestNumKey, 0);
    if (stored < 0 || stored > kLastReservedRequestNum) {
        engine::Debug::LogWarning(fmt::format("Http.Manager: the stored request number {0} is unusable", stored));
    } else {
        // Takes the larger, so numbers given out before the preferences could be read are not
        // repeated.
        state.requestNum = std::max(state.requestNum, stored);
    }
    // Nothing past the current number counts as reserved yet, so the next number always makes
    // `ReserveFor` write a new block.
    state.reserved = state.requestNum;
}

// Reserves the block from `number` on when it is past the reserved one, saved at once or in the background.
void ReserveFor(State& state, engine::Prefs& prefs, int number, bool inBackground) {
    // Needs `ReadReservation` first, since `reserved` is dereferenced unchecked. Within the block
    // this returns without touching the preferences.
    if (number <= *state.reserved) return;
    // The cap is applied before the addition so the sum cannot overflow: 1 reserves up to 101, 102
    // up to 202, and a number near the top gives exactly `INT_MAX`.
    state.reserved = std::min(number, INT_MAX - kRequestNumBlock) + kRequestNumBlock;
    try {
        prefs.SetInt(kReservedRequestNumKey, *state.reserved);
    } catch (const std::exception& error) {
        engine::Debug::LogException(error);
        return;
    }
    if (inBackground) {
        prefs.SaveInBackground();
    } else {
        prefs.TrySave("Http.Manager:");
    }
}

// Makes the routine own the request while it runs.
engine::Routine Run(std::shared_ptr<Request> request, Request::Callback success, Request::Callback fail) {
    co_yield request->Call(std::move(success), std::move(fail));
}

}  // namespace

void Manager::Inject(di::Injector& injector) {
    m_requestsFactory = injector.Resolve<Request::Factory>();
    // The logger is optional, so each use checks it for null; the factory is resolved as a
    // required service.
    m_logger = injector.TryResolve<KR::ILogger>(Request::kLogChannel);
}

void Manager::Awake() {
    TheState().instance = this;
    // The first block goes to the disk while the start-up goes on, out of the first request's way.
    if (engine::Prefs* prefs = engine::Prefs::Instance()) {
        State& state = TheState();
        ReadReservation(state, *prefs);
        // Asks for the number after the current one, because the current one is already covered.
        // On a first run nothing is stored, so 1 is asked for and 101 is written.
        ReserveFor(state, *prefs, state.requestNum < INT_MAX ? state.requestNum + 1 : INT_MAX, true);
    }
    if (gameObject()->GetComponent<BattleServer>() == nullptr) gameObject()->AddComponent<BattleServer>();
}

void Manager::OnDestroy() {
    // A manager that woke later has already taken the slot, and destroying the older one must not
    // clear it.
    if (TheState().instance == this) TheState().instance = nullptr;
}

Manager* Manager::Instance() { return TheState().instance; }

std::string Manager::CurrentServer() { return TheState().protocol + "://" + TheState().server; }
const std::string& Manager::Protocol() { return TheState().protocol; }
const std::string& Manager::Server() { return TheState().server; }
const std::string& Manager::NetPostfix() { return TheState().netPostfix; }
const std::string& Manager::SessionToken() { return TheState().sessionToken; }
void Manager::SetSessionToken(std::string token) { TheState().sessionToken = std::move(token); }
int Manager::RequestNum() { return TheState().requestNum; }
void Manager::SetRequestNum(int value) {
    TheState().requestNum = value;
    // Dropping the reservation makes the next request read the preferences again, and the higher
    // number wins: after setting 5 with 101 stored, the next request gets 102.
    TheState().reserved.reset();
}

// Numbers rise by one within a run. Without preferences the counter still works, but nothing is
// kept for the next run.
int Manager::NextRequestNum() {
    State& state = TheState();
    engine::Prefs* prefs = engine::Prefs::Instance();
    if (prefs != nullptr) {
        ReadReservation(state, *prefs);
        // A block reserved ahead is on the disk before its first number goes out.
        prefs->FinishBackgroundSave("Http.Manager:");
    }
    // Stays at `INT_MAX` once there, as signed overflow is undefined.
    if (state.requestNum < INT_MAX) ++state.requestNum;
    // Saves in the foreground when the number leaves the reserved block, before the caller gets
    // it.
    if (prefs != nullptr) ReserveFor(state, *prefs, state.requestNum, false);
    return state.requestNum;
}

WorldRegion Manager::Region() const { return TheState().region; }

// The region is stored here and in the profile even when no server matches it. The address parts
// are then emptied, so nothing keeps pointing at the previous region's server, and `OpenURL`
// refuses because the protocol is no longer "https".
void Manager::SetRegion(WorldRegion region) {
    State& state = TheState();
    state.region = region;
    ProfileInfo::SetRegion(region);
    const Http::Server* chosen = GetServer(TitleLookup::CurInterface(), region);
    if (chosen == nullptr) {
        const std::string name = EnumNames::Name(region);
        if (m_logger) {
            m_logger->Error("GetServer(). Cant get server with region {0}", name);
            m_logger->Error("GetNetPostfix(). Cant get server with region {0}", name);
        }
        state.protocol.clear();
        state.server.clear();
        state.netPostfix.clear();
        return;
    }
    state.protocol = chosen->protocol;
    state.server = chosen->domain;
    state.netPostfix = chosen->netPostfix;
}

std::vector<Http::Server> Manager::GetAvailableServers() const {
    std::vector<Http::Server> available;
    for (const Http::Server& server : ServerTable::Servers(TitleLookup::CurInterface())) {
        // Debug servers are left out of the list only; `GetServer` does not filter them.
        if (server.region != WorldRegion::Debug) available.push_back(server);
    }
    return available;
}

const Http::Server* Manager::GetServer(std::int32_t title, WorldRegion region) {
    return ServerTable::GetServer(title, region);
}

// `path` must bring its own leading slash, as nothing is put between it and the domain. Without an
// injected factory the request is built directly.
std::shared_ptr<Request> Manager::CreateRequest(std::string_view path) {
    std::string url = CurrentServer();
    url.append(path);
    return m_requestsFactory ? m_requestsFactory->Create(std::move(url)) : std::make_shared<Request>(std::move(url));
}

// When there is no manager or no request, neither callback runs, so a caller must not count on one
// of them to finish its work.
void Manager::StartAsyncRequest(std::shared_ptr<Request> request, Request::Callback success, Request::Callback fail) {
    Manager* manager = Instance();
    if (manager == nullptr || !request) {
        engine::Debug::LogError("StartAsyncRequest: no HTTP manager to run the request on");
        return;
    }
    manager->StartRoutine(Run(std::move(request), std::move(success), std::move(fail)));
}

std::string Manager::computeHash(std::string_view data) { return engine::Sha512Hex(data); }

// Tries three texts in turn. For code 1002 these are the text under "serverErrCode_1002", then the
// general "ApplicationError" text with its first "{0}" replaced by 1002, then the plain "Error
// 1002".
std::string Manager::LocalizeServerErrCode(int code) {
    // Without loaded texts the lookup gives each key back unchanged.
    const std::string key = "serverErrCode_" + std::to_string(code);
    const std::string text = TextLookup::GetText(key);
    if (text != key) return text;
    const std::string fallback = TextLookup::GetText("ApplicationError");
    if (fallback == "ApplicationError") return "Error " + std::to_string(code);
    std::string filled = fallback;
    const std::size_t slot = filled.find("{0}");
    if (slot != std::string::npos) filled.replace(slot, 3, std::to_string(code));
    return filled;
}

std::shared_ptr<Request> Manager::Named(std::string_view path, std::vector<std::pair<std::string, std::string>> fields) {
    std::shared_ptr<Request> request = CreateRequest(path);
    for (auto& [name, value] : fields) request->Form().AddField(std::move(name), std::move(value));
    return request;
}

void Manager::StartWithResult(std::shared_ptr<Request> request, Result result) {
    // Both callbacks share one `Result`, so state it captured is not split into two copies. An
    // empty `Result` is allowed and simply not called.
    auto shared = std::make_shared<Result>(std::move(result));
    StartAsyncRequest(
        std::move(request), [shared](Response& response) { if (*shared) (*shared)(true, response); },
        [shared](Response& response) { if (*shared) (*shared)(false, response); });
}

void Manager::Register(std::string email, Result result) {
    StartWithResult(Named("/player/registration/register", {{"email", std::move(email)}}), std::move(result));
}

void Manager::Login(std::string email, std::string password, Result result) {
    StartWithResult(Named("/player/login", {{"email", std::move(email)}, {"password", std::move(password)}}),
                    std::move(result));
}

void Manager::RateThisGame(Request::Callback success, Request::Callback fail) {
    StartAsyncRequest(Named("/player/rateGame", {}), std::move(success), std::move(fail));
}

void Manager::RateThisGameCancel(Request::Callback success, Request::Callback fail) {
    StartAsyncRequest(Named("/player/rateGameCancel", {}), std::move(success), std::move(fail));
}

void Manager::ChangeNickName(std::string nick, Request::Callback success, Request::Callback fail) {
    StartAsyncRequest(Named("/player/changeNickName", {{"nick", std::move(nick)}}), std::move(success), std::move(fail));
}

void Manager::RejectNickName(Result result) { StartWithResult(Named("/player/rejectNickName", {}), std::move(result)); }

void Manager::FuelForInvite(Result result) { StartWithResult(Named("/shop/fuelForInvite", {}), std::move(result)); }

void Manager::ReportStats(std::string_view location, std::string_view action, const Query& query) {
    const double stamp = GameData::CurrentTimeStamp();
    // Converting a NaN or infinite double to an integer is undefined, so such a stamp is sent as
    // 0; others lose their fraction.
    const long long seconds = std::isfinite(stamp) ? static_cast<long long>(std::trunc(stamp)) : 0;
    std::shared_ptr<Request> request = Named("/player/log", {{"location", std::string(location)},
                                                             {"action", std::string(action)},
                                                             {"timestamp", std::to_string(seconds)}});
    for (const auto& [key, value] : query) {
        // Entries with an empty key or no value are left out of the form, while an empty string is
        // still sent.
        if (!key.empty() && value) request->Form().AddField(key, *value);
    }
    const Request::Callback ignore = [](Response&) {};
    StartAsyncRequest(std::move(request), ignore, ignore);
}

void Manager::ReportException(std::string_view action, const std::exception& exception) {
    // `typeid` on the reference gives the thrown object's real type, not `std::exception`. The
    // stack trace has no value, so `ReportStats` drops it.
    ReportStats("Exception", action,
                {{"Message", exception.what()}, {"Source", di::TypeName(typeid(exception))}, {"StackTrace", std::nullopt}});
}

void Manager::OpenURL(std::string_view path) {
    const State& state = TheState();
    const std::string address = state.protocol + "://" + state.server + std::string(path) +
                                "?token=" + web::WWWForm::Encode(state.sessionToken);
    const Manager* manager = Instance();
    KR::ILogger* logger = manager != nullptr ? manager->m_logger.get() : nullptr;
    // The address holds the session token, so anything but https is refused, including the empty
    // protocol left when no server was found.
    if (state.protocol != "https") {
        if (logger) {
            logger->Error("Opening URL refused: the address would carry the login token over " +
                          (state.protocol.empty() ? std::string("no server") : state.protocol));
        }
        return;
    }
    // Only the log gets the masked address; the browser needs the real token.
    if (logger) logger->Log("Opening URL: " + LogMask::Url(address));
    engine::Application::OpenURL(address);
}

}  // namespace Http
