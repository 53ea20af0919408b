// The consumables page from its template, against the in-process devserver in driven frames: a
// pack bought once and put into a battle slot, the slots chosen and refilled, a kit at its
// discount bought from the kit page, and answers that come late or refused.
#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json_text.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_source.h"
#include "platform/engine/transform.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/json_prefs.h"
#include "src/core/transform_extensions.h"
#include "src/data/consumables_inventory.h"
#include "src/data/game_data.h"
#include "src/data/game_titles.h"
#include "src/data/profile_garage.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_kit_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/gui/containers/factory.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/price_renderer.h"
#include "src/hangar/consumable_kit_info_page.h"
#include "src/hangar/consumable_kit_item.h"
#include "src/hangar/consumables_inventory_item.h"
#include "src/hangar/consumables_page.h"
#include "src/hangar/hangar_consumable_item.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/inventory_base.h"
#include "tests/data/support/event_log.h"
#include "tests/server/support/server_fixture.h"
#include "tests/testing/scene_source_scope.h"
#include "tools/devserver/player_table.h"
#include "tools/devserver/store.h"

namespace {

using Slots = std::vector<std::int32_t>;

// Every scene asked for opens empty: the hangar's own scene is not what these tests drive.
class EmptyScenes : public engine::SceneSource {
public:
    // Ignores the name and returns a scene without objects, so whatever is found after a load was
    // made by the test or carried over.
    std::optional<SceneFile> Read(std::string_view /*sceneName*/) override { return SceneFile{R"({"objects": []})", "empty"}; }
};

// The same string names the player in the store and is the client's app id, so purchases reach the
// account that the tests prepare and read back.
constexpr const char* kDevice = "consumables-device";
constexpr const char* kTemplates = "Ugrastan/GUIPrefabs/Hangar/";

// A player of 50 gold and 30,000 silver on both sides, the options of the fixture, the battle
// tutorial done, the hangar scene open and a pager holding the main menu and the two pages.
class ConsumablesShopTest : public kr_test::ServerTest {
protected:
    // The order counts: the resource root is set before templates are loaded, the player is stored
    // before the server starts, and the options are in before the hangar opens.
    ConsumablesShopTest() {
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        ProfileInfo::SetAppGuid(kDevice);
        {
            // The store and its transaction live only in this block, so both are released before
            // the server starts.
            devserver::Store store(dataDir.Path() / "devserver");
            devserver::StoreTransaction transaction = store.Begin();
            const nlohmann::ordered_json data = {{"Silver", 30000}, {"Gold", 50}, {"CurrentTank", 1},
                                                 {"Tanks", {{"1", {{"tankId", 1}}}}}};
            EXPECT_TRUE(transaction.players().Import(kDevice, 7, "", {{"data", data}, {"timestamp", 1}}));
            transaction.Commit();
        }
        StartServer();
        LoadOptions();
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        // The client's balance is set by hand to the stored values, 50 and 30000, so both sides
        // start equal. Some tests then shift one side to make client and store disagree.
        ProfileInfo::gold = 50;
        ProfileInfo::silver = 30000;
        OpenHangar();
    }

