/*
 * Drives GUIPager through its static calls and checks which page ends up active, which content
 * objects are visible and what PageChanged reported. The fixture builds one pager with MainMenu, A
 * and B; each page pairs a content object with a FakePage that can delay or fail the change. A
 * test sets up the fake first, requests a page, then uses Frames to let waiting tasks and queues
 * advance before it looks at the result. Some tests also install a local object through UpwardLink
 * and clear the link again before that object goes out of scope.
 */
#include "src/gui/pages/gui_pager.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/wait_instructions.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/gui/pages/message_box.h"
#include "src/gui/pages/page_controller.h"
#include "src/gui/pages/pager_hangar_link.h"
#include "src/core/upward_link.h"
#include "src/services/base/analytics_metrics.h"
#include "tests/testing/engine_fixture.h"

namespace {

// A page controller whose window-data task ends after `frames` frames (or fails then).
class FakePage : public engine::Behaviour, public PageController {
public:
    void SetActive(bool active) override { shown = active; }
    // A negative count, the default, returns no task at all, so the page can open within the
    // SetActivePage call itself. Zero or more starts the coroutine, so set frames and fail before
    // requesting the page.
    std::optional<engine::Task<>> WindowDataChanged(const ParamDict*) override {
        if (frames < 0) return std::nullopt;
        return Take(frames, fail);
    }
    // Static, with both values taken by copy: the coroutine keeps its own frames and fail, so
    // changing the page's fields later doesn't affect a task already under way. The throw comes
    // after the last wait; with frames = 1 the failure surfaces a frame later, not inside
    // WindowDataChanged.
    static engine::Task<> Take(int frames, bool fail) {
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
        if (fail) throw std::runtime_error("broken data");
    }
    bool shown = false;
    int frames = -1;
    bool fail = false;
};

class RecordedScreens : public AnalyticsMetrics {
public:
    // Copies the title, because a string_view may not outlive the call.
    void LogScreen(std::string_view title) override { screens.emplace_back(title); }
    std::vector<std::string> screens;
};

std::string Active() {
    const std::string* name = GUIPager::ActivePageName();
    return name != nullptr ? *name : "<none>";
}

class GUIPagerTest : public kr_test::EngineTest {
protected:
    // The subscription comes before activation, so an event sent while the pager wakes would be
    // recorded too. The pager's object stays inactive until the list of pages is complete. The
    // order of names fixes the indexes used below: 0 is MainMenu, 1 is A and 2 is B, both in
    // pager->pages and in controllers.
    GUIPagerTest() {
        Dispatcher::Subscribe(EventId::PageChanged, {this, &GUIPagerTest::OnPageChanged}, 3);
        engine::GameObject* object = engine::GameObject::Create("GUIPager");
        object->SetActive(false);
        pager = object->AddComponent<GUIPager>();
        for (const char* name : {"MainMenu", "A", "B"}) {
            GUIPager::Page page;
            page.name = name;
            engine::GameObject* content = engine::GameObject::Create(std::string(name) + "Content");
            page.objects.push_back(content);
            FakePage* controller = engine::GameObject::Create(std::string(name) + "Page")->AddComponent<FakePage>();
            page.hangarPage = controller;
            controllers.push_back(controller);
            pager->pages.push_back(page);
        }
        object->SetActive(true);
    }
    // The dispatcher is static and outlives the fixture, so the same object and method pair has to
    // be removed here, or a later event would call into a destroyed test.
    ~GUIPagerTest() override { Dispatcher::Unsubscribe(EventId::PageChanged, {this, &GUIPagerTest::OnPageChanged}); }

    // Stores each change as "from>to". The first change has an empty "from" and is stored as
    // ">MainMenu". The cast relies on PageChanged carrying an EventInfo_U with at least two
    // objects.
    void OnPageChanged(EventId, EventInfo* info) {
        const auto& objects = static_cast<EventInfo_U*>(info)->objects;
        changes.push_back(objects[0].AsString() + ">" + objects[1].AsString());
    }
    // The index is not checked, and it follows pager->pages: once a test erases a page, the later
    // ones move down by one while controllers keeps its order.
    bool Shown(std::size_t page) const { return pager->pages[page].objects[0]->activeSelf(); }
    bool AnyShown() const { return Shown(0) || Shown(1) || Shown(2); }

