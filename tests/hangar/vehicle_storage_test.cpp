/*
 * Checks how the hangar's storage fills itself from the vehicle catalogue and reacts to
 * selections. The storage is created as a component and looks for received server data while it
 * comes up, so each test decides that first. With data it becomes the instance, makes its
 * placeholders and listens to VehicleSelected; without data it does none of this. The profile
 * finds the installed vehicle's placeholder through the link installed in SetUp.
 */
#include "src/hangar/vehicle_storage.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_info.h"
#include "tests/hangar/support/server_data_received.h"
#include "tests/testing/engine_fixture.h"

namespace {

// A catalogue of vehicles 1, 2 and 5, and the storage's link installed as the program does.
class VehicleStorageTest : public kr_test::EngineTest {
protected:
    void SetUp() override {
        UpwardLink<HangarVehicles>::Install(&link);
        GameData::vehicleInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<VehicleInfo>>>();
        for (const std::int32_t id : {1, 2, 5}) {
            Json record = Json::object();
            record["id"] = id;
            (*GameData::vehicleInfos)[id] = std::make_shared<VehicleInfo>(JsonPrefs(&record));
        }
    }
    void TearDown() override {
        // The installed link is a member of this fixture, so it is taken out before the fixture is
        // destroyed.
        UpwardLink<HangarVehicles>::Install(nullptr);
        EngineTest::TearDown();
    }

    VehicleStorage* MakeStorage() {
        return engine::GameObject::Create("VehicleStorage")->AddComponent<VehicleStorage>();
    }
    // The payload lives on the stack, which suffices because a local event is delivered within the
    // call.
    static void Select(std::int32_t id) {
        EventInfo_I info(id);
        Dispatcher::SendLocalEvent(EventId::VehicleSelected, &info);
    }

    engine::Prefs prefs{dataDir.Path()};
    VehicleStorageLink link;
};

TEST_F(VehicleStorageTest, WithServerDataEveryCatalogueVehicleGetsAnInactivePlaceholder) {
    // Has to come before MakeStorage, as the storage does not fill itself later.
    kr_test::MarkServerDataReceived(*engine::GameObject::Create("GameData")->AddComponent<GameData>(), runtime);
    VehicleStorage* storage = MakeStorage();
    ASSERT_EQ(VehicleStorage::Instance(), storage);
    ASSERT_TRUE(storage->hangarVehicles);
    ASSERT_EQ(storage->hangarVehicles->size(), 3u);
    for (const auto& [id, placeholder] : *storage->hangarVehicles) {
        ASSERT_NE(placeholder.Get(), nullptr);
        EXPECT_EQ(placeholder->Id, id);
        EXPECT_EQ(placeholder->gameObject()->name(), GameData::vehicleInfos->at(id)->PrefabNameHangar());
        EXPECT_EQ(placeholder->transform()->parent(), storage->transform());
        EXPECT_FALSE(placeholder->gameObject()->activeSelf());
    }

    ProfileInfo::currentVehicle = 2;
    EXPECT_EQ(ProfileInfo::InstalledHangarVehicle(), storage->hangarVehicles->at(2).Get());
    Select(5);
    EXPECT_TRUE(storage->hangarVehicles->at(5)->gameObject()->activeSelf());
    // A new selection also switches off the previous one, so one placeholder at a time is shown.
    Select(1);
    EXPECT_TRUE(storage->hangarVehicles->at(1)->gameObject()->activeSelf());
    EXPECT_FALSE(storage->hangarVehicles->at(5)->gameObject()->activeSelf());

    engine::Object::DestroyImmediate(storage->gameObject());
    EXPECT_EQ(VehicleStorage::Instance(), nullptr);
    // The installed id is still 2, but with the storage gone the link has no placeholder to give.
    EXPECT_EQ(ProfileInfo::InstalledHangarVehicle(), nullptr);
    Select(2);  // no longer heard
}

TEST_F(VehicleStorageTest, WithoutServerDataTheStorageStaysEmptyAndHearsNothing) {
    VehicleStorage* storage = MakeStorage();
    EXPECT_EQ(VehicleStorage::Instance(), nullptr);
    EXPECT_FALSE(storage->hangarVehicles);
    EXPECT_EQ(storage->transform()->childCount(), 0);
    // Neither the selection nor the installed id may bring up a placeholder afterwards.
    Select(1);
    ProfileInfo::currentVehicle = 1;
    EXPECT_EQ(ProfileInfo::InstalledHangarVehicle(), nullptr);
}

}  // namespace
