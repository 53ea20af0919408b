#include "tools/devserver/dev_server.h"

#include "platform/engine/json_text.h"

#include <httplib.h>
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/engine/sha512.h"

#include "tools/devserver/account_routes.h"
#include "tools/devserver/ads_routes.h"
#include "tools/devserver/daily_quests.h"
#include "tools/devserver/leaderboards.h"
#include "tools/devserver/player_records.h"
#include "tools/devserver/tournament_settlement.h"
#include "tools/devserver/promotion_routes.h"
#include "tools/devserver/award_routes.h"
#include "tools/devserver/gamble_routes.h"
#include "tools/devserver/battle_routes.h"
#include "tools/devserver/connection_threads.h"
#include "tools/devserver/content_server.h"
#include "tools/devserver/dev_clock.h"
#include "tools/devserver/chat_routes.h"
#include "tools/devserver/client_profile_keys.h"
#include "tools/devserver/friends_routes.h"
#include "tools/devserver/module_routes.h"
#include "tools/devserver/progression_routes.h"
#include "tools/devserver/push_api_routes.h"
#include "tools/devserver/random_hex.h"
#include "tools/devserver/signed_form.h"
#include "tools/devserver/self_signed_certificate.h"
#include "tools/devserver/shop_routes.h"
#include "tools/devserver/store.h"
#include "tools/devserver/vk_api_routes.h"
#include "tools/devserver/avatar_routes.h"
#include "tools/devserver/translation_routes.h"
#include "tools/devserver/upload_routes.h"

namespace devserver {

namespace {

// The VK API stand-in's and the upload's requests are a few hundred bytes.
constexpr std::size_t kOtherHostBodyBound = 64 * 1024;

using Json = nlohmann::ordered_json;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    return text.str();
}

// Requests one connection may carry before the server closes it.
constexpr std::size_t kKeepAliveRequests = 1000;
// How long a connection may wait for its first or next request: longer than a client's frame or
// start-up step, so its requests share one connection (and one TLS handshake).
constexpr time_t kIdleSeconds = 5;
// The longest body read at all (a screenshot's upload); a longer one is refused unread.
constexpr std::size_t kBodyBound = 4 * 1024 * 1024;
// Handler threads at the most; each serves one open connection, idle or not.
constexpr std::size_t kMaxWorkers = 512;

// Seconds the system holds a connection that has sent nothing (no request, no TLS hello) before
// handing it to the server; a client's first bytes follow its connect at once.
constexpr int kSilentConnectionSeconds = 60;

// The library's own options add SO_REUSEPORT, with which a second server binds the same port and
// takes half of the connections: this one only reuses an address in TIME_WAIT. Each accepted
// connection holds a handler thread: one that never speaks stays with the system instead, so
// silent connections cannot take the threads that real requests wait for.
void ListenerOptions(int socket) {
    int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    ::setsockopt(socket, IPPROTO_TCP, TCP_DEFER_ACCEPT, &kSilentConnectionSeconds, sizeof kSilentConnectionSeconds);
}

// The library has no call that ends its open connections, and each holds its thread until it has
// been idle for kIdleSeconds: shutting down every accepted socket of `port` (client sockets of this
// process have another local port) makes them end at once, so Stop does not wait.
void ShutDownConnections(int port) {
    DIR* fds = ::opendir("/proc/self/fd");
    if (fds == nullptr) return;
    while (const dirent* entry = ::readdir(fds)) {
        const int fd = std::atoi(entry->d_name);
        if (fd <= 2 || fd == ::dirfd(fds)) continue;
        sockaddr_in local{};
        socklen_t length = sizeof local;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET ||
            ntohs(local.sin_port) != port) {
            continue;
        }
        sockaddr_in peer{};
        length = sizeof peer;
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) == 0) ::shutdown(fd, SHUT_RDWR);
    }
    ::closedir(fds);
}

// A request the store failed: logged, and answered as a server error.
void AnswerStoreFailure(const std::string& path, const StoreError& failure, httplib::Response& response) {
    std::cerr << "devserver: " << path << ": " << failure.what() << "\n";
    response.status = 500;
    response.set_content("Internal Server Error", "text/plain");
}

// The game server's error for a purchase beyond the player's money.
constexpr int kNotEnoughMoney = 3000;
// The game server's error for a player who has not accepted the licence.
constexpr int kEulaNotAccepted = 4003;

// The paths that answer with the plain envelope.
// The server's error for parameters it cannot take (Http::Error::InternalInvalidParameters).
constexpr int kInvalidParameters = 1000;

