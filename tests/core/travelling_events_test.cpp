// The table of the dispatcher's events that travel: what it declares, that each class is the one
// the id reads as on arrival, and that the program raises no other id to the network.
#include "src/core/travelling_events.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "src/core/enum_names.h"
#include "src/core/event_info_ie.h"
#include "src/core/event_payloads.h"

namespace {

using TravellingEvents::Payload;
using TravellingEvents::Sender;

// One expected row. The rows are written out apart from the program's own table, so a payload or
// sender changed there fails here until both agree.
struct Declared {
    EventId id;
    Payload payload;
    Sender sender;
};

// The events that go to other clients, each with its payload and who may send it.
constexpr Declared kDeclared[] = {
    {EventId::MasterDisconnectAnswer, Payload::SimpleEvent, Sender::AnyPlayer},
    {EventId::TankOutOfTime, Payload::I, Sender::Owner},
    {EventId::PlayerKickout, Payload::I, Sender::Owner},
    {EventId::TakeYourTeamId, Payload::I, Sender::Master},
    {EventId::GoldRushPlayerStakes, Payload::I, Sender::AnyPlayer},
    {EventId::NormalDisconnectNotice, Payload::I, Sender::OwnPlayer},
    {EventId::VehicleExploded, Payload::I, Sender::Owner},
    {EventId::TryingTakeItem, Payload::II, Sender::Owner},
    {EventId::TankEffectCancelled, Payload::II, Sender::Owner},
    {EventId::StartBurstFire, Payload::II, Sender::Owner},
    {EventId::StopBurstFire, Payload::II, Sender::Owner},
    {EventId::ConsumableUsed, Payload::II, Sender::Owner},
    {EventId::HelicopterKilled, Payload::IIV, Sender::Owner},
    {EventId::ItemTaken, Payload::III, Sender::Master},
    {EventId::StartBurstAimedFire, Payload::III, Sender::Owner},
    {EventId::StopBurstAimedFire, Payload::III, Sender::Owner},
    {EventId::TankKilled, Payload::III, Sender::Owner},
    {EventId::SecondaryWeaponUsed, Payload::IIIV, Sender::Owner},
    {EventId::ChangeRoomPlatoonCount, Payload::B, Sender::AnyPlayer},
    {EventId::TankEffectApply, Payload::IE, Sender::Owner},
    {EventId::TankEffectRequest, Payload::IE, Sender::AnyPlayer},
    {EventId::FirstRequestToMaster, Payload::U, Sender::OwnPlayer},
    {EventId::TankTakesDamage, Payload::U, Sender::Owner},
    {EventId::BattleChatCommand, Payload::U, Sender::OwnPlayer},
    {EventId::TankDamageApplied, Payload::U, Sender::Owner},
    {EventId::ShellHit, Payload::U, Sender::Owner},
};

TEST(TravellingEventsTest, EachTravellingEventIsDeclaredOnceWithItsPayloadAndSender) {
    // Equal counts together with a hit for each id below leave no room for an extra or doubled
    // entry, since the ids in kDeclared are all different. An event added to the table therefore
    // needs a row here too.
    ASSERT_EQ(TravellingEvents::All().size(), std::size(kDeclared));
    for (const Declared& declared : kDeclared) {
        const TravellingEvents::Entry* entry = TravellingEvents::Find(declared.id);
        // Must stop the test, because the entry is read through the pointer next.
        ASSERT_NE(entry, nullptr) << EnumNames::Name(declared.id);
        EXPECT_EQ(entry->payload, declared.payload) << EnumNames::Name(declared.id);
        EXPECT_EQ(entry->sender, declared.sender) << EnumNames::Name(declared.id);
    }
    // Two ids that stay within one client: a lookup outside the table gives null.
    EXPECT_EQ(TravellingEvents::Find(EventId::NowImMaster), nullptr);
    EXPECT_EQ(TravellingEvents::Find(EventId::GoldAcquired), nullptr);
}

// Makes an empty payload object of the class that a Payload value stands for, or null where the
// test cannot build one. A new Payload value needs a case here, or it is treated like the effects
// below.
std::unique_ptr<EventInfo> Instance(Payload payload) {
    switch (payload) {
        case Payload::SimpleEvent: return std::make_unique<EventInfo_SimpleEvent>();
        case Payload::I: return std::make_unique<EventInfo_I>();
        case Payload::II: return std::make_unique<EventInfo_II>();
        case Payload::III: return std::make_unique<EventInfo_III>();
        case Payload::B: return std::make_unique<EventInfo_B>();
        case Payload::U: return std::make_unique<EventInfo_U>();
        case Payload::IIV: return std::make_unique<EventInfo_IIV>();
        case Payload::IIIV: return std::make_unique<EventInfo_IIIV>();
        case Payload::IE: return nullptr;  // needs the effect codec of the weapons
    }
    // Reached only by a value with no case above.
    return nullptr;
}

// Writes an empty payload with the declared class and reads the bytes back by id alone, as a
// receiver has to. If the table named EventInfo_II for an id that is read as EventInfo_I, the two
// types would differ and the test would fail.
TEST(TravellingEventsTest, EachDeclaredClassIsTheOneItsIdReadsAsOnArrival) {
    for (const TravellingEvents::Entry& entry : TravellingEvents::All()) {
        const auto number = static_cast<std::int32_t>(entry.id);
        const std::unique_ptr<EventInfo> sent = Instance(entry.payload);
        // With no object to send, the id itself is checked: it has to lie from 1100 to 1199.
        if (sent == nullptr) {
            EXPECT_TRUE(number >= 1100 && number < 1200) << number;  // the effect range reads as EventInfo_IE
            continue;
        }
        const net::ByteArray bytes = sent->Serialize();
        const std::unique_ptr<EventInfo> read = EventInfo::CommonDeserialize(number, bytes, 0);
        ASSERT_NE(read, nullptr) << number;
        // On the dereferenced pointers typeid gives the class of the object itself, not the common
        // base EventInfo.
        EXPECT_EQ(typeid(*read), typeid(*sent)) << number;
    }
}

// The calls of `Dispatcher::Send` in the program's sources: the ids their first argument names and
// the target their third names ("" when none is written out).
struct SendCall {
    // Path relative to the source root, used in the failure messages.
    std::string where;
    // More than one when the first argument chooses between ids, as in a conditional expression.
    std::vector<std::string> ids;
    std::string target;
};

// The arguments of the call whose opening parenthesis is at `open`, split at its top-level commas.
std::vector<std::string> Arguments(const std::string& text, std::size_t open) {
    // Starts with one empty argument, so the result has at least one element and callers may read
    // arguments[0] even for a call with none.
    std::vector<std::string> arguments(1);
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '{' || c == '[') {
            // The call's own parenthesis only raises the depth to 1 and is not copied; nested
            // brackets are copied with their argument.
            if (depth++ == 0) continue;
        } else if (c == ')' || c == '}' || c == ']') {
            // Back at depth 0 the call is closed. A nested closing bracket falls through and is
            // copied.
            if (--depth == 0) break;
        } else if (c == ',' && depth == 1) {
            // Only commas at depth 1 split: "(a, f(1, 2), b)" gives "a", " f(1, 2)" and " b", with
            // the spaces kept.
            arguments.emplace_back();
            continue;
        }
        arguments.back() += c;
    }
    return arguments;
}

