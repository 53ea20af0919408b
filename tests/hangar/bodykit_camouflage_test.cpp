// Camouflage painting: the mask, scale and colours on the paintable copies only, the default look
// restored, textures released, the newest paint winning over one still waiting for its mask, the
// hangar's selections and previews, rentals running out, and a battle peer's vehicle painted from
// its record.
#include "src/hangar/bodykit_controller.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_manager.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/kroval_timer.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/purchased_pattern.h"
#include "src/data/records/pattern.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/data/support/event_log.h"
#include "tests/hangar/bodykit_fixture.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

// Three different tints, one for each pattern, so a colour left over from the wrong paint shows up
// in a comparison.
const engine::Color kGreen{0.2f, 0.5f, 0.2f, 1.0f};
const engine::Color kSand{0.8f, 0.7f, 0.4f, 1.0f};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

class BodykitCamouflageTest : public kr_test::VehicleTest {
protected:
    void SetUp() override {
        UpwardLink<PatternTextures>::Install(&textures);
        // Pattern 3 alone has a scale of its own, (3, 3) for vehicle 2; patterns 5 and 7 have
        // none.
        kr_test::AddPattern(3, kGreen, 2);
        kr_test::AddPattern(5, kSand);
        kr_test::AddPattern(7, kGrey);
    }
    void TearDown() override {
        // The link was given the address of a member of this fixture, so it is cleared before that
        // member is destroyed.
        UpwardLink<PatternTextures>::Install(nullptr);
        VehicleTest::TearDown();
    }

    // A model in the hangar scene, its defaults taken.
    kr_test::PaintedModel HangarModel(std::int32_t vehicleId = 2) {
        // The scene holds no objects, only a name. It is opened before the model is made, because
        // loading a scene clears away what the previous one held.
        kr_test::OpenEmptyScene("scnh_ug_standart");
        kr_test::PaintedModel model = kr_test::MakePaintedModel();
        model.bodykit->SetVehicleId(vehicleId);
        // Has to come after the renderers exist and before the first paint: what is recorded here
        // is the look that painting with 0 brings back.
        model.bodykit->RefreshDefaultMaterials();
        return model;
    }
    // The model of a battle vehicle of `playerId`, its defaults taken.
    kr_test::PaintedModel BattleModel(std::int32_t playerId, std::int32_t actor = 0) {
        kr_test::TestVehicle* vehicle = Spawn(playerId, 0, {}, actor);
        kr_test::PaintedModel model = kr_test::MakePaintedModel(vehicle->gameObject());
        // The vehicle is given its controller by hand, since its own material event paints through
        // this field.
        vehicle->bodykitController = model.bodykit;
        model.bodykit->SetVehicleId(2);
        model.bodykit->RefreshDefaultMaterials();
        return model;
    }
    // Names put into its held set make a load wait until they are taken out again.
    kr_test::HeldPatternTextures textures;
    // Collects each sent event as a line of text, so tests can compare both the number of events
    // and their payload.
    kr_test::EventLog drawn{EventId::BattleCamouflageDrawn};
};

