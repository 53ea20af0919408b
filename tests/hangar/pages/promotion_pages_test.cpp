// The more-games page, the deep links and the social login button: which titles the page lists
// per build and platform, how a cell starts a title or falls back through the store's ways, which
// page a link's host opens (once a run), and the button's two looks.
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/json.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_source.h"
#include "platform/sdk/facebook_sdk.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/pages/deep_links.h"
#include "src/hangar/pages/fb_login_button.h"
#include "src/hangar/pages/game_promo.h"
#include "src/hangar/pages/more_games_controller.h"
#include "src/hangar/pages/our_game_promo_item.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/scene_source_scope.h"

namespace {

// Runs promotion cells, the page that lists them, link-driven page opening and a login button
// against statics that last for the whole process: platform, running title, device, SDK and active
// pager page. A test sets these first and builds its objects afterwards, then reads the result
// back from the grid, the pager, the log or the list of opened URLs. The fixtures put the shared
// state back in their destructors, so a new static touched here needs its reset there too. The
// scripted device stands between a cell and the phone, recording what was started or throwing
// where a start should fail.
class PromotionPagesTest : public kr_test::EngineTest {
protected:
    PromotionPagesTest() {
        // The templates are loaded by paths relative to this root, so it has to be set before the
        // first Load in a test body.
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
    }
    // Platform, title and device are statics that outlive the fixture. Without this reset a case
    // ending on Android or as Dunmire would change the listing in the next test.
    ~PromotionPagesTest() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        GameData::SetCurrentGame(Game::Ugrastan);
        engine::Device::Set(nullptr);
    }