constexpr const char* kPlainPaths[] = {
    "/player/rateGameCancel", "/player/socialActivity",
    "/player/log",
    "/player/feedback",
};

}  // namespace


DevServer::DevServer(Options options)
    : m_options(std::move(options)),
      m_battle(std::make_unique<BattleRoutes>()),
      m_progression(std::make_unique<ProgressionRoutes>()),
      m_pushApiToken(m_options.pushApiToken.empty() ? RandomHex(16) : m_options.pushApiToken),
      m_push(std::make_unique<PushApi>(m_pushApiToken)),
      m_vk(std::make_unique<VkApiRoutes>()),
      m_avatars(std::make_unique<AvatarRoutes>()),
      m_uploads(std::make_unique<UploadRoutes>()),
      m_friends(std::make_unique<FriendsRoutes>()),
      m_chat(std::make_unique<ChatRoutes>()) {}

DevServer::~DevServer() { Stop(); }

std::string DevServer::domain() const { return "localhost:" + std::to_string(m_port); }

std::string DevServer::url() const { return std::string(m_options.https ? "https" : "http") + "://" + domain(); }

bool DevServer::PrepareKey(std::string& error) {
    if (!m_options.authKey.empty()) {
        m_key = m_options.authKey;
        return true;
    }
    m_keyFile = m_options.dataDir / kKeyFileName;
    std::string stored = ReadFile(m_keyFile);
    while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r')) stored.pop_back();
    if (!stored.empty()) {
        m_key = stored;
        return true;
    }
    m_key = RandomHex(16);
    std::error_code ignored;
    std::filesystem::create_directories(m_options.dataDir, ignored);
    {
        std::ofstream out(m_keyFile, std::ios::binary | std::ios::trunc);
        out << m_key << '\n';
        if (!out) {
            error = "can't write the key file " + m_keyFile.string();
            return false;
        }
    }
    std::filesystem::permissions(m_keyFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ignored);
    return true;
}

bool DevServer::Start(std::string& error) {
    if (m_server) return true;
    if (!PrepareKey(error)) return false;
    if (m_options.https) {
        m_certificate = m_options.certificate;
        m_privateKey = m_options.privateKey;
        if ((m_certificate.empty() || m_privateKey.empty()) &&
            !SelfSignedCertificate::Ensure(m_options.dataDir, m_certificate, m_privateKey, error)) {
            return false;
        }
        m_server = std::make_unique<httplib::SSLServer>(m_certificate.c_str(), m_privateKey.c_str());
        if (!m_server->is_valid()) {
            error = "the certificate or key can't be used";
            m_server.reset();
            return false;
        }
    } else {
        m_server = std::make_unique<httplib::Server>();
    }
    try {
        m_store = std::make_unique<Store>(m_options.dataDir);
        if (m_options.seedPlayers) SeedPlayers();
    } catch (const StoreError& failure) {
        error = std::string("can't open the store: ") + failure.what();
        m_server.reset();
        return false;
    }
    m_stopping = false;
    // Connections stay open between requests, so a client's burst reuses them instead of connecting
    // for each; the pool grows so that idle ones never keep a new one waiting.
    m_server->set_keep_alive_timeout(kIdleSeconds);
    m_server->set_keep_alive_max_count(kKeepAliveRequests);
    m_server->set_payload_max_length(kBodyBound);
    m_server->set_tcp_nodelay(true);
    m_server->new_task_queue = [] { return new ConnectionThreads(kMaxWorkers); };
    // The library listens with a backlog of five, which drops most of a burst's connections for a
    // second; the listening socket is noted here and given the system's backlog once bound.
    int listener = -1;
    m_server->set_socket_options([&listener](int socket) {
        ListenerOptions(socket);
        listener = socket;
    });
    Route();
    if (m_options.port > 0) {
        errno = 0;
        m_port = m_server->bind_to_port("127.0.0.1", m_options.port) ? m_options.port : -1;
        if (m_port < 0 && errno == EADDRINUSE) {
            error = "port " + std::to_string(m_options.port) + " on 127.0.0.1 is already in use";
            m_server.reset();
            return false;
        }
    } else {
        m_port = m_server->bind_to_any_port("127.0.0.1");
    }
    m_server->set_socket_options(ListenerOptions);
    if (m_port <= 0 || ::listen(listener, SOMAXCONN) != 0) {
        error = "can't listen on 127.0.0.1";
        m_server.reset();
        return false;
    }
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop asked for before the loop runs would be lost.
    while (!m_server->is_running()) std::this_thread::yield();
    return true;
}

