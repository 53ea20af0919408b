// The hangar steps: when each shows by page and condition, where its parts go, its voice and its
// hiding of the hangar panels, the shop conditions that pick what the player is sent to buy, and
// the steps' behaviour when a part cannot be placed or the announcer is late.
#include <gtest/gtest.h>

#include "platform/engine/scene_manager.h"
#include "platform/engine/screen.h"
#include "platform/render/camera.h"
#include "src/data/game_data.h"
#include "src/data/price.h"
#include "src/data/records/pattern.h"
#include "src/core/json_prefs.h"
#include "src/data/records/pattern_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/fx/audio/voice_dispatcher.h"
#include "src/hangar/pattern_shop.h"
#include "src/hangar/vehicle_shop.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/toggle_button_group.h"
#include "src/tutorials/hangar/pattern_steps.h"
#include "src/tutorials/hangar/tutorial_holder.h"
#include "src/startup/label_localization_agent.h"
#include "src/tutorials/hangar/after_purchase_steps.h"
#include "src/tutorials/hangar/first_steps.h"
#include "src/tutorials/hangar/module_steps.h"
#include "src/tutorials/hangar/module_window_link.h"
#include "src/tutorials/hangar/vehicle_steps.h"
#include "tests/tutorials/hangar/hangar_tutorial_fixture.h"

namespace {

using kr_test::HangarTutorialTest;

// Runs the hangar steps on a real controller and pager and watches what they do through their
// wrappers, the panel requests and the recorded events. A test that needs the scene sets the
// progress with `SetDone`, calls `Open`, and gets a built step from `Step`, or puts one on a
// holder of its own with `Carried` and announces the hangar again. Page changes and selection
// events then drive the steps. The shop conditions are static, so their tests skip the scene and
// fill `ProfileInfo` and `GameData` directly; those values are shared, which is why several tests
// reset or clear them.
class HangarStepsTest : public HangarTutorialTest {
protected:
    // The bundle and the pager come first because the controller builds its steps from the bundle
    // and the steps look at the page shown. Nothing is built yet on return: that waits for the
    // announcement `Step` makes. Templates passed in `replaced` have to be given here, before the
    // bundle is packed.
    void Open(const std::map<std::string, std::string>& replaced = {}) {
        OpenBundle(replaced);
        OpenPager();
        controller = MakeController();
        Dispatcher::Subscribe(EventId::ChangeElementStateRequest, panelRequests, 0);
        panelRequestsSubscribed = true;
    }
    // The handler captures `this`, so it must not stay subscribed once the fixture is gone. Tests
    // that never call `Open` have nothing to take back.
    ~HangarStepsTest() override {
        if (panelRequestsSubscribed) Dispatcher::Unsubscribe(EventId::ChangeElementStateRequest, panelRequests);
    }
    template <class T>
    T* Step() {
        // This announces the hangar twice and runs frames, so a call has side effects beyond the
        // lookup.
        AfterHangarInit();
        // `true` includes inactive objects, so a step is found even while hidden. The result is
        // null when no T was built.
        return engine::FindObjectOfType<T>(true);
    }
    static void Own(std::int32_t vehicleId, int camouflages) {
        // Tests reset the map to start without vehicles, so it is made again on first use.
        if (ProfileInfo::vehicleUpgrades == nullptr) ProfileInfo::vehicleUpgrades = std::make_unique<ProfileInfo::VehicleUpgradesMap>();
        auto upgrades = std::make_shared<VehicleUpgrades>(vehicleId, 0, std::nullopt, ModuleType::None, 0.0, 0, 0);
        // The ids count up from 100: two camouflages are 100 and 101. A second call for the same
        // vehicle replaces its record instead of adding to it.
        for (int i = 0; i < camouflages; ++i) upgrades->OwnedCamouflages()[100 + i] = std::make_shared<PurchasedPattern>(100 + i, 24.0);
        (*ProfileInfo::vehicleUpgrades)[vehicleId] = upgrades;
    }
    // A pattern at one price whatever vehicle is installed.
    class PricedPattern : public PatternData {
    public:
        PricedPattern(const Json& record, ProfileInfo::Price price) : PatternData(JsonPrefs(&record)), m_price(price) {}
        std::optional<ProfileInfo::Price> Price() const override { return m_price; }

