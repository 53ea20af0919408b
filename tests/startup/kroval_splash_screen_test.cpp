/*
 * Drives the splash overlay through its static calls and checks what its labels, download bar and
 * waiting indicator then show. The calls work on the one overlay registered as the instance. The
 * SplashTest fixture wires that overlay by hand, while the indicator test loads the title's
 * templates from the shipped resources. Download state set by a call is drawn on a later frame, so
 * checks of the bar and its line follow Frames(1).
 */
#include "src/startup/kroval_splash_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/ui/text_mesh.h"
#include "src/data/game_titles.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/gui/widgets/waiting_indicator_common.h"
#include "src/gui/widgets/waiting_indicator_wrapper.h"
#include "tests/testing/engine_fixture.h"

namespace {

// An overlay with its wrapper, two labels, a download bar and a download line, as the template has.
class SplashTest : public kr_test::EngineTest {
protected:
    // The root stays inactive until the fields below are set, because the overlay would otherwise
    // wake without its wrapper, labels and bar.
    SplashTest() {
        engine::GameObject* root = engine::GameObject::Create("Splash");
        root->SetActive(false);
        splash = root->AddComponent<KrovalSplashScreen>();
        wrapper = engine::GameObject::Create("Wrapper");
        splash->wrapper = wrapper;
        splash->lblLoading = Child("lblLoading")->AddComponent<ui::TextMesh>();
        engine::GameObject* barObject = Child("Bar");
        bar = barObject->AddComponent<ProgressBar>();
        splash->downloadBundlesProgressBar = bar;
        line = Child("lblDownload")->AddComponent<ui::TextMesh>();
        splash->downloadBundlesProgressText = line;
        root->SetActive(true);
    }
    // Parents to the wrapper, so the wrapper must already exist when this is called.
    engine::GameObject* Child(const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(wrapper->transform(), false);
        return child;
    }

    engine::GameObject* wrapper = nullptr;
    KrovalSplashScreen* splash = nullptr;
    ProgressBar* bar = nullptr;
    ui::TextMesh* line = nullptr;
};

// 3,145,728 of 10,485,760 bytes is 3 MiB of 10 MiB, a fraction of 0.3 that the line shows as 30%.
TEST_F(SplashTest, DrawsTheDownloadBarAndLineInTheDefaultFormat) {
    KrovalSplashScreen::SetActive(true, false);
    KrovalSplashScreen::SetIsBundlesLoaded(false);
    KrovalSplashScreen::SetLoadedBundlesFullSizeInBytes(10'485'760);
    KrovalSplashScreen::SetLoadedBundlesDownloadedSizeInBytes(3'145'728);
    Frames(1);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_NEAR(bar->Percentage(), 0.3f, 1e-6f);
    EXPECT_EQ(line->text(), "^CFFFFFFFF^CFFFFFFFF30% (3.00MiB / 10.00MiB)");

    // Marking the bundles as loaded hides the bar even though the byte counts still say 30%.
    KrovalSplashScreen::SetIsBundlesLoaded(true);
    Frames(1);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

// A total of 0 gives no fraction to show, so the bar stays hidden and the line empty although the
// bundles are not loaded.
TEST_F(SplashTest, ZeroTotalKeepsTheBarHidden) {
    KrovalSplashScreen::SetActive(true, false);
    KrovalSplashScreen::SetIsBundlesLoaded(false);
    KrovalSplashScreen::SetLoadedBundlesFullSizeInBytes(0);
    Frames(1);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_EQ(line->text(), "");
}

TEST_F(SplashTest, ShowingAShownOverlayKeepsItsLabels) {
    KrovalSplashScreen::SetActive(true, false);
    // The emptied label is a marker: a second SetActive that filled the labels again would replace
    // it.
    splash->lblLoading->SetText("");
    KrovalSplashScreen::SetActive(true, true);
    EXPECT_EQ(splash->lblLoading->text(), "");
    EXPECT_TRUE(KrovalSplashScreen::IsShowed());
    KrovalSplashScreen::SetActive(false, false);
    EXPECT_FALSE(KrovalSplashScreen::IsShowed());
}

TEST_F(SplashTest, ASecondOverlayDestroysItself) {
    engine::GameObject* second = engine::GameObject::Create("Second");
    second->AddComponent<KrovalSplashScreen>();
    Frames(1);
    EXPECT_EQ(KrovalSplashScreen::Instance(), splash);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
}

using TitleIndicatorTest = kr_test::EngineTest;

TEST_F(TitleIndicatorTest, TheZundrakOverlaysIndicatorMakesItsWrapperAndMakesItAgainWhenASceneTakesIt) {
    engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
    GameTitles::SetCurrentGame(Game::Zundrak);
    auto* splash = engine::GameObject::Create("Splash")->AddComponent<KrovalSplashScreen>();
    auto* indicator = dynamic_cast<WaitingIndicatorCommon*>(splash->waitingIndicator.Get());
    ASSERT_NE(indicator, nullptr);
    ASSERT_TRUE(indicator->wrapper);
    KrovalSplashScreen::SetActiveWaitingIndicator(true);
    EXPECT_TRUE(indicator->IsShowed());

    // Destroying the wrapper here plays the part of a scene that takes it away; one frame later
    // the indicator has a new one, hidden although the old one was showing.
    engine::Object::DestroyImmediate(indicator->wrapper->gameObject());
    Frames(1);
    ASSERT_TRUE(indicator->wrapper) << "a new wrapper from the template";
    EXPECT_FALSE(indicator->IsShowed());
}

TEST(SplashWithoutOverlay, CallsAreLoggedAndIgnored) {
    kr_test::LogCapture log;
    KrovalSplashScreen::SetActive(true, true);
    KrovalSplashScreen::SetActiveWaitingIndicator(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SplashScreen.Instance == null!"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SetActiveWaitingIndicator(). Instance == null!!!"));
    EXPECT_FALSE(KrovalSplashScreen::IsShowed());
}

}  // namespace
