// Decals by each title's method: Ugrastan's named sticker objects, the sticker models of the
// "stickers" bundle (Zundrak, Lokmara), and the sticker kits of the other titles.
#include "src/hangar/bodykit_controller.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "src/data/game_data.h"
#include "src/data/records/decal_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/hangar/sticker_kit.h"
#include "src/hangar/sticker_kit_ug.h"
#include "src/startup/asset_bundle_manager.h"
#include "tests/hangar/bodykit_fixture.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Sets up a bare model of vehicle 7 with a single Body child; each test adds the sticker objects
// its title looks for.
class BodykitDecalsTest : public kr_test::EngineTest {
protected:
    void SetUp() override {
        // The catalogue is replaced, not extended, so vehicle 7 is its only entry. The record
        // needs no more than an id.
        GameData::vehicleInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<VehicleInfo>>>();
        Json record = Json::object();
        record["id"] = 7;
        (*GameData::vehicleInfos)[7] = std::make_shared<VehicleInfo>(JsonPrefs(&record));
        GameData::decalInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<DecalData>>>();
        // Decals 1 to 4 exist in the catalogue, so a decal without a sticker in these tests is
        // missing from the model or the bundle and not from the data.
        for (const std::int32_t id : {1, 2, 3, 4}) {
            Json decal = Json::object();
            decal["id"] = id;
            (*GameData::decalInfos)[id] = std::make_shared<DecalData>(JsonPrefs(&decal));
        }
        model = engine::GameObject::Create("07_UG_hangar");
        body = kr_test::AddChild(model, "Body");
        bodykit = model->AddComponent<BodykitController>();
        bodykit->SetVehicleId(7);
    }

    engine::GameObject* model = nullptr;
    engine::GameObject* body = nullptr;
    BodykitController* bodykit = nullptr;
};

TEST_F(BodykitDecalsTest, UgrastanShowsTheStickerObjectsOfTheDecalAndNoneForZero) {
    // The container starts hidden like its stickers. It has to be switched on with them, because a
    // child of an inactive object is not shown even when it is active itself.
    engine::GameObject* stickers = kr_test::AddChild(body, "UG_Obves_stickers", false);
    engine::GameObject* one = kr_test::AddChild(stickers, "Stickers_1", false);
    engine::GameObject* two = kr_test::AddChild(stickers, "Stickers_2", false);
    // This one lies outside the container and is spelled with a small s; it must still be found
    // and shown together with its namesake.
    engine::GameObject* twoOnTurret = kr_test::AddChild(kr_test::AddChild(body, "Turret"), "stickers_2", false);
    bodykit->DrawDecal(2);
    EXPECT_TRUE(stickers->activeSelf());
    EXPECT_FALSE(one->activeSelf());
    EXPECT_TRUE(two->activeSelf() && twoOnTurret->activeSelf());
    EXPECT_EQ(bodykit->currentDecalId, 2);
    // Zero hides the container and also the turret sticker, which the container does not cover.
    bodykit->DrawDecal(0);
    EXPECT_FALSE(stickers->activeSelf());
    EXPECT_FALSE(one->activeSelf() || two->activeSelf() || twoOnTurret->activeSelf());
    EXPECT_EQ(bodykit->currentDecalId, 0);
}

TEST_F(BodykitDecalsTest, AnUgrastanModelWithoutItsStickerObjectReportsIt) {
    // The model has only its Body, and the error names the path that was looked for below the
    // model's root.
    bodykit->DrawDecal(1);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "'Body/UG_Obves_stickers' not found!"));
}

class StickerKitTest : public kr_test::EngineTest {};

