// The page operations over the page stand-in: each reaches the hosting page, the script-tag
// request waits for the page's answer (one frame and nothing without a page), and clearing the
// chosen server flushes the page's stored files after the preferences.
#include "src/startup/web_tools.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "platform/sdk/web_page.h"
#include "src/startup/server_chooser.h"
#include "tests/testing/engine_fixture.h"

namespace {

using Kroval::Loading::ServerChooser;

// Runs one routine on a behaviour of its own.
class Runner : public engine::Behaviour {};

class WebToolsTest : public kr_test::EngineTest {
protected:
    // The current page is a global pointer to this fixture's member, so the destructor clears it
    // before the member goes.
    WebToolsTest() { sdk::WebPage::SetCurrent(&page); }
    ~WebToolsTest() override { sdk::WebPage::SetCurrent(nullptr); }

    Runner& MakeRunner() { return *engine::GameObject::Create("Runner")->AddComponent<Runner>(); }

    sdk::FakeWebPage page;
};

TEST_F(WebToolsTest, ThePageOperationsReachThePageInOrder) {
    WebTools::HideEngine();
    WebTools::OpenURL("https://example.com/a?b=1");
    WebTools::ShowEngine();
    WebTools::ReloadPage();
    WebTools::SyncFS();
    EXPECT_EQ(page.operations,
              (std::vector<std::string>{"HideEngine", "OpenURL https://example.com/a?b=1", "ShowEngine", "ReloadPage", "SyncFS"}));
}

TEST_F(WebToolsTest, AScriptTagRequestEndsWithThePagesAnswer) {
    page.platform = 2;
    std::vector<std::string> answers;
    // The routine runs up to its first wait inside StartRoutine, which is why the request is
    // already recorded before a frame has passed.
    MakeRunner().StartRoutine(
        WebTools::Jsonp("https://api/x", {{"a", "1"}}, [&](const std::string& text) { answers.push_back(text); }, "cb"));
    ASSERT_EQ(page.jsonpRequests.size(), 1u);
    EXPECT_EQ(page.jsonpRequests[0].url, "https://api/x");
    EXPECT_EQ(page.jsonpRequests[0].dataJson, R"({"a":"1"})");
    EXPECT_EQ(page.jsonpRequests[0].callbackName, "cb");
    // Without an answer the request simply keeps waiting; passing frames do not end it.
    Frames(3);
    EXPECT_TRUE(answers.empty());
    // Plays the page's part by calling the stored callback. The text is looked for after two more
    // frames, which give the waiting routine time to pass it on.
    page.jsonpRequests[0].onload("{\"ok\":1}");
    Frames(2);
    EXPECT_EQ(answers, std::vector<std::string>{"{\"ok\":1}"});
}

TEST_F(WebToolsTest, WithoutAPageAScriptTagRequestEndsAfterOneFrameWithoutAnAnswer) {
    sdk::WebPage::SetCurrent(nullptr);
    int answers = 0;
    bool ended = false;
    // The outer routine sets its flag only after the yielded request has ended, which makes that
    // end visible. The lambda has a name because a coroutine reads its captures from the lambda
    // object, which must outlive the routine's frames.
    auto request = [&]() -> engine::Routine {
        co_yield WebTools::Jsonp("https://api/x", {}, [&](const std::string&) { ++answers; }, "cb");
        ended = true;
    };
    MakeRunner().StartRoutine(request());
    Frames(3);
    EXPECT_TRUE(ended);
    EXPECT_EQ(answers, 0);
}

TEST_F(WebToolsTest, ClearingTheChosenServerFlushesThePagesFilesAfterThePreferences) {
    std::optional<engine::Prefs> prefs;
    prefs.emplace(dataDir.Path());
    // Only the presence of the key matters here, so a string does as well as a region number.
    prefs->SetString(ServerChooser::PREFS_KEY, "Europe");
    ServerChooser::ClearChoose();
    EXPECT_FALSE(prefs->HasKey(ServerChooser::PREFS_KEY));
    // The list holds exactly one operation, so clearing asks the page for a single flush and
    // nothing else.
    EXPECT_EQ(page.operations, std::vector<std::string>{"SyncFS"});
}

}  // namespace
