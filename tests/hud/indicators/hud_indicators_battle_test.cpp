// The indicators together in a room of this client and two peers: markers over both peers whose
// bars follow their "hl" property in team colours, a popup only for this client's hits, the
// offender mark cleared by revenge, the radar and the minimap places, a quick chat command's bubble
// on its sender's marker, dot and icon for its life time, and forged events refused.
#include <gtest/gtest.h>

#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/core/upward_link.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/hud/indicators/minimap.h"
#include "src/hud/indicators/radar_controller.h"
#include "src/hud/indicators/tank_indicator.h"
#include "src/hud/indicators/tank_indicators.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "tests/hud/indicators/indicator_battle.h"

namespace {

// Each ref names an id in the same template, either an object (2, 15) or a component (10, 11, 20),
// so the two must be changed together. The chat text sits on the chat wrapper object itself, so
// switching the wrapper off hides the text as well. Friend green and enemy red are the colours the
// first test expects.
constexpr const char* kMarker = R"({"objects": [{"name": "Marker",
  "components": [{"type": "TankIndicator", "fields": {"wrapper": {"ref": 2}, "wrapperTankIndicator": {"ref": 2},
    "progressBar": {"ref": 10}, "playerName": {"ref": 11}, "sprKillerAim": {"ref": 13}, "lblPopupDamage": {"ref": 14},
    "chatMessageWrapper": {"ref": 15}, "chatMessage": {"ref": 16},
    "friendProgressbarFillerColor": [0, 1, 0, 1], "enemyProgressbarFillerColor": [1, 0, 0, 1]}}],
  "children": [{"id": 2, "name": "Wrapper", "children": [
    {"name": "Bar", "components": [{"id": 10, "type": "ProgressBar", "fields": {"fillerSliced": {"ref": 20}, "fullSize": 100}}],
     "children": [{"name": "Filler", "components": [{"id": 20, "type": "SlicedSprite"}]}]},
    {"name": "Name", "components": [{"id": 11, "type": "TextMesh"}]},
    {"name": "KillerAim", "components": [{"id": 13, "type": "SlicedSprite"}]},
    {"name": "Popup", "components": [{"id": 14, "type": "TextMesh"}]},
    {"id": 15, "name": "Chat", "components": [{"id": 16, "type": "TextMesh"}]}]}]}]})";
// The main point is a sprite on the dot's own object, so it can be disabled while the dot and its
// chat child stay active.
constexpr const char* kDot = R"({"objects": [{"name": "Dot", "components": [{"type": "RadarPoint",
  "fields": {"mainPoint": {"ref": 2}, "chatMessageWrapper": {"ref": 3}}},
  {"id": 2, "type": "SlicedSprite", "fields": {"dimensions": [8, 8]}}], "children": [{"id": 3, "name": "Chat"}]}]})";
// The chat wrapper is a sibling of the image, not its child, so moving the image does not carry
// the bubble along.
constexpr const char* kIcon = R"({"objects": [{"name": "Icon", "components": [{"type": "MinimapTankIcon",
  "fields": {"image": {"ref": 2}, "chatMessageWrapper": {"ref": 3}}}],
  "children": [{"id": 2, "name": "Image", "components": [{"type": "Sprite"}]}, {"id": 3, "name": "Chat"}]}]})";

// Whether a vehicle's marker, radar dot and minimap icon show a chat bubble.
struct Bubbles {
    bool marker = false;
    bool dot = false;
    bool icon = false;
    // Compares the three flags together, so one EXPECT_EQ fails when any of the places disagrees.
    bool operator==(const Bubbles&) const = default;
};
constexpr Bubbles kAll{true, true, true};
constexpr Bubbles kNone{};

