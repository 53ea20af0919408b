// The stand-in game server, on loopback: it checks every request's "X-SIGNATURE", answers the
// client's paths with the signed JSON envelope, keeps its players and battles in a store in its
// data folder (each request one transaction, committed before the answer goes),
// and, for tests, injects faults per path. HTTP or HTTPS (a self-signed certificate whose CA file
// it writes to the data folder when none is given). Its key comes from the caller or from a random
// key file in the data folder; it is never logged. Start and Stop on one thread; the fault and
// record calls are safe from any thread while the handler threads run.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/devserver/player_table.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

class AvatarRoutes;
class UploadRoutes;
class BattleRoutes;
class VkApiRoutes;
class FriendsRoutes;
class ChatRoutes;
class ProgressionRoutes;
class PushApi;
class ContentServer;
class Store;
class StoreTransaction;

struct Fault {
    enum class Kind {
        None,
        Status0,         // {"status": 0, "error": code}
        Http502,         // HTTP 502, no envelope
        Http503,         // HTTP 503 with the deploying body (status 0, error 1503, a message), or `body`
        Http503NoBody,   // HTTP 503 with an empty body
        WrongSignature,  // signed with another key
        NoSignature,     // no "X-SIGNATURE" header
        BadJson,         // a body that is no JSON
        Banned,          // status 0 with "banned"
        Delay,           // the normal answer after `delayMilliseconds`
        NoAnswer,        // holds the request until the server stops
    };
    Kind kind = Kind::None;
    int code = 0;
    int delayMilliseconds = 0;
    std::string body = {};
};

struct Options {
    std::filesystem::path dataDir;
    // Where "options/options.json" (the options fixture) is looked for.
    std::filesystem::path contentDir;
    // The options fixture itself, in place of the content folder's (another title's options).
    std::filesystem::path optionsFile;
    // Empty: the key in "<dataDir>/auth-key", made at random when missing.
    std::string authKey;
    bool https = false;
    // Empty: a self-signed pair in the data folder.
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    // 0: any free port.
    int port = 0;
    // The networking region code that /options/net reports.
    std::string netRegion = "eu";
    // The bundler's output served under "/assets/"; empty serves no content.
    std::filesystem::path bundlesDir;
    // Above 0: the "GameData" "battleDuration" of the served options, in seconds, in place of the fixture's.
    double battleDuration = 0.0;
    // Every player has done the tutorials: /options/load says so, and battles are played with bots.
    bool tutorialsDone = false;
    // A new player has played the lesson battle, and so accepted the licence: /options/load says
    // both until the player's profile is first saved, and the hangar tutorials come next.
    bool battleTutorialDone = false;
    // A player must accept the licence first: until "/player/eula/accept", every request but the
    // start-up's options and saves is refused with error 4003, as a new player meets it.
    bool eulaRequired = false;
    // Above 0: every player has at least this much experience (500 is level 2), raised and told in
    // /options/load's "profileChanges", so a scripted run's players are past the first map's level.
    std::int64_t startExperience = 0;
    // Above 0: the gold of every player this server gives a new device, in place of none.
    std::int64_t startGold = 0;
    // Above 0: the silver of such a player, in place of the client's own start amount.
    std::int64_t startSilver = 0;
    // Merged over the served options (a JSON merge patch) after the battle duration; null changes nothing.
    nlohmann::ordered_json optionsPatch;
    // The push API's token, which creating and deleting messages need; empty: made at random.
    std::string pushApiToken;
    // Every player this server gives a new device is an accepted friend of those it gave one
    // before, so a scripted run's players can play in platoons.
    bool befriendNewPlayers = false;
    // A new store starts with three players on the leaderboards, two of them in a clan.
    bool seedPlayers = false;
};

class DevServer {
public:
    static constexpr const char* kOptionsFixture = "options/options.json";
    static constexpr const char* kKeyFileName = "auth-key";
    // The gold a full tank costs, the client's own price.
    static constexpr std::int64_t kFullTankGold = 3;

    struct Received {
        std::string path;
        std::string body;
        // Of a signed form only: the last value of each name.
        std::map<std::string, std::string> fields;
        int remotePort = 0;                         // tells the client's connections apart
        std::string contentType;
    };

