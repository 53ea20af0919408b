/*
 * Checks the item store's lookup by id through a subclass that supplies the list: GetItems is
 * asked once, the later lookups and Items reuse its result, and destroying the owning object
 * clears Instance.
 */
#include "src/hangar/shop_item_storage.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "src/data/records/vehicle_info.h"
#include "tests/testing/engine_fixture.h"

namespace {

// A store of vehicles 3, 7 and a second 3, that counts how often it is asked for them.
class VehicleItems : public ShopItemStorage<VehicleInfo> {
public:
    int asked = 0;
    // Two separate records with the same id, kept as members so the test can tell by pointer which
    // one GetItemById(3) returned.
    std::shared_ptr<VehicleInfo> firstThree = Make(3), secondThree = Make(3);

protected:
    ItemList GetItems() override {
        ++asked;
        return {firstThree, Make(7), secondThree};
    }

private:
    static std::shared_ptr<VehicleInfo> Make(std::int32_t id) {
        Json record = Json::object();
        record["id"] = id;
        return std::make_shared<VehicleInfo>(JsonPrefs(&record));
    }
};

using ShopItemStorageTest = kr_test::EngineTest;

TEST_F(ShopItemStorageTest, FindsTheFirstOfDuplicatesAndNullForAnUnknownIdAskingForItemsOnce) {
    VehicleItems* store = engine::GameObject::Create("Store")->AddComponent<VehicleItems>();
    ASSERT_EQ(ShopItemStorage<VehicleInfo>::Instance(), store);
    EXPECT_EQ(store->GetItemById(3), store->firstThree.get());
    EXPECT_EQ(store->GetItemById(7)->Id(), 7);
    EXPECT_EQ(store->GetItemById(4), nullptr);
    EXPECT_EQ(store->Items().size(), 3u);
    EXPECT_EQ(store->asked, 1);

    // DestroyImmediate takes the object away at once, so Instance is expected to be null without
    // running a frame.
    engine::Object::DestroyImmediate(store->gameObject());
    EXPECT_EQ(ShopItemStorage<VehicleInfo>::Instance(), nullptr);
}

}  // namespace