void DevServer::Stop() {
    if (!m_server) return;
    {
        const std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_stopped.notify_all();
    m_server->stop();
    ShutDownConnections(m_port);
    if (m_thread.joinable()) m_thread.join();
    m_server.reset();
    m_store.reset();
}

void DevServer::SetFault(const std::string& path, Fault fault) {
    const std::lock_guard lock(m_lock);
    m_faults[path] = fault;
}

void DevServer::ClearFaults() {
    const std::lock_guard lock(m_lock);
    m_faults.clear();
}

void DevServer::SetAnswerExtra(const std::string& path, Json members) {
    const std::lock_guard lock(m_lock);
    m_extras[path] = std::move(members);
}

std::int64_t DevServer::SetClan(std::int64_t player, const std::string& name, bool commander) {
    StoreTransaction transaction = m_store->Begin();
    const std::int64_t clan = transaction.clans().Create(name);
    transaction.clans().Join(player, clan, commander);
    transaction.Commit();
    return clan;
}

std::int64_t DevServer::AddClanRequest(std::int64_t applicant, std::int64_t clan) {
    StoreTransaction transaction = m_store->Begin();
    const std::optional<std::int64_t> request =
        transaction.clans().AddRequest(applicant, clan, static_cast<std::int64_t>(Now()));
    transaction.Commit();
    return request.value_or(0);
}

void DevServer::SeedPlayers() {
    StoreTransaction transaction = m_store->Begin();
    PlayerTable& players = transaction.players();
    // Others on the store's boards, cards and clans, seeded once.
    if (players.Known("seed-Leader1")) return;
    struct Seed {
        const char* nick;
        std::int64_t experience;
    };
    const Seed seeds[] = {{"Leader1", 9000}, {"Leader2", 3000}, {"Leader3", 1000}};
    const std::int64_t week = Leaderboards::WeekOf(Now());
    std::int64_t clan = 0;
    for (const Seed& seed : seeds) {
        const std::int64_t id = players.Register(std::string("seed-") + seed.nick).id;
        players.Save(id, {{"NickName", seed.nick}, {"NickEntered", true}}, 1, 0);
        players.Credit(id, 0, seed.experience);
        transaction.scores().Upload(id, week, 0);
        transaction.scores().Upload(id, week, seed.experience);
        if (clan == 0) clan = transaction.clans().Create("Red Wolves");
        if (seed.experience >= 3000) transaction.clans().Join(id, clan, seed.experience == 9000);
    }
    transaction.Commit();
}

// The player's clan as his profile keeps it ({} without one); the clan's last awarded league is
// the profile's, which the league award raises.
Json DevServer::ClanInfoOf(std::int64_t player, const Json& options, StoreTransaction& transaction) {
    const auto membership = transaction.clans().MembershipOf(player);
    if (!membership) return Json::object();
    Json info = ClanRecord(membership->clan, player, options, transaction);
    const Json data = transaction.players().Data(player);
    if (data.contains("ClanInfo") && data["ClanInfo"].is_object() && data["ClanInfo"].value("id", std::int64_t{0}) == membership->clan)
        info["lastLeague"] = data["ClanInfo"].value("lastLeague", 0);
    return info;
}

// What the server owns of the profile and tells the client at its start and with each save: the
// clan, the day's quests, the daily bonus calendar; inside the profile when the answer gives it whole.
void DevServer::ServerOwnedChanges(std::int64_t player, const Json& options, StoreTransaction& transaction, Json& answer) {
    Json owned = {{"ClanInfo", ClanInfoOf(player, options, transaction)}};
    if (Json quests = DailyQuests::Current(player, options, Now(), transaction); !quests.is_null()) owned["DailyTasks"] = std::move(quests);
    if (Json calendar = DailyBonusCalendar(transaction.players(), player, options, static_cast<std::int64_t>(Now()));
        !calendar.is_null())
        owned["DailyBattleBonus"] = std::move(calendar);
    const bool whole = answer.contains("profile") && answer["profile"].is_object() && answer["profile"].contains("data") &&
                       answer["profile"]["data"].is_object();
    Json& target = whole ? answer["profile"]["data"] : answer["profileChanges"];
    for (auto& [key, value] : owned.items()) target[key] = std::move(value);
}

std::vector<DevServer::Received> DevServer::ReceivedRequests() const {
    const std::lock_guard lock(m_lock);
    return m_received;
}

void DevServer::Route() {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Answer(request, response);
    };
    m_server->Post(std::string(PushApi::kRoot) + "/.*", [this](const httplib::Request& request, httplib::Response& response) {
        Json answer;
        // Unsigned: a body beyond any of the service's own is neither read nor kept.
        if (request.body.size() > PushApi::kBodyBound) {
            response.status = 413;
            return;
        }
        {
            const std::lock_guard lock(m_lock);
            m_received.push_back({request.path, request.body, {}, request.remote_port, request.get_header_value("Content-Type")});
        }
        response.status = m_push->Answer(request.path.substr(std::string_view(PushApi::kRoot).size()), request.body, answer);
        response.set_content(answer.dump(), "application/json");
    });
    m_server->Post(R"(/.*)", handler);
    m_avatars->Mount(*m_server, [this] { return url(); });
    m_uploads->Mount(*m_server, [this] { return url(); });
    m_server->Get(std::string(PromotionRoutes::kPicturesRoot) + ".*",
                  [this](const httplib::Request& request, httplib::Response& response) { AnswerPicture(request, response); });
    const auto translation = [this](const httplib::Request& request, httplib::Response& response) {
        {
            const std::lock_guard lock(m_lock);
            m_received.push_back({request.path, {}, {}, request.remote_port, {}});
        }
        const std::optional<std::filesystem::path> file =
            TranslationRoutes::File(request.path, m_options.contentDir, OptionsFixture());
        if (!file) {
            response.status = 404;
            response.set_content("No such translation: " + request.path, "text/plain");
            return;
        }
        response.set_content(ReadFile(*file), "application/json");
    };
    m_server->Get(std::string(TranslationRoutes::kRoot) + ".*", translation);
    m_server->Get("/options/net", [this](const httplib::Request&, httplib::Response& response) {
        const Json answer = {{"region", m_options.netRegion}};
        response.set_content(answer.dump(), "application/json");
    });
    if (!m_options.bundlesDir.empty()) {
        m_content = std::make_unique<ContentServer>(m_options.bundlesDir);
        m_content->Mount(*m_server);
    }
}

