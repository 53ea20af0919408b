// The map cards in a hangar-like scene: a scroll area of cards taken from the pool, the centring
// scroll bar, the page they belong to, and the battle entry that a centred card starts.
#include "src/battle/map_selector_base.h"

#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "platform/di/binder.h"
#include "platform/di/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/net/network.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/battle_entry.h"
#include "src/battle/i_map_selection.h"
#include "src/battle/map_selection_scrollbar.h"
#include "src/battle/map_selector.h"
#include "src/battle/map_selector_item_pool.h"
#include "src/battle/match_maker.h"
#include "src/battle/random_map_selector_item.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/map_info.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/game_sound_data.h"
#include "src/gui/pages/gui_controller.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/consumables_page.h"
#include "src/hangar/hangar_controller.h"
#include "src/installers/battle_installer.h"
#include "src/installers/links_installer.h"
#include "src/startup/label_localization_agent.h"
#include "src/startup/loading.h"
#include "src/startup/localizer.h"
#include "tests/hangar/support/server_data_received.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::LogLevel;

constexpr std::int32_t kArizona = 801;
// The id of the random card's own entry. It stands among the available maps like a real map but
// must not be drawn as one.
constexpr std::int32_t kRandom = 1000;
// Half the width of the visible area and also the x at which a card counts as centred.
constexpr float kHalfWidth = 480.0f;

// Stands in for the page that owns the cards. The fixture sets the area, and Card() appends to the
// list in creation order, which decides the card the scroll bar centres first.
class TestMapSelection : public IMapSelection {
public:
    ui::ScrollableArea* ScrollableArea() const override { return area; }
    const std::vector<engine::Ref<MapSelectorItem>>& MapSelectors() const override { return cards; }
    ui::ScrollableArea* area = nullptr;
    std::vector<engine::Ref<MapSelectorItem>> cards;
};

// Records a battle entry instead of starting one, so a test can count entries without leaving the
// hangar. It keeps the bindings of the latest entry, from which a battle scene can be built
// afterwards.
class RecordedEntry : public BattleEntry {
public:
    void EnterBattle(std::int32_t mapId, di::ExtraBindings extraBindings) override {
        entries.push_back(mapId);
        bindings = std::move(extraBindings);
    }
    std::vector<std::int32_t> entries;
    di::ExtraBindings bindings;
};

// The kind names both the object and its card component. That component is listed last, after the
// hit box, the UI item and the toggle button that the tests reach through the card.
std::shared_ptr<const engine::ObjectTemplate> CardTemplate(const char* kind) {
    const Json components = Json::array(
        {Json{{"type", "HitBox"}}, Json{{"type", "UIItem"}}, Json{{"type", "ToggleButton"}}, Json{{"type", kind}}});
    return std::make_shared<engine::ObjectTemplate>(Json{{"name", kind}, {"components", components}}, kind);
}