    // Kept as a void function because ASSERT_* cannot be used in a constructor. A failed assertion
    // leaves this helper only; the constructor goes on.
    void LoadOptions() {
        std::ifstream file(KR_SOURCE_DIR "/content/options/options.json");
        std::stringstream text;
        text << file.rdbuf();
        // Wraps the options file in the form of a server answer, and BeginGroup() then steps into
        // its "options" part. Text that does not parse becomes an empty Json.
        const Json answer = {{"status", 1}, {"options", JsonText::Parse(text.str()).value_or(Json())}};
        JsonPrefs prefs(&answer);
        prefs.BeginGroup("options");
        ASSERT_TRUE(gameData->LoadServerOptions(prefs));
    }
    // The hangar scene with the pager; the pages are made from their templates when first shown.
    void OpenHangar() {
        // Keeps what exists so far, such as the dispatcher, across the scene load. Objects made
        // after the load belong to the hangar scene and go with it, which the late-answer test
        // depends on.
        for (engine::GameObject* root : engine::AllRootObjects()) engine::DontDestroyOnLoad(root);
        // The empty scenes must be in place before LoadScene() asks for one.
        scenes.emplace(std::make_shared<EmptyScenes>());
        engine::SceneManager::LoadScene(GameData::GetHangarSceneName(false));
        ASSERT_TRUE(GameTitles::IsHangarScene());
        engine::GameObject* pagerObject = engine::GameObject::Create("GUIPager");
        // The pager stays inactive until its list of pages is complete, so it comes to life with
        // all three.
        pagerObject->SetActive(false);
        auto* pager = pagerObject->AddComponent<GUIPager>();
        GUIPager::Page menu;
        menu.name = "MainMenu";
        menu.objects = {engine::GameObject::Create("MainMenu")};
        pager->pages.push_back(menu);
        for (const char* name : {ConsumablesPage::kPageName, ConsumableKitInfoPage::kPageName}) {
            // These pages carry a template and a parent, where the menu has a ready object; that
            // is why they do not exist until shown.
            GUIPager::Page page;
            page.name = name;
            page.prefab = std::dynamic_pointer_cast<engine::ObjectTemplate>(
                engine::Resources::Load(std::string(kTemplates) + name, typeid(engine::ObjectTemplate)));
            EXPECT_NE(page.prefab, nullptr) << name;
            page.parentForInstantiating = pagerObject->transform();
            pager->pages.push_back(page);
        }
        pagerObject->SetActive(true);
        // The menu is active first, so opening the consumables page is a real change of page.
        GUIPager::SetActivePage("MainMenu");
        Frames(1);
    }
    // The consumables page as a map card opens it; the hangar's start-up announced after it is made.
    ConsumablesPage* OpenPage(std::int32_t mapId = 101) {
        // The result may be null, so callers assert it. The frame before the event gives the page
        // time to exist as a listener, and the one after it lets the page settle before a test
        // reads it.
        ParamDict windowData;
        windowData.Add(ConsumablesPage::PAGE_PARAM_MAPID, mapId);
        GUIPager::SetActivePage(ConsumablesPage::kPageName, true, -1, std::move(windowData));
        Frames(1);
        Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
        Frames(1);
        return ConsumablesPage::Instance();
    }
    // Gives the pieces to the client only; the store knows nothing of them. An earlier record of
    // the id is replaced.
    static void Hold(std::int32_t id, std::int32_t count) {
        ProfileGarage::consumableInventory[id] =
            std::make_shared<ConsumableProfileData>(Json{{"id", id}, {"count", count}, {"deathTime", 2000000000}});
    }
    // The contents in slot order, with -1 for an empty slot. The cast is not tested, so the items
    // of the panel's factory have to implement IInventoryItem.
    static Slots Contents(const InventoryBase& panel) {
        Slots ids;
        for (const Factory::Entry& entry : panel.factory->Items()) ids.push_back(dynamic_cast<IInventoryItem*>(entry.Get())->ContentId());
        return ids;
    }
    template <class T>
    static T* Item(const Factory& grid, const std::string& id) {
        // Also null when the item is of another class than T, so callers assert the result.
        return dynamic_cast<T*>(grid.GetItemByUniqId(id));
    }
    // The holder itself is tried first, because the kit page's buy button is passed as its own
    // holder; the search below it serves rows and cells.
    static ui::UIItem* Button(engine::Component& holder, const char* name) {
        if (holder.gameObject()->name() == name) return holder.gameObject()->GetComponent<ui::UIItem>();
        engine::Transform* found = TransformExtensions::FindInHierarchy(*holder.transform(), name);
        return found != nullptr ? found->gameObject()->GetComponent<ui::UIItem>() : nullptr;
    }
    // Invokes both click events, so a listener on either is reached. Nothing here asks whether the
    // button is locked, so ignoring a second tap is up to the handlers.
    static void Tap(ui::UIItem* item) {
        ASSERT_NE(item, nullptr);
        item->OnClick.Invoke();
        item->OnClickUIItem.Invoke(item);
    }
    // Counts the requests the server received under exactly this path.
    std::size_t Posts(const std::string& path) const {
        const auto requests = server->ReceivedRequests();
        return static_cast<std::size_t>(std::ranges::count(requests, path, &devserver::DevServer::Received::path));
    }
    // Each match overwrites the one before, so the latest remains; the text is empty when there
    // was none.
    std::string LastBody(const std::string& path) const {
        std::string body;
        for (const auto& request : server->ReceivedRequests()) {
            if (request.path == path) body = request.body;
        }
        return body;
    }
    // Reads the balance through a store of its own, so it shows what the server wrote and not what
    // the client believes. Nothing is committed here.
    std::int64_t StoredGold() {
        devserver::Store store(dataDir.Path() / "devserver");
        devserver::StoreTransaction transaction = store.Begin();
        return transaction.players().Balance(transaction.players().Register(kDevice).id).gold;
    }
    static std::string Text(const engine::Ref<ui::TextMesh>& label) { return label ? label->text() : "<none>"; }
    // Warnings of a page's own that contain `part`.
    int PageLines(const std::string& part) const {
        // The entries are kept in a local while they are counted. Only warnings count; errors with
        // the same text do not.
        const auto entries = log.Entries();
        return static_cast<int>(std::ranges::count_if(entries, [&](const kr_test::LogCapture::Entry& entry) {
            return entry.level == engine::LogLevel::Warning && entry.text.find(part) != std::string::npos;
        }));
    }