bool DevServer::AddAccount(const std::string& email, const std::string& password, const Json& data) {
    StoreTransaction transaction = m_store->Begin();
    PlayerTable& players = transaction.players();
    const std::int64_t player = players.Register(players.NewDevice()).id;
    players.Save(player, data, 1, 0);
    if (!players.AddAccount(email, player, password)) return false;
    transaction.Commit();
    return true;
}

void DevServer::SetFriendship(std::int64_t from, std::int64_t to, int status) {
    StoreTransaction transaction = m_store->Begin();
    transaction.friends().Set(from, to, status);
    transaction.Commit();
}

std::int64_t DevServer::PlayerOf(const std::string& device) {
    StoreTransaction transaction = m_store->Begin();
    const std::int64_t player = transaction.players().Register(device).id;
    transaction.Commit();
    return player;
}

void DevServer::SeedProfile(const std::string& device, std::int64_t silver, std::int64_t gold, std::int64_t experience) {
    StoreTransaction transaction = m_store->Begin();
    PlayerTable& players = transaction.players();
    players.SetBalance(players.Register(device).id, {silver, gold});
    players.RaiseExperience(players.Register(device).id, experience);
    transaction.Commit();
}

void DevServer::SeedProfileData(const std::string& device, const Json& members) {
    StoreTransaction transaction = m_store->Begin();
    PlayerTable& players = transaction.players();
    const std::int64_t player = players.Register(device).id;
    Json data = players.Data(player);
    data.update(members);
    players.StoreData(player, data);
    transaction.Commit();
}

void DevServer::RecordBattle(const std::string& device, std::int64_t silver, std::int64_t experience) {
    StoreTransaction transaction = m_store->Begin();
    const std::int64_t player = transaction.players().Register(device).id;
    const std::int64_t battle = transaction.battles().Start(player, Json::object(), std::nullopt);
    transaction.battles().End(battle, Json::object(), silver, experience);
    transaction.players().Credit(player, silver, experience);
    transaction.Commit();
}

PlayerTable::Money DevServer::StoredMoney(const std::string& device) {
    StoreTransaction transaction = m_store->Begin();
    PlayerTable& players = transaction.players();
    const PlayerTable::Money money = players.Balance(players.Register(device).id);
    transaction.Commit();
    return money;
}

Json DevServer::StoredData(const std::string& device) {
    StoreTransaction transaction = m_store->Begin();
    PlayerTable& players = transaction.players();
    Json data = players.Data(players.Register(device).id);
    transaction.Commit();
    return data;
}

