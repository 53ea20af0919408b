// The shops over the options fixture's catalogue, without a server: the strips, the selection and
// its scrolling, the page's opening and closing, the state each shop gives the action panel, the
// cells' looks, the offer tiles and the bodykit authoring record.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/screen.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_manager.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/profile_info.h"
#include "src/data/records/decal_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/old_price_renderer.h"
#include "src/gui/widgets/price_renderer.h"
#include "src/gui/widgets/sale_sticker.h"
#include "src/hangar/action_box_button_clicked_info.h"
#include "src/hangar/bodykit_in_editor.h"
#include "src/hangar/shop_offer_items.h"
#include "tests/data/support/options_fixture.h"
#include "tests/hangar/shops_rig.h"
#include "tests/hangar/support/server_data_received.h"

namespace {

using Type = ActionBoxType;

// Files an upgrades record for the vehicle, creating the profile's map on first use. The record
// replaces any earlier one for the same id, so Own(1, 5, 6) after Start drops the plain record
// Start gave vehicle 1. The camouflage is both owned and set on the vehicle, the decal only owned;
// the bodykit shop test relies on that difference, expecting Renting for pattern 5 and Rented for
// decal 6.
void Own(std::int32_t vehicleId, std::int32_t camoId = 0, std::int32_t decalId = 0) {
    if (!ProfileInfo::vehicleUpgrades) ProfileInfo::vehicleUpgrades = std::make_unique<ProfileInfo::VehicleUpgradesMap>();
    auto upgrades = std::make_shared<VehicleUpgrades>(vehicleId, 0, std::nullopt, ModuleType::None, 0.0, 0, 0);
    if (camoId > 0) {
        upgrades->OwnedCamouflages()[camoId] = std::make_shared<PurchasedPattern>(camoId, 24.0);
        upgrades->SetCamouflageById(camoId);
    }
    if (decalId > 0) upgrades->OwnedDecals()[decalId] = std::make_shared<PurchasedDecal>(decalId, 24.0);
    (*ProfileInfo::vehicleUpgrades)[vehicleId] = upgrades;
}

class ShopsTest : public kr_test::OptionsTest {
protected:
    // Listens before Start builds the shops, so a selection they send while coming up lands in
    // `selected` too. A test that counts selections clears the list first.
    ShopsTest() {
        kr_test::MarkServerDataReceived(*data, runtime);
        ProfileInfo::SetImportantUpdate(false);
        Dispatcher::Subscribe(EventId::VehicleSelected, {this, &ShopsTest::Heard}, Dispatcher::NORMAL_PRIORITY);
    }
    // Runs before the members are destroyed, so the dispatcher is not left with a pointer to a
    // fixture that is gone.
    ~ShopsTest() override { Dispatcher::Unsubscribe(EventId::VehicleSelected, {this, &ShopsTest::Heard}); }

    // The catalogue of `document`, the defaults' profile at `level` owning vehicle 1 and `owned`,
    // the shops.
    void Start(std::int32_t level = 1, const std::vector<std::int32_t>& owned = {}) {
        // The order matters: catalogue, default profile, level, owned vehicles, installed vehicle,
        // and the shops last, since they list what the catalogue and profile hold when they are
        // built. A failed load returns from Start only, not from the test, and leaves `rig` empty.
        ASSERT_TRUE(Load(document));
        ProfileInfo::LoadDefaults();
        // One point past the threshold puts the profile inside the level rather than on its
        // boundary.
        ProfileInfo::SetExperience(ProfileInfo::ExperienceForLevel(level) + 1);
        Own(1);
        for (const std::int32_t id : owned) Own(id);
        ProfileInfo::SetInstalledVehicle(1);
        rig.emplace(runtime);
    }
    void Heard(EventId, EventInfo* info) { selected.push_back(dynamic_cast<EventInfo_I*>(info)->int1); }
    // Sets a member of the record `id` of the options list `list`.
    void Patch(const char* list, std::int32_t id, const char* key, Json value) {
        // Edits the fixture's document, not loaded records, so it has to be called before Start.
        // The value is moved into the matching record, so an id must occur once in its list; an id
        // that is not there changes nothing.
        for (Json& record : document["TanksData"][list]) {
            if (record["id"] == id) record[key] = std::move(value);
        }
    }
    // Reads the panel straight after the selection without running a frame, which works because
    // the selection reaches the panel within the call.
    Type ShownFor(std::int32_t vehicleId) {
        rig->vehicles->SelectItem(vehicleId);
        return rig->panel->CurType();
    }