// The constructor leaves a running battle: the own vehicle and the mate in team 0, the enemy in
// team 1, each peer's vehicle under that peer's actor number. Tests then raise events as one of
// the peers and read the marker, the radar dot and the minimap icon through the vehicle's player
// id.
class HudIndicatorsBattleTest : public kr_test::IndicatorBattle {
protected:
    HudIndicatorsBattleTest() {
        SetMode(2);
        second = &room.AddPeer("b", "app", "v1");
        second->JoinRoom("r");
        // Gives the second peer's join time to go through before its actor number is used for a
        // vehicle.
        Run(0.1);
        Make<TankIndicators>("Indicators", [](TankIndicators& m) { m.tankIndicatorPrefab = Template(kMarker); });
        Make<RadarController>("Radar", [](RadarController& r) {
            auto* screen = engine::GameObject::Create("Screen")->AddComponent<ui::SlicedSprite>();
            // Half the screen is 100, and the size offset of 10 leaves a radius of 90 for a
            // vehicle 450 away. Nearer vehicles fall in proportion.
            screen->dimensions = {200.0f, 200.0f};
            r.sprRadarScreen = screen;
            r.sizeOffset = 10.0f;
            r.maxVisibleDistance = 450.0f;
            r.radarPointPrefab = Template(kDot);
        });
        // The top right corner is a child of the bottom left one, so its local position is the
        // size of the map: it stands at (250, 0, 900) in the world. A 200 picture over 1000 units
        // gives a scale of 0.2.
        engine::GameObject* bl = engine::GameObject::Create("MapCornerBL");
        bl->transform()->SetPosition({-750.0f, 0.0f, -100.0f});
        engine::GameObject* tr = engine::GameObject::Create("MapCornerTR");
        tr->transform()->SetParent(bl->transform(), false);
        tr->transform()->SetLocalPosition({1000.0f, 0.0f, 1000.0f});
        minimap = Make<Minimap>("Minimap", [](Minimap& m) {
            auto* picture = engine::GameObject::Create("Map")->AddComponent<ui::SlicedSprite>();
            picture->dimensions = {200.0f, 200.0f};
            m.sprMap = picture;
            m.itemPrefab = Template(kIcon);
        });
        Frames(1);
        // The own vehicle comes after the three indicator managers and before the peers' vehicles,
        // so the peers join a battle in which the own team is already known.
        Mine();
        mate = Enter(peer, 0, {0.0f, 0.0f, 300.0f});
        enemy = Enter(second, 1, {0.0f, 0.0f, 500.0f});
    }
    // The peer's vehicle of `team` at `position`, marked and joined as a vehicle's set-up does.
    kr_test::TestVehicle* Enter(net::ScriptedPeer* owner, std::int32_t team, engine::Vector3 position) {
        // The actor number serves as the player id. This is what lets an event from that peer
        // speak for this vehicle, and what makes the same event from the other peer a forgery.
        kr_test::TestVehicle* vehicle = Place(Spawn(owner->Actor(), team, "", owner->Actor()), position);
        // The marker is made and stored on the vehicle first; the joined event that follows is the
        // one on which the minimap adds its icon.
        vehicle->indicator = UpwardLink<VehicleHudServices>::Get().AddIndicator(*vehicle);
        Joined(owner->Actor());
        return vehicle;
    }
    // A dispatcher event as `from`'s client raises it.
    void From(net::ScriptedPeer* from, EventId id, const EventInfo& info) {
        // FromPeer sends as whatever the fixture's peer member points to, so the wanted sender is
        // put there for one call and the second swap restores the old one. The parameter is a copy
        // of the pointer, so the caller's own pointer does not change.
        std::swap(peer, from);
        FromPeer(id, info);
        std::swap(peer, from);
    }
    static TankIndicator* Marker(const kr_test::TestVehicle* vehicle) {
        // The result can be null for an unknown player, and the callers use it unchecked; the
        // first test asserts that both peers have a marker.
        return TankIndicators::GetIndicator(vehicle->data->playerId);
    }
    // `sender`'s client sends the quick command naming `named` as its sender.
    void Command(net::ScriptedPeer* sender, std::int32_t named, BattleChatCommands::Id command) {
        // The sender and the named player are separate arguments so that a test can make them
        // differ. The payload holds the named player first, then the command as a 32-bit integer.
        From(sender, EventId::BattleChatCommand,
             EventInfo_U({net::Value(named), net::Value(static_cast<std::int32_t>(command))}));
    }
    Bubbles BubblesOf(const kr_test::TestVehicle* vehicle) const {
        const std::int32_t id = vehicle->data->playerId;
        // activeSelf reads the wrapper's own switch and ignores inactive parents. A bubble
        // switched on under a hidden marker would therefore still count as shown here.
        return {Marker(vehicle)->chatMessageWrapper->activeSelf(),
                RadarController::GetItem(id)->chatMessageWrapper->activeSelf(),
                minimap->GetItem(id)->chatMessageWrapper->activeSelf()};
    }