    GUIPager* pager = nullptr;
    std::vector<FakePage*> controllers;
    std::vector<std::string> changes;
};

TEST_F(GUIPagerTest, PagesStartHiddenAndTheFirstChangeComesFromNothing) {
    EXPECT_FALSE(AnyShown());
    EXPECT_EQ(Active(), "<none>");
    GUIPager::ToMainMenu();
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(controllers[0]->shown);
    EXPECT_EQ(changes, std::vector<std::string>{">MainMenu"});
    EXPECT_EQ(pager->PrevPageName(), nullptr);
}

// The second request for A is dropped whole: two changes remain, the history holds only MainMenu,
// and each title reaches the analytics once.
TEST_F(GUIPagerTest, ReopeningTheActivePageChangesNothing) {
    RecordedScreens analytics;
    UpwardLink<AnalyticsMetrics>::Install(&analytics);
    GUIPager::ToMainMenu();
    GUIPager::SetActivePage("A");
    GUIPager::SetActivePage("A");
    // Cleared before the checks, while analytics is still alive; the link holds the address of a
    // local object.
    UpwardLink<AnalyticsMetrics>::Install(nullptr);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(GUIPager::PagesHistory().size(), 1u);
    EXPECT_EQ(analytics.screens, (std::vector<std::string>{"MainMenu", "A"}));
}

// Opening MainMenu, A and B leaves MainMenu and A in the history. Each Back takes the newest entry
// and adds none itself, so two calls empty it. The third Back targets the page already open and
// sends no event, hence five changes and not six.
TEST_F(GUIPagerTest, BackWalksTheHistoryThenTheMainMenu) {
    GUIPager::ToMainMenu();
    GUIPager::SetActivePage("A");
    GUIPager::SetActivePage("B");
    GUIPager::Back();
    EXPECT_EQ(Active(), "A");
    GUIPager::Back();
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_TRUE(GUIPager::PagesHistory().empty());
    GUIPager::Back();  // empty history: the main menu again, which is already open
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_EQ(changes, (std::vector<std::string>{">MainMenu", "MainMenu>A", "A>B", "B>A", "A>MainMenu"}));
}

TEST_F(GUIPagerTest, WindowDataTaskKeepsEveryPageHiddenUntilItEnds) {
    GUIPager::ToMainMenu();
    controllers[1]->frames = 3;
    GUIPager::SetActivePage("A", true, -1, ParamDict().Add("Tab", 2));
    // While the task runs, the old page is already hidden but still counts as the active one; the
    // name changes only when the new page is shown.
    EXPECT_FALSE(AnyShown());
    EXPECT_EQ(Active(), "MainMenu");
    Frames(2);
    EXPECT_FALSE(AnyShown());
    // Four frames in all, enough to get past the three waits of the task.
    Frames(2);
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(Active(), "A");
    // An ASSERT, since the next line dereferences the window data.
    ASSERT_NE(GUIPager::ActivePage()->WindowData(), nullptr);
    EXPECT_NE(GUIPager::ActivePage()->WindowData()->GetValue("Tab"), nullptr);
}

// Regression: a failing window-data task left every page hidden.
TEST_F(GUIPagerTest, FailedWindowDataShowsThePreviousPageAgain) {
    GUIPager::ToMainMenu();
    controllers[1]->frames = 1;
    controllers[1]->fail = true;
    GUIPager::SetActivePage("A");
    Frames(3);
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(Active(), "MainMenu");
    // The single change is the opening of MainMenu. The failed request leaves neither an event nor
    // a history entry.
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(GUIPager::PagesHistory().empty());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "page A failed to take its window data"));
}

// B is requested last but finishes first, after one frame against three for A. Running six frames
// lets A's wait run out as well, so a late finish that still opened A would be caught. The last
// change starts from MainMenu because A never became active.
TEST_F(GUIPagerTest, TheNewestRequestWins) {
    GUIPager::ToMainMenu();
    controllers[1]->frames = 3;
    controllers[2]->frames = 1;
    GUIPager::SetActivePage("A");
    GUIPager::SetActivePage("B");
    Frames(6);
    EXPECT_EQ(Active(), "B");
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(changes.back(), "MainMenu>B");
}

TEST_F(GUIPagerTest, UnknownPagesAreLogged) {
    GUIPager::SetActivePage("Nowhere");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "There is no page with name Nowhere in pager. All pages disactivated."));
    // An unknown name is refused when it is queued, so the queue stays empty instead of failing
    // when served.
    GUIPager::EnqueuePage("Nowhere");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Pages doesn't have Nowhere page"));
    EXPECT_EQ(GUIPager::PagesQueueCount(), 0u);
}

