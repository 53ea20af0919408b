// Server notices against an in-process devserver, in driven time: the profile change delivers
// them, the window shows them in order once every picture has ended, each press is reported once
// with its id and kind, and bad elements, foreign or slow picture addresses and repeated button
// kinds do not hold the window up.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/pages/notification_window.h"
#include "src/hangar/pages/notifications_manager.h"
#include "src/installers/links_installer.h"
#include "src/server/request.h"
#include "tests/server/support/server_fixture.h"

namespace {

using Json = nlohmann::ordered_json;
using Kroval::Notifications::Models::Button;

// Sets up a pager with three pages, a notifications manager and its window wrapper, then plays the
// server's part by attaching notices to the answer of a save. Deliver sends that save and raises
// the profile event, after which the tests pump frames until Showing holds. Header and Slot read
// the window that is up, and Press clicks a slot and gives the window two frames to move on.
// Callbacks then reads from the devserver's request log what was reported. Header and Slot
// dereference the window instance unchecked, so a test has to wait for Showing before it uses
// them.
class NotificationsServerTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        LinksInstaller::Install();
        StartServer();
        ProfileInfo::LoadDefaults();
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");

        // The pager and the manager stay inactive until their pages and references are filled in,
        // so activation finds them complete. Setting a field after SetActive(true) would come too
        // late for anything read at that moment.
        engine::GameObject* pagerObject = engine::GameObject::Create("GUIPager");
        pagerObject->SetActive(false);
        auto* pager = pagerObject->AddComponent<GUIPager>();
        engine::GameObject* mainMenu = engine::GameObject::Create("MainMenu");
        engine::GameObject* shop = engine::GameObject::Create("PatternShop");
        engine::GameObject* managerObject = engine::GameObject::Create("NotificationsManager");
        managerObject->SetActive(false);
        engine::GameObject* wrapper = engine::GameObject::Create("NotificationWindowWrapper");
        wrapper->transform()->SetParent(managerObject->transform());
        manager_ = managerObject->AddComponent<NotificationsManager>();
        manager_->notificationWindowPrefab =
            engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/NotificationWindow");
        manager_->notificationWindowParentWrapper = wrapper->transform();
        managerObject->SetActive(true);
        pager->pages.resize(3);
        pager->pages[0].name = "MainMenu";
        pager->pages[0].objects = {mainMenu};
        pager->pages[1].name = NotificationsManager::kPageName;
        pager->pages[1].objects = {wrapper};
        // The page shows the wrapper but names the manager's own object as its queueable page, so
        // the two roles sit on different objects, the wrapper being a child of the manager.
        pager->pages[1].queueablePage = managerObject;
        pager->pages[2].name = "PatternShop";
        pager->pages[2].objects = {shop};
        pagerObject->SetActive(true);
        GUIPager::SetActivePage("MainMenu");
        // Sent after the main menu is active, so the window queue starts from a known page to
        // which it can return.
        Dispatcher::SendLocalEvent(EventId::OnReadyToStartWindowsQueue);
        Frames(1);
    }

    // The notices arrive in the answer of a save, as the server hands them over.
    void Deliver(const Json& notifications) {
        // The extra belongs to the answer of this path, so it has to be in place before the
        // request starts.
        server->SetAnswerExtra("/player/save", {{"profileChanges", {{"Notifications", notifications}}}});
        bool done = false;
        std::shared_ptr<Http::Request> request = manager->CreateRequest("/player/save");
        request->Form().AddField("data", "{}");
        // Each delivery counts up, so the first save carries timestamp 1 and a second one in the
        // same test would carry 2.
        request->Form().AddField("timestamp", std::to_string(++saves_));
        request->Form().AddField("lastTimestamp", "0");
        // Success and failure raise the same flag, so a refused save ends the wait as well. The
        // flag is a local taken by reference, which is why the method pumps until it is set before
        // going on.
        Http::Manager::StartAsyncRequest(request, [&done](Http::Response&) { done = true; }, [&done](Http::Response&) { done = true; });
        ASSERT_TRUE(Pump([&done] { return done; }));
        // The event is raised by hand once the answer is in, so the notices are already in the
        // profile when its listeners run.
        Dispatcher::SendLocalEvent(EventId::ProfileInfoLoadedFromServer);
    }
    std::string Picture(const std::string& name) const { return server->url() + "/test/pictures/" + name; }
    // Without a picture the imageUri key is left out altogether, not sent as an empty text. The
    // default buttons come out as [{"button": "OK"}].
    static Json Notice(int id, const std::string& picture = "", Json buttons = Json::array({{{"button", "OK"}}})) {
        Json notice = {{"id", id}, {"header", "Header " + std::to_string(id)}, {"text", "Text"}, {"buttons", buttons}};
        if (!picture.empty()) notice["imageUri"] = picture;
        return notice;
    }
    // A pager without an active page gives a null name; the empty text lets callers compare
    // without a check.
    static std::string Active() {
        const std::string* name = GUIPager::ActivePageName();
        return name != nullptr ? *name : "";
    }
    // Both halves are needed: the page can be active before a window exists, and the other helpers
    // read the instance directly.
    static bool Showing() { return Active() == NotificationsManager::kPageName && NotificationWindow::Instance() != nullptr; }
    static std::string Header() { return NotificationWindow::Instance()->lblHeader->text(); }
    // The shown slot of that kind.
    static NotificationWindowButton* Slot(Button kind) {
        for (const auto& slot : NotificationWindow::Instance()->windowButtons) {
            // Hidden slots are passed over, so a kind that the current notice does not offer gives
            // null even if the window has a slot for it.
            if (slot && slot->Button() == kind && slot->gameObject()->activeSelf()) return slot.Get();
        }
        return nullptr;
    }
    // Fires the click event directly, with no pointer input. The slot is checked first, and the
    // two frames afterwards let a test read the next notice's header at once.
    void Press(Button kind) {
        NotificationWindowButton* slot = Slot(kind);
        ASSERT_NE(slot, nullptr) << EnumNames::Name(kind);
        slot->GetComponent<ui::UIItem>()->OnClick.Invoke();
        Frames(2);
    }
    std::vector<std::string> Callbacks() {
        // The condition never holds, so this runs its ten frames and gives reports under way time
        // to reach the server. The request log is read whole each time: the result is the total so
        // far, not what is new since the last call.
        Pump([] { return false; }, 10);
        std::vector<std::string> bodies;
        for (const auto& request : server->ReceivedRequests()) {
            if (request.path == NotificationWindowButton::kCallbackPath) bodies.push_back(request.body);
        }
        return bodies;
    }
    // Runs a fixed number of frames, since the condition is never met; the result of Pump would be
    // false and is dropped.
    void Frames(int count) { Pump([] { return false; }, count); }

    // The notifications manager, not to be mixed up with the base fixture's manager, which creates
    // the HTTP requests.
    NotificationsManager* manager_ = nullptr;
    int saves_ = 0;
};