    private:
        ProfileInfo::Price m_price;
    };
    static std::shared_ptr<PatternData> Pattern(std::int32_t id, int value, ProfileInfo::PriceCurrency currency, bool vip) {
        const Json record = {{"id", id}, {"isVip", vip}};
        return std::make_shared<PricedPattern>(record, ProfileInfo::Price(value, currency));
    }

    // A step of class T on a holder of its own, as a hangar scene carries it.
    template <class T>
    static T* Carried() {
        engine::GameObject* object = engine::GameObject::Create("Holder");
        // Inactive until the holder has its wrapper and the step is added, so the step does not
        // wake on a half-built holder. The step still needs `AfterHangarInit` afterwards to
        // initialise.
        object->SetActive(false);
        engine::GameObject* wrapper = engine::GameObject::Create("Wrapper");
        wrapper->transform()->SetParent(object->transform(), false);
        object->AddComponent<TutorialHolder>()->wrapper = wrapper;
        T* step = object->AddComponent<T>();
        object->SetActive(true);
        return step;
    }
    // Visibility is the wrapper's own flag; the step's object is not looked at.
    static bool Shown(const Tutorial& step) { return step.Holder()->Wrapper()->activeSelf(); }
    void Select(EventId id, std::int32_t itemId) {
        // The payload lives on this stack until `Select` returns, one frame after the send. A
        // handler that kept the pointer longer would be left with a dead object.
        EventInfo_I selected(itemId);
        Dispatcher::SendLocalEvent(id, &selected);
        Frames(1);
    }

    TutorialsController* controller = nullptr;
    std::vector<bool> panelStates;
    // Kept as a member so that subscribing and unsubscribing name the same handler. A null or
    // different payload makes the cast null and is passed over.
    const Dispatcher::EventSubscribeHandler panelRequests{[this](EventId, EventInfo* info) {
        const auto* request = dynamic_cast<const ChangeElementStateRequestInfo*>(info);
        if (request != nullptr) panelStates.push_back(request->state);
    }};
    bool panelRequestsSubscribed = false;
};

TEST_F(HangarStepsTest, TheBattleStepShowsOnTheMainMenuOnlyAndWithdrawsItsPanelRequestElsewhere) {
    // Marks tutorials 0 and 1 done, which leaves the go-to-battle one, index 2, as the next.
    SetDone(2);
    Open();
    auto* step = Step<GoToBattleTutorial>();
    ASSERT_NE(step, nullptr);
    engine::GameObject* wrapper = step->Holder()->Wrapper();
    const struct {
        const char* page;
        bool shown;
    } cases[] = {{"Armory", false}, {"MainMenu", true}, {"PatternShop", false}, {"MainMenu", true}};
    EXPECT_TRUE(wrapper->activeSelf()) << "shown on the main menu it was built on";
    for (const auto& c : cases) {
        // Cleared per page, so that `back()` is a request made by this page change. The assertion
        // below also guards `back()` against an empty list.
        panelStates.clear();
        ShowPage(c.page);
        EXPECT_EQ(wrapper->activeSelf(), c.shown) << c.page;
        ASSERT_FALSE(panelStates.empty()) << c.page;
        EXPECT_EQ(panelStates.back(), !c.shown) << c.page << ": the panels may show again off the page";
    }
    EXPECT_EQ(Events(EventId::VoiceRequired), (std::vector<Record>{{EventId::VoiceRequired, static_cast<int>(VoiceEventKey::GoToBattleLesson)}}))
        << "the voice once, however often it shows";
}

TEST_F(HangarStepsTest, TheBattleStepsPartsSitAtTheTitlesOffsets) {
    SetDone(2);
    Open();
    auto* step = Step<GoToBattleTutorial>();
    ASSERT_NE(step, nullptr);
    engine::GameObject* character = engine::GameObject::Find("Character");
    ASSERT_NE(character, nullptr);
    EXPECT_FLOAT_EQ(character->transform()->localPosition().y, -440.0f);
    EXPECT_FLOAT_EQ(character->transform()->localPosition().z, 5.0f);
    EXPECT_EQ(character->transform()->parent(), step->Holder()->Anchors()[2]->transform()) << "upper left in this title";
    engine::GameObject* bubble = engine::GameObject::Find("tutorialMessage_1");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->transform()->parent(), character->transform());
    // The bubble hangs under the tutor, so this is relative to it: 420 - 20 = 400.
    EXPECT_FLOAT_EQ(bubble->transform()->localPosition().y, 420.0f - 20.0f) << "the tutor's height plus the offset";
    EXPECT_NE(bubble->GetComponent<LabelLocalizationAgent>(), nullptr);
    engine::GameObject* arrow = engine::GameObject::Find("ArrowPointerWrapper");
    ASSERT_NE(arrow, nullptr);
    // The fixture puts the battle button at y 40 and the arrow sits 320 above it, at 360.
    EXPECT_FLOAT_EQ(arrow->transform()->localPosition().y, 40.0f + 320.0f);
    EXPECT_EQ(arrow->transform()->parent(), step->Holder()->Anchors()[0]->transform());
    EXPECT_EQ(step->PointedAt(), controller->Buttons()->GoToBattleBtn()) << "what a player following it taps";
}