TEST_F(GUIPagerTest, AnUnknownPageInTheHangarShowsTheMainMenuFromAnyPageAndLeavesNoHistory) {
    struct InHangar : PagerHangarLink {
        // This answer selects the fallback to the main menu; with no link installed, an unknown
        // page only hides everything, as in the test above.
        bool HangarExists() const override { return true; }
    } hangar;
    UpwardLink<PagerHangarLink>::Install(&hangar);
    for (const char* from : {"MainMenu", "A"}) {
        GUIPager::ToMainMenu();
        GUIPager::SetActivePage(from);
        GUIPager::SetActivePage("Nowhere");
        EXPECT_EQ(Active(), "MainMenu") << from;
        EXPECT_TRUE(Shown(0)) << from;
        EXPECT_TRUE(controllers[0]->shown) << from;
        EXPECT_FALSE(Shown(1)) << from;
        // Back must stay on the main menu in both rounds. An entry for A or Nowhere left by the
        // fallback would open something else here.
        GUIPager::Back();
        EXPECT_EQ(Active(), "MainMenu") << from;
        EXPECT_TRUE(Shown(0)) << from;
    }
    UpwardLink<PagerHangarLink>::Install(nullptr);
}

TEST_F(GUIPagerTest, AHangarPagerWithoutAMainMenuLogsTheMissingPageOnce) {
    struct InHangar : PagerHangarLink {
        bool HangarExists() const override { return true; }
    } hangar;
    UpwardLink<PagerHangarLink>::Install(&hangar);
    // Removes MainMenu, the first page, so the fallback looks for a page that is missing too. That
    // second lookup ends with the message for hiding all pages and does not fall back again.
    pager->pages.erase(pager->pages.begin());
    GUIPager::SetActivePage("Nowhere");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is no page with name Nowhere in pager. Go to MainMenu"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "There is no page with name MainMenu in pager. All pages disactivated."));
    UpwardLink<PagerHangarLink>::Install(nullptr);
}

// The action is queued first yet runs last: pages A and B go before it. Serving needs the main
// menu to be active and no message box to be open, and each of these conditions is held back for a
// few frames to show that nothing is served meanwhile.
TEST_F(GUIPagerTest, QueuesServeOneEntryAFrameOnTheIdleMainMenuPagesFirst) {
    std::vector<std::string> ran;
    GUIPager::ToMainMenu();
    GUIPager::EnqueueAction([&] { ran.push_back("action"); });
    GUIPager::EnqueuePage("A");
    GUIPager::EnqueuePage("B");
    EXPECT_TRUE(GUIPager::QueueContainsPage("B"));
    Dispatcher::SendLocalEvent(EventId::OnReadyToStartWindowsQueue);
    EXPECT_EQ(Active(), "A");  // the first entry is served as the queue starts
    Frames(3);
    EXPECT_EQ(Active(), "A");  // not on the main menu: the queue waits
    GUIPager::ToMainMenu();
    Frames(1);
    EXPECT_EQ(Active(), "B");
    GUIPager::ToMainMenu();

    engine::GameObject* boxObject = engine::GameObject::Create("MessageBox");
    boxObject->AddComponent<MessageBox>();
    MessageBox::Show(MessageBox::Type::Info, "wait");
    Frames(3);
    EXPECT_TRUE(ran.empty());
    // A null item is enough to close the box; the queue then serves the action on the next frame.
    MessageBox::Instance()->OnButtonPushed(nullptr);
    Frames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"action"});
}

// The start event is sent only once, before the pager is switched off, so serving has to resume by
// itself when the object is active again.
TEST_F(GUIPagerTest, QueuesAreServedAgainAfterThePagerIsSwitchedOffAndOn) {
    GUIPager::ToMainMenu();
    Dispatcher::SendLocalEvent(EventId::OnReadyToStartWindowsQueue);
    pager->gameObject()->SetActive(false);
    pager->gameObject()->SetActive(true);
    GUIPager::EnqueuePage("A");
    Frames(1);
    EXPECT_EQ(Active(), "A");
    // Enabled again while serving, it still serves one entry a frame.
    pager->SetEnabled(false);
    pager->SetEnabled(true);
    GUIPager::ToMainMenu();
    int ran = 0;
    GUIPager::EnqueueAction([&] { ++ran; });
    GUIPager::EnqueueAction([&] { ++ran; });
    Frames(1);
    // Two actions wait but one frame runs one. If enabling had started a second round of serving
    // beside the first, both would have run and the count would be 2.
    EXPECT_EQ(ran, 1);
}

// Passing false as the third argument keeps the value already stored under the key, so "Tab" stays
// 1; without it the new value 3 replaces the old one. A plain TEST, as ParamDict needs no engine
// fixture.
TEST(ParamDictTest, AddKeepsOrReplacesAndMissingKeysAreNull) {
    ParamDict dict;
    dict.Add("Tab", 1).Add("Tab", 2, false);
    EXPECT_EQ(*dict.Get<int>("Tab"), 1);
    dict.Add("Tab", 3);
    EXPECT_EQ(*dict.Get<int>("Tab"), 3);
    EXPECT_EQ(dict.GetValue("mapId"), nullptr);
}

}  // namespace