TEST_F(StickerKitTest, UgrastanKitsAreNamedByTheNumberAfterTheLastUnderscoreOfTickers) {
    // A space or a minus sign before the number is accepted, so "stickers_ 7" is kit 7 and
    // "Stickers_-3" is kit -3. A letter after the number, a second underscore or a missing number
    // gives no kit, and "Body_3" fails because its name is not a sticker's.
    const struct {
        const char* name;
        int kit;  // 0: no kit
    } cases[] = {{"Stickers_12", 12}, {"stickers_ 7", 7}, {"Stickers_-3", -3}, {"MyStickers_3a", 0},
                 {"Stickers", 0}, {"Stickers_1_2", 0}, {"Body_3", 0}};
    for (const auto& c : cases) {
        engine::GameObject* root = engine::GameObject::Create("Root");
        // The child is inactive, as stickers are before a decal is drawn, so the search has to
        // reach inactive objects too.
        kr_test::AddChild(root, c.name, false);
        const std::vector<StickerKitUG> kits = StickerKitUG::ParseList(*root->transform());
        if (c.kit == 0) {
            EXPECT_TRUE(kits.empty()) << c.name;
        } else {
            ASSERT_EQ(kits.size(), 1u) << c.name;
            EXPECT_EQ(kits[0].id, c.kit) << c.name;
        }
    }
}

// Zundrak's decals are models of the "stickers" bundle, one per vehicle, place and decal.
class BodykitModelDecalsTest : public BodykitDecalsTest {
protected:
    // The order matters: the base builds the catalogues and the model, then the title changes, and
    // only then are the bundles written, because their folder depends on the current title.
    void SetUp() override {
        BodykitDecalsTest::SetUp();
        GameData::SetCurrentGame(Game::Zundrak);
        const auto sticker = [](const std::string& name) {
            return R"({"objects": [{"name": ")" + name + R"(", "transform": {"position": [0, 0.1, 0]}}]})";
        };
        // A file name is made of the two-digit vehicle id, the title, the place and the decal.
        // Decal 4 gets a body model and no turret model, which the overtaking test relies on.
        kr_test::OpenTestBundles(dataDir.Path(), {{"stickers/bundle.json", "{}"},
                                                  {"stickers/07_ZK_Stickers_Body_3.template.json", sticker("Body_3")},
                                                  {"stickers/07_ZK_Stickers_Turret_3.template.json", sticker("Turret_3")},
                                                  {"stickers/07_ZK_Stickers_Body_4.template.json", sticker("Body_4")}});
        Frames(2);
        // The names of the places match the middle part of the file names, so Stickers_Body
        // receives the model of 07_ZK_Stickers_Body_3.
        bodyPlace = kr_test::AddChild(body, "Stickers_Body");
        turretPlace = kr_test::AddChild(kr_test::AddChild(body, "Turret"), "Stickers_Turret");
    }
    // Joins the names of the children in order, each followed by a semicolon; an empty string
    // means that nothing hangs there.
    static std::string Shown(engine::GameObject* place) {
        std::string names;
        for (int i = 0; i < place->transform()->childCount(); ++i) names += place->transform()->GetChild(i)->gameObject()->name() + ";";
        return names;
    }

    engine::GameObject* bodyPlace = nullptr;
    engine::GameObject* turretPlace = nullptr;
};

TEST_F(BodykitModelDecalsTest, TheDecalsModelsGoUnderTheirPlacesAndTheSameDecalLoadsNothing) {
    bodykit->DrawDecal(3);
    EXPECT_EQ(bodykit->currentDecalId, 3) << "set when the draw first waits";
    // The models load over several frames, so the places are checked only after these have run.
    Frames(5);
    EXPECT_EQ(Shown(bodyPlace), "Body_3(Clone);");
    EXPECT_EQ(Shown(turretPlace), "Turret_3(Clone);");
    EXPECT_FLOAT_EQ(bodyPlace->transform()->GetChild(0)->localPosition().y, 0.1f) << "Zundrak keeps the local placement";
    // Comparing this pointer after the second draw shows that the sticker was kept, not removed
    // and loaded anew under the same name.
    engine::Transform* first = bodyPlace->transform()->GetChild(0);
    bodykit->DrawDecal(3);
    Frames(5);
    EXPECT_EQ(bodyPlace->transform()->GetChild(0), first);

    bodykit->ResetDecal();
    // Gives the removal a frame to take effect before the children are counted.
    Frames(1);
    EXPECT_EQ(Shown(bodyPlace) + Shown(turretPlace), "");
}

