#include "src/hangar/vehicle_storage.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

using VehicleStorageTest = kr_test::EngineTest;

TEST_F(VehicleStorageTest, TheLinkFindsAModelOnlyInALiveStorageThatHoldsIt) {
    const VehicleStorageLink link;
    EXPECT_EQ(link.Find(1), nullptr);  // no storage
    auto* storage = engine::GameObject::Create("VehicleStorage")->AddComponent<VehicleStorage>();
    EXPECT_EQ(VehicleStorage::Instance(), storage);
    EXPECT_EQ(link.Find(1), nullptr);  // no models yet
    auto* model = engine::GameObject::Create("Tank1")->AddComponent<HangarVehicle>();
    storage->hangarVehicles.emplace();
    (*storage->hangarVehicles)[1] = model;
    EXPECT_EQ(link.Find(1), model);
    EXPECT_EQ(link.Find(2), nullptr);
    engine::Object::DestroyImmediate(storage->gameObject());
    EXPECT_EQ(VehicleStorage::Instance(), nullptr);
    EXPECT_EQ(link.Find(1), nullptr);
}

}  // namespace