TEST_F(HangarStepsTest, APartWithoutItsAnchorIsLoggedAndStaysOff) {
    SetDone(2);
    // This holder names its wrapper and no anchors, so the lookup of an anchor fails while the
    // step itself is still built.
    Open({{"TutorialHolder.template.json",
           R"({"objects":[{"name":"TutorialHolder","components":[{"type":"TutorialHolder","fields":{"wrapper":{"ref":2}}}],)"
           R"("children":[{"id":2,"name":"Wrapper"}]}]})"}});
    auto* step = Step<GoToBattleTutorial>();
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cant setup anchor to tutorial."));
    // The tutor is searched under its clone name here, where the test above finds it as
    // "Character". Both outcomes pass: no such object, or one that is switched off.
    engine::GameObject* character = engine::GameObject::Find("CharacterFromRes(Clone)");
    if (character != nullptr) {
        EXPECT_FALSE(character->activeSelf());
    }
    EXPECT_EQ(engine::GameObject::Find("ArrowPointerWrapper"), nullptr) << "no tutor, nothing more";
    EXPECT_EQ(Events(EventId::VoiceRequired).size(), 1u) << "it still refreshes and speaks";
}

TEST_F(HangarStepsTest, TheNameStepWaitsForTheAnnouncerOnceHoweverOftenItRefreshes) {
    SetDone(1);
    Open();
    ShowPage("EnterName");
    auto* step = Step<EnterNameTutorial>();
    ASSERT_NE(step, nullptr);
    // The step is already waiting for the announcer by now, so the count includes that one wait,
    // and ten more refreshes must not raise it.
    const int before = runtime.routines().RunningCount();
    for (int i = 0; i < 10; ++i) step->Refresh();
    Frames(3);
    EXPECT_EQ(runtime.routines().RunningCount(), before) << "no wait piles up";
    EXPECT_TRUE(Events(EventId::VoiceRequired).empty());
    // The announcer's arrival ends the wait; exactly one voice request may follow, not one per
    // refresh.
    engine::GameObject::Create("Voices")->AddComponent<VoiceDispatcher>();
    Frames(2);
    EXPECT_EQ(Events(EventId::VoiceRequired), (std::vector<Record>{{EventId::VoiceRequired, static_cast<int>(VoiceEventKey::EnterNameLesson)}}));
}

TEST_F(HangarStepsTest, ANameGivenByHandClosesTheNameTutorial) {
    SetDone(1);
    Open();
    ASSERT_NE(Step<EnterNameTutorial>(), nullptr);
    Dispatcher::SendLocalEvent(EventId::NickNameManuallyChanged);
    // The payload is the tutorial's index: `SetDone(1)` left 1, the name tutorial, as the next.
    EXPECT_EQ(Events(EventId::TutorialCompleted).front().second, 1);
    EXPECT_TRUE(ProfileInfo::accomplishedTutorials[Tutorials::enterName]);
    EXPECT_EQ(server.saves, 1);
}