// Builds the page while it is inactive, completes the container, injects the scroll bar and only
// then activates everything. Tests add cards with Card(), call Show() to get the first one
// centred, and then tap.
class MapCardsTest : public kr_test::EngineTest {
protected:
    MapCardsTest() {
        LinksInstaller::Install();
        // Has to follow LinksInstaller::Install(), whose own battle entry would otherwise take the
        // place of the recording one.
        UpwardLink<BattleEntry>::Install(&entry);
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        Localizer::Load({{"scnb_ug_arizona", "Arizona"}, {"random_map", "Random"}, {"lblMapSoon", "Soon"},
                         {"lblMapAvailabilityLevel", "From level %%0"}});
        GUIController::halfScreenWidth = kHalfWidth;
        // The level against which the maps' levels are measured: a map of level 10 is playable,
        // one of level 11 is locked.
        ProfileInfo::level = 10;
        GameData::isConsumableEnabled = false;

        maps = engine::GameObject::Create("Maps");
        // Inactive until the end of the constructor, so that the area and the scroll bar do not
        // start before their container, lengths and injected objects are in place.
        maps->SetActive(false);
        // The depth of the scroll area's click box. Cards place their own boxes in front of it or
        // behind it, so this 2 returns in the depths expected of them.
        maps->AddComponent<ui::HitBox>()->center.z = 2.0f;
        area = maps->AddComponent<ui::ScrollableArea>();
        area->scrollAxes = ui::ScrollableArea::Axes::XAxis;
        content = engine::GameObject::Create("Content");
        content->transform()->SetParent(maps->transform(), false);
        area->contentContainer = content;
        // 960 units are visible out of a content of 2400, which leaves 1440 units to scroll.
        // Without that slack a card away from the middle could not be brought there.
        area->SetVisibleAreaLength(2 * kHalfWidth);
        area->SetContentLength(2400.0f);
        scrollbar = maps->AddComponent<MapSelectionScrollbar>();
        page->area = area;

        // Transient, so each card gets a matchmaker of its own and the room remembered by one card
        // does not show up in another. The conditions limit the two bindings to the two card
        // classes.
        context.Bind<IMatchMaker>().To<MatchMaker>().AsTransient().WhenInjectedInto<MapSelector>();
        context.Bind<IMatchMaker>().To<MatchMaker>().AsTransient().WhenInjectedInto<RandomMapSelectorItem>();
        context.Bind<IMapSelection>().FromInstance(page).AsSingle();
        // The scroll bar belongs to its game object. The empty deleter below lets the container
        // hand it out as a shared pointer without ever deleting it.
        MapSelectionScrollbar* bar = scrollbar;
        context.Bind<MapSelectionScrollbar>()
            .FromMethod([bar](di::Injector&) { return std::shared_ptr<MapSelectionScrollbar>(bar, [](auto*) {}); })
            .AsSingle();
        context.Bind<MapSelectorItemPool>()
            .FromMethod([](di::Injector& injector) {
                return std::make_shared<MapSelectorItemPool>(injector.GetContext(), di::MemoryPoolSettings{});
            })
            .AsSingle();
        // The bindings are closed before the first injection and before the pool is resolved,
        // since both draw on them.
        context.Complete();
        context.Inject(*scrollbar);
        pool = context.Resolve<MapSelectorItemPool>();
        maps->SetActive(true);
    }
    // The program's battle entry turns the network offline, as it does before every battle; the
    // next test starts with the network of a fresh process and without this test's entry.
    ~MapCardsTest() override {
        UpwardLink<BattleEntry>::Install(nullptr);
        net::Network::Reset();
    }

    // A card of that kind for the map, placed `x` units along the list, with its labels and lock.
    MapSelectorBase* Card(const std::shared_ptr<const engine::ObjectTemplate>& template_, std::shared_ptr<MapInfo> info,
                          float x) {
        // The pool returns the general item type. The cast relies on both templates, ordinary and
        // random, producing classes derived from MapSelectorBase.
        auto& card = static_cast<MapSelectorBase&>(pool->Spawn(template_, content->transform()));
        card.transform()->SetLocalPosition({x, 0.0f, 0.0f});
        const auto child = [&card](const char* name) {
            engine::GameObject* object = engine::GameObject::Create(name);
            object->transform()->SetParent(card.transform(), false);
            return object;
        };
        // The labels, the lock and the wrappers are assigned before Initialize, which fills and
        // switches them according to the map.
        card.mapNameLabels = {child("Name")->AddComponent<ui::TextMesh>()};
        card.locker = child("Lock");
        card.disablerScript = child("Look")->AddComponent<ActivatedUpDownButton>();
        card.mapLevelWrapper = child("Level");
        card.fuelRequiredWrapper = child("Fuel");
        card.lblFuelRequired = child("FuelText")->AddComponent<ui::TextMesh>();
        card.lblMapAvailabilityLevel = child("LevelText")->AddComponent<ui::TextMesh>();
        // The parameter travels as std::any, which gives its content back only under the exact
        // stored type, here std::shared_ptr<MapInfo>. A pointer to const MapInfo would not be
        // recognised.
        const std::any parameters[] = {std::move(info)};
        card.Initialize(parameters);
        page->cards.push_back(&card);
        return &card;
    }
    // The closing 2 is the fuel the map costs, the number a playable card shows in
    // lblFuelRequired.
    static std::shared_ptr<MapInfo> Map(std::int32_t id, bool enabled = true, std::int32_t level = 1) {
        return std::make_shared<MapInfo>(id, enabled, level, false, 2);
    }
    // A hangar past the start-up that takes the available maps and Arizona into battle, with the
    // fuel for them.
    void EnterableHangar() {
        kr_test::MarkServerDataReceived(*engine::GameObject::Create("GameData")->AddComponent<GameData>(), runtime);
        ProfileInfo::SetImportantUpdate(false);
        // Copies the available maps as they are at this moment, so a test that sets its own must
        // do so before calling this method. Arizona is added to the full list only, not to the
        // available maps.
        GameData::allMapsDic = GameData::availableMapsDic;
        GameData::allMapsDic[kArizona] = Map(kArizona);
        // More than the 2 units a map from Map() costs, so fuel does not stand in the way of an
        // entry.
        ProfileInfo::fuel = 10.0;
        engine::GameObject::Create("Hangar")->AddComponent<HangarController>();
    }
    // The list is shown: the scroll bar's first frame centres the first card.
    void Show() { Frames(1); }
    // Invokes the click event directly, without a pointer or a hit test, so depth and overlap play
    // no part. The card still decides whether to centre or to enter, unlike with a direct call of
    // OnClick().
    static void Tap(MapSelectorItem* card) { card->UiItem()->OnClickUIItem.Invoke(card->UiItem()); }
    // Signed distance in world units. With the content at 0, a card placed at 480 gives 0 and one
    // at 780 gives 300; scrolling the content changes the result although the card's local
    // position stays.
    static float FromCentre(MapSelectorItem* card) { return card->transform()->position().x - kHalfWidth; }

