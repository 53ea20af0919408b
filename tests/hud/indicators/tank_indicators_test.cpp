// The vehicle markers in a battle with a peer: markers handed out from the preloaded stack and one
// per player id, placement and scale by depth, the health bar, the damage popup only for own hits,
// the offender mark, the gold-rush award, flags and names, the consumable icon's life, and peer
// events that do not come from the vehicle's owner.
#include "src/hud/indicators/tank_indicators.h"

#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "platform/net/network.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/data/game_catalogues.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/hud/indicators/tank_indicator.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/hud/indicators/indicator_battle.h"

namespace {

// wrapper and wrapperTankIndicator are one object, while the popup anchor is its sibling and so
// does not move along with it. Tests find the flag and the consumable by the paths Wrapper/Flag
// and Wrapper/Consumable, so these names must stay.
constexpr const char* kIndicatorMarker = R"({"objects": [{"id": 1, "name": "Marker",
  "components": [{"type": "TankIndicator", "fields": {
    "wrapper": {"ref": 2}, "wrapperTankIndicator": {"ref": 2}, "wrapperPopupDamage": {"ref": 6},
    "progressBar": {"ref": 10}, "playerName": {"ref": 11}, "sprFlag": {"ref": 12}, "avatar": {"ref": 7},
    "sprKillerAim": {"ref": 13}, "lblPopupDamage": {"ref": 14}, "awardGroup": {"ref": 8}, "lblAward": {"ref": 15},
    "clanName": {"ref": 16}, "usedConsumableWrapper": {"ref": 9}, "usedConsumableSprite": {"ref": 17},
    "friendProgressbarFillerColor": [0, 1, 0, 1], "enemyProgressbarFillerColor": [1, 0, 0, 1],
    "friendProgressbarBgColor": [0, 0.5, 0, 1], "enemyProgressbarBgColor": [0.5, 0, 0, 1]}}],
  "children": [
    {"id": 2, "name": "Wrapper", "children": [
      {"id": 3, "name": "Bar", "components": [{"id": 10, "type": "ProgressBar", "fields": {"fillerSliced": {"ref": 20}, "fullSize": 100}}],
       "children": [{"id": 4, "name": "Filler", "components": [{"id": 20, "type": "SlicedSprite"}]}]},
      {"id": 5, "name": "Plate", "components": [{"type": "SlicedSprite"}],
       "children": [{"name": "Name", "components": [{"id": 11, "type": "TextMesh"}]}]},
      {"name": "Flag", "components": [{"id": 12, "type": "SlicedSprite"}]},
      {"id": 7, "name": "Avatar"},
      {"name": "KillerAim", "components": [{"id": 13, "type": "SlicedSprite"}]},
      {"id": 8, "name": "Award", "children": [{"name": "lblAward", "components": [{"id": 15, "type": "TextMesh"}]}]},
      {"name": "Clan", "components": [{"id": 16, "type": "TextMesh"}]},
      {"id": 9, "name": "Consumable", "components": [{"id": 17, "type": "Sprite"}]}]},
    {"id": 6, "name": "PopupAnchor", "children": [{"name": "Popup", "components": [{"id": 14, "type": "TextMesh"}]}]}]}]})";

class TankIndicatorsTest : public kr_test::IndicatorBattle {
protected:
    TankIndicatorsTest() {
        SetMode(2);
        // The prefab is handed over in the callback because the manager builds its stack of
        // markers from it on creation.
        manager = Make<TankIndicators>("Indicators", [](TankIndicators& m) { m.tankIndicatorPrefab = Template(kIndicatorMarker); });
    }
    // A peer vehicle of `team` with its marker.
    TankIndicator* Marked(kr_test::TestVehicle* vehicle) {
        // The name is set first because the marker's object is named after it: Peer followed by
        // the player id.
        vehicle->data->playerName = "Peer" + std::to_string(vehicle->data->playerId);
        return TankIndicators::AddIndicator(*vehicle);
    }
    // The peer's actor number is both the player id and the owner, so the peer may send events
    // about this vehicle. Bots from SpawnBot are not the peer's, which the refusal tests rely on.
    kr_test::TestVehicle* Peer(std::int32_t team = 1) { return Spawn(peer->Actor(), team, "", peer->Actor()); }
    static engine::GameObject* Child(TankIndicator* marker, std::string_view path) {
        return marker->transform()->Find(path)->gameObject();
    }

    TankIndicators* manager = nullptr;
};

