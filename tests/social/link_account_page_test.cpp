// The account-linking page made from the title's template with the hub and scripted services: the
// login items per interface language, a pending login, and the logged-in form with the user and
// the game's groups.
#include "src/social/link_account_page.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/locale.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/gui/containers/uni_aligner.h"
#include "src/social/link_account_items.h"
#include "src/social/social_network_group.h"
#include "src/social/social_settings.h"
#include "src/startup/localizer.h"
#include "tests/social/fake_social_service.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::FakeSocialService;

// The hub owns the services and the fixture keeps plain pointers in the order they were added: 0
// is VK, 1 is Facebook, 2 is OK. The tests index by that order.
class LinkAccountPageTest : public kr_test::EngineTest {
protected:
    LinkAccountPageTest() { engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources"); }

    // The hub with VK, Facebook and OK, all initialised, and the interface in `locale`'s language.
    // Without a localizer the interface is in English.
    void StartHub(const char* locale) {
        if (std::string_view(locale) != "en_US") {
            // The locale is in place before the Localizer is created, so the component finds the
            // wanted language when it starts.
            engine::Locale::Set(locale);
            engine::GameObject::Create("Localizer")->AddComponent<Localizer>();
        }
        hub = engine::GameObject::Create("SocialSettings")->AddComponent<SocialSettings>();
        for (const auto platform : {SocialPlatform::Vkontakte, SocialPlatform::Facebook, SocialPlatform::Odnoklassniki}) {
            auto service = std::make_unique<FakeSocialService>(platform, "u");
            // Written straight to the field before the hand-over, so the service is ready from the
            // start and no InitializationFinished event is raised.
            service->initialized = true;
            // The pointer is taken before the move; afterwards the unique_ptr is empty.
            services.push_back(service.get());
            hub->AddService(std::move(service));
        }
        Frames(1);
    }
    // Builds the page from the real template, so a renamed or missing content file fails here. The
    // ASSERT macros need a void return type and leave this helper alone, not the test that called
    // it.
    void OpenPage() {
        const auto pageTemplate = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/LinkAccountPage");
        ASSERT_NE(pageTemplate, nullptr);
        page = engine::Instantiate(*pageTemplate)->GetComponent<LinkAccountPage>();
        ASSERT_NE(page, nullptr);
        // The page gets the event that follows the hangar's start and then a frame; the tests read
        // its items only after both.
        Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
        Frames(1);
    }
    std::vector<std::string> LoginNames() const {
        std::vector<std::string> names;
        for (const LinkAccountPageLoginItem* item : page->LoginItems()) {
            // Reads the label a user would see, in the order of the page's items, so the
            // comparison covers both the wording and the order.
            names.push_back(item->gameObject()->GetComponentInChildren<ui::TextMesh>(true)->text());
        }
        return names;
    }

    SocialSettings* hub = nullptr;
    std::vector<FakeSocialService*> services;
    LinkAccountPage* page = nullptr;
};

TEST_F(LinkAccountPageTest, OutsideRussianOnlyFacebookFollowsTheGameAccountButton) {
    StartHub("en_US");
    OpenPage();
    EXPECT_EQ(LoginNames(), std::vector<std::string>{"Facebook"});
    // Two entries are expected: the game account button first, then the Facebook item.
    const std::vector<engine::GameObject*> stacked = page->socialButtonsAligner->GetItemsList();
    ASSERT_EQ(stacked.size(), 2u);
    EXPECT_EQ(stacked[0], page->btnOpenGameAccount->gameObject());
    EXPECT_TRUE(page->btnOpenGameAccount->gameObject()->activeSelf());
    EXPECT_EQ(page->LogoutItem(), nullptr);
}

TEST_F(LinkAccountPageTest, InRussianVkFacebookAndOkEachWithAGap) {
    StartHub("ru_RU");
    ASSERT_EQ(Localizer::Language(), Localizer::LocalizationLanguage::Russian);
    OpenPage();
    EXPECT_EQ(LoginNames(), (std::vector<std::string>{"ВКонтакте", "Facebook", "Одноклассники"}));
    const auto& aligned = page->socialButtonsAligner->objectsToAlign;
    // Four entries for three networks, the extra one being the game account button. The first has
    // no gap before it and the other three have spaceBetweenItems, so the stack does not begin
    // with an empty strip.
    ASSERT_EQ(aligned.size(), 4u);
    EXPECT_EQ(aligned[0].paddingBefore, 0.0f);
    for (std::size_t i = 1; i < aligned.size(); ++i) EXPECT_EQ(aligned[i].paddingBefore, page->spaceBetweenItems);
}

TEST_F(LinkAccountPageTest, APendingLoginIgnoresPressesUntilItAnswers) {
    StartHub("en_US");
    OpenPage();
    ASSERT_EQ(page->LoginItems().size(), 1u);
    LinkAccountPageLoginItem* item = page->LoginItems()[0];
    FakeSocialService* facebook = services[1];
    item->loginButton->OnClick.Invoke();
    // The fake's Login() merely counts and gives no answer, so the first press is still pending
    // and this one must be dropped: the count stays at 1. After LoginFail the third press goes
    // through and makes it 2.
    item->loginButton->OnClick.Invoke();
    EXPECT_EQ(facebook->logins, 1);
    facebook->LoginFail.Invoke();
    item->loginButton->OnClick.Invoke();
    EXPECT_EQ(facebook->logins, 2);
}

TEST_F(LinkAccountPageTest, ALoginRebuildsThePageWithTheUserAndTheGroups) {
    StartHub("en_US");
    OpenPage();
    FakeSocialService* facebook = services[1];
    // Player and groups are filled in before ReportLogin(), because the page rebuilds itself from
    // them when the event is raised.
    facebook->player = KR::Models::Player(SocialPlatform::Facebook, "u", "Ada", "Byron", "");
    // The last argument is the membership: false for Fans, which shows the join button's root, and
    // true for News, which shows the link's root instead.
    facebook->groups = {std::make_shared<SocialNetworkGroup>(
                            SocialNetworkGroupInfo(SocialPlatform::Facebook, "fb-g", "Fans", "https://g"), facebook, false),
                        std::make_shared<SocialNetworkGroup>(
                            SocialNetworkGroupInfo(SocialPlatform::Facebook, "fb-h", "News", "https://h"), facebook, true)};
    page->LoginItems()[0]->loginButton->OnClick.Invoke();
    // The checks follow without a frame in between, so the rebuild has to happen inside the event.
    facebook->ReportLogin();
    ASSERT_NE(page->LogoutItem(), nullptr);
    EXPECT_TRUE(page->LoginItems().empty());
    ASSERT_EQ(page->GroupItems().size(), 2u);
    EXPECT_TRUE(page->GroupItems()[0]->joinGroupRoot->activeSelf());
    EXPECT_FALSE(page->GroupItems()[1]->joinGroupRoot->activeSelf());
    EXPECT_TRUE(page->GroupItems()[1]->linkGroupRoot->activeSelf());
    // The label joins first and last name with a space: Ada and Byron give "Ada Byron".
    EXPECT_EQ(page->LogoutItem()->socialUserInfoView->nameLabel->text(), "Ada Byron");
    EXPECT_FALSE(page->btnOpenGameAccount->gameObject()->activeSelf());
}

}  // namespace