    di::Context context;
    std::shared_ptr<TestMapSelection> page = std::make_shared<TestMapSelection>();
    RecordedEntry entry;
    engine::GameObject* maps = nullptr;
    engine::GameObject* content = nullptr;
    ui::ScrollableArea* area = nullptr;
    MapSelectionScrollbar* scrollbar = nullptr;
    std::shared_ptr<MapSelectorItemPool> pool;
    std::shared_ptr<const engine::ObjectTemplate> ordinary = CardTemplate("MapSelector");
    std::shared_ptr<const engine::ObjectTemplate> random = CardTemplate("RandomMapSelectorItem");
};

TEST_F(MapCardsTest, CardsComeFromThePoolNamedAfterTheirMapsEachWithItsOwnMatchMaker) {
    MapSelectorBase* any = Card(random, Map(kRandom), kHalfWidth);
    MapSelectorBase* first = Card(ordinary, Map(kArizona), kHalfWidth + 300.0f);
    MapSelectorBase* second = Card(ordinary, Map(kArizona), kHalfWidth + 600.0f);
    EXPECT_EQ(any->gameObject()->name(), "random_map");
    EXPECT_EQ(first->gameObject()->name(), "scnb_ug_arizona");
    EXPECT_EQ(first->mapNameLabels[0]->text(), "Arizona");
    EXPECT_EQ(any->mapNameLabels[0]->text(), "Random");
    EXPECT_NE(first->mapNameLabels[0]->gameObject()->GetComponent<LabelLocalizationAgent>(), nullptr);
    ASSERT_NE(std::dynamic_pointer_cast<MatchMaker>(first->matchMaker), nullptr);
    ASSERT_NE(std::dynamic_pointer_cast<MatchMaker>(any->matchMaker), nullptr);
    // Both cards come from the same template and show the same map, so only the transient binding
    // can make their matchmakers differ.
    EXPECT_NE(first->matchMaker, second->matchMaker);

    int despawned = 0;
    first->OnDespawn.Add([&despawned](MapSelectorItem*) { ++despawned; });
    first->Despawn();
    EXPECT_EQ(despawned, 1);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // The same object comes back instead of a new one. If the counting listener were still
    // attached, the next owner's despawn would be reported to the previous one.
    auto& again = pool->Spawn(ordinary, content->transform());
    EXPECT_EQ(&again, first);
    EXPECT_TRUE(again.OnDespawn.empty()) << "a card handed out again forgets its listeners";
}