Json DevServer::OptionsFixture() const {
    const std::filesystem::path file = m_options.optionsFile.empty() ? m_options.contentDir / kOptionsFixture : m_options.optionsFile;
    Json fixture = Json::parse(ReadFile(file), nullptr, false);
    if (!fixture.is_object()) return Json::object();
    if (m_options.battleDuration > 0.0) fixture["GameData"]["battleDuration"] = m_options.battleDuration;
    if (!m_options.optionsPatch.is_null()) fixture.merge_patch(m_options.optionsPatch);
    // The tournament is this server's week.
    if (fixture.contains("TournamentAwards") && fixture["TournamentAwards"].is_object())
        fixture["TournamentAwards"]["endTime"] = Leaderboards::WeekEnd(Leaderboards::WeekOf(Now()));
    return fixture;
}

// The rewarded video after a battle doubles its award, once; null when there is none to double.
Json DevServer::DoubleLastBattleAward(std::int64_t player, StoreTransaction& transaction) {
    const std::optional<BattleTable::Award> award = transaction.battles().LastUndoubledAward(player);
    if (!award) return nullptr;
    transaction.battles().MarkDoubled(award->battle);
    return transaction.players().Credit(player, award->silver, award->experience);
}

// Every tutorial of the title done, as a profile records it.
Json DevServer::CompletedTutorials() {
    Json done = Json::object();
    for (const char* tutorial : {"battleTutorial", "enterName", "goToBattle", "vehicleUpgrade", "buyCamouflage",
                                 "buyVehicle", "buySuperWeapons"})
        done[tutorial] = true;
    return done;
}