TEST_F(HangarStepsTest, TheYCorrectionFollowsTheScreensShape) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<render::Camera>();
    camera->gameObject()->SetTag("MainCamera");
    // The three shapes are about 1.33, 1.6 and 1.78 wide to one high; the correction falls from
    // 180 to 60 to 0 as the screen gets wider.
    const struct {
        int width, height;
        float correction;
    } cases[] = {{1024, 768, 180.0f}, {1280, 800, 60.0f}, {1920, 1080, 0.0f}};
    for (const auto& c : cases) {
        engine::Screen::SetResolution(c.width, c.height, true);
        EXPECT_FLOAT_EQ(Tutorial::GetYPosCorrection(), c.correction) << c.width << "x" << c.height;
    }
}

TEST_F(HangarStepsTest, ACamouflageCountsBeyondTheFreeVehiclesOwn) {
    const std::int32_t free = GameData::CurGameFreeVehicleId();
    // On the free vehicle the first camouflage does not count, so 1 gives false and 2 gives true.
    // The third row shows that another vehicle's three do not help while the free one is
    // installed. On the other vehicle a single one is enough.
    const struct {
        std::int32_t installed;
        int freeCamouflages, otherCamouflages;
        bool has;
    } cases[] = {{free, 1, 0, false}, {free, 2, 0, true}, {free, 1, 3, false}, {free + 1, 1, 0, true}, {free + 1, 0, 0, false}};
    for (const auto& c : cases) {
        ProfileInfo::vehicleUpgrades.reset();
        Own(free, c.freeCamouflages);
        Own(free + 1, c.otherCamouflages);
        ProfileInfo::currentVehicle = c.installed;
        EXPECT_EQ(GoToPatternShopTutorial::HasCamouflage(), c.has)
            << c.installed << " " << c.freeCamouflages << " " << c.otherCamouflages;
    }
}

TEST_F(HangarStepsTest, TheNeededPatternIsTheCheapestAffordableSilverThenGoldNeverVip) {
    using C = ProfileInfo::PriceCurrency;
    GameData::patternsSortedByPosition = {Pattern(1, 900, C::Silver, false), Pattern(2, 1, C::Silver, true),
                                          Pattern(3, 500, C::Silver, false), Pattern(4, 500, C::Silver, false),
                                          Pattern(5, 30, C::Gold, false), Pattern(6, 20, C::Gold, false),
                                          Pattern(7, 1, C::Gold, true)};
    // With 600 silver the cheapest non-VIP price is 500, shared by 3 and 4, and the first listed
    // wins; pattern 2 at 1 silver is VIP and skipped. With 100 silver none is in reach, so gold is
    // tried and 25 buys pattern 6 at 20. With 10 gold nothing can be bought, yet the needed cell
    // is still 6.
    const struct {
        int silver, gold;
        bool affordable;
        int needed;
    } cases[] = {{600, 0, true, 3}, {100, 25, true, 6}, {100, 10, false, 6}};
    for (const auto& c : cases) {
        ProfileInfo::silver = c.silver;
        ProfileInfo::gold = c.gold;
        EXPECT_EQ(GoToPatternShopTutorial::HasEnoughMoneyToBuyCamouflage(), c.affordable) << c.silver << "/" << c.gold;
        EXPECT_EQ(GoToPatternShopTutorial::NeededPatternCellId(), c.needed) << c.silver << "/" << c.gold;
    }
}

TEST_F(HangarStepsTest, OtherVehiclesMeanTwoBesidesTheFreeOne) {
    const std::int32_t free = GameData::CurGameFreeVehicleId();
    ProfileInfo::vehicleUpgrades.reset();
    Own(free, 1);
    // Owning one vehicle besides the free one is not enough yet. It has no camouflage and neither
    // has the next, so the vehicles themselves are what counts.
    Own(free + 1, 0);
    EXPECT_FALSE(GoToVehicleShopTutorial::HasOtherVehicles());
    Own(free + 2, 0);
    EXPECT_TRUE(GoToVehicleShopTutorial::HasOtherVehicles());
}