TEST_F(NotificationsServerTest, ThreeWithPicturesWaitForAllThenShowInOrderInOneWindow) {
    // The delayed picture belongs to the third element, so the window cannot go by the first
    // notice's picture alone.
    server->SetFault("/test/pictures/photo.jpg", {devserver::Fault::Kind::Delay, 0, 300});
    // The repeated 7 has neither picture nor Acquire button. Since both copies say "Header 7", it
    // is the picture and the Acquire press below that show the first copy was kept.
    Deliver(Json::array({Notice(7, Picture("wide.png"), Json::array({{{"button", "Acquire"}}})), Notice(7),
                         Notice(8, Picture("photo.jpg")), Notice(9, Picture("wide.png"))}));
    ASSERT_TRUE(Pump([] { return Showing(); }));
    ASSERT_EQ(manager_->Notifications().size(), 3u) << "the same id twice is taken once, and all three came in together";
    NotificationWindow* window = NotificationWindow::Instance();
    EXPECT_EQ(Header(), "Header 7");
    ASSERT_TRUE(window->sprBackground);
    const auto* picture = window->sprBackground->GetComponent<ui::BaseSprite>();
    EXPECT_EQ(picture->GetBounds().size().x, 640.0f);
    EXPECT_EQ(picture->SortingOrder(), NotificationWindow::kPictureSortingOrder);
    EXPECT_EQ(window->lblText->transform()->localPosition().y, -200.0f) << "the text goes below the picture";

    Press(Button::Acquire);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(NotificationWindow::Instance(), window) << "the next notice reuses the window";
    EXPECT_EQ(Header(), "Header 8");
    EXPECT_EQ(window->sprBackground->GetComponent<ui::BaseSprite>()->GetBounds().size().y, 240.0f) << "a JPEG is sized too";
    Press(Button::OK);
    EXPECT_EQ(Header(), "Header 9");
    Press(Button::OK);
    EXPECT_TRUE(Pump([] { return Active() == "MainMenu"; }));
    // The page changes back first; these frames leave time for the window object to go before the
    // instance is read.
    Frames(2);
    EXPECT_EQ(NotificationWindow::Instance(), nullptr) << "the last press closes and destroys the window";

    const std::vector<std::string> bodies = Callbacks();
    ASSERT_EQ(bodies.size(), 3u);
    // With start position 0, rfind can match at index 0 alone, so this is a prefix test. The
    // closing & ends the button's name, and fields after it are left open.
    EXPECT_EQ(bodies[0].rfind("id=7&button=Acquire&", 0), 0u) << bodies[0];
    EXPECT_EQ(bodies[1].rfind("id=8&button=OK&", 0), 0u) << bodies[1];
    EXPECT_EQ(bodies[2].rfind("id=9&button=OK&", 0), 0u) << bodies[2];
}