Json DevServer::Envelope(const std::string& path, const Received& received, StoreTransaction& transaction,
                         bool& known) {
    known = true;
    Json answer = {{"status", 1}};
    const auto field = [&received](const char* name) {
        const auto found = received.fields.find(name);
        return found == received.fields.end() ? std::string() : found->second;
    };
    std::string device = field("device");
    if (device.empty() || !transaction.players().Known(device)) {
        device = transaction.players().NewDevice();
        answer["device"] = device;
        PlayerTable& players = transaction.players();
        if (m_options.startGold > 0) players.RaiseGold(players.Register(device).id, m_options.startGold);
        if (m_options.startSilver > 0) players.RaiseSilver(players.Register(device).id, m_options.startSilver);
        if (m_options.befriendNewPlayers) {
            const std::int64_t player = players.Register(device).id;
            const std::lock_guard lock(m_lock);
            for (const std::int64_t earlier : m_newPlayers) transaction.friends().Set(earlier, player, FriendTable::kAccepted);
            m_newPlayers.push_back(player);
        }
    }
    // Others see the player online for a while after each of his requests.
    transaction.players().MarkActive(transaction.players().Register(device).id, static_cast<std::int64_t>(Now()));
    if (m_options.eulaRequired && path != "/options/load" && path != "/player/save" && path != "/player/eula/accept") {
        PlayerTable& players = transaction.players();
        const Json data = players.Data(players.Register(device).id);
        const auto accepted = data.find("EULA");
        if (accepted == data.end() || *accepted != true) return Json{{"status", 0}, {"error", kEulaNotAccepted}};
    }
    if (path == "/options/load") {
        answer["version"] = {{"version", "0"}, {"important", 0}, {"market", ""}};
        answer["time"] = static_cast<long long>(Now());
        answer["location"] = {{"country_code", "GB"}};
        const PlayerTable::Player player = transaction.players().Register(device);
        answer["playerId"] = player.id;
        answer["playerPrivilege"] = m_chat->Privilege(player.id);
        answer["token"] = player.token;
        answer["options"] = OptionsFixture();
        // The server owns the money: the client starts from the stored amounts.
        const PlayerTable::Money money = transaction.players().Balance(player.id);
        answer["profileChanges"]["Silver"] = money.silver;
        answer["profileChanges"]["Gold"] = money.gold;
        if (m_options.tutorialsDone) answer["profileChanges"]["CompletedTutorials"] = CompletedTutorials();
        if (m_options.battleTutorialDone && !m_options.tutorialsDone) {
            // Seeded once, as the lesson battle and the licence page would have left it.
            PlayerTable& players = transaction.players();
            Json data = players.Data(player.id);
            if (!data.contains("CompletedTutorials")) {
                data["CompletedTutorials"] = {{"battleTutorial", true}};
                data["EULA"] = true;
                players.StoreData(player.id, data);
                answer["profileChanges"]["CompletedTutorials"] = data["CompletedTutorials"];
                answer["profileChanges"]["EULA"] = true;
            }
        }
        // The daily bonus calendar turns at the next UTC midnight.
        answer["profileChanges"]["NextDayServerTime"] = NextDayServerTime(static_cast<std::int64_t>(Now()));
        const Json options = answer["options"];
        const Json awards = SettleTournament(player.id, Leaderboards::WeekOf(Now()), options, transaction);
        if (!awards.is_null()) {
            // Announced with the profile: the client's next save is behind and gets it whole.
            PlayerTable& players = transaction.players();
            Json data = players.Data(player.id);
            data["weeklyAwards"] = awards;
            players.StoreData(player.id, data);
            players.MarkChanged(player.id);
            const PlayerTable::Money money = players.Balance(player.id);
            answer["profileChanges"]["Silver"] = money.silver;
            answer["profileChanges"]["Gold"] = money.gold;
        }
        ServerOwnedChanges(player.id, options, transaction, answer);
        if (m_options.startExperience > 0) {
            answer["profileChanges"]["Experience"] =
                transaction.players().RaiseExperience(player.id, m_options.startExperience);
        }
        // A seeded purse is the client's to know before it shops.
        if (m_options.startGold > 0 || m_options.startSilver > 0) {
            const PlayerTable::Money money = transaction.players().Balance(player.id);
            answer["profileChanges"]["Gold"] = money.gold;
            answer["profileChanges"]["Silver"] = money.silver;
        }
    } else if (path == "/player/save") {
        const Json profile = JsonText::Read(field("data"));
        if (profile.is_discarded()) return Json{{"status", 0}, {"error", 1000}};
        PlayerTable& players = transaction.players();
        Json before = players.Save(players.Register(device).id, ClientProfileKeys::ClientPart(profile), std::atoll(field("timestamp").c_str()),
                                   std::atoll(field("lastTimestamp").c_str()));
        if (!before.is_null()) answer["profile"] = std::move(before);
        // A run's first save that no stored profile answers (a new player's) still learns the
        // garage the server gave the player, which its defaults lack.
        if (!answer.contains("profile") && std::atoll(field("lastTimestamp").c_str()) == 0) {
            const Json stored = players.Data(players.Register(device).id);
            for (const char* key : {"Tanks", "CurrentTank"}) {
                if (stored.contains(key)) answer["profileChanges"][key] = stored[key];
            }
        }
        // Every profile the client loads names when the daily bonus calendar turns.
        if (answer.contains("profile") && answer["profile"].is_object() && answer["profile"].contains("data") &&
            answer["profile"]["data"].is_object()) {
            answer["profile"]["data"]["NextDayServerTime"] = NextDayServerTime(static_cast<std::int64_t>(Now()));
            // Announced awards are shown once per load of the profile.
            Json data = players.Data(players.Register(device).id);
            if (data.contains("weeklyAwards")) {
                data.erase("weeklyAwards");
                players.StoreData(players.Register(device).id, data);
            }
        }
        ServerOwnedChanges(players.Register(device).id, OptionsFixture(), transaction, answer);
    } else if (path == "/player/registration/register") {
        // A real server mails the password; this one keeps a random one nobody knows.
        const std::string email = field("email");
        PlayerTable& players = transaction.players();
        if (email.empty() || !players.AddAccount(email, players.Register(device).id, RandomHex(16)))
            return Json{{"status", 0}, {"error", kInvalidParameters}};
    } else if (path == "/player/login") {
        const std::optional<std::int64_t> player = transaction.players().Login(field("email"), field("password"));
        if (!player) return Json{{"status", 0}, {"error", kInvalidParameters}};
        answer["profile"] = transaction.players().Profile(*player);
    } else if (AccountRoutes::Handles(path)) {
        AccountRoutes::Answer(path, received.fields, transaction.players().Register(device).id, OptionsFixture(), transaction,
                              answer);
    } else if (path == "/player/rejectNickName") {
        answer["profileChanges"] = {{"NickRejected", true}};
    } else if (ProgressionRoutes::Handles(path)) {
        m_progression->Answer(path, received.fields, transaction.players().Register(device).id, OptionsFixture(), Now(),
                              transaction, answer);
    } else if (path == "/shop/fuelForInvite") {
        // The invite fuel on top of the saved tank; the reward is then used up.
        PlayerTable& players = transaction.players();
        const Json data = players.Data(players.Register(device).id);
        const Json options = OptionsFixture();
        const std::int64_t saved = data.is_object() ? data.value("Fuel", std::int64_t{0}) : 0;
        const Json* game = options.is_object() && options.contains("GameData") ? &options["GameData"] : nullptr;
        const std::int64_t reward = game != nullptr && game->is_object() ? game->value("fuelForInvite", std::int64_t{0}) : 0;
        answer["profileChanges"] = {{"Fuel", saved + reward}, {"IsFuelForInviteAvailable", false}};
    } else if (ChatRoutes::Handles(path)) {
        m_chat->Answer(path, received.fields, transaction.players().Register(device).id, OptionsFixture(),
                       static_cast<std::int64_t>(std::time(nullptr)), transaction, answer);
    } else if (FriendsRoutes::Handles(path)) {
        m_friends->Answer(path, received.fields, transaction.players().Register(device).id, OptionsFixture(),
                          static_cast<std::int64_t>(std::time(nullptr)), transaction, answer);
    } else if (PromotionRoutes::Handles(path)) {
        PromotionRoutes::Answer(path, received.fields, transaction.players().Register(device).id, OptionsFixture(), transaction,
                                answer);
    } else if (path == "/player/eula/accept") {
        // Kept with the profile, which the client's saves never write back.
        PlayerTable& players = transaction.players();
        const std::int64_t player = players.Register(device).id;
        Json data = players.Data(player);
        data["EULA"] = true;
        players.StoreData(player, data);
        answer["profileChanges"] = {{"EULA", true}};
    } else if (path == "/shop/buyFullFuel") {
        PlayerTable& players = transaction.players();
        Json changes = players.BuyFullFuel(players.Register(device).id, kFullTankGold);
        if (changes.is_null()) return Json{{"status", 0}, {"error", kNotEnoughMoney}};
        answer["profileChanges"] = std::move(changes);
    } else if (IsGamblePath(path)) {
        AnswerGamble(path, received.fields, transaction.players().Register(device).id, OptionsFixture(),
                     static_cast<std::int64_t>(Now()), transaction, answer);
    } else if (IsAwardPath(path)) {
        AnswerAward(path, received.fields, transaction.players().Register(device).id, OptionsFixture(), Now(), transaction,
                    answer);
    } else if (!ShopRoutes::Answer(path, received.fields, device, OptionsFixture(), Now(), transaction, answer) &&
               !ModuleRoutes::Answer(path, received.fields, device, OptionsFixture(), Now(), transaction, answer) &&
               !AnswerAdsWatching(
                   path, received.fields, answer, [&] { ModuleRoutes::FinishWatchedDelivery(device, transaction); },
                   [&] { return DoubleLastBattleAward(transaction.players().Register(device).id, transaction); }) &&
               !m_battle->Answer(path, received.body, device, OptionsFixture(), transaction, answer)) {
        known = false;
        for (const char* plain : kPlainPaths) known = known || path == plain;
    }
    return answer;
}

