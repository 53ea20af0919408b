// The hangar models: the selected placeholder loads its model from the "vehicleshangar" bundle, an
// owned vehicle is painted, brought to the graphics level and announced, a selection moving on
// during a load leaves one model, and the titles' placement rules and name ids.
#include "src/hangar/hangar_vehicle.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/camouflage_refresh.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/purchased_pattern.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "platform/render/renderer.h"
#include "src/fx/cameras/hangar_camera_controller.h"
#include "src/hangar/bodykit_controller.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/vehicle_shop.h"
#include "src/hangar/vehicle_storage.h"
#include "tests/data/support/event_log.h"
#include "tests/hangar/bodykit_fixture.h"
#include "tests/hangar/support/server_data_received.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Counts the quality manager's refreshes and notes them among the events.
class RecordingRefresh : public CamouflageRefresh {
public:
    // The object passed in is ignored, so the tests learn how often a refresh was asked for, not
    // for which model.
    void Refresh(engine::GameObject*) override { ++count; }
    int count = 0;
};

// A model whose "HangarPoint" lies half a metre ahead of its origin.
std::string Model(const std::string& name) {
    // The object's name repeats the file's name, so a copy made in the scene reads as that name
    // plus "(Clone)". The body sits off the origin by 0.5 in x and -1 in z, so that centring it
    // needs a real shift a test can measure.
    return R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "BodykitController"}],
               "children": [{"name": "Body", "transform": {"position": [0.5, 0, -1]}, "components": [{"type": "MeshRenderer"}]},
                            {"name": "HangarPoint", "transform": {"position": [0, 0, 0.5]}},
                            {"name": "Cam", "components": [{"type": "HangarVehicleCamParams"}]}]}]})";
}

// Builds a hangar with placeholders for vehicles 3, 5 and 7, of which 5 is marked as coming soon.
// Nothing is selected and no vehicle is made owned here, so each test starts from its own
// selection and adds ownership itself.
class HangarVehicleTest : public kr_test::EngineTest {
protected:
    // The order matters: the links, the vehicle records and the bundle files are in place before
    // the controller and the storage are created, because those two are then run for two frames
    // against them.
    void SetUp() override {
        GameData::SetCurrentGame(Title());
        kr_test::OpenEmptyScene(GameData::HangarSceneName());
        UpwardLink<HangarVehicles>::Install(&storageLink);
        UpwardLink<CamouflageRefresh>::Install(&refresh);
        UpwardLink<PatternTextures>::Install(&textures);
        kr_test::MarkServerDataReceived(*engine::GameObject::Create("GameData")->AddComponent<GameData>(), runtime);
        ProfileInfo::SetImportantUpdate(false);
        GameData::vehicleInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<VehicleInfo>>>();
        // Vehicle 5 differs from the others by its coming-soon flag alone. It gets no model file
        // of its own below, so a load under its own name would find nothing in the bundle.
        for (const std::int32_t id : {3, 5, 7}) {
            Json record = Json::object();
            record["id"] = id;
            record["comingSoon"] = id == 5 ? 1 : 0;
            (*GameData::vehicleInfos)[id] = std::make_shared<VehicleInfo>(JsonPrefs(&record));
        }
        // Pattern 2 has to exist before a test can dress a vehicle in it; the ownership test
        // relies on this entry.
        kr_test::AddPattern(2, engine::Color::white());
        std::map<std::string, std::string> files{{"vehicleshangar/bundle.json", "{}"},
                                                 {"vehicleshangar/Tank_ComingSoon.template.json", Model("Tank_ComingSoon")}};
        for (const std::int32_t id : {3, 7}) {
            // The file name is taken from the record itself, so the bundle's contents follow the
            // naming rule the loader is tested with; for id 7 the Ugrastan name is "07_UG_hangar".
            const std::string name = GameData::vehicleInfos->at(id)->PrefabNameHangar();
            files["vehicleshangar/" + name + ".template.json"] = Model(name);
        }
        kr_test::OpenTestBundles(dataDir.Path(), files);
        engine::GameObject::Create("HangarController")->AddComponent<HangarController>();
        storage = engine::GameObject::Create("VehicleStorage")->AddComponent<VehicleStorage>();
        Frames(2);
    }
    // The links hold pointers to members of this fixture. They are emptied before the base class
    // takes the engine down, so nothing can reach the members through them once the fixture is
    // gone.
    void TearDown() override {
        UpwardLink<HangarVehicles>::Install(nullptr);
        UpwardLink<CamouflageRefresh>::Install(nullptr);
        UpwardLink<PatternTextures>::Install(nullptr);
        EngineTest::TearDown();
    }