TEST_F(NotificationsServerTest, BadInputShowsWhatItCanAndLosesNothing) {
    // Six elements, of which the text is dropped and five remain. Notices 1 to 3 each name a
    // picture that cannot be used, notice 4 mixes a number and a repeated kind into its buttons,
    // and notice 5 has none.
    Deliver(Json::array({
        "no object",
        Notice(1, "file:///etc/passwd"),
        Notice(2, Picture("text.png")),
        Notice(3, Picture("huge.png")),
        Notice(4, "", Json::array({{{"button", "OK"}, {"action", {{"type", "URL"}, {"value", "https://one"}}}},
                                   42,
                                   {{"button", "Action"}, {"action", {{"type", "URL"}, {"value", "https://first"}}}},
                                   {{"button", "Action"}, {"action", {{"type", "URL"}, {"value", "https://later"}}}}})),
        Notice(5, "", Json::array()),
    }));
    ASSERT_TRUE(Pump([] { return Showing(); }));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "an element that is no object is skipped"));
    ASSERT_EQ(manager_->Notifications().size(), 5u);
    // Each press brings up the next notice, so the header check also proves the order and the loop
    // ends with notice 4 on show. Without a picture the text stays at 0, against -200 below one.
    for (const int id : {1, 2, 3}) {
        EXPECT_EQ(Header(), "Header " + std::to_string(id));
        EXPECT_FALSE(NotificationWindow::Instance()->sprBackground) << "no picture for notice " << id;
        EXPECT_EQ(NotificationWindow::Instance()->lblText->transform()->localPosition().y, 0.0f);
        Press(Button::OK);
    }
    for (const auto& request : server->ReceivedRequests()) EXPECT_EQ(request.path.find("passwd"), std::string::npos);

    // A second button of a kind replaces the first: one handler, the later action.
    EXPECT_EQ(Header(), "Header 4");
    ASSERT_NE(Slot(Button::Action), nullptr);
    EXPECT_EQ(Slot(Button::Action)->GetComponent<ui::UIItem>()->OnClick.empty(), false);
    Press(Button::Action);
    ASSERT_FALSE(engine::Application::OpenedURLs().empty());
    EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://later");
    // If the replaced button had kept its handler, the press would have opened two addresses,
    // first and later.
    EXPECT_EQ(engine::Application::OpenedURLs().size(), 1u) << "one press runs one handler";

    // Without buttons the OK slot shows and dismisses.
    EXPECT_EQ(Header(), "Header 5");
    Press(Button::OK);
    EXPECT_TRUE(Pump([] { return Active() == "MainMenu"; }));

    // The last press's report may still be on its way; each look waits ten frames.
    std::vector<std::string> bodies = Callbacks();
    // The first look plus at most 50 more makes 510 frames before the test gives up. The count is
    // asserted next because entries 3 and 4 are then read by index.
    for (int look = 0; look < 50 && bodies.size() < 5; ++look) bodies = Callbacks();
    ASSERT_EQ(bodies.size(), 5u);
    EXPECT_EQ(bodies[3].rfind("id=4&button=Action&", 0), 0u) << bodies[3];
    EXPECT_EQ(bodies[4].rfind("id=5&button=OK&", 0), 0u) << bodies[4];
}

TEST_F(NotificationsServerTest, ASlowPictureShowsWithoutItAfterTwentySeconds) {
    server->SetFault("/test/pictures/wide.png", {devserver::Fault::Kind::NoAnswer});
    // Notice 2 has no picture, yet it waits with notice 1, as the check after 100 frames shows.
    Deliver(Json::array({Notice(1, Picture("wide.png")), Notice(2)}));
    Frames(100);
    EXPECT_FALSE(Showing()) << "the slow picture holds the notices back for a while";
    // With the 100 frames already run, the window has 1200 in all to appear without the picture.
    ASSERT_TRUE(Pump([] { return Showing(); }, 1100));
    EXPECT_EQ(Header(), "Header 1");
    EXPECT_FALSE(NotificationWindow::Instance()->sprBackground);
    EXPECT_EQ(manager_->Notifications().size(), 2u);
}

TEST_F(NotificationsServerTest, AShopActionOpensTheShopAndAnAnswerFailureStillDismisses) {
    server->SetFault(NotificationWindowButton::kCallbackPath, {devserver::Fault::Kind::Http502});
    // The value "abc" is wrong on purpose: the shop still opens, and the value is reported in the
    // log as no number.
    Deliver(Json::array({Notice(3, "", Json::array({{{"button", "Action"},
                                                     {"action", {{"type", "Page"}, {"location", "Shop"},
                                                                 {"tab", "camouflage"}, {"value", "abc"}}}}}))}));
    ASSERT_TRUE(Pump([] { return Showing(); }));
    Press(Button::Action);
    EXPECT_TRUE(Pump([] { return Active() == "PatternShop"; }));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "is no number"));
    // The list is empty although the report is answered with a 502, so dismissal does not depend
    // on the server accepting it.
    EXPECT_TRUE(manager_->Notifications().empty());
    ASSERT_EQ(Callbacks().size(), 1u);
    EXPECT_TRUE(Pump([this] { return log.Contains(engine::LogLevel::Error, "Notification acknowledged erroneously"); }));
}

TEST_F(NotificationsServerTest, ANotificationsChangeThatIsNoListShowsNothing) {
    // The braces make the object {"id": 1} where a list is expected. It is refused before being
    // stored, so the profile's list stays null.
    Deliver(Json{{"id", 1}});
    Frames(5);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(ProfileInfo::notificationsList.is_null());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "is no list"));
}

}  // namespace