bool DevServer::Admitted(const Received& received) {
    const auto found = received.fields.find("device");
    const std::string device = found == received.fields.end() ? std::string() : found->second;
    const bool load = received.path == "/options/load";
    StoreTransaction transaction = m_store->Begin();
    // Only a device this server gave out has a player; any other string registers nobody.
    if (device.empty() || !transaction.players().Known(device)) return load;
    const auto number = received.fields.find("requestNum");
    if (number == received.fields.end()) return true;
    const std::optional<std::int64_t> value = SignedForm::Integer(number->second);
    if (!value || !transaction.requestNumbers().Take(device, *value, load)) return false;
    // Taken even when the answer turns out a refusal: the same body never comes through later.
    transaction.Commit();
    return true;
}

void DevServer::Send(httplib::Response& response, const std::string& requestSignature, const std::string& body,
                     const std::string& key, bool signedAnswer) const {
    if (signedAnswer) response.set_header("X-SIGNATURE", engine::Sha512Hex(key + requestSignature + body));
    response.set_content(body, "application/json");
}

// A test picture, with the faults of its path: a delay, no answer, a 502, or `body` in place of the picture.
void DevServer::AnswerPicture(const httplib::Request& request, httplib::Response& response) {
    Fault fault;
    {
        std::unique_lock lock(m_lock);
        m_received.push_back({request.path, {}, {}, request.remote_port, {}});
        if (const auto found = m_faults.find(request.path); found != m_faults.end()) fault = found->second;
        if (fault.kind == Fault::Kind::NoAnswer) {
            m_stopped.wait(lock, [this] { return m_stopping; });
            response.status = 503;
            return;
        }
    }
    if (fault.kind == Fault::Kind::Delay) std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMilliseconds));
    if (fault.kind == Fault::Kind::Http502) {
        response.status = 502;
        return;
    }
    std::string body;
    std::string contentType;
    if (!PromotionRoutes::Picture(request.path.substr(std::string_view(PromotionRoutes::kPicturesRoot).size()), body,
                                  contentType)) {
        response.status = 404;
        return;
    }
    response.set_content(fault.body.empty() ? body : fault.body, contentType);
}