    // Called from SetUp and not from a constructor, so a derived fixture's override takes effect;
    // during base construction the call would still resolve to this version.
    virtual Game Title() const { return Game::Ugrastan; }
    static void Select(std::int32_t id) {
        // The payload lives on the stack, so it is valid just for the duration of the send.
        EventInfo_I info(id);
        Dispatcher::SendLocalEvent(EventId::VehicleSelected, &info);
    }
    HangarVehicle* Placeholder(std::int32_t id) const { return storage->hangarVehicles->at(id).Get(); }
    // Lists the direct children in order, under their scene names. A model left behind by an
    // earlier load would show up as a second entry, which is why tests compare the whole list.
    static std::vector<std::string> Models(const HangarVehicle* placeholder) {
        std::vector<std::string> names;
        for (int i = 0; i < placeholder->transform()->childCount(); ++i) {
            names.push_back(placeholder->transform()->GetChild(i)->gameObject()->name());
        }
        return names;
    }
    VehicleStorageLink storageLink;
    RecordingRefresh refresh;
    kr_test::HeldPatternTextures textures;
    VehicleStorage* storage = nullptr;
    kr_test::EventLog loaded{EventId::HangarVehicleGeometryLoaded};
};

TEST_F(HangarVehicleTest, TheSelectedPlaceholderAloneShowsItsModelAndLetsItGo) {
    Select(7);
    // The load is spread over frames, so the test runs a fixed number of them before it looks at
    // the result.
    Frames(5);
    EXPECT_EQ(VehicleShop::HangarVehicleInView(), Placeholder(7));
    EXPECT_EQ(Models(Placeholder(7)), std::vector<std::string>{"07_UG_hangar(Clone)"});
    EXPECT_FALSE(Placeholder(3)->gameObject()->activeSelf());
    ASSERT_NE(Placeholder(7)->Bodykit(), nullptr);
    EXPECT_EQ(Placeholder(7)->Bodykit()->VehicleId(), 7);
    EXPECT_NE(Placeholder(7)->CamParams(), nullptr);
    EXPECT_EQ(Placeholder(7)->Body()->name(), "Body");

    Select(3);
    Frames(5);
    EXPECT_TRUE(Models(Placeholder(7)).empty());
    EXPECT_EQ(Models(Placeholder(3)), std::vector<std::string>{"03_UG_hangar(Clone)"});
    // Besides the model itself, the placeholder's reference to its body kit must be gone, or a
    // caller would be handed a part of a model that is no longer shown.
    EXPECT_EQ(Placeholder(7)->Bodykit(), nullptr);

    Select(5);
    Frames(5);
    EXPECT_EQ(Models(Placeholder(5)), std::vector<std::string>{"Tank_ComingSoon(Clone)"});
}

TEST_F(HangarVehicleTest, OnlyAnOwnedVehicleIsPaintedBroughtToTheGraphicsLevelAndAnnounced) {
    // First pass without ownership: the model loads, yet camouflage, refresh count and
    // announcement must all stay at their starting state.
    Select(7);
    Frames(5);
    EXPECT_EQ(Placeholder(7)->Bodykit()->currentCamoId, 0);
    EXPECT_EQ(refresh.count, 0);
    EXPECT_TRUE(loaded.entries.empty());

    kr_test::OwnVehicleWearing(7, 2);
    ProfileInfo::currentVehicle = 0;
    // The detour over 3 makes the placeholder of 7 load anew, now as an owned vehicle. No frame
    // runs between the two selections, so 3 is selected just in passing and adds neither a refresh
    // nor an announcement.
    Select(3);
    Select(7);
    Frames(5);
    EXPECT_EQ(Placeholder(7)->Bodykit()->currentCamoId, 2);
    EXPECT_EQ(refresh.count, 1);
    EXPECT_EQ(loaded.entries, std::vector<std::string>{"HangarVehicleGeometryLoaded: EventInfo_I: int1 = 7"});

    EventInfo_SimpleEvent quality;
    Dispatcher::SendLocalEvent(EventId::QualityLevelChanged, &quality);
    Frames(2);
    // The count runs on from the 1 above, so 2 means the quality event caused exactly one further
    // refresh.
    EXPECT_EQ(refresh.count, 2) << "one material change per quality change";
}