TEST_F(BodykitCamouflageTest, APaintSetsMaskScaleAndColoursOnTheCopiesOnly) {
    kr_test::PaintedModel model = HangarModel();
    model.bodykit->DrawCamouflage(3);
    // The same pointer is checked again after the next paint, so a repaint must write into this
    // instance and not replace it.
    const render::MaterialPtr hull = model.HullInstance();
    EXPECT_EQ(hull->name(), "Hull (Instance)");
    EXPECT_EQ(hull->GetTexture("_MaskTex"), "mask_3");
    EXPECT_EQ(hull->GetTextureScale("_MaskTex"), engine::Vector2(3.0f, 3.0f)) << "vehicle 2 has its own scale";
    for (const char* color : {"_Color1", "_Color2", "_Color3"}) EXPECT_EQ(hull->GetColor(color), kGreen) << color;
    EXPECT_EQ(model.bodykit->currentCamoId, 3);
    // The shared material (the default look) and the renderer kept out of painting stay as they were.
    EXPECT_EQ(model.hull->GetTexture("_MaskTex"), "");
    EXPECT_EQ(model.GlassMaterial(), model.hull);
    EXPECT_TRUE(drawn.entries.empty()) << "a hangar model sends nothing";

    model.bodykit->DrawCamouflage(5);
    EXPECT_EQ(hull->GetTexture("_MaskTex"), "mask_5");
    EXPECT_EQ(hull->GetTextureScale("_MaskTex"), engine::Vector2(1.0f, 1.0f)) << "no scale of its own: the entity's";
    EXPECT_EQ(GameData::patternTextureParams.at(3)->textureMask, nullptr) << "the previous mask is released";
    // Releasing the previous mask must not strike when the previous and the new pattern are the
    // same, or the model would lose the mask it wears.
    model.bodykit->DrawCamouflage(5);
    EXPECT_NE(GameData::patternTextureParams.at(5)->textureMask, nullptr) << "repainting keeps the mask";
}

TEST_F(BodykitCamouflageTest, NoneOverACamouflageRestoresTheDefaultLookAndTellsOnlyInBattle) {
    kr_test::PaintedModel hangar = HangarModel();
    hangar.bodykit->DrawCamouflage(5);
    // Id 0 stands for no camouflage.
    hangar.bodykit->DrawCamouflage(0);
    EXPECT_EQ(hangar.HullInstance()->GetTexture("_MaskTex"), "");
    // White and the empty mask are what the model had when its defaults were taken.
    EXPECT_EQ(hangar.HullInstance()->GetColor("_Color1"), engine::Color::white());
    EXPECT_EQ(hangar.bodykit->currentCamoId, 0);
    EXPECT_TRUE(drawn.entries.empty());

    kr_test::OpenEmptyScene("scnb_ug_arizona");
    kr_test::PaintedModel battle = BattleModel(4);
    battle.bodykit->DrawCamouflage(0);
    EXPECT_TRUE(drawn.entries.empty()) << "the default look again: nothing happens";
    battle.bodykit->DrawCamouflage(5);
    battle.bodykit->DrawCamouflage(0);
    EXPECT_EQ(battle.HullInstance()->GetTexture("_MaskTex"), "");
    // Two events for three calls: painting 5 and taking it off again. The first call with 0
    // changed nothing and added no line.
    ASSERT_EQ(drawn.entries.size(), 2u);
    EXPECT_EQ(drawn.entries[1], "BattleCamouflageDrawn: EventInfo_II: int1 = 4, int2 = 0");
}

// A paint overtaken while it waits for its mask writes nothing when the mask comes.
TEST_F(BodykitCamouflageTest, ThePaintStartedLastWinsOverOneStillWaitingForItsMask) {
    kr_test::PaintedModel model = BattleModel(4);
    // From here a load of mask_7 waits, while the other masks still load at once.
    textures.held = {"mask_7"};
    model.bodykit->DrawCamouflage(7);
    // Pattern 3 is painted to the end while 7 is still waiting. The frames after the release let
    // the older paint resume, and it must then find itself overtaken.
    model.bodykit->DrawCamouflage(3);
    textures.held.clear();
    Frames(3);
    const render::MaterialPtr hull = model.HullInstance();
    EXPECT_EQ(hull->GetTexture("_MaskTex"), "mask_3");
    EXPECT_EQ(hull->GetTextureScale("_MaskTex"), engine::Vector2(3.0f, 3.0f));
    EXPECT_EQ(hull->GetColor("_Color2"), kGreen);
    EXPECT_EQ(model.bodykit->currentCamoId, 3);
    // The overtaken paint sends no event either, so other clients would never hear of pattern 7.
    EXPECT_EQ(drawn.entries, std::vector<std::string>{"BattleCamouflageDrawn: EventInfo_II: int1 = 4, int2 = 3"});
}