TEST_F(MapCardsTest, LockedAndPlayableCards) {
    struct Case {
        const char* what;
        bool enabled;
        std::int32_t mapLevel;
        bool onlyLevel;
        bool playable;
        const char* levelText;
    };
    // The player's level is 10, so the first two rows sit on either side of the limit. The last
    // row shows that a disabled map stays locked although its level 1 is low enough, and that
    // "Soon" then replaces the level text.
    const Case cases[] = {
        {"playable", true, 10, false, true, ""},
        {"level too low", true, 11, false, false, "From level 11"},
        {"level too low, bare level", true, 11, true, false, "11"},
        {"disabled at any level", false, 1, false, false, "Soon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapSelectorBase* card = Card(ordinary, Map(kArizona, c.enabled, c.mapLevel), kHalfWidth);
        // Card() has already initialized the card with the flag unset, so SetLocker() has to run
        // again to work out the text.
        card->setTo_lblMapAvailabilityLevel_OnlyMapLevel = c.onlyLevel;
        card->SetLocker();
        EXPECT_EQ(card->IsMapAvailableForPlay(), c.playable);
        EXPECT_EQ(card->locker->activeSelf(), !c.playable);
        EXPECT_EQ(card->mapLevelWrapper->activeSelf(), !c.playable);
        EXPECT_EQ(card->fuelRequiredWrapper->activeSelf(), c.playable);
        EXPECT_EQ(card->disablerScript->Activated(), c.playable);
        EXPECT_EQ(card->lblMapAvailabilityLevel->text(), c.levelText);
        if (c.playable) {
            EXPECT_EQ(card->lblFuelRequired->text(), "2");
        }
        // In front of the scroll area's click box when playable, behind it when locked.
        const float depth = card->transform()->position().z + card->UiItem()->hitBox()->center.z;
        EXPECT_FLOAT_EQ(depth, 2.0f + (c.playable ? -5.0f : 5.0f));
    }
}

TEST_F(MapCardsTest, TheFirstTapCentresAndPlaysTheChoiceTheSecondEnters) {
    auto sounds = std::make_shared<GameSoundData>();
    sounds->hangarData = std::make_shared<UIHangarSoundData>();
    // Makes interface sounds appear in the log, where the test looks for SelectMap.
    sounds->logUI = true;
    engine::GameObject* audio = engine::GameObject::Create("AudioDispatcher");
    // Kept inactive until the sound data is assigned, so the dispatcher does not start without it.
    audio->SetActive(false);
    audio->AddComponent<AudioDispatcher>()->gameSoundData = sounds;
    audio->SetActive(true);

    Card(ordinary, Map(kArizona), kHalfWidth);
    MapSelectorBase* second = Card(ordinary, Map(kArizona), kHalfWidth + 300.0f);
    Show();
    EXPECT_TRUE(scrollbar->isCentered);
    // The card lies 300 units off the centre, so this tap plays the sound and starts the scrolling
    // but enters nothing.
    Tap(second);
    EXPECT_TRUE(entry.entries.empty());
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "soundType=SelectMap"));
    // Gives the scrolling time to end; only then does a tap on the same card count as the second
    // one.
    Frames(20);
    EXPECT_LT(std::fabs(FromCentre(second)), scrollbar->mapInCenterOffset);
    EXPECT_TRUE(second->UiToggleButton()->IsOn());
    Tap(second);
    EXPECT_EQ(entry.entries, std::vector<std::int32_t>{kArizona});
    EXPECT_EQ(ProfileInfo::lastMapId, kArizona);
}

TEST_F(MapCardsTest, NineteenUnitsOffCountsAsCentredTwentyDoNot) {
    MapSelectorBase* card = Card(ordinary, Map(kArizona), kHalfWidth);
    Show();
    ASSERT_TRUE(scrollbar->isCentered);
    // The limit is strict: a distance of exactly 20 is already outside, so the tap centres the
    // card again.
    card->transform()->SetLocalPosition({kHalfWidth + 20.0f, 0.0f, 0.0f});
    Tap(card);
    EXPECT_TRUE(entry.entries.empty());
    Frames(10);
    // The centring has moved the content, so its offset is taken out to get a true distance of 19.
    // With the content at -20 the local x is 480 + 19 + 20 = 519, the world x is 499, and 499 -
    // 480 = 19.
    card->transform()->SetLocalPosition({kHalfWidth + 19.0f - content->transform()->localPosition().x, 0.0f, 0.0f});
    Tap(card);
    EXPECT_EQ(entry.entries.size(), 1u);
}

TEST_F(MapCardsTest, AfterThePageReopensTheFirstTapOnlyCentres) {
    MapSelectorBase* card = Card(ordinary, Map(kArizona), kHalfWidth);
    Show();
    // Hiding the page clears isCentered although the card has not moved. The next tap is therefore
    // held back by the flag and not by the distance.
    maps->SetActive(false);
    EXPECT_FALSE(scrollbar->isCentered);
    maps->SetActive(true);
    Tap(card);
    EXPECT_TRUE(entry.entries.empty());
    Frames(2);
    Tap(card);
    EXPECT_EQ(entry.entries.size(), 1u);
}