TEST_F(TankIndicatorsTest, MarkersComeFromTheStackAndOneIdHoldsOneMarker) {
    EXPECT_EQ(manager->transform()->childCount(), GameData::maxPlayers) << "made when the manager is created";
    kr_test::TestVehicle* first = Peer();
    TankIndicator* marker = Marked(first);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(manager->transform()->childCount(), GameData::maxPlayers) << "a preloaded marker, none made";
    EXPECT_EQ(marker->Vehicle(), first);
    EXPECT_EQ(marker->gameObject()->name(), "Peer" + std::to_string(peer->Actor()));

    // Two vehicles now share one player id. The lookup by id gives the newer marker, and the first
    // vehicle no longer has one.
    kr_test::TestVehicle* second = Spawn(peer->Actor(), 1, "", peer->Actor());  // the same player again
    TankIndicator* newer = Marked(second);
    Frames(1);
    EXPECT_EQ(TankIndicators::GetIndicator(peer->Actor()), newer);
    EXPECT_EQ(TankIndicators::IndicatorOf(*first), nullptr) << "the first marker is gone";
    // Removal by vehicle must look at whose marker it is and not just at the id; otherwise the
    // late removal of the old vehicle would take the new one's marker.
    TankIndicators::RemoveIndicator(*first);
    EXPECT_EQ(TankIndicators::GetIndicator(peer->Actor()), newer) << "the older vehicle spares the newer marker";
    TankIndicators::RemoveIndicator(*second);
    EXPECT_EQ(TankIndicators::GetIndicator(peer->Actor()), nullptr);
    TankIndicators::RemoveIndicator(12345);  // unknown: nothing
}

TEST_F(TankIndicatorsTest, TheMarkerShrinksWithDepthRisesWithDistanceAndLeavesWhenBehind) {
    Mine();
    kr_test::TestVehicle* other = Peer();
    TankIndicator* marker = Marked(other);
    // The values fit 1 - depth / 180 with a floor of 0.5: 45 gives 0.75, 90 reaches the floor and
    // 200 stays on it. At a depth of 0.5 the result is just under 1, within the tolerance.
    for (const auto& [depth, scale] : {std::pair{0.5f, 1.0f}, {45.0f, 0.75f}, {90.0f, 0.5f}, {200.0f, 0.5f}}) {
        Place(other, {0.0f, 0.0f, depth});
        Frames(1);
        EXPECT_NEAR(marker->ScaleRatio(), scale, 0.01f) << depth;
        EXPECT_NEAR(marker->wrapper->transform()->localScale().x, marker->ScaleRatio(), 1e-6f);
    }
    Place(other, {0.0f, 0.0f, 1000.0f});
    Frames(1);
    // The marker's place without the rise: the vehicle's indicator point goes through the main
    // camera to viewport coordinates and through the gui camera back to the world. The difference
    // in y is then the rise alone.
    const engine::Vector3 projected =
        guiCamera->ViewportToWorldPoint(mainCamera->WorldToViewportPoint(other->IndicatorPointPosition()));
    EXPECT_NEAR(marker->wrapperTankIndicator->position().y - projected.y, 5.0f, 1e-3f) << "5 units per 1000";
    const engine::Vector3 anchor = marker->wrapperPopupDamage->position();

    // Behind the camera the marker is moved far back in z. The anchor stands outside the wrapper,
    // so a running popup is not dragged away with it.
    Place(other, {0.0f, 0.0f, -50.0f});
    Frames(1);
    EXPECT_LT(marker->wrapperTankIndicator->position().z, -9000.0f) << "out of view behind the camera";
    EXPECT_EQ(marker->wrapperPopupDamage->position(), anchor) << "the popup anchor keeps its place";
    Place(other, {0.0f, 0.0f, 100.0f});
    Frames(1);
    EXPECT_GT(marker->wrapperTankIndicator->position().z, -9000.0f) << "back in front";
}