// Reads the sources under src and app as plain text and collects the calls spelled exactly
// "Dispatcher::Send(". Nothing is parsed, so a raise written through an alias or a wrapper is not
// seen under its caller.
std::vector<SendCall> SendCalls() {
    std::vector<SendCall> calls;
    const std::filesystem::path root(KR_SOURCE_DIR);
    for (const char* folder : {"src", "app"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto extension = file.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            // The dispatcher's own files are not callers; the searched text there would be counted
            // as a raise.
            if (file.path().filename() == "dispatcher.cpp" || file.path().filename() == "dispatcher.h") continue;
            std::ifstream in(file.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            const std::string call = "Dispatcher::Send(";
            // Resumes one character on rather than after the call, so a send nested in another's
            // arguments is found as well.
            for (std::size_t at = source.find(call); at != std::string::npos; at = source.find(call, at + 1)) {
                // The last character of the searched text is the parenthesis, hence the size less
                // one.
                const std::vector<std::string> arguments = Arguments(source, at + call.size() - 1);
                SendCall found{file.path().lexically_relative(root).string(), {}, ""};
                const std::regex id(R"(EventId::(\w+))");
                for (auto it = std::sregex_iterator(arguments[0].begin(), arguments[0].end(), id);
                     it != std::sregex_iterator(); ++it) {
                    found.ids.push_back((*it)[1]);
                }
                std::smatch target;
                // With fewer than three arguments, or a target passed in a variable, the target
                // stays empty and the test below reports the call.
                if (arguments.size() > 2 && std::regex_search(arguments[2], target, std::regex(R"(EventTargetType::(\w+))")))
                    found.target = target[1];
                calls.push_back(std::move(found));
            }
        }
    }
    return calls;
}

TEST(TravellingEventsTest, EveryRaiseToOtherClientsNamesADeclaredIdAndItsTarget) {
    const std::vector<SendCall> calls = SendCalls();
    std::size_t travelling = 0;
    for (const SendCall& call : calls) {
        ASSERT_FALSE(call.ids.empty()) << call.where << ": a send without its event id written out";
        ASSERT_FALSE(call.target.empty()) << call.where << ": a send without its target written out";
        // These do not reach other clients, so their ids need no entry. The two checks above still
        // apply to them.
        if (call.target == "Local" || call.target == "ToNoone") continue;
        ++travelling;
        for (const std::string& name : call.ids) {
            const std::optional<EventId> id = EnumNames::FindName<EventId>(name, false);
            ASSERT_TRUE(id) << call.where << ": " << name;
            // Does not stop the test, so one run lists all the undeclared ids it comes to.
            EXPECT_NE(TravellingEvents::Find(*id), nullptr) << call.where << " sends " << name << " to other clients";
        }
    }
    // The scan sees the program's raises (hits, kills, effects, team answers, ...).
    EXPECT_GE(travelling, 20u);
}

}  // namespace