TEST_F(MapCardsTest, LockedAndDisabledCardsNeverEnter) {
    // Level 50 is out of reach for a player of level 10, while the second card has a low level but
    // a disabled map.
    MapSelectorBase* locked = Card(ordinary, Map(kArizona, true, 50), kHalfWidth);
    MapSelectorBase* disabled = Card(ordinary, Map(802, false, 1), kHalfWidth + 300.0f);
    Show();
    for (MapSelectorBase* card : {locked, disabled}) {
        // For a playable card the second tap would enter, so three taps with time to scroll in
        // between cover both the centring and the entry.
        for (int i = 0; i < 3; ++i) {
            Tap(card);
            Frames(20);
        }
        EXPECT_LT(std::fabs(FromCentre(card)), scrollbar->mapInCenterOffset) << "it is centred all the same";
        // A direct click skips the question of centring, so the card's own check of its map has to
        // refuse the entry.
        card->OnClick();
    }
    EXPECT_TRUE(entry.entries.empty());
    EXPECT_EQ(ProfileInfo::lastMapId, -1);
}

TEST_F(MapCardsTest, TheBattleSceneGetsTheTappedCardsMatchMaker) {
    MapSelectorBase* first = Card(ordinary, Map(kArizona), kHalfWidth);
    MapSelectorBase* second = Card(ordinary, Map(kArizona), kHalfWidth + 300.0f);
    Show();
    // Marks this matchmaker with a room name that the battle installer logs later, which shows
    // that its state arrives along with it.
    first->matchMaker->SetPreviousRoom("room-3");
    first->OnClick();
    ASSERT_TRUE(entry.bindings);
    // Repeats what a scene change does with the recorded bindings: the scene context takes them,
    // the installer is installed, and completing the context hands it the matchmaker.
    di::Context project;
    KR::DI::BattleInstaller installer;
    auto battle = di::Context::CreateScene(project, entry.bindings);
    battle->Install(installer);
    battle->Complete();
    // Compares the pointers: the battle must receive the very object of the tapped card, not a new
    // matchmaker of the same class.
    EXPECT_EQ(installer.matchMaker, first->matchMaker);
    EXPECT_NE(installer.matchMaker, second->matchMaker);
    EXPECT_TRUE(log.Contains(LogLevel::Log, "matchMaker.PreviousRoom in Callback: room-3"));
}

TEST_F(MapCardsTest, WithConsumablesTheCardGoesThroughTheConsumablesPage) {
    GameData::isConsumableEnabled = true;
    engine::GameObject* pagerObject = engine::GameObject::Create("GUIPager");
    // The pager stays inactive until its list holds the consumables page, so it does not start
    // with an empty list.
    pagerObject->SetActive(false);
    auto* pager = pagerObject->AddComponent<GUIPager>();
    engine::GameObject* pageObject = engine::GameObject::Create("ConsumablesPage");
    engine::GameObject::Create("Wrapper")->transform()->SetParent(pageObject->transform());  // a page shows its wrapper
    auto* consumables = pageObject->AddComponent<ConsumablesPage>();
    GUIPager::Page entryPage;
    entryPage.name = ConsumablesPage::kPageName;
    entryPage.hangarPage = consumables;
    pager->pages.push_back(entryPage);
    pagerObject->SetActive(true);

    MapSelectorBase* card = Card(ordinary, Map(kArizona), kHalfWidth);
    EnterableHangar();
    Show();
    // With consumables enabled the click leads to the page and loads no scene yet. The battle
    // starts when that page is told to enter.
    card->OnClick();
    Frames(1);
    ASSERT_NE(GUIPager::ActivePageName(), nullptr);
    EXPECT_EQ(*GUIPager::ActivePageName(), "ConsumablesPage");
    EXPECT_EQ(Loading::SceneToLoad(), std::nullopt);
    consumables->EnterBattle();
    Frames(1);
    EXPECT_EQ(Loading::SceneToLoad(), "scnb_ug_arizona");
    di::Context project;
    KR::DI::BattleInstaller installer;
    // The bindings are read from Loading here and have passed through the consumables page, so the
    // check below shows that the detour keeps the card's matchmaker.
    auto battle = di::Context::CreateScene(project, Loading::ExtraBindings());
    battle->Install(installer);
    battle->Complete();
    EXPECT_EQ(installer.matchMaker, card->matchMaker);
}