// Vyndral's and Yorvath's air vehicles copy the look onto their low-detail meshes in battle.
TEST_F(BodykitCamouflageTest, LowDetailMeshesTakeThePaintedLookOnlyInTheAirTitles) {
    // Ugrastan is the counter-case: the same model and paint, but its low-detail mesh must keep
    // the empty mask.
    const struct {
        Game title;
        const char* mask;
    } cases[] = {{Game::Vyndral, "mask_3"}, {Game::Yorvath, "mask_3"}, {Game::Ugrastan, ""}};
    // Raised before each use, so the vehicles get the ids 11, 12 and 13 and none shares an id with
    // one spawned in an earlier round.
    std::int32_t playerId = 10;
    for (const auto& c : cases) {
        GameData::SetCurrentGame(c.title);
        kr_test::PaintedModel model = BattleModel(++playerId);
        engine::GameObject* lod = kr_test::AddChild(model.root, "Hull_LOD1");
        lod->SetTag("IgnoreMaterial");  // reached by the copy only
        auto lodMaterial = std::make_shared<render::Material>("Hull_LOD", "Custom/Pattern");
        lodMaterial->SetTexture("_MaskTex", "");
        auto* renderer = lod->AddComponent<render::MeshRenderer>();
        renderer->SetSharedMaterial(lodMaterial);
        model.bodykit->DrawCamouflage(3);
        const render::MaterialPtr copy = renderer->materials().front();
        EXPECT_EQ(copy->GetTexture("_MaskTex"), c.mask) << static_cast<int>(c.title);
        // Tests the first character, so the colour and scale checks are skipped for the title that
        // expects an empty mask.
        if (*c.mask != 0) {
            // The low-detail mesh uses this fixed scale and not the (3, 3) that pattern 3 has for
            // vehicle 2.
            EXPECT_EQ(copy->GetTextureScale("_MaskTex"), BodykitController::PATTERN_TEXTURE_SCALE_LOD_YVH);
            EXPECT_EQ(copy->GetColor("_Color3"), kGreen);
        }
    }
}

TEST_F(BodykitCamouflageTest, DestroyingTheModelEndsItsPaint) {
    kr_test::PaintedModel model = BattleModel(4);
    textures.held = {"mask_7"};
    Frames(3);  // the battle's own start-up lines first
    model.bodykit->DrawCamouflage(7);
    // Counted after the paint has started waiting, so an error logged by its resumption is told
    // apart from earlier ones.
    const int errors = log.Count(engine::LogLevel::Error);
    // The model goes while its paint is suspended. Once the mask is released, the paint must
    // neither touch the destroyed renderers nor send its event.
    engine::Object::DestroyImmediate(model.root);
    textures.held.clear();
    Frames(3);
    EXPECT_TRUE(drawn.entries.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), errors);
}

TEST_F(BodykitCamouflageTest, TheHangarFollowsSelectionsOfTheInstalledVehicleAndUndoesPreviews) {
    kr_test::OwnVehicleWearing(2, 3);
    kr_test::PaintedModel model = HangarModel(2);
    model.bodykit->DrawCamouflage(3);
    // Pattern 7 is not among the owned ones, so selecting it is a preview and the vehicle still
    // wears 3.
    EventInfo_I preview(7);
    Dispatcher::SendLocalEvent(EventId::PatternSelected, &preview);
    // No frame has to pass: the mask is not held, so the paint finishes inside the event call.
    EXPECT_EQ(model.HullInstance()->GetTexture("_MaskTex"), "mask_7");
    // The payload carries two page names. Going from the pattern shop to the main menu ends the
    // preview and the worn pattern 3 is drawn again.
    EventInfo_U leaving(net::ObjectArray{net::Value(std::string("PatternShop")), net::Value(std::string("MainMenu"))});
    Dispatcher::SendLocalEvent(EventId::PageChanged, &leaving);
    EXPECT_EQ(model.HullInstance()->GetTexture("_MaskTex"), "mask_3");

    // The event carries a pattern id and no vehicle, so the vehicle is taken from the profile.
    // With 5 installed there, the model of vehicle 2 must ignore it.
    ProfileInfo::currentVehicle = 5;
    Dispatcher::SendLocalEvent(EventId::PatternSelected, &preview);
    EXPECT_EQ(model.bodykit->currentCamoId, 3) << "another vehicle's selection changes nothing";
}