    std::optional<kr_test::SceneSourceScope> scenes;
};

TEST_F(ConsumablesShopTest, ARepairKitPackIsPostedOnceAndItsPiecesFillTheFirstFreeSlot) {
    ConsumablesPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    InventoryBase& panel = *page->inventoryPanel;
    // Nothing is owned and no choice is saved, so all three slots start empty.
    ASSERT_EQ(Contents(panel), (Slots{-1, -1, -1}));
    auto* row = Item<HangarConsumableItem>(*page->consumablesFactory, "1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row->lblCount), "0");
    // Made before the taps, because it records only what is sent while it exists.
    kr_test::EventLog bought{EventId::ConsumableBought};

    // No frame runs between the two taps, so the second arrives while the first request is still
    // out. It must be dropped, which the single post below confirms.
    Tap(Button(*row, "btnBuy"));
    Tap(Button(*row, "btnBuy"));
    EXPECT_FALSE(row->btnBuy->Activated()) << "locked while the request runs";
    ASSERT_TRUE(Pump([&] { return !page->IsWaitingServerAnswer(); }));
    EXPECT_EQ(Posts(ConsumablesPage::kBuyConsumablePath), 1u);
    // rfind() with position 0 looks only at the beginning, so this tests what the body starts with
    // and leaves the rest open.
    EXPECT_EQ(LastBody(ConsumablesPage::kBuyConsumablePath).rfind("consumableId=1&application=", 0), 0u);
    EXPECT_TRUE(row->btnBuy->Activated());
    // The pack costs 20 gold: 50 - 20 = 30, in the store and in the client alike.
    EXPECT_EQ(StoredGold(), 30);
    EXPECT_EQ(ProfileInfo::gold, 30);
    ASSERT_TRUE(ProfileGarage::HaveConsumable(1));
    EXPECT_EQ(ProfileGarage::consumableInventory.at(1)->count, 5);
    EXPECT_EQ(bought.entries, (std::vector<std::string>{"ConsumableBought: EventInfo_I: int1 = 1"}));
    // The purchase alone fills the slot; nobody tapped the row, and its checkbox follows the slot.
    EXPECT_EQ(Contents(panel), (Slots{1, -1, -1}));
    EXPECT_EQ(Text(row->lblCount), "5");
    EXPECT_TRUE(row->checkBox_ForBattle->IsOn());
    // The slot shows what goes into battle: two of the five.
    auto* cell = dynamic_cast<ConsumablesInventoryItem*>(panel.factory->Items()[0].Get());
    EXPECT_EQ(Text(cell->lblCount), "2");
    EXPECT_EQ(cell->gameObject()->name(), "ConsumablesInventoryItem_0");
}

TEST_F(ConsumablesShopTest, SlotsTakeTheSavedChoiceThenTheNextOwnedAndTheBattleTakesAtMostItsShare) {
    // Holdings and saved choice are set before the page opens, since the page fills its slots from
    // them.
    for (const std::int32_t id : {1, 2, 3}) Hold(id, 5);
    *ProfileInfo::consumableInventoryPanelItems = {1, -1, 3};
    ConsumablesPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    InventoryBase& panel = *page->inventoryPanel;
    // Slots 0 and 2 come from the saved list {1, -1, 3}. The gap takes the next owned consumable
    // that is not yet placed, which is 2.
    EXPECT_EQ(Contents(panel), (Slots{1, 2, 3}));

    // An occupied slot refuses; the box of a row follows the answer.
    Hold(7, 1);
    // Sends what a row would send: the id, whether to put it in or take it out, and the slot,
    // where -1 names no particular one. The order of the three values is fixed.
    const auto request = [](std::int32_t id, bool put, std::int32_t slot) {
        EventInfo_U change(net::ObjectArray{net::Value(id), net::Value(put), net::Value(slot)});
        Dispatcher::SendLocalEvent(EventId::ChangeConsumableInventoryState, &change);
    };
    // Takes 2 out of slot 1, leaving a gap for the next requests.
    request(2, false, -1);
    auto* shield = Item<HangarConsumableItem>(*page->consumablesFactory, "2");
    ASSERT_NE(shield, nullptr);
    EXPECT_FALSE(shield->checkBox_ForBattle->IsOn());
    // Slot 0 holds 1, so the request is refused with a warning. It is not moved to the free slot
    // 1, as the contents below show.
    request(2, true, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ConsumablesInventoryPanel. Cant add content 2 to slot 0!"));
    EXPECT_EQ(Contents(panel), (Slots{1, -1, 3}));
    // A tap on the row names no slot, so 2 goes back into the free one.
    Tap(shield->uiitem.Get());
    EXPECT_EQ(Contents(panel), (Slots{1, 2, 3}));
    EXPECT_TRUE(shield->checkBox_ForBattle->IsOn());

    // Tapping a filled slot empties it and shows the consumables tab.
    page->SetTab(ConsumablesPage::Tab::Kits);
    // Index 2 is the slot that holds consumable 3.
    Tap(dynamic_cast<ConsumablesInventoryItem*>(panel.factory->Items()[2].Get())->uiitem.Get());
    EXPECT_EQ(Contents(panel), (Slots{1, 2, -1}));
    EXPECT_EQ(page->tabs->SelectedIndex(), static_cast<int>(ConsumablesPage::Tab::Consumables));
    EXPECT_TRUE(page->pages[0]->activeSelf());
    EXPECT_FALSE(page->pages[1]->activeSelf());

    // The battle entry's list: 5 held with at most 2 in battle gives 2; one no longer held is dropped.
    ConsumablesPage::SaveInventoryPanelsContentToProfile();
    // The content is saved before the event, so the battle list has the slots as they stand now:
    // {1, 2, -1}.
    Dispatcher::SendLocalEvent(EventId::WentToBattle);
    // Compares the pointers, not the contents: profile and battle inventory must share one list. A
    // change made through either is then seen in both, as the last check of this test needs.
    EXPECT_EQ(ProfileInfo::consumableInventoryPanelItems, ConsumablesInventory::inventoryList) << "one list";
    EXPECT_EQ(*ConsumablesInventory::inventoryList, (Slots{1, 2, -1}));
    // The list still names 2 while the inventory no longer has it.
    ProfileGarage::consumableInventory.erase(2);
    // Consumable 1 gives min(5, 2) = 2 pieces, 2 is dropped with an error, and the empty slot adds
    // nothing.
    EXPECT_EQ(ConsumablesInventory::GetBattleInventoryDic(), (CarriedConsumables::Carried{{1, 2}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "GetBattleInventoryDic(): ProfileInfo.consumableInventory (1, 3, 7) doesn't contain 2 key"));
    // Building the battle inventory also clears the slot of the dropped consumable in the shared
    // list.
    EXPECT_EQ(*ProfileInfo::consumableInventoryPanelItems, (Slots{1, -1, -1}));
}

TEST_F(ConsumablesShopTest, AKitAtItsDiscountIsBoughtFromItsPageWhichCloses) {
    ConsumablesPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The tab's sticker shows the kit's discount before the kits tab has been opened.
    EXPECT_EQ(Text(page->consumableKitsTabSaleSticker->lblSaleText), "-35%");
    page->SetTab(ConsumablesPage::Tab::Kits);
    Frames(1);
    auto* cell = Item<ConsumableKitItem>(*page->kitsFactory, "2");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->saleSticker->sprSaleSticker->activeSelf());
    EXPECT_EQ(Text(cell->saleSticker->lblSaleText), "-35%");

    Tap(Button(*cell, ConsumableKitItem::kInfoButton));
    Frames(1);
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);  // the page made later, in a hangar without its controller
    Frames(1);
    ASSERT_NE(GUIPager::ActivePageName(), nullptr);
    ASSERT_EQ(*GUIPager::ActivePageName(), ConsumableKitInfoPage::kPageName);
    auto* kitPage = engine::FindObjectOfType<ConsumableKitInfoPage>();
    ASSERT_NE(kitPage, nullptr);
    ASSERT_NE(kitPage->Kit(), nullptr);
    // One item for each consumable in the kit; the counts in the message are the ones checked
    // after the purchase.
    EXPECT_EQ(kitPage->factory->Items().size(), 2u) << "10 shields and 5 landmines";
    const PriceRenderer& current = *kitPage->discountRenderer->curPrice;
    const PriceRenderer& old = *kitPage->discountRenderer->oldPrice;
    // The discount is applied to the full price: 99 * 0.65 = 64.35, shown as 64.
    EXPECT_EQ(current.Price(), ProfileInfo::Price::Gold(64));
    EXPECT_EQ(old.Price(), ProfileInfo::Price::Gold(99));
    EXPECT_TRUE(old.gameObject()->activeSelf());

    // The store has 50 gold: refused, the page stays with its button active again.
    ProfileInfo::gold = 100;
    Tap(Button(*kitPage->btnBuy, "btnBuy"));
    Tap(Button(*kitPage->btnBuy, "btnBuy"));
    EXPECT_TRUE(kitPage->IsWaitingServerAnswer());
    ASSERT_TRUE(Pump([&] { return !kitPage->IsWaitingServerAnswer(); }));
    // Two taps, one post: the kit page drops a tap while it waits, as the consumables page does.
    EXPECT_EQ(Posts(ConsumableKitInfoPage::kBuyKitPath), 1u);
    EXPECT_EQ(*GUIPager::ActivePageName(), ConsumableKitInfoPage::kPageName);
    EXPECT_TRUE(kitPage->btnBuy->Activated());

    // Made after the refusal, so an entry can only come from the purchase that follows.
    kr_test::EventLog bought{EventId::ConsumableKitBought};
    {
        devserver::Store store(dataDir.Path() / "devserver");
        devserver::StoreTransaction transaction = store.Begin();
        // Raises the balance to 100, not by 100: the purchase below leaves 100 - 64 = 36.
        transaction.players().RaiseGold(transaction.players().Register(kDevice).id, 100);
        transaction.Commit();
    }
    Tap(Button(*kitPage->btnBuy, "btnBuy"));
    // Waits for the event and not for the page's flag, because the page closes on success.
    ASSERT_TRUE(Pump([&] { return !bought.entries.empty(); }));
    EXPECT_EQ(LastBody(ConsumableKitInfoPage::kBuyKitPath).rfind("kitId=2&", 0), 0u);
    EXPECT_EQ(*GUIPager::ActivePageName(), ConsumablesPage::kPageName);
    EXPECT_EQ(StoredGold(), 36);
    // The store's 10 and 5 pieces arrive in the client's inventory as two separate records.
    EXPECT_EQ(ProfileGarage::consumableInventory.at(2)->count, 10);
    EXPECT_EQ(ProfileGarage::consumableInventory.at(4)->count, 5);

    // The offer's end: the hangar's tick announces it and each view redraws without the discount.
    GUIPager::SetActivePage(ConsumableKitInfoPage::kPageName, true, -1, ParamDict().Add("ConsumableKitInfo", kitPage->Kit()));
    Frames(1);
    // The controller announces a change between two checks. The first one records the offer as
    // running; without it, the check after the clock has moved would have nothing to compare with.
    HangarController::CheckForDiscountsStates();  // the hangar's tick has seen the offer on
    GameData::SetCurrentTimeStamp(4102444800.0);
    HangarController::CheckForDiscountsStates();
    EXPECT_FALSE(old.gameObject()->activeSelf());
    // Without the discount the current price is the full 99, and the separate old price is hidden.
    EXPECT_EQ(current.Price(), ProfileInfo::Price::Gold(99));
    // The grid's cell and the tab's sticker belong to the other page, and they are redrawn too.
    EXPECT_FALSE(cell->saleSticker->sprSaleSticker->activeSelf());
    EXPECT_FALSE(page->consumableKitsTabSaleSticker->sprSaleSticker->activeSelf());
}

TEST_F(ConsumablesShopTest, LateAnswersSendTheirEventsAndTouchNothingGoneARefusalChangesNothing) {
    ConsumablesPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    kr_test::EventLog bought{EventId::ConsumableBought};
    // Refused by the store (it has less gold than the client thinks): nothing changes.
    {
        devserver::Store store(dataDir.Path() / "devserver");
        devserver::StoreTransaction transaction = store.Begin();
        // Leaves 50 - 45 = 5 gold in the store, below the pack's price of 20, while the client
        // still counts 50.
        transaction.players().Pay(transaction.players().Register(kDevice).id, 0, 45);
        transaction.Commit();
    }
    auto* row = Item<HangarConsumableItem>(*page->consumablesFactory, "1");
    ASSERT_NE(row, nullptr);
    Tap(Button(*row, "btnBuy"));
    ASSERT_TRUE(Pump([&] { return !page->IsWaitingServerAnswer(); }));
    EXPECT_TRUE(bought.entries.empty());
    EXPECT_FALSE(ProfileGarage::HaveConsumable(1));
    // A refusal does not correct the client's balance to the store's 5 either.
    EXPECT_EQ(ProfileInfo::gold, 50);
    EXPECT_TRUE(row->btnBuy->Activated());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "ConsumablesPage: consumable 1 not bought"));