    // Empty until Start, which lets a test patch the document first and look at the shops' static
    // queries while no shop exists.
    std::optional<kr_test::ShopsRig> rig;
    // The ids carried by VehicleSelected, in the order heard, repeats included.
    std::vector<std::int32_t> selected;
};

TEST_F(ShopsTest, TheStripListsTheCatalogueByPositionAndShowsTheInstalledVehicle) {
    EXPECT_FALSE(VehicleShop::ContainsItem(1)) << "no shop yet";
    // Two vehicles are hidden but only 5 is owned, which separates the two cases: hiding takes a
    // vehicle off the strip unless the player already has it.
    Patch("tanks", 4, "hidden", true);
    Patch("tanks", 5, "hidden", true);
    Start(1, {5});
    // The order is by position, not by id: 2 stands before 1, and 8 before 7.
    EXPECT_EQ(rig->vehicles->ItemIds(), (std::vector<std::int32_t>{2, 1, 3, 5, 6, 8, 7})) << "hidden 4 left out, owned 5 kept";
    EXPECT_EQ(VehicleShop::VehicleInViewId(), 1);
    EXPECT_TRUE(VehicleShop::ContainsItem(5));
    EXPECT_FALSE(VehicleShop::ContainsItem(4));
    ASSERT_TRUE(VehicleShop::GetVehiclesByGroups());
    std::size_t grouped = 0;
    for (const auto& [group, vehicles] : *VehicleShop::GetVehiclesByGroups()) grouped += vehicles.size();
    // The groups leave out the same vehicle as the strip: seven ids there, seven entries here,
    // summed over the groups.
    EXPECT_EQ(grouped, 7u);
    EXPECT_EQ(rig->patterns->ItemIds().front(), GameData::patternsSortedByPosition.front()->Id());
    // Vehicle 1 was given no camouflage, and the pattern shop stands at the first pattern by
    // position.
    EXPECT_EQ(PatternShop::Instance()->SelectedItemData()->Id(), rig->patterns->ItemIds().front());
}

TEST_F(ShopsTest, SelectionsRerunForTheSameItemAndIgnoreUnlistedOnes) {
    Start();
    // Drops whatever was heard while the shops were starting, so that just the four calls below
    // count.
    selected.clear();
    rig->vehicles->SelectItem(2);
    rig->vehicles->SelectItem(2);
    rig->vehicles->SelectItem(0);
    rig->vehicles->SelectItem(99);
    // Selecting 2 again announces it again, while 0 and 99, which the strip does not list,
    // announce nothing.
    EXPECT_EQ(selected, (std::vector<std::int32_t>{2, 2}));
    EXPECT_FALSE(rig->hangar->isVehicleStillNotLoad);
}

TEST_F(ShopsTest, ReopeningTheShopShowsTheVehicleItWasLeftWith) {
    Start();
    rig->Open("VehicleShopWindow");
    rig->vehicles->SelectItem(3);
    rig->Open("MainMenu");
    EXPECT_EQ(VehicleShop::VehicleInViewId(), 1) << "leaving shows the installed vehicle";
    // This selection is made off the shop's page. It must not replace the remembered vehicle, so
    // reopening brings back 3 and neither 2 nor the installed 1.
    rig->vehicles->SelectItem(2);
    rig->Open("VehicleShopWindow");
    EXPECT_EQ(VehicleShop::VehicleInViewId(), 3);
}

TEST_F(ShopsTest, TheStripJumpsOnItsPageGlidesElsewhereAndStaysWithinTheScreen) {
    Start();
    rig->vehicles->SelectItem(7);
    // No frame runs between the selection and this reading, so the glide has only begun: the
    // position has left 0 but not passed 1. The same selection on the open page reads at least 2
    // at once.
    const float gliding = rig->vehicles->ScrollPosition();
    EXPECT_GT(gliding, 0.0f);
    EXPECT_LE(gliding, 1.0f);
    rig->Open("VehicleShopWindow");
    rig->vehicles->SelectItem(7);
    EXPECT_GE(rig->vehicles->ScrollPosition(), 2.0f) << "on its page the strip jumps";

    // A screen this wide holds the whole strip, which leaves nothing to scroll whatever is
    // selected.
    GUIController::halfScreenWidth = 100000.0f;
    rig->vehicles->SelectItem(3);
    EXPECT_FLOAT_EQ(rig->vehicles->ScrollPosition(), 2.0f) << "a strip within the screen stays at its start";
}

TEST_F(ShopsTest, TheVehicleShopTellsThePanelWhatTheSelectedVehicleAllows) {
    Patch("tanks", 4, "vip", true);
    Patch("tanks", 8, "comingSoon", 1);
    Start(3, {2});
    rig->Open("VehicleShopWindow");
    // Each row stands for one state at level 3: 1 is installed, 2 owned but not installed, 3
    // discounted, 4 VIP, 5 locked by level, 8 announced through the patched comingSoon. Vehicle 4
    // shows that VIP is offered for sale even below its level.
    const struct {
        std::int32_t vehicle;
        Type shown;
    } cases[] = {
        {1, Type::Installed}, {2, Type::Install}, {3, Type::Sale},
        {4, Type::Buy},  // VIP, locked by level
        {5, Type::Inaccessible}, {8, Type::ComingSoon},
    };
    for (const auto& c : cases) EXPECT_EQ(ShownFor(c.vehicle), c.shown) << c.vehicle;
    // Raises the profile from level 3 to 10 before vehicle 6 is tried, so that a level lock cannot
    // decide its state.
    ProfileInfo::SetExperience(ProfileInfo::ExperienceForLevel(10) + 1);
    EXPECT_EQ(ShownFor(6), Type::FreeTank) << "the free vehicle, though on sale";
    ASSERT_TRUE(rig->vehicles->GetSelectors()->at(6));
    // Being free wins over the sale in the cell as well as in the panel: 6 carries no sticker,
    // while 3 keeps its own.
    EXPECT_FALSE(rig->vehicles->GetSelectors()->at(6)->saleSticker->sprSaleSticker->activeSelf());
    EXPECT_TRUE(rig->vehicles->GetSelectors()->at(3)->saleSticker->sprSaleSticker->activeSelf());
    // Vehicle 3 costs 28000 instead of 40000, the prices checked in the panel test below: 12000
    // off 40000 is 30%.
    EXPECT_EQ(rig->vehicles->GetSelectors()->at(3)->saleSticker->lblSaleText->text(), "-30%");
}

TEST_F(ShopsTest, TheInstalledVehicleShowsInstalledWhileOnSale) {
    Start(3, {3});
    // Set after the shops were built with vehicle 1 installed, so the panel has to follow the
    // profile as it now stands. Vehicle 3 is the one that shows Sale when it is not owned.
    ProfileInfo::SetInstalledVehicle(3);
    rig->Open("VehicleShopWindow");
    EXPECT_EQ(ShownFor(3), Type::Installed);
}

TEST_F(ShopsTest, TheBodykitShopsTellThePanelWhatTheSelectedItemAllows) {
    Patch("patterns", 3, "vip", true);
    // Level 5 against a profile at level 1. Unlike a VIP vehicle, which can be bought below its
    // level, a VIP pattern below its level stays Inaccessible.
    Patch("patterns", 3, "availabilityLevel", 5);
    Start();
    // Replaces vehicle 1's empty record from Start, and has to come after it because LoadDefaults
    // and Own(1) run there.
    Own(1, 5, 6);
    rig->Open("PatternShop");
    const struct {
        std::int32_t pattern;
        Type shown;
    } cases[] = {{5, Type::Renting}, {1, Type::Rent}, {7, Type::RentSale}, {3, Type::Inaccessible}};
    for (const auto& c : cases) {
        rig->patterns->SelectItem(c.pattern);
        EXPECT_EQ(rig->panel->CurType(), c.shown) << c.pattern;
    }
    rig->Open("DecalShop");
    rig->decals->SelectItem(6);
    // Decal 6 is owned but was not put on the vehicle, hence Rented where the camouflage in use
    // gave Renting.
    EXPECT_EQ(rig->panel->CurType(), Type::Rented);
    rig->decals->SelectItem(4);
    EXPECT_EQ(rig->panel->CurType(), Type::RentSale);
    const auto& sticker = rig->decals->GetSelectors()->at(4)->saleSticker;
    EXPECT_TRUE(sticker->sprSaleSticker->activeSelf());
    // Decal 4 goes from 3000 to 2550, as the offer tile test shows: 450 off 3000 is 15%.
    EXPECT_EQ(sticker->lblSaleText->text(), "-15%");
}

TEST_F(ShopsTest, ThePanelShowsOneBoxFilledForItsItem) {
    Start(3);
    rig->Open("VehicleShopWindow");
    rig->vehicles->SelectItem(3);
    HangarSaleBuyingBox* sale = rig->panel->saleBuyingBox.Get();
    ASSERT_TRUE(sale && sale->gameObject()->activeSelf());
    // The discounted vehicle fills the sale box with both prices, and the plain buying box must be
    // off at the same time, since Setup shows one box.
    EXPECT_FALSE(rig->panel->buyingBox->gameObject()->activeSelf());
    EXPECT_EQ(sale->priceRenderer->Price(), (ProfileInfo::Price{28000, ProfileInfo::PriceCurrency::Silver}));
    EXPECT_EQ(sale->oldPriceRenderer->OldPrice(), (ProfileInfo::Price{40000, ProfileInfo::PriceCurrency::Silver}));
    // Type None takes no item, so null is passed. The buttons are checked in the hierarchy because
    // one may still be switched on itself while the box around it is off.
    rig->panel->Setup(Type::None, nullptr);
    for (const engine::Ref<ui::UIItem>& button : rig->panel->buttons) EXPECT_FALSE(button->gameObject()->activeInHierarchy());
}

TEST_F(ShopsTest, ARentingBoxWithoutAnOwnedCopyShowsNoTimeAndTicksOnlyWhileShown) {
    Start();
    rig->Open("PatternShop");
    const auto pattern = GameData::patternsSortedByPosition.front();
    // Asks for the renting box directly, for a pattern that vehicle 1 does not own. The box then
    // has no purchase to take a remaining time from and must show an empty text.
    rig->panel->Setup(Type::Renting, pattern.get());
    HangarRentingBox* box = rig->panel->rentingBox.Get();
    EXPECT_EQ(box->lblRemainingTime->text(), "");
    // A marker text tells a refresh from a label left alone: the tick has to wipe it while the
    // renting box is shown, and must leave it once Setup has moved on to Rent.
    box->lblRemainingTime->SetText("stale");
    Dispatcher::SendLocalEvent(EventId::TimerTick);
    EXPECT_EQ(box->lblRemainingTime->text(), "") << "a tick refreshes a renting box";
    rig->panel->Setup(Type::Rent, pattern.get());
    box->lblRemainingTime->SetText("stale");
    Dispatcher::SendLocalEvent(EventId::TimerTick);
    EXPECT_EQ(box->lblRemainingTime->text(), "stale");
}

TEST_F(ShopsTest, AClickCarriesTheBoxAndLocksOnlyAButtonThatStillExists) {
    Start();
    rig->Open("VehicleShopWindow");
    rig->vehicles->SelectItem(2);
    std::optional<ActionBoxButtonClickedInfo> clicked;
    struct Listener {
        std::optional<ActionBoxButtonClickedInfo>* got;
        // Copies the payload, because the test reads it and calls its actions long after the event
        // has been delivered. A later click replaces the earlier copy.
        void On(EventId, EventInfo* info) { got->emplace(*dynamic_cast<ActionBoxButtonClickedInfo*>(info)); }
    } listener{&clicked};
    Dispatcher::Subscribe(EventId::ActionBoxButtonClicked, {&listener, &Listener::On}, 0);
    // A click without a button still reports the type the panel shows, but has nothing to lock, so
    // both actions stay empty.
    rig->panel->OnClick(nullptr);
    ASSERT_TRUE(clicked);
    EXPECT_EQ(clicked->type, Type::Buy);
    EXPECT_FALSE(clicked->lock || clicked->unlock) << "no button, no actions";

    ActivatedUpDownButton* buy = rig->panel->buyingBox->BtnBuy();
    rig->panel->OnClick(buy->uiItem.Get());
    ASSERT_TRUE(clicked->lock && clicked->unlock);
    // The listener is a local of this test and must be off the dispatcher before it goes out of
    // scope.
    Dispatcher::Unsubscribe(EventId::ActionBoxButtonClicked, {&listener, &Listener::On});
    // The click's actions outlive the button here. Both must cope with its absence, and the check
    // is simply that the two calls return.
    engine::Object::DestroyImmediate(buy->gameObject());
    clicked->lock();
    clicked->unlock();
}

TEST_F(ShopsTest, CellsShowTheirRecordsLocksAndMarks) {
    Patch("tanks", 4, "vip", true);
    Start();
    rig->Open("VehicleShopWindow");
    const auto& cells = *rig->vehicles->GetSelectors();
    EXPECT_EQ(cells.at(2)->gameObject()->name(), "btnVehicle_2");
    // Activated() is true for the open cell and false for the locked one: vehicle 2 is available
    // at level 1, while 5 waits for level 8, the number on its label.
    EXPECT_TRUE(cells.at(2)->lockScript->Activated());
    EXPECT_FALSE(cells.at(5)->lockScript->Activated());
    EXPECT_EQ(cells.at(5)->lblLockedUntilLevel->text(), "8");
    EXPECT_TRUE(cells.at(4)->icoVipObject->activeSelf());
    EXPECT_FALSE(cells.at(2)->icoVipObject->activeSelf());
    EXPECT_EQ(cells.at(2)->descriptionLabels.front()->text(), "Sokol");
    EXPECT_TRUE(cells.at(1)->sprDoubleExp->activeSelf()) << "the defaults' double experience";
    rig->Open("PatternShop");
    EXPECT_EQ(rig->patterns->GetSelectors()->at(7)->gameObject()->name(), "btnBodykit_7");
}

TEST_F(ShopsTest, AnOfferTileOpensItsShopAtItsItemButNotWhileTheTilesAreSwiped) {
    Start();
    const auto asset = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/DecalOfferItem");
    ASSERT_TRUE(asset);
    auto* tile = engine::Instantiate(*asset)->GetComponent<DecalOfferItem>();
    ASSERT_TRUE(tile);
    std::shared_ptr<DecalData> decal;
    for (const auto& record : GameData::decalsSortedByPosition) {
        if (record->Id() == 4) decal = record;
    }
    tile->Initialize({decal});
    EXPECT_EQ(tile->GetUniqId(), "4");
    EXPECT_EQ(tile->priceRenderer->Price(), (ProfileInfo::Price{2550, ProfileInfo::PriceCurrency::Silver}));
    EXPECT_EQ(tile->oldPriceRenderer->OldPrice(), (ProfileInfo::Price{3000, ProfileInfo::PriceCurrency::Silver}));

    // The tiles' strip under the interface camera, one world unit per pixel, its background
    // covering the screen's centre.
    engine::Input::Reset();
    // Fixes the screen's centre at (480, 320), where the touch below begins. The default
    // resolution is put back at the end, as the screen outlives the test.
    engine::Screen::SetResolution(960, 640, true);
    engine::GameObject* cameraObject = engine::GameObject::Create("SpriteCamera");
    cameraObject->AddComponent<ui::UICamera>();
    engine::GameObject::Create("UIManager")->AddComponent<ui::UIManager>();
    engine::GameObject* strip = engine::GameObject::Create("Tiles");
    // Kept inactive while it is assembled, so the area wakes with its hit box, axis, background
    // and lengths already set.
    strip->SetActive(false);
    strip->transform()->SetParent(cameraObject->transform(), false);
    strip->AddComponent<ui::HitBox>()->size = {200.0f, 200.0f, 0.0f};
    auto* area = strip->AddComponent<ui::ScrollableArea>();
    area->scrollAxes = ui::ScrollableArea::Axes::XAxis;
    area->backgroundUIItem = strip->AddComponent<ui::UIItem>();
    // The content is four times the visible length, which gives the swipe room to scroll.
    area->SetVisibleAreaLength(100.0f);
    area->SetContentLength(400.0f);
    strip->SetActive(true);
    tile->SetScrollableArea(area);
    // Returns a copy of the name, empty when no page is active, so `before` keeps its value when
    // the page changes.
    const auto active = [] {
        const std::string* name = GUIPager::ActivePageName();
        return name != nullptr ? *name : std::string();
    };
    const std::string before = active();
    // The press and the 20 pixel move each get a frame of their own, so the area first sees a
    // touch on its background and then a drag.
    engine::Input::InjectTouchBegin(0, {480.0f, 320.0f});
    Frames(1, 0.02f);
    engine::Input::InjectTouchMove(0, {460.0f, 320.0f});
    Frames(1, 0.02f);
    // Without a swipe in progress the next check would prove nothing, so the test stops here if
    // there is none.
    ASSERT_TRUE(area->IsSwipeScrollingInProgress());
    tile->btnBuy->OnClick.Invoke();
    EXPECT_EQ(active(), before) << "a swipe over the tiles opens nothing";
    engine::Input::InjectTouchEnd(0);
    // The area learns of the lifted finger in this frame; until then the tile would still refuse
    // to open its shop.
    Frames(1, 0.02f);

    tile->btnBuy->OnClick.Invoke();
    EXPECT_EQ(active(), "DecalShop");
    EXPECT_EQ(rig->decals->SelectedItemData()->Id(), 4);
    engine::Input::Reset();
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight, engine::Screen::fullScreen());
}