// A vehicle at one price, and a shop whose cell table is there but empty.
class PricedVehicle : public VehicleInfo {
public:
    PricedVehicle(const Json& record, std::optional<ProfileInfo::Price> price) : VehicleInfo(JsonPrefs(&record)), m_price(price) {}
    std::optional<ProfileInfo::Price> Price() const override { return m_price; }

private:
    std::optional<ProfileInfo::Price> m_price;
};
class ListedVehicleShop : public VehicleShop {
public:
    // With no cells the id function is never called, so its 0 is not an id of anything. Listing
    // the empty table is enough for `CheckMoney` to start working.
    void List() { ListPlacedCells({}, [](const VehicleShopItemCell&) { return 0; }); }
};

TEST_F(HangarStepsTest, TheWantedVehicleIsTheFirstGoldOneWhenAffordableElseTheFirstSilverOneNeverTheFirst) {
    using C = ProfileInfo::PriceCurrency;
    const auto vehicle = [](std::int32_t id, int value, C currency) {
        return std::make_shared<PricedVehicle>(Json{{"id", id}}, ProfileInfo::Price(value, currency));
    };
    GameData::vehiclesSortedByPosition = {vehicle(1, 1, C::Gold), vehicle(4, 300, C::Silver), vehicle(3, 40, C::Gold),
                                          vehicle(2, 10, C::Gold), vehicle(5, 100, C::Silver)};
    ProfileInfo::gold = 100;
    ProfileInfo::silver = 1000;
    // No vehicle has id 9, and the money set above would buy one, so finding 9 and false unchanged
    // shows that `CheckMoney` left both alone.
    GoToVehicleShopTutorial::SetNeededShopVehicleCellId(9);
    GoToVehicleShopTutorial::SetHasEnoughMoneyToBuyVehicle(false);
    GoToVehicleShopTutorial::CheckMoney();
    EXPECT_EQ(GoToVehicleShopTutorial::NeededShopVehicleCellId(), 9) << "no shop yet: nothing changes";
    EXPECT_FALSE(GoToVehicleShopTutorial::HasEnoughMoneyToBuyVehicle());

    engine::GameObject* object = engine::GameObject::Create("VehicleShop");
    auto* shop = object->AddComponent<ListedVehicleShop>();
    shop->List();
    // Position decides, not price, and the head of the list, id 1, is passed over. With 100 gold
    // the choice is 3 at 40, though 2 costs 10. With 39 gold vehicle 3 is out of reach and 2 is
    // not tried; the first silver one, 4 at 300, is taken instead. With 299 silver it stays the
    // wanted one but is not affordable, although 5 costs 100. Exactly 40 gold is enough for 3.
    const struct {
        int gold, silver;
        bool affordable;
        int needed;
    } cases[] = {{100, 0, true, 3}, {39, 300, true, 4}, {39, 299, false, 4}, {40, 0, true, 3}};
    for (const auto& c : cases) {
        ProfileInfo::gold = c.gold;
        ProfileInfo::silver = c.silver;
        GoToVehicleShopTutorial::CheckMoney();
        EXPECT_EQ(GoToVehicleShopTutorial::HasEnoughMoneyToBuyVehicle(), c.affordable) << c.gold << "/" << c.silver;
        EXPECT_EQ(GoToVehicleShopTutorial::NeededShopVehicleCellId(), c.needed) << c.gold << "/" << c.silver;
    }
    // The list is static and would outlast this test.
    GameData::vehiclesSortedByPosition.clear();
}

// The camouflage shop with its cells placed in order, one per pattern.
class ListedPatternShop : public PatternShop {
public:
    void List(const std::vector<std::shared_ptr<PatternData>>& patterns) {
        std::vector<engine::Ref<PatternShopItemCell>> cells;
        for (const auto& pattern : patterns) {
            engine::GameObject* object = engine::GameObject::Create("Cell");
            auto* cell = object->AddComponent<PatternShopItemCell>();
            cell->toggle = object->AddComponent<ui::ToggleButton>();
            // The cell is given a raw pointer, so the caller keeps its patterns alive for as long
            // as the cells are used.
            cell->SetData(pattern.get());
            cells.emplace_back(cell);
        }
        ListPlacedCells(cells, [](const PatternShopItemCell& cell) { return cell.Data()->Id(); });
    }
};