    MoreGamesController* MakeMoreGames() {
        // Each call builds a new page from the template, so the platform and the title have to be
        // set before the call, as the listing test does in its loop.
        engine::GameObject* page =
            engine::Instantiate(*engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/MoreGames"));
        return page->GetComponent<MoreGamesController>();
    }
    static std::vector<std::string> Names(const std::vector<GamePromo>& promos) {
        std::vector<std::string> names;
        for (const GamePromo& promo : promos) names.push_back(promo.Name);
        return names;
    }
};

// One build and what its page should hold. The table has 16 rows, so 15 cells mean one row was
// left out and 16 mean that none was.
struct ListingCase {
    engine::RuntimePlatform platform;
    Game game;
    std::size_t cells;
    const char* missing;  // a row the build does not list, or null
};

TEST_F(PromotionPagesTest, ThePageListsTheTableWithoutTheRunningTitle) {
    const ListingCase cases[] = {
        {engine::RuntimePlatform::LinuxPlayer, Game::Ugrastan, 15, "UGRASTAN"},
        {engine::RuntimePlatform::Android, Game::Ugrastan, 15, "UGRASTAN"},
        {engine::RuntimePlatform::Android, Game::UgrastanAmazon, 15, "UGRASTAN"},
        {engine::RuntimePlatform::IPhonePlayer, Game::Zundrak, 15, "ZUNDRAK"},
        {engine::RuntimePlatform::WebGLPlayer, Game::Ugrastan, 15, "UGRASTAN"},
        // Its row carries no title id, so it keeps its own cell.
        {engine::RuntimePlatform::LinuxPlayer, Game::Vyndral, 16, nullptr},
        {engine::RuntimePlatform::Android, Game::Dunmire, 16, nullptr},
    };
    for (const ListingCase& c : cases) {
        // Both statics are set before the page is made, and a new page is made for each case, so
        // no list from the previous build is read.
        engine::Application::SetPlatform(c.platform);
        GameData::SetCurrentGame(c.game);
        const MoreGamesController* page = MakeMoreGames();
        ASSERT_NE(page, nullptr);
        const std::vector<std::string> names = Names(page->gamesPromos());
        EXPECT_EQ(names.size(), c.cells) << static_cast<int>(c.game);
        // The null has to be caught here, since std::count would compare a std::string with a null
        // pointer.
        if (c.missing != nullptr) {
            EXPECT_EQ(std::count(names.begin(), names.end(), c.missing), 0) << c.missing;
        }
        EXPECT_EQ(names.back(), "TUVANEL") << "table order";
    }
}

TEST_F(PromotionPagesTest, TheFirstShowingFillsTheGridInTableOrderAndLaterOnesKeepIt) {
    MoreGamesController* page = MakeMoreGames();
    // The order matters: the page first hears that the hangar is ready, then is shown, and its
    // cells are read after a frame has run.
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    page->SetActive(true);
    Frames(1);
    ASSERT_TRUE(page->factory);
    const auto& items = page->factory->Items();
    ASSERT_EQ(items.size(), 15u);
    // Raw row 1 of the table is Zundrak. With the running title's own row left out it moves up to
    // cell 0, and the other rows keep their order behind it.
    EXPECT_EQ(items[0]->GetUniqId(), "ZUNDRAK");
    EXPECT_EQ(items[0]->MainTransform()->gameObject()->name(), "ZUNDRAK");
    // The cast reaches the promo kept by the cell, as the factory hands out its items through a
    // more general type.
    EXPECT_EQ(dynamic_cast<OurGamePromoItem*>(items[12].Get())->promo().Texture, "VYDPromo");
    // The address is kept to tell reuse from rebuilding: after hiding and showing, an equal name
    // would not prove that the cell is the same object, an equal pointer does.
    const IItem* first = items[0].Get();
    page->SetActive(false);
    page->SetActive(true);
    EXPECT_EQ(page->factory->Items()[0].Get(), first);
}

TEST_F(PromotionPagesTest, ARowWithAnUnknownIdCountsAsFromOutsideTheFamily) {
    const GamePromo promo = GamePromo::fromDictionary(Json::parse(
        R"({"id": "Nonesuch", "displayName": "X", "webUrls": {"Facebook": "https://f", "vkontakte": "https://v"}})"));
    // An unknown id does not stop the parsing. The row comes back with Undefined and an error in
    // the log, and its URLs are still read: of the two given, "Facebook" is kept and the
    // lower-case "vkontakte" is dropped. The id itself is less strict, as the lower-case "zundrak"
    // below still finds its title.
    EXPECT_EQ(promo.GameId, Game::Undefined);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Incorrect GameId was passed, please use Undefined for games from other projects."));
    EXPECT_EQ(promo.webUrls.size(), 1u) << "platform names match exactly";
    EXPECT_EQ(GamePromo::fromDictionary(Json::parse(R"({"id": "zundrak"})")).GameId, Game::Zundrak);
}

// A phone whose answers the test scripts: installed packages, and starts that fail.
class ScriptedDevice : public engine::Device {
public:
    std::optional<std::string> PackageName() override { return std::nullopt; }
    std::optional<std::string> VersionName(std::string_view) override { return std::nullopt; }
    // Being in the set is what counts as having something to launch. The answer is a definite yes
    // or no, and the view is copied to a string because the set is keyed by std::string.
    std::optional<bool> HasLaunchIntent(std::string_view id) override { return installed.contains(std::string(id)); }
    std::optional<LocaleParts> DefaultLocale() override { return std::nullopt; }
    bool StartLaunchIntent(std::string_view id) override {
        // Thrown before anything is recorded, so a failed start leaves the list empty and the test
        // can tell an attempt from a success.
        if (launchThrows) throw std::runtime_error("no activity");
        launched.emplace_back(id);
        return true;
    }
    bool StartActivity(const Intent& intent) override {
        // Just an intent without a package can be made to fail; one that names the store's package
        // still succeeds with genericThrows set. That keeps the two ways to the store apart.
        if (intent.package.empty() && genericThrows) throw std::runtime_error("no market");
        activities.push_back(intent.package + "/" + intent.activity + " " + intent.data);
        return true;
    }

    std::set<std::string> installed;
    bool launchThrows = false;
    bool genericThrows = false;
    std::vector<std::string> launched;
    std::vector<std::string> activities;
};

// What the device is told to do, then what it should have recorded. An empty list is an
// expectation as well: nothing of that kind was started.
struct OpenCase {
    const char* name;
    std::set<std::string> installed;
    bool launchThrows;
    bool genericThrows;
    bool amazon;
    std::vector<std::string> launched;
    std::vector<std::string> activities;
    const char* opened;  // the link opened, or null
};

TEST_F(PromotionPagesTest, ACellStartsAnInstalledTitleElseOpensItsStorePage) {
    const std::string link = "market://details?id=com.krovalgames.zundrak";
    // Joined in the same way as the device's record, so that the explicit store intent compares
    // equal as text.
    const std::string store = std::string(OurGamePromoItem::kStorePackage) + "/" + OurGamePromoItem::kStoreActivity;
    // The rows go down the fallbacks in order. An installed title is launched and nothing else
    // happens. Otherwise the store app, if present, gets an intent with its own package and
    // activity, and without it the link goes out in an intent with no package. In "nothing starts"
    // the launch throws, then the generic intent throws, and the link is opened as a URL. The
    // Amazon build opens its own link as a URL although the store app is installed.
    const OpenCase cases[] = {
        {"installed", {"com.krovalgames.zundrak"}, false, false, false, {"com.krovalgames.zundrak"}, {}, nullptr},
        {"store app", {"com.android.vending"}, false, false, false, {}, {store + " " + link}, nullptr},
        {"no store app", {}, false, false, false, {}, {"/ " + link}, nullptr},
        {"nothing starts", {"com.krovalgames.zundrak"}, true, true, false, {}, {}, "market://details?id=com.krovalgames.zundrak"},
        {"amazon", {"com.android.vending"}, false, false, true, {}, {}, "amzn://apps/android?p=com.krovalgames.zundrak.amazon"},
    };
    for (const OpenCase& c : cases) {
        auto owned = std::make_unique<ScriptedDevice>();
        // The raw pointer is taken before the move, after which owned is empty. The device then
        // belongs to the engine, and the next case's Set replaces it.
        ScriptedDevice* device = owned.get();
        device->installed = c.installed;
        device->launchThrows = c.launchThrows;
        device->genericThrows = c.genericThrows;
        engine::Device::Set(std::move(owned));
        GameData::SetCurrentGame(c.amazon ? Game::UgrastanAmazon : Game::Ugrastan);
        engine::GameObject* cell = engine::Instantiate(
            *engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/OurGamePromoItem"));
        auto* item = cell->GetComponent<OurGamePromoItem>();
        // Index 1 counts in the raw table, where the running title still has its row, so it is
        // Zundrak in both builds.
        item->Initialize({GamePromo::fromDictionary(MakeMoreGames()->promos()["promos"][1])});
        // The list of opened URLs goes on growing over the cases, so each one compares with the
        // length before its own click.
        const std::size_t opened = engine::Application::OpenedURLs().size();
        item->OpenApp();
        EXPECT_EQ(device->launched, c.launched) << c.name;
        EXPECT_EQ(device->activities, c.activities) << c.name;
        if (c.opened != nullptr) {
            ASSERT_EQ(engine::Application::OpenedURLs().size(), opened + 1) << c.name;
            EXPECT_EQ(engine::Application::OpenedURLs().back(), c.opened) << c.name;
        } else {
            EXPECT_EQ(engine::Application::OpenedURLs().size(), opened) << c.name;
        }
    }
    // Only the "nothing starts" case makes the generic intent throw, so this line in the log shows
    // that the exception was caught and reported before the URL was opened.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Exception: no market"));
}

TEST_F(PromotionPagesTest, OnADesktopACellOpensTheStoreLink) {
    engine::GameObject* cell = engine::Instantiate(
        *engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/OurGamePromoItem"));
    auto* item = cell->GetComponent<OurGamePromoItem>();
    // No device is scripted here, and the click ends at the link itself. Raw row 2 is the title
    // whose package is expected below.
    item->Initialize({GamePromo::fromDictionary(MakeMoreGames()->promos()["promos"][2])});
    item->OnClick();
    EXPECT_EQ(engine::Application::OpenedURLs().back(), "market://details?id=com.krovalgames.polvane");
}

// Answers whatever scene name is asked with an empty scene, so that hangar and battle scenes load
// by name without their content.
class AnyScene : public engine::SceneSource {
public:
    std::optional<SceneFile> Read(std::string_view) override { return SceneFile{R"({"objects": []})", "test"}; }
};

class DeepLinksTest : public kr_test::EngineTest {
protected:
    DeepLinksTest() {
        // Set before the component under test is made, so that it finds the fake from its first
        // moment.
        sdk::FacebookSdk::SetCurrent(&sdk);
        engine::GameObject* pagerObject = engine::GameObject::Create("GUIPager");
        // EnterHangar loads scenes, and the pager has to outlive them for the active page to be
        // compared afterwards. The links object below is kept for the same reason.
        engine::DontDestroyOnLoad(pagerObject);
        // Kept inactive while the pages are filled in, so the pager wakes with its full list.
        pagerObject->SetActive(false);
        auto* pager = pagerObject->AddComponent<GUIPager>();
        for (const char* name : {"MainMenu", "Bank", "VehicleShopWindow", "PatternShop", "DecalShop", "SpecialOffersPage"}) {
            engine::GameObject* object = engine::GameObject::Create(name);
            object->transform()->SetParent(pagerObject->transform());
            pager->pages.emplace_back();
            pager->pages.back().name = name;
            pager->pages.back().objects = {object};
        }
        pagerObject->SetActive(true);
        // The starting page doubles as the sign that a link opened nothing.
        GUIPager::SetActivePage("MainMenu");

        engine::GameObject* object = engine::GameObject::Create("DeepLinks");
        engine::DontDestroyOnLoad(object);
        links = object->AddComponent<DeepLinks>();
    }
    // The fake is a member of this fixture and dies after this body has run, so the global pointer
    // to it is cleared first.
    ~DeepLinksTest() override { sdk::FacebookSdk::SetCurrent(nullptr); }

    // A hangar scene opens and gets ready.
    void EnterHangar() {
        // Loading the scene and announcing it ready are two steps, as the links wait for a hangar
        // that is both open and ready.
        engine::SceneManager::LoadScene(GameData::GetHangarSceneName(false));
        Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    }
    static std::string Active() {
        // The pager gives null when no page is active. The empty string stands for that and equals
        // no page name used here.
        const std::string* name = GUIPager::ActivePageName();
        return name != nullptr ? *name : "";
    }

    kr_test::SceneSourceScope scenes{std::make_shared<AnyScene>()};
    // Shares its name with the namespace. In sdk::FacebookSdk the lookup before the :: passes over
    // the member, so both can be used in the fixture.
    sdk::FakeFacebookSdk sdk;
    DeepLinks* links = nullptr;
};

TEST_F(DeepLinksTest, TheLinksHostNamesThePageWhateverTheSchemePathOrQuery) {
    const struct {
        const char* url;
        const char* page;
    } cases[] = {
        {"ugrastan://bank", "Bank"},
        {"https://bank/deep/path?ref=mail#top", "Bank"},
        {"fb123://user@bank:80", "Bank"},
        {"ugrastan://garage", "VehicleShopWindow"},
        {"ugrastan://patterns", "PatternShop"},
        {"ugrastan://decals", "DecalShop"},
        {"ugrastan://sales", "MainMenu"},
        {"ugrastan://Bank", "MainMenu"},
        {"ugrastan://casino", "MainMenu"},
        {"bank", "MainMenu"},
    };
    for (const auto& c : cases) {
        GUIPager::SetActivePage("MainMenu");
        sdk.initialized = true;
        sdk.appLinkResult.Url = c.url;
        // A component that has processed its link is done with asking, so each case needs a new
        // one. GetAppLink is called directly, which leaves the hangar out of this test.
        auto* fresh = engine::GameObject::Create("DeepLinks")->AddComponent<DeepLinks>();
        fresh->GetAppLink();
        EXPECT_EQ(Active(), c.page) << c.url;
        EXPECT_TRUE(fresh->LinkProcessed());
        engine::Object::Destroy(fresh->gameObject());
    }
}

TEST_F(DeepLinksTest, TheLinkIsAskedForOnceARunInTheFirstReadyHangarAfterTheSdkStarted) {
    // An unknown host, chosen to show that even a link which opens no page uses up the run's one
    // query.
    sdk.appLinkResult.Url = "ugrastan://casino";
    EnterHangar();
    EXPECT_EQ(sdk.appLinkQueries, 0) << "the SDK has not started";
    sdk.initialized = true;
    engine::SceneManager::LoadScene("scnb_ug_arizona");
    EXPECT_EQ(sdk.appLinkQueries, 0) << "no hangar";
    EnterHangar();
    EXPECT_EQ(sdk.appLinkQueries, 1);
    EXPECT_TRUE(links->LinkProcessed());
    // This link would open the Bank if it were asked for, so staying on the main menu proves that
    // the second hangar did not ask.
    sdk.appLinkResult.Url = "ugrastan://bank";
    EnterHangar();
    EXPECT_EQ(sdk.appLinkQueries, 1) << "an unknown host ends the asking too";
    EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(DeepLinksTest, AnEmptyResultEndsTheAsking) {
    // The result is left without a URL. That still counts as an answer, so the second hangar does
    // not ask again.
    sdk.initialized = true;
    EnterHangar();
    EXPECT_EQ(sdk.appLinkQueries, 1);
    EnterHangar();
    EXPECT_EQ(sdk.appLinkQueries, 1);
    EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(PromotionPagesTest, TheSocialButtonShowsTheLookOfItsMode) {
    engine::GameObject* object = engine::GameObject::Create("btnFbLogin");
    // Inactive until both looks are set, since waking is when the button checks its references.
    // The two left unset are logged as errors, and the button goes on working.
    object->SetActive(false);
    auto* button = object->AddComponent<FbLoginButton>();
    engine::GameObject* activate = engine::GameObject::Create("Activate");
    engine::GameObject* login = engine::GameObject::Create("Login");
    button->activateGO = activate;
    button->loginGO = login;
    object->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "lFbRewardMoney is null!"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "moneyIcon is null"));
    // The first look is read after a frame has run; without a call to SetActivateMode it is the
    // login look.
    Frames(1);
    EXPECT_TRUE(login->activeSelf());
    EXPECT_FALSE(activate->activeSelf());
    button->SetActivateMode(true);
    EXPECT_TRUE(activate->activeSelf());
    EXPECT_FALSE(login->activeSelf());
    // With one look missing, the switch still has to hide the other and must not touch the null
    // reference.
    button->loginGO = nullptr;
    button->SetActivateMode(false);
    EXPECT_FALSE(activate->activeSelf()) << "a look not set is skipped";
}

}  // namespace
