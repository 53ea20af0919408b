// The chat's room tabs from the title's templates: the country tab's name and flag, the clan
// tab's name, and the clan and friends badges fed by the chat manager's events.
#include "src/friends/country_tab.h"

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/resources.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sprite_collection.h"
#include "src/data/clan.h"
#include "src/data/profile_info.h"
#include "src/friends/chat_controller.h"
#include "src/friends/chat_item.h"
#include "src/friends/chat_manager.h"
#include "src/friends/clan_tab.h"
#include "src/friends/friends_tab.h"
#include "src/gui/widgets/indicator.h"
#include "src/startup/localizer.h"
#include "tests/data/support/profile_scope.h"
#include "tests/testing/engine_fixture.h"

namespace {

using KR::Models::ChatRoom;

class ChatTabsTest : public kr_test::EngineTest {
protected:
    kr_test::ProfileScope profile;  // first made, last gone: the profile the tests change goes back
    // The templates come from the real content tree, while the texts are three fixed entries, so
    // the expected labels don't depend on shipped translations. "%%0" is the place of the room's
    // name: "Country: %%0" with "Britain" gives "Country: Britain".
    ChatTabsTest() {
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        Localizer::Load({{"lblStatsCountry", "Country: %%0"}, {"lblClan", "Clan"}, {"lblStatsFriends", "Friends"}});
    }
    // The callers dereference the result at once, so the name has to be that of a template under
    // the title's Hangar directory.
    static std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name) {
        return engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/" + name);
    }
    // A tab without labels makes at() throw, which fails the test instead of reading past the end.
    static std::string Label(const Tab& tab) { return tab.labels.at(0)->text(); }
    // Reads the badge's own active flag, so the answer doesn't change when a parent object is
    // hidden.
    static bool BadgeShown(const Indicator& badge) { return badge.gameObject()->activeSelf(); }
};

TEST_F(ChatTabsTest, ACountryTabNamesItsRoomAndShowsItsFlagOrXx) {
    // The flags' atlas, given the frames this test needs.
    auto atlas = engine::Resources::Load<ui::SpriteCollection>("Ugrastan/Atlases/HangarGui");
    ASSERT_NE(atlas, nullptr);
    // The frames have to be in the atlas before a tab is created, because the tab picks its flag
    // during Create. They go into the loaded atlas itself, where the template's flag sprites look
    // them up.
    atlas->Add("xx", {10, 10, 0});
    atlas->Add("gb", {10, 10, 0});
    const struct {
        const char* code;
        // "GB" finds its frame under the lower-case name "gb". "ZZ" has no frame in the atlas and
        // the empty code names no country, so both fall back to "xx".
        const char* flag;
    } cases[] = {{"GB", "gb"}, {"ZZ", "xx"}, {"", "xx"}};
    for (const auto& c : cases) {
        auto room = std::make_shared<KR::Models::Room>("Britain", c.code, ChatRoom::Country);
        CountryTab* tab = CountryTab::Create(ChatRoom::Country, *Template("ChatCountryTab"), room);
        ASSERT_NE(tab, nullptr) << c.code;
        EXPECT_EQ(tab->Room(), TabKey::Of(ChatRoom::Country));
        EXPECT_EQ(Label(*tab), "Country: Britain");
        ASSERT_FALSE(tab->flags.empty());
        ASSERT_NE(tab->flags[0]->CurrentSprite(), nullptr) << c.code;
        EXPECT_EQ(tab->flags[0]->CurrentSprite()->name, c.flag) << c.code;
        // Each case makes its own tab, and it goes at once so that the next case doesn't run
        // beside a leftover one.
        engine::Object::DestroyImmediate(tab->gameObject());
    }
}

TEST_F(ChatTabsTest, TheClanTabNamesTheClanAndShowsTheRequestBadgeUntilDestroyed) {
    // The tab is made while the profile has no clan, so its label is the bare localized word
    // without a colon or name.
    ClanTab* tab = Tab::Create<ClanTab>(ChatRoom::Clan, *Template("ChatClanTab"));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Label(*tab), "Clan") << "no clan";
    auto clan = std::make_shared<::Clan>();
    clan->name = "Wolves";
    ProfileInfo::clan = clan;
    // The test asks for the refresh itself after changing the profile. The label then joins the
    // localized word and the clan's name: "Clan" and "Wolves" give "Clan: Wolves".
    tab->UpdateLabels();
    EXPECT_EQ(Label(*tab), "Clan: Wolves");

    ASSERT_NE(tab->requestsIndicator, nullptr);
    // This reference points into the tab's objects and must not be used after the tab is destroyed
    // below.
    Indicator& badge = *tab->requestsIndicator;
    ChatManager::ClanTabIndicatorUpdated.Invoke("3");
    EXPECT_TRUE(BadgeShown(badge));
    EXPECT_EQ(badge.lblValue->text(), "3");
    ChatManager::ClanTabIndicatorUpdated.Invoke("0");
    EXPECT_FALSE(BadgeShown(badge)) << "\"0\" hides the badge";
    engine::Object::DestroyImmediate(tab->gameObject());
    // The event is static and outlives the tab. A listener left registered would run here on a
    // destroyed object, so reaching the end of the test without a crash is the check.
    ChatManager::ClanTabIndicatorUpdated.Invoke("2");  // nobody listens any more
}

