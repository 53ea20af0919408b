/*
 * Puts the super weapon panel on a grid of test cells and checks which content id ends up in which
 * slot. The fixture fills the static catalogue and holdings first, since the panel chooses its
 * slots' contents from them. MakePanel then builds the panel, Request and the other local events
 * change it, Contents reads the slots back, and a recorder keeps what the panel announces. A test
 * that needs other holdings edits them before MakePanel, or before the event that should make the
 * panel look at them again.
 */
#include "src/hangar/super_weapons_inventory_panel.h"

#include <any>
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/resources.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/profile_garage.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/data/super_weapons_inventory.h"
#include "src/gui/containers/factory.h"
#include "src/hangar/i_inventory_item.h"
#include "tests/testing/engine_fixture.h"

// A slot cell that keeps its content id.
class TestSlotCell : public engine::Behaviour, public IItem, public IInventoryItem {
public:
    bool IsDestroyed() const override { return false; }
    engine::Vector2 GetSize() const override { return {10.0f, 10.0f}; }
    // The content id is the second number of the pair in the first parameter. A missing parameter
    // or one of another type throws here, so a change in what the cells are given does not pass as
    // an empty slot.
    void Initialize(const std::vector<std::any>& parameters) override {
        contentId = std::any_cast<std::array<std::int32_t, 2>>(parameters.at(0))[1];
    }
    std::string GetUniqId() const override { return std::to_string(contentId); }
    engine::Transform* MainTransform() override { return transform(); }
    void UpdateElements() override {}
    std::int32_t ContentId() const override { return contentId; }
    void SetContentId(std::int32_t value) override { contentId = value; }
    // Any negative id counts as empty; the tests write -1 for a free slot.
    bool IsEmpty() const override { return contentId < 0; }

    std::int32_t contentId = -1;
};
// Registered so that the template text in MakePanel can name the cell by its type.
KR_COMPONENT(TestSlotCell);

namespace {

using Slots = std::vector<std::int32_t>;

// Super weapons 40, 41 (first on the page) and 42, all owned; consumable 5 is not one. Two
// slots; the panel's announcements are recorded.
class SuperWeaponsPanelTest : public kr_test::EngineTest {
protected:
    SuperWeaponsPanelTest() {
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        // The clock stands at 1000: what Hold gives dies at 5000 and is live, while a death time
        // of 500 is already past.
        GameData::SetCurrentTimeStamp(1000.0);
        using Catalogue = std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>;
        // The entries go in as 40, 41, 42, 5, but by position they run 5, 41, 40, 42. Both the
        // sorting and the super weapon filter therefore show in the result: without the filter, 5
        // would take the first slot.
        GameData::consumableInfos = std::make_unique<Catalogue>();
        for (const auto& [id, position, super] : {std::tuple{40, 2, true}, std::tuple{41, 1, true},
                                                  std::tuple{42, 3, true}, std::tuple{5, 0, false}}) {
            GameData::consumableInfos->emplace_back(
                id, std::make_shared<ConsumableInfo>(Json{{"id", id}, {"position", position}, {"isSuperWeapon", super}}));
            Hold(id, 1);
        }
        // One slot fewer than the super weapons owned, so 42 is left over for the tests to ask
        // for.
        GameData::consumablesSuperWeaponInventoryCapacity = 2;
        Dispatcher::Subscribe(EventId::ConsumableInventoryStateChanged, recorder, Dispatcher::NORMAL_PRIORITY);
    }
    // The recorder captures this fixture, so a subscription that outlived it would write into a
    // destroyed object.
    ~SuperWeaponsPanelTest() override { Dispatcher::Unsubscribe(EventId::ConsumableInventoryStateChanged, recorder); }

    // Replaces any earlier record of the id. A count of 0 still leaves an entry, which is not the
    // same as erasing the id.
    static void Hold(int id, int count) {
        ProfileGarage::consumableInventory[id] =
            std::make_shared<ConsumableProfileData>(Json{{"id", id}, {"count", count}, {"deathTime", 5000}});
    }
    // The panel with its empty cells, filled before its first frame.
    void MakePanel() {
        engine::GameObject* object = engine::GameObject::Create("SuperWeapons");
        // Inactive until the grid is assigned, so the panel never becomes active without its
        // factory.
        object->SetActive(false);
        panel = object->AddComponent<SuperWeaponsInventoryPanel>();
        auto* grid = engine::GameObject::Create("Grid")->AddComponent<Factory>();
        grid->itemsParent = grid->transform();
        grid->prefab = std::dynamic_pointer_cast<engine::ObjectTemplate>(engine::Resources::FromText(
            R"({"objects": [{"name": "cell", "components": [{"type": "TestSlotCell"}]}]})",
            typeid(engine::ObjectTemplate), "cell"));
        panel->factory = grid;
        object->SetActive(true);
        panel->CreateEmptyItems();
        Frames(1);
    }
    // Ids come in the order of the factory's items, so an index in the result is a slot number.
    Slots Contents() const {
        Slots ids;
        for (const Factory::Entry& entry : panel->factory->Items()) ids.push_back(dynamic_cast<IInventoryItem*>(entry.Get())->ContentId());
        return ids;
    }
    // The values are content id, add or remove, and slot, where -1 names no particular slot. The
    // event is a local passed by address, so it has to be handled before the call returns, and the
    // tests read the outcome straight after it.
    static void Request(net::ObjectArray values) {
        EventInfo_U request(std::move(values));
        Dispatcher::SendLocalEvent(EventId::ChangeConsumableInventoryState, &request);
    }