// The older draw's turret sticker must not land after the newer draw has decided the look.
TEST_F(BodykitModelDecalsTest, ADrawOvertakenByANewerOneStopsAfterItsWait) {
    bodykit->DrawDecal(3);
    // Started while the first draw is still waiting. The frames that follow are enough for both to
    // finish, so a late sticker of decal 3 would be seen.
    bodykit->DrawDecal(4);
    Frames(8);
    EXPECT_EQ(bodykit->currentDecalId, 4);
    EXPECT_EQ(Shown(bodyPlace), "Body_4(Clone);");
    EXPECT_EQ(Shown(turretPlace), "") << "decal 4 has no turret sticker";
}

TEST_F(StickerKitTest, YVShowsTheOffsetOfItsStickerAndHidesForOthers) {
    engine::GameObject* object = engine::GameObject::Create("Sticker");
    object->AddComponent<render::MeshRenderer>()->SetSharedMaterial(std::make_shared<render::Material>("Strip", "Unlit"));
    auto* kit = object->AddComponent<StickerKitYV>();
    // The kit knows stickers 1 and 2; 3 and 0 are the ids without an offset.
    kit->offsets = {{1, {0.0f, 0.5f}}, {2, {0.25f, 0.5f}}};
    kit->TryActivate(2);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->GetComponent<render::MeshRenderer>()->material()->mainTextureOffset(), engine::Vector2(0.25f, 0.5f));
    for (const std::int32_t other : {3, 0}) {
        // Switched on again before each try, so the hidden state is the result of this id and not
        // left over from the one before.
        object->SetActive(true);
        kit->TryActivate(other);
        EXPECT_FALSE(object->activeSelf()) << other;
    }
}

TEST_F(StickerKitTest, VYPicksItsAtlasCellRowByTheGridsHeight) {
    // Sticker n has index n - 1. The column is the index modulo the width, the row is the index
    // divided by the height, and the offset is (column / width, 0.5 - row / height). For sticker 5
    // on 4 by 4 the index is 4, column 0, row 1, so the offset is (0, 0.25). For sticker 6 on 4 by
    // 2 the index is 5, column 1, row 2, so it is (0.25, -0.5).
    const struct {
        std::int32_t sticker;
        StickerGridSize grid;
        engine::Vector2 offset;
    } cases[] = {{1, {4, 4}, {0.0f, 0.5f}}, {2, {4, 4}, {0.25f, 0.5f}}, {5, {4, 4}, {0.0f, 0.25f}},
                 {6, {4, 2}, {0.25f, -0.5f}}};  // column 1, row 5 div 2
    for (const auto& c : cases) {
        engine::GameObject* object = engine::GameObject::Create("Sticker");
        auto* renderer = object->AddComponent<render::MeshRenderer>();
        auto* kit = object->AddComponent<StickerKitVY>();
        kit->sizeGrid = c.grid;
        kit->TryActivate(c.sticker);
        EXPECT_TRUE(object->activeSelf());
        // The renderer started with no material at all, so the kit has to supply one.
        ASSERT_NE(renderer->sharedMaterial(), nullptr);
        EXPECT_EQ(renderer->sharedMaterial()->name(), "Material_sticker_VY_" + std::to_string(c.sticker)) << "outside the hangar";
        EXPECT_EQ(renderer->sharedMaterial()->mainTextureOffset(), c.offset) << c.sticker;
    }
    engine::GameObject* worn = engine::GameObject::Create("Sticker");
    auto* renderer = worn->AddComponent<render::MeshRenderer>();
    // The name is that of sticker 3 while sticker 2 is activated: the material object stays and
    // only its offset moves to the new cell.
    auto material = std::make_shared<render::Material>("Material_sticker_VY_3", "Unlit");
    renderer->SetSharedMaterial(material);
    auto* kit = worn->AddComponent<StickerKitVY>();
    kit->TryActivate(2);
    EXPECT_EQ(renderer->sharedMaterial(), material) << "a sticker material already worn is kept";
    EXPECT_EQ(material->mainTextureOffset(), engine::Vector2(0.25f, 0.5f));
    kit->TryActivate(0);
    EXPECT_FALSE(worn->activeSelf());
}

}  // namespace
