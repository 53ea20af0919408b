// The quick chat command's reader: this client and a scripted peer in the test room; a command
// counts only as sent by the player it names, as two integers, and for one of the six commands.
#include "src/hud/shell/hud_event_check.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/net/custom_types.h"
#include "platform/net/scripted_peer.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

// The fixture subscribes itself to the chat command event and calls the reader from inside the
// handler, so each test sends an event and then looks at what was read.
class ChatCommandReaderTest : public kr_test::VehicleTest {
protected:
    ChatCommandReaderTest() {
        // Registered before joining, so that an event carried as this custom type can be packed
        // and unpacked once the peer speaks.
        net::CustomTypes::Register<Dispatcher::NetEventAdapter>('A', &Dispatcher::NetEventAdapter::SerializeAdapter,
                                                                &Dispatcher::NetEventAdapter::DeserializeAdapter);
        Join(true);
        Dispatcher::Subscribe(EventId::BattleChatCommand, {this, &ChatCommandReaderTest::OnCommand}, 3);
    }
    ~ChatCommandReaderTest() override {
        // Takes the same object and method pair as the subscription; without it the dispatcher
        // would keep a pointer to a destroyed fixture.
        Dispatcher::Unsubscribe(EventId::BattleChatCommand, {this, &ChatCommandReaderTest::OnCommand});
    }

    // Each event overwrites the last result, so a refused command also clears one that was
    // accepted before it.
    void OnCommand(EventId /*id*/, EventInfo* info) { read = HudEventCheck::ReadChatCommand(info); }

    // The handler has run by the time this returns: the payload is a local, and the tests look at
    // the result straight away.
    void Local(net::ObjectArray items) {
        EventInfo_U payload(std::move(items));
        Dispatcher::Send(EventId::BattleChatCommand, &payload, Dispatcher::EventTargetType::Local);
    }

    std::optional<HudEventCheck::ChatCommand> read;
};

TEST_F(ChatCommandReaderTest, TakesTheCommandOfThePlayerThatSentIt) {
    Local({net::Value(battle->myPlayerId), net::Value(std::int32_t{2})});
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->sender, battle->myPlayerId);
    EXPECT_EQ(read->command, 2);

    // Emptied so that the second half cannot pass on the result of the first.
    read.reset();
    FromPeer(EventId::BattleChatCommand, EventInfo_U({net::Value(peer->Actor()), net::Value(std::int32_t{5})}));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->sender, peer->Actor());
    EXPECT_EQ(read->command, 5);
}

TEST_F(ChatCommandReaderTest, RefusesACommandThatNamesAnotherSender) {
    // The peer speaks for this client, and this client for the peer.
    FromPeer(EventId::BattleChatCommand, EventInfo_U({net::Value(battle->myPlayerId), net::Value(std::int32_t{0})}));
    EXPECT_FALSE(read.has_value());
    Local({net::Value(peer->Actor()), net::Value(std::int32_t{0})});
    EXPECT_FALSE(read.has_value());
    // One error for each refusal, whichever side told the lie.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

// Each case breaks one thing in a valid pair of sender and command. Commands run from 0 to 5, so 6
// and -1 are the nearest values outside on either side.
TEST_F(ChatCommandReaderTest, RefusesMalformedPayloads) {
    const std::int32_t me = battle->myPlayerId;
    const struct {
        const char* what;
        net::ObjectArray items;
    } cases[] = {
        {"no command", {net::Value(me)}},
        {"a third item", {net::Value(me), net::Value(std::int32_t{1}), net::Value(std::int32_t{1})}},
        {"a text command", {net::Value(me), net::Value(std::string("1"))}},
        {"a text sender", {net::Value(std::string("1")), net::Value(std::int32_t{1})}},
        {"the kill mark", {net::Value(me), net::Value(std::int32_t{6})}},
        {"below the commands", {net::Value(me), net::Value(std::int32_t{-1})}},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the count below is 1 and does not add up over the table.
        log.Clear();
        Local(c.items);
        EXPECT_FALSE(read.has_value()) << c.what;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.what;
    }
    // An event without a payload must also be survived; here only the empty result is checked, not
    // the log.
    Dispatcher::Send(EventId::BattleChatCommand, nullptr, Dispatcher::EventTargetType::Local);
    EXPECT_FALSE(read.has_value());
}

}  // namespace