    SuperWeaponsInventoryPanel* panel = nullptr;
    std::vector<std::array<std::int32_t, 3>> announced;
    // The flag is stored as 1 or 0 so that an announcement fits one array of integers: 42 refused
    // for slot 0 becomes {42, 0, 0}.
    Dispatcher::EventSubscribeHandler recorder{[this](EventId, EventInfo* info) {
        const auto& u = *static_cast<EventInfo_U*>(info);
        announced.push_back({u[0].AsInt(), u[1].AsBool() ? 1 : 0, u[2].AsInt()});
    }};
};

TEST_F(SuperWeaponsPanelTest, WithoutASavedChoiceTheSlotsTakeTheOwnedSuperWeaponsInThePagesOrder) {
    MakePanel();
    EXPECT_EQ(Contents(), (Slots{41, 40}));
}

// The saved list leaves slot 0 empty and puts 42 in slot 1. Slot 0 then takes 41, the first owned
// by position, and 40 finds no room.
TEST_F(SuperWeaponsPanelTest, TheSavedChoiceComesFirstAndTheRestFillsTheEmptySlots) {
    *ProfileInfo::superWeaponsInventoryPanelItems = {-1, 42};
    MakePanel();
    EXPECT_EQ(Contents(), (Slots{41, 42}));
}

TEST_F(SuperWeaponsPanelTest, AnOccupiedSlotRefusesWithAWarningAndOtherItemsOrShapesAreIgnored) {
    MakePanel();
    // Drops whatever was announced while the slots were being filled, so only answers to the
    // requests below are counted.
    announced.clear();
    Request({net::Value(42), net::Value(true), net::Value(0)});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SuperWeaponsInventoryPanel. Cant add content 42 to slot 0!"));
    // Three requests that get no answer at all: 5 is not a super weapon, the flag of the second is
    // a number instead of a boolean, and the third has no slot value.
    Request({net::Value(5), net::Value(true), net::Value(-1)});
    Request({net::Value(42), net::Value(1), net::Value(0)});
    Request({net::Value(42), net::Value(true)});
    EXPECT_EQ(announced, (std::vector<std::array<std::int32_t, 3>>{{42, 0, 0}})) << "one answer, the refusal";
    EXPECT_EQ(Contents(), (Slots{41, 40}));

    // Removing 41 frees slot 0, and 42, asked for without a slot, goes there while 40 keeps its
    // place.
    Request({net::Value(41), net::Value(false), net::Value(-1)});
    Request({net::Value(42), net::Value(true), net::Value(-1)});
    EXPECT_EQ(Contents(), (Slots{42, 40}));
}

TEST_F(SuperWeaponsPanelTest, APurchaseLandsInTheFirstFreeSlotAndAnExpiredItemIsNotPlaced) {
    // Without the fixture's holdings only 40 is owned, which leaves slot 1 free for the rest of
    // the test.
    ProfileGarage::consumableInventory.clear();
    Hold(40, 1);
    MakePanel();
    ASSERT_EQ(Contents(), (Slots{40, -1}));
    ProfileGarage::consumableInventory[42] =
        std::make_shared<ConsumableProfileData>(Json{{"id", 42}, {"count", 1}, {"deathTime", 500}});
    Request({net::Value(42), net::Value(true), net::Value(1)});
    EXPECT_EQ(Contents(), (Slots{40, -1})) << "past its death time";

    // The holding is written before the event because the event carries nothing but the id. Slot 0
    // is taken by 40, so 41 lands in slot 1.
    Hold(41, 2);
    EventInfo_I bought(41);
    Dispatcher::SendLocalEvent(EventId::ConsumableBought, &bought);
    EXPECT_EQ(Contents(), (Slots{40, 41}));
}

TEST_F(SuperWeaponsPanelTest, GoingToBattleWritesTheSlotListAndAReloadedProfileClearsWhatIsNoLongerHeld) {
    MakePanel();
    Dispatcher::SendLocalEvent(EventId::WentToBattle);
    EXPECT_EQ(*SuperWeaponsInventory::inventoryList, (Slots{41, 40}));

    // Erasing 41 empties its slot, while 40 keeps an entry with count 0 and stays. 42 is still
    // held but does not move into the freed slot: the reload clears and does not refill.
    ProfileGarage::consumableInventory.erase(41);
    Hold(40, 0);
    Dispatcher::SendLocalEvent(EventId::ProfileInfoLoadedFromServer);
    EXPECT_EQ(Contents(), (Slots{-1, 40})) << "a holding of 0 stays";
}

}  // namespace