TEST_F(ChatTabsTest, TheWindowsFriendsTabIsKeyedToFriendsAndTakesAFriendsName) {
    engine::GameObject* wrapper = engine::Instantiate(*Template("ChatWrapperUG"));
    ASSERT_NE(wrapper, nullptr);
    // This tab is reached through the controller's own reference, which also proves that the
    // window's template has that reference filled in.
    FriendsTab* tab = wrapper->GetComponent<ChatController>()->friendsTab.Get();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Room(), TabKey::Of(ChatRoom::Friends));
    tab->ChangeLabelToFriendName("Bob");
    EXPECT_EQ(Label(*tab), "Bob");
    // An empty name means no friend is chosen, and the label goes back to the localized "Friends".
    tab->ChangeLabelToFriendName("");
    EXPECT_EQ(Label(*tab), "Friends");
    // The badge takes text, not a number: "!" shows it and the empty string hides it, where the
    // clan badge above was hidden by "0".
    ChatManager::FriendsTabIndicatorUpdated.Invoke("!");
    EXPECT_TRUE(BadgeShown(*tab->requestsIndicator));
    ChatManager::FriendsTabIndicatorUpdated.Invoke("");
    EXPECT_FALSE(BadgeShown(*tab->requestsIndicator));
}

// Every title's chat names item templates that exist, and each of them makes an item with a picture.
TEST_F(ChatTabsTest, EveryTitlesChatHasItsItemTemplatesEachWithAPicture) {
    // Made under an inactive holder: only the templates are looked at, nothing wakes.
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
    std::size_t wrappers = 0;
    for (const auto& title : std::filesystem::directory_iterator(KR_SOURCE_DIR "/content/resources")) {
        const std::filesystem::path hangar = title.path() / "GUIPrefabs" / "Hangar";
        // A title without a Hangar directory has no chat window to look at and is passed over.
        if (!std::filesystem::is_directory(hangar)) continue;
        for (const auto& file : std::filesystem::directory_iterator(hangar)) {
            const std::string name = file.path().filename().string();
            if (!name.starts_with("ChatWrapper")) continue;
            ++wrappers;
            // Resource names are relative to the root and carry no extension. Cutting at the first
            // dot drops a double extension as well, leaving for example
            // "Ugrastan/GUIPrefabs/Hangar/ChatWrapperUG".
            const std::string wrapperName = title.path().filename().string() + "/GUIPrefabs/Hangar/" + name.substr(0, name.find('.'));
            const auto wrapper = engine::Resources::Load<engine::ObjectTemplate>(wrapperName);
            ASSERT_NE(wrapper, nullptr) << wrapperName;
            engine::GameObject* made = engine::Instantiate(*wrapper, holder->transform());
            // The window hangs under an inactive holder, so the search has to be told to include
            // inactive objects.
            const ChatController* chat = made->GetComponentInChildren<ChatController>(true);
            ASSERT_NE(chat, nullptr) << wrapperName;
            for (const auto& item : {chat->chatMessageTemplate, chat->requestToJoinClanTemplate, chat->joinClanMessageTemplate,
                                     chat->chatMessageFriendsPageTemplate, chat->requestToAddAsFriendTemplate,
                                     chat->platoonCreatedTemplate, chat->platoonCreatedFriendsPageTemplate}) {
                ASSERT_NE(item, nullptr) << wrapperName;
                engine::GameObject* entry = engine::Instantiate(*item, holder->transform());
                const ChatItem* chatItem = entry->GetComponent<ChatItem>();
                ASSERT_NE(chatItem, nullptr) << wrapperName << " " << item->origin();
                EXPECT_TRUE(chatItem->avatar) << wrapperName << " " << item->origin();
                engine::Object::DestroyImmediate(entry);
            }
            engine::Object::DestroyImmediate(made);
        }
    }
    // Without a lower bound the test would pass when the directory walk matched nothing at all.
    EXPECT_GE(wrappers, 11u);
}

}  // namespace
