// Callback target for the net tests: records every callback as a short line ("entered 2",
// "event 4 from 1", ...), so a test can compare what happened, in order, with one list.
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/net/net_callbacks.h"
#include "platform/net/network.h"

namespace net {

// Turns each network callback into one text line kept in arrival order. The recorder registers
// itself with the network when built and removes itself when destroyed, so it hears callbacks for
// exactly its own lifetime. Handlers that carry changed properties use the key joiner, which lists
// names in the table's own order and drops the values. A test lets traffic run, then takes the
// lines and compares them with what it expects.
inline std::string Keys(const Hashtable& table) {
    std::string keys;
    for (const auto& [key, value] : table) keys += (keys.empty() ? "" : ",") + key;
    return keys;
}

class NetRecorder : public NetCallbacks {
public:
    NetRecorder() { Network::AddCallbackTarget(this); }
    ~NetRecorder() override { Network::RemoveCallbackTarget(this); }

    void OnConnected() override { lines.push_back("connected"); }
    void OnRoomListReceived(const std::vector<RoomInfo>& rooms) override {
        lines.push_back(fmt::format("room list {0}", rooms.size()));
    }
    void OnCreatedRoom() override { lines.push_back("created"); }
    void OnCreateRoomFailed(const std::string& m) override { lines.push_back("create failed: " + m); }
    void OnJoinedRoom() override { lines.push_back("joined"); }
    void OnJoinRoomFailed(const std::string& m) override { lines.push_back("join failed: " + m); }
    void OnLeftRoom() override { lines.push_back("left room"); }
    void OnMasterClientSwitched(Player& p) override { lines.push_back(fmt::format("master {0}", p.ActorNumber)); }
    void OnPlayerEntered(Player& p) override { lines.push_back(fmt::format("entered {0}", p.ActorNumber)); }
    void OnPlayerLeft(Player& p) override { lines.push_back(fmt::format("left {0}", p.ActorNumber)); }
    void OnRoomPropertiesChanged(const Hashtable& c) override { lines.push_back("room props " + Keys(c)); }
    void OnPlayerPropertiesChanged(Player& p, const Hashtable& c) override {
        lines.push_back(fmt::format("player {0} props {1}", p.ActorNumber, Keys(c)));
    }
    void OnEvent(uint8_t code, const Value&, ActorNumber sender) override {
        lines.push_back(fmt::format("event {0} from {1}", code, sender));
    }
    void OnCachedEvent(uint8_t code, const Value&, ActorNumber sender, bool senderWasMaster) override {
        // The suffix shows what the sender was when it sent: code 2 from actor 1 with the flag set
        // gives "cached event 2 from 1 (master)".
        lines.push_back(fmt::format("cached event {0} from {1}{2}", code, sender, senderWasMaster ? " (master)" : ""));
    }
    void OnConnectionFailed(DisconnectCause c) override {
        lines.push_back(fmt::format("connection failed {0}", DisconnectCauseName(c)));
    }
    void OnDisconnected(DisconnectCause c) override {
        lines.push_back(fmt::format("disconnected {0}", DisconnectCauseName(c)));
    }
    void OnFailedToConnect(DisconnectCause c) override {
        lines.push_back(fmt::format("failed to connect {0}", DisconnectCauseName(c)));
    }

    // Hands over the list and leaves an empty one, so the next check sees only what came after
    // this call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    // Public so a test can look without emptying it, or add its own lines to the same sequence, as
    // an RPC handler does.
    std::vector<std::string> lines;
};

}  // namespace net