    explicit DevServer(Options options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds 127.0.0.1 and starts answering; false with `error` set when it cannot.
    bool Start(std::string& error);
    void Stop();

    int port() const { return m_port; }
    // "http://localhost:<port>" or "https://..."; the certificate names localhost.
    std::string url() const;
    // host:port, the server table's domain form.
    std::string domain() const;
    const std::string& authKey() const { return m_key; }
    const std::filesystem::path& keyFile() const { return m_keyFile; }
    // The CA file that makes clients trust the HTTPS server.
    const std::filesystem::path& caFile() const { return m_certificate; }

    void SetFault(const std::string& path, Fault fault);
    void ClearFaults();
    // Members merged into every successful answer of `path` ("profileChanges", "device", ...).
    void SetAnswerExtra(const std::string& path, nlohmann::ordered_json members);
    std::vector<Received> ReceivedRequests() const;
    // An e-mail game account with a known password, of a new player whose saved profile data is
    // `data`; false when the address is taken.
    bool AddAccount(const std::string& email, const std::string& password, const nlohmann::ordered_json& data);
    // The money of the device's player, registered when new, and at least that experience: how a
    // test seeds a profile.
    void SeedProfile(const std::string& device, std::int64_t silver, std::int64_t gold, std::int64_t experience = 0);
    // Members of the device's stored profile data set as the server's own routes would have set
    // them (a save from the client may change only its own keys): how a test seeds awards given.
    void SeedProfileData(const std::string& device, const nlohmann::ordered_json& members);
    // A battle of the device's player that has ended with that award, credited: how a test gives
    // a player a past battle.
    void RecordBattle(const std::string& device, std::int64_t silver, std::int64_t experience);
    // What the store keeps of the device's player: its money and its data (a new player's when
    // none was saved).
    PlayerTable::Money StoredMoney(const std::string& device);
    nlohmann::ordered_json StoredData(const std::string& device);
    // Makes `player` a member of the clan `name` (made when new), its commander when `commander`;
    // the clan's id.
    std::int64_t SetClan(std::int64_t player, const std::string& name, bool commander);
    // A request of `applicant` to join `clan`; its id (0 when one is pending).
    std::int64_t AddClanRequest(std::int64_t applicant, std::int64_t clan);
    // The content server, while started with a bundles folder (else null).
    ContentServer* content() const { return m_content.get(); }
    // What the battle paths received, and their answers' settings.
    BattleRoutes& battle() const { return *m_battle; }
    // The leaderboard paths' fault.
    ProgressionRoutes& progression() const { return *m_progression; }
    ChatRoutes& chat() const { return *m_chat; }
    // The push service's remote-API stand-in, served under its root.
    PushApi& push() const { return *m_push; }
    const std::string& pushApiToken() const { return m_pushApiToken; }
    // The VK API stand-in's scripts.
    VkApiRoutes& vk() const { return *m_vk; }
    // The avatar service's pictures and what it was asked.
    AvatarRoutes& avatars() const { return *m_avatars; }
    // The picture uploads, their relay's allowed hosts and the network upload stand-in.
    UploadRoutes& uploads() const { return *m_uploads; }
    // Stores a friendship of two players as it stands (0 pending, 1 accepted, 2 declined, 3 blocked).
    void SetFriendship(std::int64_t from, std::int64_t to, int status);
    // The player id of a device, registered on first sight.
    std::int64_t PlayerOf(const std::string& device);

private:
    bool PrepareKey(std::string& error);
    void Route();
    void Answer(const httplib::Request& request, httplib::Response& response);
    void AnswerPicture(const httplib::Request& request, httplib::Response& response);
    // Whether a signed request is taken further: its device is one this server knows, and its
    // request number is new for it. An options' load alone may come without a device, or with
    // one the server does not know: it is a new client's first request, and is given a device.
    bool Admitted(const Received& received);
    nlohmann::ordered_json Envelope(const std::string& path, const Received& received, StoreTransaction& transaction,
                                    bool& known);
    nlohmann::ordered_json OptionsFixture() const;
    void SeedPlayers();
    nlohmann::ordered_json ClanInfoOf(std::int64_t player, const nlohmann::ordered_json& options, StoreTransaction& transaction);
    void ServerOwnedChanges(std::int64_t player, const nlohmann::ordered_json& options, StoreTransaction& transaction,
                            nlohmann::ordered_json& answer);
    static nlohmann::ordered_json DoubleLastBattleAward(std::int64_t player, StoreTransaction& transaction);
    static nlohmann::ordered_json CompletedTutorials();
    void Send(httplib::Response& response, const std::string& requestSignature, const std::string& body,
              const std::string& key, bool signedAnswer) const;

    Options m_options;
    std::string m_key;
    std::filesystem::path m_keyFile;
    std::filesystem::path m_certificate;
    std::filesystem::path m_privateKey;
    std::unique_ptr<httplib::Server> m_server;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<ContentServer> m_content;
    std::unique_ptr<BattleRoutes> m_battle;
    std::unique_ptr<ProgressionRoutes> m_progression;
    std::string m_pushApiToken;
    std::unique_ptr<PushApi> m_push;
    std::unique_ptr<VkApiRoutes> m_vk;
    std::unique_ptr<AvatarRoutes> m_avatars;
    std::unique_ptr<UploadRoutes> m_uploads;
    std::unique_ptr<FriendsRoutes> m_friends;
    std::unique_ptr<ChatRoutes> m_chat;
    std::thread m_thread;
    int m_port = 0;

    mutable std::mutex m_lock;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::map<std::string, Fault> m_faults;
    std::map<std::string, nlohmann::ordered_json> m_extras;
    std::vector<Received> m_received;
    // The players given a new device so far, when they are befriended.
    std::vector<std::int64_t> m_newPlayers;
};

}  // namespace devserver