// A load belongs to its activation: 7, 3 and 7 again before the first load ends leave one model.
TEST_F(HangarVehicleTest, ASelectionMovingOnDuringALoadLeavesOneModel) {
    // No frame runs between the three selections, so the first load of 7 cannot have finished when
    // 7 is selected again.
    Select(7);
    Select(3);
    Select(7);
    Frames(6);
    EXPECT_EQ(Models(Placeholder(7)), std::vector<std::string>{"07_UG_hangar(Clone)"});
    EXPECT_TRUE(Models(Placeholder(3)).empty());
    // The two log lines tell of loads given up, one under the name of 7 and one under that of 3.
    // The model that remains therefore comes from the last activation and not from whichever load
    // ended first.
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "Ignore loading geometry! vehiclePrefabName = 07_UG_hangar"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "Ignore loading geometry! vehiclePrefabName = 03_UG_hangar"));
}

class ZundrakHangarVehicleTest : public HangarVehicleTest {
protected:
    Game Title() const override { return Game::Zundrak; }
};

TEST_F(ZundrakHangarVehicleTest, TheModelsHangarPointLandsOnTheScenesVehiclePoint) {
    Select(7);
    Frames(5);
    ASSERT_EQ(Models(Placeholder(7)).size(), 1u);
    EXPECT_EQ(Placeholder(7)->transform()->GetChild(0)->position(), engine::Vector3::zero()) << "no scene root: nothing";

    engine::GameObject* root = engine::GameObject::Create("Hangar_Zundrak_Standart");
    engine::GameObject* point = engine::GameObject::Create("VehiclePoint");
    // With false the point keeps its local placement instead of its world placement. The root
    // stands at the origin, so the position set next is the same in both.
    point->transform()->SetParent(root->transform(), false);
    point->transform()->SetPosition({1.0f, 0.0f, 2.0f});
    Select(3);
    Frames(5);
    ASSERT_EQ(Models(Placeholder(3)).size(), 1u);
    // The model's own point lies 0.5 ahead of its origin, so the model has to stand at 2.0 - 0.5 =
    // 1.5 in z for that point to land on the scene's point at 2.0.
    EXPECT_EQ(Placeholder(3)->transform()->GetChild(0)->position(), engine::Vector3(1.0f, 0.0f, 1.5f));
    Select(7);
    Frames(5);
    // Placeholder 7 looked for the point before the root existed and keeps that result, while 3
    // looked for the first time afterwards and found it. The memory of the search thus belongs to
    // a single placeholder.
    EXPECT_EQ(Placeholder(7)->transform()->GetChild(0)->position(), engine::Vector3::zero()) << "searched once only";
}

class LokmaraHangarVehicleTest : public HangarVehicleTest {
protected:
    Game Title() const override { return Game::Lokmara; }
};

TEST_F(LokmaraHangarVehicleTest, TheBodyIsCentredUnderTheHangarCamera) {
    engine::GameObject* camera = engine::GameObject::Create("CamWrapper");
    // With the body at 0.5 and -1 in the model, centring it under this camera takes a shift of 1.5
    // in x and 4 in z. The camera's height of 5 must not be carried over.
    camera->transform()->SetPosition({2.0f, 5.0f, 3.0f});
    camera->AddComponent<HangarCameraController>();
    Select(7);
    Frames(5);
    ASSERT_EQ(Models(Placeholder(7)).size(), 1u);
    const engine::Vector3 body = Placeholder(7)->BodyRenderer()->bounds().center;
    EXPECT_FLOAT_EQ(body.x, 2.0f);
    EXPECT_FLOAT_EQ(body.z, 3.0f);
    EXPECT_FLOAT_EQ(Placeholder(7)->transform()->position().y, 0.0f) << "moved across only";
}

TEST(HangarVehicleNameTest, TheIdIsTheFirstPieceOfTheNameOrTheSecondAfterCorvellsName) {
    const std::string corvell = GameData::GetInterfaceShortName(Interface::Corvell);
    const struct {
        std::string name;
        bool parsed;
        // "X" before the title's name shows that the name may stand anywhere within the first
        // piece, and the id is then read from the second. The title's name alone has no second
        // piece, so parsing fails.
        std::int32_t id;
    } cases[] = {{"07_UG_hangar", true, 7}, {"12", true, 12}, {corvell + "_4_hangar", true, 4},
                 {"X" + corvell + "_9", true, 9}, {"UG_hangar", false, 0}, {"", false, 0}, {corvell, false, 0}};
    for (const auto& c : cases) {
        std::int32_t id = 0;
        EXPECT_EQ(HangarVehicle::TryParseIdFromObjectName(c.name, id), c.parsed) << c.name;
        // The id is compared after a success only; what a failed parse leaves in the variable is
        // not part of the tested contract.
        if (c.parsed) {
            EXPECT_EQ(id, c.id) << c.name;
        }
    }
}

}  // namespace