TEST_F(HangarStepsTest, SelectingTheWantedPatternTradesTheSelectionStepForThePurchaseStep) {
    SetDone(4);
    const std::int32_t free = GameData::CurGameFreeVehicleId();
    ProfileInfo::vehicleUpgrades.reset();
    // One camouflage on the installed free vehicle does not count as having one, so there is still
    // a pattern to buy.
    Own(free, 1);
    ProfileInfo::currentVehicle = free;
    using C = ProfileInfo::PriceCurrency;
    const auto wanted = Pattern(3, 100, C::Silver, false);
    const auto dearer = Pattern(5, 400, C::Silver, false);
    const auto vip = Pattern(6, 1, C::Silver, true);
    const auto coming = std::make_shared<PricedPattern>(Json{{"id", 8}, {"comingSoon", 1}}, ProfileInfo::Price(500, C::Silver));
    GameData::patternsSortedByPosition = {wanted, dearer, vip, coming};
    // 1000 silver pays for all four, so the ranking picks the wanted one: 6 is cheapest but VIP,
    // which leaves 3 at 100.
    ProfileInfo::silver = 1000;
    engine::GameObject* shopObject = engine::GameObject::Create("PatternShop");
    shopObject->SetActive(false);
    auto* shop = shopObject->AddComponent<ListedPatternShop>();
    shop->toggleButtonGroup = shopObject->AddComponent<ui::ToggleButtonGroup>();
    shopObject->SetActive(true);
    // The cells are listed before `Open`, so the shop is complete when the steps are built.
    shop->List({wanted, dearer, vip, coming});
    Open();
    auto* buy = Step<BuyPatternTutorial>();
    ASSERT_NE(buy, nullptr);
    auto* select = Carried<SelectPatternTutorial>();
    // The carried step was made after the announcements inside `Step`, so it needs this one to
    // initialise.
    AfterHangarInit();
    ShowPage("PatternShop");
    ASSERT_EQ(GoToPatternShopTutorial::NeededPatternCellId(), 3);
    EXPECT_TRUE(Shown(*select)) << "nothing selected yet";
    EXPECT_FALSE(Shown(*buy));

    // A coming pattern sends the player on to the wanted one; a VIP pattern cannot be bought, yet
    // it is no coming one, so neither step shows for it.
    const struct {
        std::int32_t id;
        bool selectShown, buyShown;
    } cases[] = {{3, false, true}, {8, true, false}, {6, false, false}, {5, false, true}, {8, true, false}};
    // Pattern 5 is not the wanted one, yet the purchase step shows for it: a pattern that can be
    // bought is enough. Pattern 8 comes up twice, so the selection step also has to return after
    // the purchase step was shown.
    for (const auto& c : cases) {
        shop->SelectItem(c.id);
        Frames(1);
        EXPECT_EQ(Shown(*select), c.selectShown) << c.id;
        EXPECT_EQ(Shown(*buy), c.buyShown) << c.id;
    }
    // The last row left the selection step showing, so its hiding here is a real change made by
    // the page.
    ShowPage("MainMenu");
    EXPECT_FALSE(Shown(*select));
    EXPECT_FALSE(Shown(*buy));
    GameData::patternsSortedByPosition.clear();
}