    // The hangar is loaded again while the next purchase is out: the old page and row are gone.
    {
        devserver::Store store(dataDir.Path() / "devserver");
        devserver::StoreTransaction transaction = store.Begin();
        // Back to 50 in the store, so the next purchase can succeed.
        transaction.players().RaiseGold(transaction.players().Register(kDevice).id, 50);
        transaction.Commit();
    }
    // The scene is loaded right after the tap, before a frame can deliver the answer.
    Tap(Button(*row, "btnBuy"));
    engine::SceneManager::LoadScene(GameData::GetHangarSceneName(false));
    Frames(1);
    // From here on `page` and `row` point to destroyed objects and must not be used.
    ASSERT_EQ(ConsumablesPage::Instance(), nullptr);
    // The page is gone, so its waiting flag cannot be polled; the event is the sign that the
    // answer was handled.
    ASSERT_TRUE(Pump([&] { return !bought.entries.empty(); }));
    EXPECT_EQ(bought.entries, (std::vector<std::string>{"ConsumableBought: EventInfo_I: int1 = 1"}));
    // The pieces are credited even though no page was left to receive them.
    EXPECT_EQ(ProfileGarage::consumableInventory.at(1)->count, 5);
}

TEST_F(ConsumablesShopTest, AFailedOrBrokenAnswerChangesNothingAndThePageLogsItOnce) {
    using Kind = devserver::Fault::Kind;
    // Two ways to fail: an answer that reports status 0, and an HTTP 502. Both must end in the
    // same state.
    const devserver::Fault faults[] = {{Kind::Status0, 1000}, {Kind::Http502}};
    ConsumablesPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    auto* row = Item<HangarConsumableItem>(*page->consumablesFactory, "1");
    ASSERT_NE(row, nullptr);
    kr_test::EventLog bought{EventId::ConsumableBought};
    kr_test::EventLog kitBought{EventId::ConsumableKitBought};
    for (const devserver::Fault& fault : faults) {
        // Adds the kind of fault to a failure's message, since both rounds run the same checks.
        SCOPED_TRACE(static_cast<int>(fault.kind));
        server->SetFault(ConsumablesPage::kBuyConsumablePath, fault);
        // Cleared in each round, so the single warning expected below belongs to this fault.
        log.Clear();
        Tap(Button(*row, "btnBuy"));
        ASSERT_TRUE(Pump([&] { return !page->IsWaitingServerAnswer(); }));
        EXPECT_FALSE(ProfileGarage::HaveConsumable(1));
        EXPECT_EQ(ProfileInfo::gold, 50);
        // The button is unlocked after a failure; otherwise the second round could not buy.
        EXPECT_TRUE(row->btnBuy->Activated());
        EXPECT_EQ(Contents(*page->inventoryPanel), (Slots{-1, -1, -1}));
        EXPECT_EQ(PageLines("ConsumablesPage: consumable 1 not bought"), 1);
    }
    // Two faults with one tap each make two posts; a retry after either would raise the count.
    EXPECT_EQ(Posts(ConsumablesPage::kBuyConsumablePath), 2u) << "each tap posts once, none resent";

    page->SetTab(ConsumablesPage::Tab::Kits);
    Frames(1);
    auto* cell = Item<ConsumableKitItem>(*page->kitsFactory, "2");
    ASSERT_NE(cell, nullptr);
    Tap(Button(*cell, ConsumableKitItem::kInfoButton));
    Frames(1);
    // The kit page was only just made, so the hangar's start-up is announced again for it.
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    Frames(1);
    auto* kitPage = engine::FindObjectOfType<ConsumableKitInfoPage>();
    ASSERT_NE(kitPage, nullptr);
    ProfileInfo::gold = 100;  // what the client believes; the answers decide
    for (const devserver::Fault& fault : faults) {
        SCOPED_TRACE(static_cast<int>(fault.kind));
        server->SetFault(ConsumableKitInfoPage::kBuyKitPath, fault);
        log.Clear();
        Tap(Button(*kitPage->btnBuy, "btnBuy"));
        ASSERT_TRUE(Pump([&] { return !kitPage->IsWaitingServerAnswer(); }));
        EXPECT_EQ(*GUIPager::ActivePageName(), ConsumableKitInfoPage::kPageName) << "the page stays";
        EXPECT_TRUE(kitPage->btnBuy->Activated());
        // The 2 here is a consumable, one that kit 2 contains, and not the kit's own id.
        EXPECT_FALSE(ProfileGarage::HaveConsumable(2));
        // The client keeps the 100 set above: a failed purchase takes nothing off it.
        EXPECT_EQ(ProfileInfo::gold, 100);
        EXPECT_EQ(PageLines("ConsumableKitInfoPage: kit 2 not bought"), 1);
    }
    EXPECT_EQ(Posts(ConsumableKitInfoPage::kBuyKitPath), 2u);
    EXPECT_TRUE(bought.entries.empty());
    EXPECT_TRUE(kitBought.entries.empty());
    // The faulty answers took nothing from the store: its 50 gold are untouched after four posts.
    EXPECT_EQ(StoredGold(), 50);
}

}  // namespace
