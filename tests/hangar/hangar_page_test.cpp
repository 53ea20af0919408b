// The page base: when it runs the hooks of a page, and the profile refresh held back while hidden.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/hangar_page.h"
#include "tests/hangar/support/server_data_received.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Writes each hook's name into a list owned by the test, so the order of the hooks can be compared
// as well as their number.
class ProbePage : public HangarPage {
public:
    // Must be set before the page's object becomes active, since the Create hook already writes
    // through it.
    std::vector<std::string>* calls = nullptr;
    bool showThrows = false;

protected:
    void Create() override { calls->push_back("Create"); }
    void Destroy() override { calls->push_back("Destroy"); }
    void Init() override { calls->push_back("Init"); }
    void ProfileChanged() override { calls->push_back("ProfileChanged"); }
    void Show() override {
        calls->push_back("Show");
        // Thrown after the call is recorded, so a failing Show still appears in the list.
        if (showThrows) throw std::runtime_error("no content");
    }
    void Hide() override { calls->push_back("Hide"); }
};

class HangarPageTest : public kr_test::EngineTest {
protected:
    // The object stays inactive until the wrapper is attached and the list is set. Activating it
    // runs Create, so on return the list holds "Create" and the wrapper is hidden.
    ProbePage* MakePage(const char* wrapperName = "Wrapper") {
        engine::GameObject* object = engine::GameObject::Create("Page");
        object->SetActive(false);
        wrapperObject = engine::GameObject::Create(wrapperName);
        wrapperObject->transform()->SetParent(object->transform());
        auto* page = object->AddComponent<ProbePage>();
        page->calls = &calls;
        object->SetActive(true);
        return page;
    }
    void ProfileLoaded() { Dispatcher::SendLocalEvent(EventId::ProfileInfoLoadedFromServer); }

    std::vector<std::string> calls;
    engine::GameObject* wrapperObject = nullptr;
};

TEST_F(HangarPageTest, HooksRunAtTheirMoments) {
    // The lower-case name shows that the wrapper is found under this spelling as well as
    // "Wrapper".
    ProbePage* page = MakePage("wrapper");
    EXPECT_FALSE(wrapperObject->activeSelf());
    page->SetActive(true);
    // Before the hangar is initialised the wrapper shows without the page's hooks.
    EXPECT_EQ(calls, std::vector<std::string>{"Create"});
    // A profile load before the initialisation reaches no hook.
    ProfileLoaded();
    EXPECT_EQ(calls, std::vector<std::string>{"Create"});

    // The wrapper is already visible, so the announcement runs Init, then ProfileChanged, then the
    // Show that was owed.
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    EXPECT_EQ(calls, (std::vector<std::string>{"Create", "Init", "ProfileChanged", "Show"}));
    calls.clear();
    ProfileLoaded();
    page->SetActive(false);
    // The second call finds the page already hidden and adds no further Hide.
    page->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"ProfileChanged", "Hide"}));

    calls.clear();
    engine::Object::DestroyImmediate(page->gameObject());
    EXPECT_EQ(calls, std::vector<std::string>{"Destroy"});
    // The destroyed page must no longer listen, or this event would call into a dead object.
    ProfileLoaded();
    EXPECT_EQ(calls, std::vector<std::string>{"Destroy"});
}

// Two loads while hidden merge into one ProfileChanged, delivered before Show so the content is
// current when it appears. The second showing has nothing pending and runs Show alone.
TEST_F(HangarPageTest, ProfileLoadedWhileHiddenIsShownBeforeTheNextShow) {
    ProbePage* page = MakePage();
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    calls.clear();
    ProfileLoaded();
    ProfileLoaded();
    EXPECT_TRUE(calls.empty());
    page->SetActive(true);
    page->SetActive(false);
    page->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"ProfileChanged", "Show", "Hide", "Show"}));
}

// The wrapper is switched directly here, not through the page's SetActive, and the hooks run all
// the same.
TEST_F(HangarPageTest, TheHooksFollowTheWrapperWhoeverSwitchesIt) {
    MakePage();
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    calls.clear();
    wrapperObject->SetActive(true);
    wrapperObject->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"Show", "Hide"}));
}

// The two early loads leave nothing pending: Init is followed by one ProfileChanged, not three.
// There is no Show, as the wrapper was never switched on.
TEST_F(HangarPageTest, AProfileLoadBeforeInitIsIgnoredAndInitIsFollowedByProfileChangedAnyway) {
    MakePage();
    ProfileLoaded();
    ProfileLoaded();
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    EXPECT_EQ(calls, (std::vector<std::string>{"Create", "Init", "ProfileChanged"}));
}

TEST_F(HangarPageTest, AnExceptionFromShowDuringTheInitialisationIsLoggedAndCountsAsDone) {
    ProbePage* page = MakePage();
    page->showThrows = true;
    page->SetActive(true);
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Error: no content, "));
    // The failed Show does not undo the initialisation, so a second announcement runs none of the
    // hooks again.
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    EXPECT_EQ(calls, (std::vector<std::string>{"Create", "Init", "ProfileChanged", "Show"}));
}

TEST_F(HangarPageTest, APageWithoutWrapperIsLoggedAndStaysInert) {
    // Built by hand because MakePage always attaches a wrapper. The parent is there to give the
    // object the path /Pages/Lonely named in the message.
    engine::GameObject* parent = engine::GameObject::Create("Pages");
    engine::GameObject* object = engine::GameObject::Create("Lonely");
    object->transform()->SetParent(parent->transform());
    object->SetActive(false);
    auto* page = object->AddComponent<ProbePage>();
    page->calls = &calls;
    object->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Wrapper must be set on /Pages/Lonely for proper work!"));
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    // Not even Create has run: without a wrapper the page gets none of its hooks, also after the
    // announcement.
    EXPECT_TRUE(calls.empty());
}

TEST_F(HangarPageTest, APageMadeAfterTheAnnouncementInitialisesBeforeItsFirstFrame) {
    kr_test::MarkServerDataReceived(*engine::GameObject::Create("GameData")->AddComponent<GameData>(), runtime);
    ProfileInfo::SetImportantUpdate(false);
    ProfileInfo::silver = 100;
    engine::GameObject::Create("ControllerHangarUG")->AddComponent<HangarController>();
    // Lets the controller finish its initialisation, so the announcement has passed before the
    // page exists.
    Frames(3);
    ASSERT_TRUE(HangarController::Instance()->IsInitialized());
    MakePage();
    EXPECT_EQ(calls, std::vector<std::string>{"Create"});
    // The page missed AfterHangarInit, yet one frame is enough for it to catch up with Init and
    // ProfileChanged. Only Create ran at once, on activation.
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Create", "Init", "ProfileChanged"}));
}

}  // namespace