TEST_F(HangarStepsTest, TheVehicleStepsFollowTheSelectionUntilAVehicleIsInstalled) {
    SetDone(5);
    Open();
    // There is no vehicle shop in this test, so `CheckMoney` would change nothing and these values
    // hold.
    GoToVehicleShopTutorial::SetNeededShopVehicleCellId(7);
    GoToVehicleShopTutorial::SetHasEnoughMoneyToBuyVehicle(true);
    auto* buy = Carried<BuyVehicleTutorial>();
    auto* select = Carried<SelectVehicleTutorial>();
    AfterHangarInit();
    ShowPage("VehicleShopWindow");
    EXPECT_TRUE(Shown(*select));
    EXPECT_FALSE(Shown(*buy));
    Select(EventId::VehicleSelected, 7);
    EXPECT_FALSE(Shown(*select));
    EXPECT_TRUE(Shown(*buy));
    Select(EventId::VehicleSelected, 3);
    EXPECT_TRUE(Shown(*select));
    EXPECT_FALSE(Shown(*buy));

    // Both selections are repeated after this, the wanted 7 and the other 3, since each brought up
    // a different step before.
    Dispatcher::SendLocalEvent(EventId::VehicleInstalled);
    Frames(1);
    for (const std::int32_t id : {7, 3}) {
        Select(EventId::VehicleSelected, id);
        EXPECT_FALSE(Shown(*select)) << id;
        EXPECT_FALSE(Shown(*buy)) << id;
    }
    ShowPage("MainMenu");
    ShowPage("VehicleShopWindow");
    EXPECT_FALSE(Shown(*select) || Shown(*buy)) << "hidden for the rest of their life";
    // Both values are static and are put back so that later tests do not start from them.
    GoToVehicleShopTutorial::SetHasEnoughMoneyToBuyVehicle(false);
    GoToVehicleShopTutorial::SetNeededShopVehicleCellId(0);
}

// The module window, as the hangar's link answers once "Armory" has opened.
class OpenedModuleWindow : public ModuleWindowLink {
public:
    engine::Transform* BuyButton() const override { return button; }
    // Null stands for a window that has not opened; the test sets it when "btnBuy" exists.
    engine::Transform* button = nullptr;
};

TEST_F(HangarStepsTest, TheBuyArrowIsBuiltOnceTheModuleWindowHasOpened) {
    SetDone(3);
    ProfileInfo::vehicleUpgrades.reset();
    Own(GameData::CurGameFreeVehicleId(), 1);
    OpenedModuleWindow window;
    // Installed before `Open`, so the link answers from the step's first look. It points at a
    // local, so it is taken back at the end of the test.
    UpwardLink<ModuleWindowLink>::Install(&window);
    Open();
    auto* buy = Step<BuyModuleUpgradeTutorial>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->PointedAt(), nullptr) << "no window yet";
    window.button = engine::GameObject::Create("btnBuy")->transform();
    ShowPage("Armory");
    Frames(4);
    EXPECT_EQ(buy->PointedAt(), window.button);
    // A second visit to the page gives the step another chance to build the arrow.
    ShowPage("MainMenu");
    ShowPage("Armory");
    Frames(4);
    int arrows = 0;
    // `true` counts inactive children too, so a second arrow that was merely hidden would be
    // found.
    for (const engine::Transform* child : buy->gameObject()->GetComponentsInChildren<engine::Transform>(true)) {
        if (child->gameObject()->name().find("ArrowPointer") != std::string::npos) ++arrows;
    }
    EXPECT_EQ(arrows, 1) << "built once";
    UpwardLink<ModuleWindowLink>::Install(nullptr);
}

TEST_F(HangarStepsTest, TheBackArrowShowsOnItsShopPageRightAfterTheDelivery) {
    SetDone(3);
    ProfileInfo::vehicleUpgrades.reset();
    Own(GameData::CurGameFreeVehicleId(), 1);
    Open();
    auto* back = Step<GoBackTutorial>();
    ASSERT_NE(back, nullptr);
    ShowPage("Armory");
    EXPECT_FALSE(back->Holder()->Wrapper()->activeSelf());
    (*ProfileInfo::vehicleUpgrades)[GameData::CurGameFreeVehicleId()]->ModuleLevels()[ModuleType::Engine] = 1;
    // The module level is already in the profile when this is sent, so a handler that looks there
    // finds the delivered module. The page stays "Armory", which makes the delivery alone bring up
    // the arrow.
    Dispatcher::SendLocalEvent(EventId::ModuleReceived);
    Frames(2);
    EXPECT_TRUE(back->Holder()->Wrapper()->activeSelf());
    ShowPage("MainMenu");
    EXPECT_FALSE(back->Holder()->Wrapper()->activeSelf());
    // Looked up directly, because `Step` would announce the hangar again and run more frames
    // before the check.
    auto* toBattle = engine::FindObjectOfType<GoToBattleAfterModuleUpgradeTutorial>(true);
    EXPECT_TRUE(toBattle->Holder()->Wrapper()->activeSelf()) << "the battle arrow on the main menu instead";
}

}  // namespace