class BodykitInEditorTest : public kr_test::EngineTest {};

TEST_F(BodykitInEditorTest, TheRecordRoundTripsItsKeysInOrder) {
    // The fractions are sums of powers of two, such as 24.5 and 0.0625, so they survive a pass
    // through a float and print as the same text in the comparison below.
    const Json record = Json::parse(R"({"id": 7, "hidden": true, "vip": false, "availabilityLevel": 3, "position": 6,
        "lifetime": 24.5, "damageGain": 0.5, "rocketDamageGain": 0.25, "armorGain": 0.125, "rofGain": 0.0625,
        "ircmRofGain": 0.5, "speedGain": 0.75,
        "pricesToGroups": [{"currency": "Silver", "value": "5000"}, {"currency": "Gold", "value": "10"}]})");
    auto& editor = *engine::GameObject::Create("Pattern_07")->AddComponent<PatternInEditor>();
    editor.LoadFromDictionary(record);
    EXPECT_EQ(editor.ToDictionary().dump(), record.dump());
    EXPECT_EQ(editor.ParsedId(), 7);
    // Loading an empty dictionary has to reset the component: the id returns to 0 and the two
    // prices of the first load go away instead of lingering.
    editor.LoadFromDictionary(Json::object());
    EXPECT_EQ(editor.id, 0);
    EXPECT_TRUE(editor.pricesToGroups.empty());
}

}  // namespace