TEST_F(TankIndicatorsTest, TheBarFollowsHealthInTeamColoursAndAnEmptyMaximumShowsEmpty) {
    kr_test::TestVehicle* enemy = Peer(1);
    kr_test::TestVehicle* mate = SpawnBot(701, 0);
    TankIndicator* enemyMarker = Marked(enemy);
    TankIndicator* mateMarker = Marked(mate);
    // Markers made before the own vehicle have no team to compare with, so its arrival has to
    // colour them afterwards.
    Mine();
    EXPECT_EQ(enemyMarker->progressBar->GetTypedFiller<ui::SlicedSprite>()->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(mateMarker->progressBar->GetTypedFiller<ui::SlicedSprite>()->color(), engine::Color(0, 1, 0, 1))
        << "colours known once the own vehicle exists";
    EventInfo_II health(enemy->data->playerId, 40);
    Dispatcher::SendLocalEvent(EventId::TankHealthChanged, &health);
    EXPECT_FLOAT_EQ(enemyMarker->progressBar->Percentage(), 0.4f);
    // With a maximum of 0 the share would be 40 / 0, so the bar is drawn empty in place of an
    // infinite width.
    enemy->data->maxArmor = 0;
    enemyMarker->RedrawHealthBar(40);
    EXPECT_FLOAT_EQ(enemyMarker->progressBar->Percentage(), 0.0f);
}

TEST_F(TankIndicatorsTest, OnlyOwnHitsPopUpAndASecondHitChangesTheNumberWithoutRestart) {
    Mine();
    kr_test::TestVehicle* enemy = Place(Peer(), {0.0f, 0.0f, 50.0f});
    TankIndicator* marker = Marked(enemy);
    ui::TextMesh* popup = marker->lblPopupDamage.Get();
    // The arguments are the victim, the damage and the attacker; 999 is not the own player, so no
    // popup starts.
    LocalHit(enemy->data->playerId, 30, 999);
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "another attacker's hit";
    LocalHit(enemy->data->playerId, 30, battle->myPlayerId);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->text(), "30");
    // Half a second into the popup. The second hit then shows 45 and not the sum of 75, and the
    // label keeps rising; a restart would put it back below `risen`.
    Frames(10, 0.05f);
    const float risen = popup->transform()->localPosition().y;
    LocalHit(enemy->data->playerId, 45, battle->myPlayerId);
    EXPECT_EQ(popup->text(), "45");
    Frames(1, 0.05f);
    EXPECT_GT(popup->transform()->localPosition().y, risen) << "the running popup goes on";
    // With these frames the popup has had 1.55 seconds in all, past its one second. Its value is
    // back to 0 once it ends.
    Frames(20, 0.05f);
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "done after one second";
    EXPECT_EQ(marker->PopupDamageValue(), 0);
}

TEST_F(TankIndicatorsTest, KillsMoveTheOffenderMarkAndRevengeClearsIt) {
    Mine();
    TankIndicator* seven = Marked(SpawnBot(907, 1));
    TankIndicator* nine = Marked(SpawnBot(909, 1));
    // The victim comes first, the killer second: an own death marks the killer, and the own
    // player's kill of that same vehicle clears the mark.
    const auto killed = [](std::int32_t victim, std::int32_t killer) {
        EventInfo_III info(victim, killer, 0);
        Dispatcher::SendLocalEvent(EventId::TankKilled, &info);
    };
    killed(battle->myPlayerId, 907);
    EXPECT_TRUE(seven->IsOffenderForMain());
    killed(907, battle->myPlayerId);
    EXPECT_FALSE(seven->IsOffenderForMain()) << "revenge";
    killed(battle->myPlayerId, 909);
    EXPECT_TRUE(nine->IsOffenderForMain());
    EXPECT_FALSE(seven->IsOffenderForMain());
}

TEST_F(TankIndicatorsTest, TheGoldRushAwardFollowsTheLeaderAndWaitsForItsMarker) {
    TankIndicator* a = Marked(SpawnBot(901, 1));
    TankIndicator* b = Marked(SpawnBot(902, 1));
    // An award of zero or less hides the group, so setting 0 is how a marker loses its award.
    for (const std::int32_t none : {-5, 0}) {
        a->SetAward(none);
        EXPECT_FALSE(a->awardGroup->activeSelf()) << none;
    }
    // Amount and leader are set separately. A change of leader takes the award off the old marker
    // and puts the same 60 on the new one.
    TankIndicators::SetGoldRushAward(60);
    TankIndicators::SetGoldRushLeader(901);
    EXPECT_EQ(a->Award(), 60);
    EXPECT_EQ(a->lblAward->text(), "60");
    TankIndicators::SetGoldRushLeader(902);
    EXPECT_EQ(a->Award(), 0);
    EXPECT_EQ(b->Award(), 60);
    // The leader is remembered although 903 has no marker. Adding the marker does not apply the
    // award by itself, so it stays at 0 until the own vehicle appears.
    TankIndicators::SetGoldRushLeader(903);  // no marker yet
    TankIndicator* c = Marked(SpawnBot(903, 1));
    EXPECT_EQ(c->Award(), 0);
    Mine();  // MainTankAppeared re-applies
    EXPECT_EQ(c->Award(), 60);
}