    net::ScriptedPeer* second = nullptr;
    Minimap* minimap = nullptr;
    kr_test::TestVehicle* mate = nullptr;
    kr_test::TestVehicle* enemy = nullptr;
};

TEST_F(HudIndicatorsBattleTest, MarkersRadarAndMinimapShowBothPeers) {
    ASSERT_NE(Marker(mate), nullptr);
    ASSERT_NE(Marker(enemy), nullptr);
    EXPECT_EQ(Marker(mate)->progressBar->GetTypedFiller<ui::SlicedSprite>()->color(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(Marker(enemy)->progressBar->GetTypedFiller<ui::SlicedSprite>()->color(), engine::Color(1, 0, 0, 1));
    // The health property is set on the peer's side, so the room has to run before the bar can
    // show it.
    second->SetProperties({{"hl", net::Value(std::int32_t{35})}});
    Run(0.1);
    EXPECT_FLOAT_EQ(Marker(enemy)->progressBar->Percentage(), 0.35f) << "the bar follows hl";

    Frames(1);
    // 300 / 450 of the radius of 90 is 60, straight up because the own vehicle faces +z.
    EXPECT_NEAR(RadarController::GetItem(mate->data->playerId)->transform()->localPosition().y, 60.0f, 1e-3f);
    // 500 is beyond the visible 450. The dot's item still exists, but its main point is disabled.
    EXPECT_FALSE(RadarController::GetItem(enemy->data->playerId)->mainPoint->enabled()) << "500 away";
    Place(mate, {0.0f, 0.0f, 400.0f});
    Frames(1);
    const engine::Vector3 icon = minimap->GetItem(mate->data->playerId)->image->transform()->localPosition();
    // Icons are placed from the top right corner: x is (0 - 250) * 0.2 = -50 and y is (400 - 900)
    // * 0.2 = -100.
    EXPECT_NEAR(icon.x, -50.0f, 1e-3f);
    EXPECT_NEAR(icon.y, -100.0f, 1e-3f);
}

TEST_F(HudIndicatorsBattleTest, OwnHitsPopUpTheOffenderIsMarkedAndRevengeClearsIt) {
    ui::TextMesh* popup = Marker(enemy)->lblPopupDamage.Get();
    // The victim's own client reports the damage, so both hits come from the second peer. They
    // differ in the attacker alone, which decides whether the popup shows.
    From(second, EventId::TankDamageApplied, Hit(enemy->data->playerId, 20, peer->Actor()));
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "a hit by the mate";
    From(second, EventId::TankDamageApplied, Hit(enemy->data->playerId, 20, battle->myPlayerId));
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->text(), "20");

    // The payload holds the victim first, then the killer. The own death is this client's event
    // and is sent locally; the enemy's death below comes from the enemy's client with the two ids
    // exchanged.
    EventInfo_III killed(battle->myPlayerId, enemy->data->playerId, 0);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &killed);
    EXPECT_TRUE(Marker(enemy)->IsOffenderForMain());
    From(second, EventId::TankKilled, EventInfo_III(enemy->data->playerId, battle->myPlayerId, 0));
    EXPECT_FALSE(Marker(enemy)->IsOffenderForMain()) << "revenge";
}