TEST_F(MapCardsTest, TheRandomCardEntersOneOfTheAvailableMaps) {
    // Puts the program's own links back in place of the recording entry, because this test reads
    // the scene that Loading is asked for.
    LinksInstaller::Install();
    // Besides the random entry itself only map 802 can be drawn, which makes the result of the
    // draw certain. It is set before EnterableHangar(), which copies this list.
    GameData::availableMapsDic = {{kRandom, Map(kRandom)}, {802, Map(802)}};
    EnterableHangar();
    MapSelectorBase* card = Card(random, Map(kRandom), kHalfWidth);
    Show();
    // Without a map to draw first: once a map is entered, the hangar and its cards are gone.
    const auto available = GameData::availableMapsDic;
    // Only the random card's own id is left. Were it not excluded from the draw, the card would
    // try to enter itself.
    GameData::availableMapsDic = {{kRandom, Map(kRandom)}};
    card->OnClick();
    Frames(1);
    EXPECT_EQ(Loading::SceneToLoad(), std::nullopt) << "no map to draw: nothing happens";

    GameData::availableMapsDic = available;
    card->OnClick();
    Frames(1);
    EXPECT_EQ(Loading::SceneToLoad(), "scnb_ug_siberia");
}

}  // namespace

namespace {

// Answers every room search with one room and its count.
class FixedMatchMaker : public MatchMaker {
public:
    std::optional<std::string> SelectNewRoom(std::int32_t mapId, bool createIfNeeded, std::int32_t& playersCount,
                                             std::int32_t vehicleGroup) override {
        // Stores the flag as 0 or 1 so that one vector comparison covers all three arguments.
        asked = {mapId, createIfNeeded ? 1 : 0, vehicleGroup};
        playersCount = count;
        return room;
    }
    std::optional<std::string> room;
    std::int32_t count = 0;
    std::vector<std::int32_t> asked;
};

TEST_F(MapCardsTest, APlayerCountCardShowsTheRoomItsMatchMakerWouldChoose) {
    // The cast relies on the MapSelector component of the ordinary template being a
    // PlayerCountMapSelector as well.
    auto* card = static_cast<PlayerCountMapSelector*>(Card(ordinary, Map(kArizona), kHalfWidth));
    card->playersCountWrapper = engine::GameObject::Create("Count");
    card->lblPlayersCount = engine::GameObject::Create("CountText")->AddComponent<ui::TextMesh>();
    card->waitingIndicator = engine::GameObject::Create("Waiting");
    const std::any parameters[] = {Map(kArizona)};
    // Card() ran Initialize before the count's objects existed, so it runs once more now that they
    // are assigned.
    card->Initialize(parameters);
    EXPECT_FALSE(card->playersCountWrapper->activeSelf());

    auto fixed = std::make_shared<FixedMatchMaker>();
    fixed->room = "room-7";
    fixed->count = 4;
    // Replaces the injected matchmaker, so the card's answers come from the fixed room and count.
    card->matchMaker = fixed;
    card->UpdateRoomStatus(true);
    // The 0 in the middle is createIfNeeded: showing a count must not create a room.
    EXPECT_EQ(fixed->asked, (std::vector<std::int32_t>{kArizona, 0, 0}));
    EXPECT_EQ(fixed->PreviousRoom(), "room-7");
    EXPECT_TRUE(card->playersCountWrapper->activeSelf());
    EXPECT_EQ(card->lblPlayersCount->text(), "") << "no count while waiting";
    EXPECT_TRUE(card->waitingIndicator->activeSelf());
    card->UpdateRoomStatus(false);
    EXPECT_EQ(card->lblPlayersCount->text(), "4");
    EXPECT_FALSE(card->waitingIndicator->activeSelf());

    // With no room found, the name remembered from the earlier search has to be emptied too, or
    // the card would go on pointing at a room that is no longer offered.
    fixed->room.reset();
    fixed->count = -1;  // outside the lobby
    card->UpdateRoomStatus(false);
    EXPECT_EQ(fixed->PreviousRoom(), "");
    EXPECT_FALSE(card->playersCountWrapper->activeSelf());
    EXPECT_FALSE(card->waitingIndicator->activeSelf());

    // A map above the player's level shows no count, whatever the room holds.
    const std::any locked[] = {Map(kArizona, true, 60)};
    card->Initialize(locked);
    fixed->room = "room-7";
    fixed->count = 4;
    card->UpdateRoomStatus(false);
    EXPECT_FALSE(card->playersCountWrapper->activeSelf());
}

}  // namespace