TEST_F(TankIndicatorsTest, FlagsAvatarsAndNamesFollowTheOptions) {
    kr_test::TestVehicle* vehicle = SpawnBot(901, 1);
    vehicle->data->clanName = "Clan";
    vehicle->data->country = "ru";
    TankIndicator* marker = Marked(vehicle);
    engine::GameObject* flag = Child(marker, "Wrapper/Flag");
    struct Case {
        std::int32_t option;
        bool hideMyFlag, flag, avatar;
    };
    // The columns are the option, hideMyFlag, and whether the flag and the avatar show. Option 0
    // shows both, 1 the flag, 2 neither and 3 the avatar; hideMyFlag takes away the flag that
    // option 1 would show.
    for (const Case c : {Case{0, false, true, true}, {1, false, true, false}, {1, true, false, false},
                         {2, false, false, false}, {3, false, false, true}}) {
        ProfileInfo::avatarOption = c.option;
        vehicle->data->hideMyFlag = c.hideMyFlag;
        marker->UpdateElements();
        EXPECT_EQ(flag->activeSelf(), c.flag) << c.option;
        EXPECT_EQ(marker->avatar->activeSelf(), c.avatar) << c.option;
    }
    EXPECT_EQ(marker->playerName->maxChars(), TankIndicator::kMaxNameChars);
    EXPECT_EQ(marker->clanName->text(), "Clan");
    EXPECT_TRUE(marker->clanName->gameObject()->activeSelf());
}

TEST_F(TankIndicatorsTest, AConsumableIconLivesTwoRealSecondsAndBotsAndForgedUsesShowNone) {
    GameCatalogues::consumableInfos = std::make_unique<std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>>();
    GameCatalogues::consumableInfos->emplace_back(3, std::make_shared<ConsumableInfo>(Json{{"id", 3}, {"icon", "kit"}}));
    Mine();
    kr_test::TestVehicle* other = Place(Peer(), {0.0f, 0.0f, 50.0f});
    TankIndicator* marker = Marked(other);
    TankIndicator* bot = Marked(Place(SpawnBot(950, 1), {0.0f, 0.0f, 60.0f}));
    engine::GameObject* icon = Child(marker, "Wrapper/Consumable");

    // The bot's use fails in two places: from the peer it is refused with an error, and sent
    // locally, past the check of the sender, it is still not shown.
    FromPeer(EventId::ConsumableUsed, EventInfo_II(950, 3));  // a bot's use, not from the master
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "ConsumableUsed (213) from player"));
    EventInfo_II botUse(950, 3);
    Dispatcher::SendLocalEvent(EventId::ConsumableUsed, &botUse);
    EXPECT_FALSE(Child(bot, "Wrapper/Consumable")->activeSelf()) << "bots' uses are not shown";

    FromPeer(EventId::ConsumableUsed, EventInfo_II(peer->Actor(), 3));
    EXPECT_TRUE(icon->activeSelf());
    // At a tenth of the speed, 21 frames of 0.1 make 2.1 real seconds but only 0.21 scaled ones.
    // The icon must still be there at 1.9 and gone at 2.1.
    engine::Time::SetTimeScale(0.1f);
    Frames(19, 0.1f);
    EXPECT_TRUE(icon->activeSelf());
    Frames(2, 0.1f);
    EXPECT_FALSE(icon->activeSelf()) << "two seconds of real time, whatever the time scale";
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TankIndicatorsTest, APeerCannotSpeakForAVehicleItDoesNotOwn) {
    Mine();
    kr_test::TestVehicle* mate = Place(SpawnBot(701, 1), {0.0f, 0.0f, 50.0f});
    TankIndicator* marker = Marked(mate);
    // The hit names the own player as attacker, so it would pop up if it were accepted. It is
    // refused because the sender does not own 701.
    FromPeer(EventId::TankDamageApplied, Hit(701, 30, battle->myPlayerId));
    EXPECT_FALSE(marker->lblPopupDamage->gameObject()->activeSelf());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "TankDamageApplied (1504) from player"));
    FromPeer(EventId::TankKilled, EventInfo_III(battle->myPlayerId, 701, 0));
    EXPECT_FALSE(marker->IsOffenderForMain()) << "only this client tells of its own death";
}

TEST_F(TankIndicatorsTest, WrongPopupSettingsTurnThePopupOffWithOneLine) {
    manager = nullptr;
    Mine();
    kr_test::TestVehicle* enemy = Place(Peer(), {0.0f, 0.0f, 50.0f});
    TankIndicator* marker = Marked(enemy);
    marker->popupDamageAnimationScalingExtremum = 1.0f;
    // The marker exists already, so Init is called by hand to check the changed setting. The hit
    // below is an own one, which with valid settings would pop up.
    marker->Init();
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "[TankIndicator] Wrong Parameters for PopupDamage!"));
    LocalHit(enemy->data->playerId, 30, battle->myPlayerId);
    EXPECT_FALSE(marker->lblPopupDamage->gameObject()->activeSelf());
}

}  // namespace