TEST_F(HudIndicatorsBattleTest, APeerSpeakingForAnotherIsRefused) {
    // All three events carry the enemy's id first but are raised by the mate's client. Each would
    // have a visible effect if accepted: a popup, a hidden minimap icon, and a dot marked as main
    // by a launch at this player.
    From(peer, EventId::TankDamageApplied, Hit(enemy->data->playerId, 20, battle->myPlayerId));
    EXPECT_FALSE(Marker(enemy)->lblPopupDamage->gameObject()->activeSelf());
    From(peer, EventId::TankKilled, EventInfo_III(enemy->data->playerId, battle->myPlayerId, 0));
    From(peer, EventId::SecondaryWeaponUsed, EventInfo_IIIV(enemy->data->playerId, 0, battle->myPlayerId, {}));
    EXPECT_FALSE(RadarController::GetItem(enemy->data->playerId)->IsMain());
    EXPECT_TRUE(minimap->GetItem(enemy->data->playerId)->gameObject()->activeSelf()) << "not killed by the mate's word";
    // At least one error for each forged event; a lower bound, so other logged errors do not break
    // the test.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 3);
}

TEST_F(HudIndicatorsBattleTest, AQuickCommandShowsOnItsSendersMarkerDotAndIconForTenSeconds) {
    ASSERT_EQ(BubblesOf(mate), kNone) << "bubbles start hidden";
    Command(peer, peer->Actor(), BattleChatCommands::Id::HelpMe);
    EXPECT_EQ(BubblesOf(mate), kAll);
    EXPECT_EQ(BubblesOf(enemy), kNone);
    // Built just to obtain the expected text, so the wording of the command is not repeated here.
    // Its time of 0 plays no part in the comparison.
    const BattleChatPanelItemData expected(peer->Actor(), BattleChatCommands::Id::HelpMe, 0.0f);
    EXPECT_EQ(Marker(mate)->chatMessage->text(), expected.ChatMessage());
    EXPECT_EQ(RadarController::GetItem(mate->data->playerId)->ChatMessageData()->messageId, BattleChatCommands::Id::HelpMe);
    // The two waits add up to 10.2 seconds and straddle the limit, leaving 0.2 on each side for
    // the length of frames.
    For(9.8f);
    EXPECT_EQ(BubblesOf(mate), kAll);
    For(0.4f);
    EXPECT_EQ(BubblesOf(mate), kNone) << "gone after ten seconds of real time";
    // The stored message is dropped too, not just hidden.
    EXPECT_FALSE(Marker(mate)->ChatMessageData().has_value());
}

TEST_F(HudIndicatorsBattleTest, ACommandNamingAnotherPlayersVehicleShowsNoBubble) {
    // The mate's client names the enemy's player as the sender. The same command from the enemy's
    // client is accepted below, which shows that the refusal depends on who sends it and not on
    // the command.
    Command(peer, second->Actor(), BattleChatCommands::Id::Attack);
    EXPECT_EQ(BubblesOf(enemy), kNone);
    EXPECT_FALSE(Marker(enemy)->ChatMessageData().has_value());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "refused: it speaks for player"));
    Command(second, second->Actor(), BattleChatCommands::Id::Attack);
    EXPECT_EQ(BubblesOf(enemy), kAll) << "its owner may";
}

TEST_F(HudIndicatorsBattleTest, AHiddenMarkerShowsNoBubbleWhileTheDotAndIconDo) {
    // Hidden before the command arrives, so the marker has to hold back a new bubble, not merely
    // switch off an old one.
    Marker(mate)->SetHidden(true);
    Command(peer, peer->Actor(), BattleChatCommands::Id::Thanks);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(BubblesOf(mate), (Bubbles{false, true, true}));
}

}  // namespace