void DevServer::Answer(const httplib::Request& request, httplib::Response& response) {
    // The VK API and the network upload are another host's, unsigned.
    const bool otherHost = VkApiRoutes::Handles(request.path) || request.path == UploadRoutes::kNetworkPath;
    const std::string signature = request.get_header_value("X-SIGNATURE");
    const bool signedBody = !otherHost && signature == engine::Sha512Hex(m_key + request.body);
    // Nothing of a body is kept or read before its signature holds; the other host's unsigned bodies
    // are kept while they are as small as its requests are.
    const bool kept = signedBody || (otherHost && request.body.size() <= kOtherHostBodyBound);
    Received received{request.path, kept ? request.body : std::string(), {}, request.remote_port,
                      request.get_header_value("Content-Type")};
    const std::optional<SignedForm::Fields> form = signedBody ? SignedForm::Read(request.body) : std::nullopt;
    if (form) {
        for (const auto& [name, value] : *form) received.fields[name] = value;
    } else if (otherHost) {
        for (const auto& [name, value] : request.params) received.fields[name] = value;
    }
    Fault fault;
    Json extra;
    {
        std::unique_lock lock(m_lock);
        m_received.push_back(received);
        if (const auto found = m_faults.find(request.path); found != m_faults.end()) fault = found->second;
        if (const auto found = m_extras.find(request.path); found != m_extras.end()) extra = found->second;
        if (fault.kind == Fault::Kind::NoAnswer) {
            m_stopped.wait(lock, [this] { return m_stopping; });
            response.status = 503;
            return;
        }
    }
    using Kind = Fault::Kind;
    if (fault.kind == Kind::Delay) std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMilliseconds));
    if (fault.kind == Kind::Http502) {
        response.status = 502;
        response.set_content("Bad Gateway", "text/plain");
        return;
    }
    if (fault.kind == Kind::Http503 || fault.kind == Kind::Http503NoBody) {
        response.status = 503;
        if (fault.kind == Kind::Http503 && !fault.body.empty()) {
            response.set_content(fault.body, "application/json");
        } else if (fault.kind == Kind::Http503) {
            const Json body = {{"status", 0}, {"error", 1503}, {"message", "The server is being deployed"}};
            response.set_content(body.dump(), "application/json");
        }
        return;
    }
    // The VK API is another host's, unsigned.
    if (VkApiRoutes::Handles(request.path)) {
        m_vk->Answer(request.path, response);
        return;
    }
    if (request.path == UploadRoutes::kNetworkPath) {
        m_uploads->AnswerNetwork(request, response);
        return;
    }
    Json answer;
    bool admitted = false;
    try {
        // Query fields are unsigned, and a replayed body carries a request number already used.
        admitted = signedBody && form && request.target.find('?') == std::string::npos && Admitted(received);
    } catch (const StoreError& failure) {
        AnswerStoreFailure(request.path, failure, response);
        return;
    }
    if (!admitted) {
        answer = {{"status", 0}, {"error", kInvalidParameters}};
    } else if (fault.kind == Kind::Status0) {
        answer = {{"status", 0}, {"error", fault.code}};
    } else if (fault.kind == Kind::Banned) {
        answer = {{"status", 0}, {"error", 4000}, {"banned", true}};
    } else if (UploadRoutes::Handles(request.path)) {
        // No store: the relay waits on another host.
        answer = {{"status", 1}};
        m_uploads->Answer(request.path, received.fields, answer);
    } else {
        bool known = false;
        try {
            StoreTransaction transaction = m_store->Begin();
            answer = Envelope(request.path, received, transaction, known);
            // Answered only once it is stored: an answer the client saw is never lost.
            if (known) transaction.Commit();
        } catch (const StoreError& failure) {
            AnswerStoreFailure(request.path, failure, response);
            return;
        }
        if (!known) {
            response.status = 404;
            response.set_content("Not Found", "text/plain");
            return;
        }
        if (answer["status"] != 0 && extra.is_object()) {
            for (auto& [key, value] : extra.items()) answer[key] = value;
        }
    }
    // A stored text that is no UTF-8 never makes an answer fail.
    const std::string body = fault.kind == Kind::BadJson ? std::string("{\"status\": 1,")
                                                         : answer.dump(-1, ' ', false, Json::error_handler_t::replace);
    const std::string key = fault.kind == Kind::WrongSignature ? m_key + "-other" : m_key;
    Send(response, signature, body, key, fault.kind != Kind::NoSignature);
}

}  // namespace devserver