TEST_F(BodykitCamouflageTest, ARentalRunningOutIsRemovedAndTheModelRedrawn) {
    engine::GameObject* timer = engine::GameObject::Create("Timer");
    timer->AddComponent<KrovalTimer>();
    // HangarModel opens a scene further down; without this the timer would be lost before the
    // rental could run out.
    engine::DontDestroyOnLoad(timer);
    kr_test::OwnVehicleWearing(2, 3);
    const std::shared_ptr<VehicleUpgrades>& upgrades = ProfileInfo::vehicleUpgrades->at(2);
    // The length is given in hours, so 2 / 3600 is two seconds. It replaces the 24-hour entry that
    // OwnVehicleWearing made.
    upgrades->OwnedCamouflages().at(3) = std::make_shared<PurchasedPattern>(3, 2.0 / 3600.0);  // two seconds
    kr_test::EventLog expired{EventId::PatternExpired};
    kr_test::PaintedModel model = HangarModel(2);
    model.bodykit->DrawCamouflage(3);
    // Twice the rental's length, so a second expiry event for the same pattern would be counted
    // too.
    For(4.0f);
    EXPECT_EQ(expired.entries.size(), 1u);
    EXPECT_FALSE(upgrades->OwnedCamouflages().contains(3));
    EXPECT_EQ(model.bodykit->currentCamoId, 0);
    EXPECT_EQ(model.HullInstance()->GetTexture("_MaskTex"), "");
}

// Ids from other clients go through the catalogue; an unknown one leaves the default look.
TEST_F(BodykitCamouflageTest, APeersVehicleIsPaintedFromItsRecordAndAnUnknownIdChangesNothing) {
    Join(false);
    // Spawned for the peer's actor, so the look has to come from the vehicle's record and not from
    // the local profile.
    kr_test::PaintedModel model = BattleModel(17, peer->Actor());
    auto* vehicle = model.root->GetComponent<kr_test::TestVehicle>();
    // The record is filled before the event, because the handler reads the pattern id from it when
    // it runs.
    vehicle->data->patternId = 5;
    EventInfo_I ready(17);
    vehicle->OnBattleVehicleMaterialsChanged(EventId::BattleVehicleMaterialsChanged, &ready);
    EXPECT_EQ(model.HullInstance()->GetTexture("_MaskTex"), "mask_5");
    EXPECT_EQ(drawn.entries, std::vector<std::string>{"BattleCamouflageDrawn: EventInfo_II: int1 = 17, int2 = 5"});

    kr_test::PaintedModel other = BattleModel(18, peer->Actor());
    auto* stranger = other.root->GetComponent<kr_test::TestVehicle>();
    // 999 is in neither the pattern nor the decal catalogue, which gives the two warnings counted
    // below.
    stranger->data->patternId = 999;
    stranger->data->decalId = 999;
    const int warnings = log.Count(engine::LogLevel::Warning);
    EventInfo_I strangerReady(18);
    stranger->OnBattleVehicleMaterialsChanged(EventId::BattleVehicleMaterialsChanged, &strangerReady);
    EXPECT_EQ(other.HullInstance()->GetTexture("_MaskTex"), "");
    EXPECT_EQ(other.bodykit->currentCamoId, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), warnings + 2) << "one line for each unknown id";
    // The one line is still that of vehicle 17; the unknown pattern sent nothing.
    EXPECT_EQ(drawn.entries.size(), 1u);
}

}  // namespace
