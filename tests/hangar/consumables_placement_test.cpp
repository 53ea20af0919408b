// The standard hangar scene as the client opens it: the pager makes the consumables page and the
// kit page from their templates, with the tabs, grids, slot panels and prices referenced, and the
// grids' row, cell and slot templates carry their components with their references set.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/ui/toggle_button.h"
#include "src/gui/containers/bg_changer.h"
#include "src/gui/containers/factory.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/discount_renderer.h"
#include "src/gui/widgets/price_renderer.h"
#include "src/gui/widgets/sale_sticker.h"
#include "src/hangar/consumable_kit_info_item.h"
#include "src/hangar/consumable_kit_info_page.h"
#include "src/hangar/consumable_kit_item.h"
#include "src/hangar/consumables_inventory_item.h"
#include "src/hangar/consumables_inventory_panel.h"
#include "src/hangar/consumables_page.h"
#include "src/hangar/hangar_super_weapon_item.h"
#include "src/hangar/super_weapons_inventory_panel.h"
#include "tests/hangar/support/hangar_placement_fixture.h"
#include "tests/testing/placed_components.h"

namespace {

// An empty string means that all is set; otherwise the text names the part, as in "factory unset".
// The checks in the tables below all answer in this form.
std::string Unset(bool ok, const char* what) { return ok ? std::string() : std::string(what) + " unset"; }

// A factory whose items come from `asset`.
bool Makes(const engine::Ref<Factory>& factory, const std::string& asset) {
    // The prefab is compared by pointer, so this relies on Load() returning the same object for
    // the same path. Testing for null first keeps a missing asset from matching a missing
    // reference.
    return factory && factory->itemsParent && factory->prefab &&
           factory->prefab == engine::Resources::Load("Ugrastan/GUIPrefabs/Hangar/" + asset, typeid(engine::ObjectTemplate));
}

// Adds nothing to the placement fixture but a suite name of its own.
class ConsumablesPlacementTest : public kr_test::HangarPlacementTest {};

TEST_F(ConsumablesPlacementTest, TheHangarsPagerMakesTheConsumablesAndKitPagesWithTheirPartsSet) {
    Open("scnh_ug_standart");
    ASSERT_NE(scene, nullptr);
    // A page is made from its template when first shown, so each is activated once; otherwise its
    // components would not exist when the scene is walked below. The consumables page comes last,
    // so the kit page is no longer the active one by then.
    for (const char* page : {ConsumableKitInfoPage::kPageName, ConsumablesPage::kPageName}) {
        GUIPager::SetActivePage(page);
        Frames(1);
        // The name is a pointer that may be null, so it is tested before it is read.
        ASSERT_NE(GUIPager::ActivePageName(), nullptr);
        EXPECT_EQ(*GUIPager::ActivePageName(), page);
    }
    // Pairs a component's class name with a check of its references. The name is what makes the
    // unchecked static_cast in each check valid, so the two must be changed together.
    const std::vector<kr_test::Placement> table{
        {"ConsumablesPage",
         [](engine::Component& c) {
             auto& page = static_cast<ConsumablesPage&>(c);
             // The first group that fails ends the check, so one message is given for each
             // component.
             if (!page.tabs || page.pages.size() != 3 || !page.consumableKitsTabSaleSticker) return std::string("tabs unset");
             if (!Makes(page.consumablesFactory, "HangarConsumableItem") || !Makes(page.kitsFactory, "ConsumableKitItem") ||
                 !Makes(page.superWeaponsFactory, "HangarSuperWeaponItem")) {
                 return std::string("a grid is unset");
             }
             // The page holds both panels through a base type. The dynamic_cast proves that each
             // reference leads to the right kind of panel: two swapped references would pass a
             // plain null test but fail here.
             return Unset(dynamic_cast<ConsumablesInventoryPanel*>(page.inventoryPanel.Get()) != nullptr &&
                              dynamic_cast<SuperWeaponsInventoryPanel*>(page.superWeaponsInventoryPanel.Get()) != nullptr,
                          "a slot panel");
         }},
        {"ConsumablesInventoryPanel",
         [](engine::Component& c) { return Unset(Makes(static_cast<InventoryBase&>(c).factory, "ConsumablesInventoryItem"), "factory"); }},
        {"SuperWeaponsInventoryPanel",
         [](engine::Component& c) { return Unset(Makes(static_cast<InventoryBase&>(c).factory, "ConsumablesInventoryItem"), "factory"); }},
        {"ConsumableKitInfoPage",
         [](engine::Component& c) {
             auto& page = static_cast<ConsumableKitInfoPage&>(c);
             // Each link is tested before the next one is read, so an unset renderer gives a
             // message and not a crash.
             const bool prices = page.discountRenderer && page.discountRenderer->curPrice && page.discountRenderer->oldPrice;
             return Unset(Makes(page.factory, "ConsumableKitInfoItem") && page.lblTitle && page.sprite && prices && page.btnBuy &&
                              page.btnCancel,
                          "a part");
         }},
    };
    // ADD_FAILURE lets the loop go on, so one run names every missing part and not only the first.
    for (const std::string& missing : kr_test::MissingPlacements(kr_test::PlacedComponents(engine::AllRootObjects()), table))
        ADD_FAILURE() << missing;
}

TEST_F(ConsumablesPlacementTest, TheRowCellAndSlotTemplatesCarryTheirReferences) {
    // Plain pointers to the instances; the vector does not own them.
    std::vector<engine::GameObject*> made;
    for (const char* asset : {"HangarConsumableItem", "HangarSuperWeaponItem", "ConsumableKitItem", "ConsumableKitInfoItem",
                              "ConsumablesInventoryItem"}) {
        // The cast gives null for an asset of another type too, and the assertion then stops the
        // test before the template is dereferenced.
        const auto prefab = std::dynamic_pointer_cast<engine::ObjectTemplate>(
            engine::Resources::Load(std::string("Ugrastan/GUIPrefabs/Hangar/") + asset, typeid(engine::ObjectTemplate)));
        ASSERT_NE(prefab, nullptr) << asset;
        made.push_back(engine::Instantiate(*prefab));
    }
    // Shared by the consumable and the super-weapon row. It casts to HangarConsumableItem, so it
    // may only be given that class or one derived from it.
    const auto row = [](engine::Component& c) {
        auto& item = static_cast<HangarConsumableItem&>(c);
        // The order matters: the sprite list is tested before its first element, and the checkbox
        // before its object is compared. That last comparison requires the row's own tap target to
        // sit on a different object from the checkbox.
        return Unset(item.sizeBg && item.lblDescription && item.checkBox_ForBattle && !item.sprites.empty() && item.sprites[0] &&
                         item.setPriceScript && item.setPriceScript->amount && item.btnBuy && item.vipIconWrapper && item.uiitem &&
                         item.uiitem->gameObject() != item.checkBox_ForBattle->gameObject(),
                     "a part");
    };
    const std::vector<kr_test::Placement> table{
        {"HangarConsumableItem",
         [row](engine::Component& c) {
             // The common parts are reported first; the row's own labels are tested only when
             // those are complete.
             auto& item = static_cast<HangarConsumableItem&>(c);
             const std::string parts = row(c);
             return parts.empty() ? Unset(item.lblCount && item.lblLotSize, "the count") : parts;
         }},
        {"HangarSuperWeaponItem",
         [row](engine::Component& c) {
             // The timer labels are particular to this row, so they are not part of the shared
             // check.
             auto& item = static_cast<HangarSuperWeaponItem&>(c);
             const std::string parts = row(c);
             return parts.empty() ? Unset(item.lblBuy && item.lblDuration, "the timer") : parts;
         }},
        {"ConsumableKitItem",
         [](engine::Component& c) {
             auto& cell = static_cast<ConsumableKitItem&>(c);
             // A string cannot be null, so an empty format string counts as unset, and likewise an
             // empty list of VIP objects.
             return Unset(cell.sizeBg && cell.lblDescription && cell.sprite && cell.saleSticker && cell.saleSticker->lblSaleText &&
                              !cell.saleSticker->formatString.empty() && !cell.vipObjects.empty(),
                          "a part");
         }},
        {"ConsumableKitInfoItem",
         [](engine::Component& c) {
             auto& item = static_cast<ConsumableKitInfoItem&>(c);
             // One message covers all four references, so a failure does not tell which of them is
             // missing.
             return Unset(item.sizeBg && item.lblText && item.sprite && item.bgChanger, "a part");
         }},
        {"ConsumablesInventoryItem",
         [](engine::Component& c) {
             auto& cell = static_cast<ConsumablesInventoryItem&>(c);
             // The sprite name for an empty cell has to be filled in as well; like the format
             // string above, it is tested for being empty.
             return Unset(cell.sizeBg && cell.countWrapper && cell.lblCount && cell.sprite && cell.uiitem &&
                              !cell.emptyCellSpriteName.empty(),
                          "a part");
         }},
    };
    // Only the five instances made above are walked, not the scene.
    for (const std::string& missing : kr_test::MissingPlacements(kr_test::PlacedComponents(made), table)) ADD_FAILURE() << missing;
}

}  // namespace
