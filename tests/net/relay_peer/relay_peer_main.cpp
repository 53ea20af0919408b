// A client process of the relay tests: one `Network` over a `RelayBackend`, driven by commands on
// standard input and reporting every callback on standard output, one line each. It ends on "quit",
// at the end of its input (its test is gone) or after a minute.
//   relay_peer <port> <user> <timeout ms>
// Commands: connect | create <room> | join <room> | prop <key> <int> | roomprop <key> <int> |
//   event <code> <int> | cached <code> <int> | rpc <method> <int> [buffered] | master <actor> |
//   freeze <ms> (stop serving the connection) | rejoin (after a lost connection, connect again and
//   join the last room) | quit
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>

#include "platform/net/network.h"
#include "platform/net/relay_backend.h"
#include "tests/net/support/command_input.h"
#include "tests/net/support/net_recorder.h"

namespace {

using namespace net;

constexpr int kSceneViewId = 7;
constexpr auto kLifetime = std::chrono::seconds(60);

// The recorder's lines, with the room and actor numbers on joining and the number an event carries.
class Reporter : public NetRecorder {
public:
    void OnJoinedRoom() override {
        lastRoom = Network::CurrentRoom()->Name;
        lines.push_back(fmt::format("joined {0} actor {1} master {2}", lastRoom, Network::LocalPlayer().ActorNumber,
                                    Network::CurrentRoom()->MasterClientId));
    }
    void OnEvent(uint8_t code, const Value& content, ActorNumber sender) override {
        const Hashtable* table = content.Get<Hashtable>();
        const Value* n = table != nullptr ? table->Find("n") : nullptr;
        lines.push_back(fmt::format("event {0} n {1} from {2}", code, n != nullptr ? n->AsInt() : -1, sender));
    }
    void OnCachedEvent(uint8_t code, const Value& content, ActorNumber sender, bool /*senderWasMaster*/) override {
        OnEvent(code, content, sender);
    }
    void OnRoomPropertiesChanged(const Hashtable& changed) override {
        for (const auto& [key, value] : changed) lines.push_back(fmt::format("room prop {0} = {1}", key, value.AsInt()));
    }
    void OnPlayerPropertiesChanged(Player& player, const Hashtable& changed) override {
        for (const auto& [key, value] : changed)
            lines.push_back(fmt::format("player {0} prop {1} = {2}", player.ActorNumber, key, value.AsInt()));
    }
    void OnDisconnected(DisconnectCause cause) override {
        NetRecorder::OnDisconnected(cause);
        if (rejoin && cause != DisconnectCause::DisconnectByClientLogic) reconnect = true;
    }
    void OnRoomListReceived(const std::vector<RoomInfo>& rooms) override {
        NetRecorder::OnRoomListReceived(rooms);
        if (!rejoining) return;
        for (const RoomInfo& room : rooms)
            if (room.Name == lastRoom) {
                rejoining = false;
                Network::JoinRoom(lastRoom);
            }
    }

    std::string lastRoom;
    bool rejoin = false;
    bool reconnect = false;
    bool rejoining = false;
};

Hashtable Numbered(int n) { return Hashtable{{"n", Value(int32_t{n})}}; }

void Run(const std::string& line, Reporter& reporter, NetworkView& view) {
    std::istringstream in(line);
    std::string command, a;
    int n = 0;
    in >> command;
    if (command == "connect") Network::Connect("v1");
    else if (command == "create" && in >> a) {
        RoomOptions options;
        options.MaxPlayers = 4;
        Network::CreateRoom(a, options);
    }
    else if (command == "join" && in >> a) Network::JoinRoom(a);
    else if (command == "prop" && in >> a >> n) Network::SetPlayerProperties(Hashtable{{a, Value(int32_t{n})}});
    else if (command == "roomprop" && in >> a >> n) Network::SetRoomProperties(Hashtable{{a, Value(int32_t{n})}});
    else if (command == "event" && in >> n >> a) Network::RaiseEvent(uint8_t(n), Numbered(std::stoi(a)), {}, true);
    else if (command == "cached" && in >> n >> a) {
        RaiseEventOptions cached;
        cached.CachingOption = EventCaching::AddToRoomCache;
        Network::RaiseEvent(uint8_t(n), Numbered(std::stoi(a)), cached, true);
    }
    else if (command == "rpc" && in >> a >> n) {
        std::string buffered;
        in >> buffered;
        Network::Rpc(view, a, buffered == "buffered" ? RpcTarget::OthersBuffered : RpcTarget::Others,
                     ObjectArray{Value(int32_t{n})});
    } else if (command == "master" && in >> n) Network::SetMasterClient(n);
    else if (command == "freeze" && in >> n) std::this_thread::sleep_for(std::chrono::milliseconds(n));
    else if (command == "rejoin") reporter.rejoin = true;
    else reporter.lines.push_back("unknown command: " + line);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: relay_peer <port> <user> <timeout ms>\n", stderr);
        return 2;
    }
    RelayBackend::Settings settings;
    settings.Port = static_cast<uint16_t>(std::stoi(argv[1]));
    settings.TimeoutMs = static_cast<uint32_t>(std::stoi(argv[3]));
    RelayBackend backend(settings);
    Network::SetBackend(&backend);
    Network::SetAppId("app");
    Network::SetAuthUserId(argv[2]);
    Network::SetNickName(argv[2]);
    Reporter reporter;

    NetworkView view;
    view.ViewId = kSceneViewId;
    view.RegisterRpc("Hello", [&reporter](const ObjectArray& args, const MessageInfo& info) {
        reporter.lines.push_back(fmt::format("rpc Hello {0} from {1}", args.empty() ? -1 : args[0].AsInt(), info.Sender));
    });
    Network::RegisterView(view);

    const auto end = std::chrono::steady_clock::now() + kLifetime;
    kr_test::CommandInput input;
    bool quit = false;
    while (!quit && input.Open() && std::chrono::steady_clock::now() < end) {
        for (const std::string& line : input.Take(1)) {
            if (line == "quit") quit = true;
            else Run(line, reporter, view);
        }
        if (reporter.reconnect) {
            reporter.reconnect = false;
            reporter.rejoining = true;
            Network::Connect("v1");
        }
        Network::Service();
        for (const std::string& line : reporter.Take()) std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
    Network::UnregisterView(view);
    Network::Reset();
    return 0;
}
