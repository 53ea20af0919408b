/*
 * Checks that the switcher shows either the plain fire buttons or the super-weapon ones, depending
 * on whether the super-weapon slot list holds an id, and that destroying it clears the shared
 * instance. Each round builds a fresh switcher and lets one frame run before looking.
 */
#include "src/hud/controls/fire_button_switcher_to_super_weapon.h"

#include <gtest/gtest.h>

#include "platform/engine/object.h"
#include "src/data/super_weapons_inventory.h"
#include "src/data/game_catalogues.h"
#include "src/data/profile_garage.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, TheSwitcherShowsTheSuperWeaponGroupOnlyWhenOneIsCarried) {
    GameCatalogues::consumableInfos = std::make_unique<std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>>();
    GameCatalogues::consumableInfos->emplace_back(
        40, std::make_shared<ConsumableInfo>(Json{{"id", 40}, {"isSuperWeapon", true}, {"maxInBattle", 1}}));
    // The record exists with a count of 0, so the test can tell a carried but spent weapon from an
    // empty slot, which is -1.
    ProfileGarage::consumableInventory[40] =
        std::make_shared<ConsumableProfileData>(Json{{"id", 40}, {"count", 0}, {"deathTime", 0}});
    for (const bool carried : {false, true}) {
        *SuperWeaponsInventory::inventoryList = {carried ? 40 : -1};
        engine::GameObject* fire = engine::GameObject::Create("Fire");
        engine::GameObject* super = engine::GameObject::Create("Super");
        engine::GameObject* object = engine::GameObject::Create("Switch");
        // Kept inactive until both wrapper lists are filled.
        object->SetActive(false);
        auto* switcher = object->AddComponent<FireButtonSwitcherToSuperWeapon>();
        switcher->wrapperFireButtons = {fire};
        switcher->wrapperSuperWeaponButtons = {super};
        object->SetActive(true);
        Frames(1);
        EXPECT_EQ(switcher->IsSuperWeaponUse(), carried) << "a count of 0 is still carried";
        EXPECT_EQ(super->activeSelf(), carried);
        EXPECT_EQ(fire->activeSelf(), !carried);
        // The object must go at once, since the next round creates another switcher for the same
        // shared instance.
        engine::Object::DestroyImmediate(object);
        EXPECT_EQ(FireButtonSwitcherToSuperWeapon::Instance(), nullptr);
    }
}

}  // namespace
