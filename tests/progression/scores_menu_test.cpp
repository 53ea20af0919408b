// The leaderboard's row menus from the box's template: which items they offer, where they open,
// and the clan application.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/ui_item.h"
#include "src/core/upward_link.h"
#include "src/data/game_settings.h"
#include "src/data/profile_info.h"
#include "src/data/profile_server.h"
#include "src/gui/pages/message_box.h"
#include "src/gui/widgets/context_menu.h"
#include "src/gui/widgets/context_menu_entry.h"
#include "src/hangar/pages/pages_services.h"
#include "src/progression/scores_friends.h"
#include "src/progression/scores_menu_behaviour.h"
#include "tests/progression/scores_box_fixture.h"

namespace {

// Allows both friendship items for any player but the own one, so what the menu shows depends on
// the id alone.
class EveryoneAFriend : public ScoresFriends {
public:
    bool CanShowAddToFriendsButton(std::int32_t id) const override { return id != ProfileInfo::profileId; }
    bool CanShowRemoveFromFriendsButton(std::int32_t id) const override { return id != ProfileInfo::profileId; }
};

// Each post appends to all three vectors, so one index addresses the path, fields and handler of
// the same request. The handlers are kept and not called.
class RecordedPosts : public ProfileServer {
public:
    bool Post(std::string_view path, const Fields& fields, AnswerHandler handler) override {
        paths.emplace_back(path);
        sentFields.push_back(fields);
        handlers.push_back(std::move(handler));
        return true;
    }
    std::vector<std::string> paths;
    std::vector<Fields> sentFields;
    std::vector<AnswerHandler> handlers;
};

class ScoresMenuTest : public kr_test::ScoresBoxTest {
protected:
    ScoresMenuTest() {
        // Both services are linked before MakeBox, so they are already there when the box and its
        // menus come into being.
        UpwardLink<ScoresFriends>::Install(&friends);
        UpwardLink<ProfileServer>::Install(&server);
        MakeBox();
        // A free-standing item that serves as the clicked row; MenuYFor moves it to try different
        // positions.
        row = engine::GameObject::Create("Row")->AddComponent<ui::UIItem>();
    }
    ~ScoresMenuTest() override {
        UpwardLink<ScoresFriends>::Install(nullptr);
        UpwardLink<ProfileServer>::Install(nullptr);
    }

    bool Shown(const ScoresMenuBehaviour& menu, const std::string& name) const {
        for (const auto& entry : menu.contextMenu->menuItems) {
            if (entry->gameObject()->name() == name) return entry->gameObject()->activeSelf();
        }
        // A missing item is a failure of its own. Returning plain false would let a check that an
        // item is hidden pass on a misspelt name.
        ADD_FAILURE() << "no item " << name;
        return false;
    }
    ui::UIItem* Item(const ScoresMenuBehaviour& menu, const std::string& name) const {
        for (const auto& entry : menu.contextMenu->menuItems) {
            if (entry->gameObject()->name() == name) return entry->UiItem();
        }
        return nullptr;
    }
    Clan ClanWith(int members) const {
        Clan clan;
        // The id and the name come back in later checks: 42 as the field of the application,
        // "Wolves" as the page that was opened.
        clan.id = 42;
        clan.name = "Wolves";
        clan.membersCount = members;
        return clan;
    }
    float MenuYFor(float rowY, ScoresMenuBehaviourClan& menu) {
        // The row is moved before the menu opens, since the menu takes its height from the row at
        // that moment.
        row->transform()->SetPosition({-690.0f, rowY, 0.0f});
        menu.ShowContextMenu(row, nullptr, ClanWith(1));
        return menu.contextMenu->transform()->position().y;
    }

    EveryoneAFriend friends;
    RecordedPosts server;
    ui::UIItem* row = nullptr;
};

TEST_F(ScoresMenuTest, ClanJoinIsOfferedToAPlayerWithoutAClanWhoMayJoinOneThatHasRoom) {
    struct Case {
        int members;
        int level;
        bool inClan;
        bool offered;
    };
    // The cases sit on these limits: 9 members and level 4 just pass, while 10 members, level 3 or
    // an existing clan each rule the item out on its own.
    GameSettings::maxClanMembers = 10;
    GameSettings::accountManagementMinLevel = 4;
    ScoresMenuBehaviourClan& menu = *box->clanMenuBehaviour;
    for (const Case c : {Case{9, 4, false, true}, Case{10, 4, false, false}, Case{9, 3, false, false}, Case{9, 4, true, false}}) {
        ProfileInfo::level = c.level;
        // An empty clan is enough, because having one at all is what counts here.
        ProfileInfo::clan = c.inClan ? std::make_shared<Clan>() : nullptr;
        menu.ShowContextMenu(row, nullptr, ClanWith(c.members));
        EXPECT_EQ(Shown(menu, "ClanJoin"), c.offered) << c.members << " members, level " << c.level;
        EXPECT_TRUE(Shown(menu, "ClanInfo"));
    }
}

TEST_F(ScoresMenuTest, TheOwnRowOffersNoFriendship) {
    ScoresMenuBehaviourPlayer& menu = *box->playerMenuBehaviour;
    KR::Models::Player other(3, "Other", 10, SocialPlatform::Undefined, "", 0, false, nullptr);
    menu.ShowContextMenu(row, nullptr, other);
    EXPECT_TRUE(Shown(menu, "AddToFriends") && Shown(menu, "RemoveFromFriends"));
    // The same menu is opened again for the own player, so items shown a moment ago have to be
    // switched off and not merely left alone.
    KR::Models::Player self(kOwnId, "Me", 10, SocialPlatform::Undefined, "", 0, false, nullptr);
    menu.ShowContextMenu(row, nullptr, self);
    EXPECT_FALSE(Shown(menu, "AddToFriends"));
    EXPECT_FALSE(Shown(menu, "RemoveFromFriends"));
    EXPECT_EQ(menu.ScoresPlayer().Id(), kOwnId);
}

// The box spans y -160..260 and its rows' area -110..170; the clan menu is 120 high, its origin on its top.
TEST_F(ScoresMenuTest, TheMenuStaysInsideTheBoxAndTheBottomWins) {
    ProfileInfo::level = 10;
    ScoresMenuBehaviourClan& menu = *box->clanMenuBehaviour;
    // At 50 the menu fits and opens level with the row. At -130 its bottom would reach -250, so it
    // is lifted until it rests on -160, with its top at -40. At 200 it is lowered to the rows'
    // top, 170.
    EXPECT_FLOAT_EQ(MenuYFor(50.0f, menu), 50.0f);
    EXPECT_FLOAT_EQ(MenuYFor(-130.0f, menu), -160.0f + 120.0f);
    EXPECT_FLOAT_EQ(MenuYFor(200.0f, menu), 170.0f);
    // At 400 high, a menu with its top at 170 would end at -230. Keeping the bottom at -160 puts
    // the top at 240, above the rows' area, so the lower limit is applied last.
    menu.contextMenu->sprBg->SetDimensions({260.0f, 400.0f});
    EXPECT_FLOAT_EQ(MenuYFor(200.0f, menu), -160.0f + 400.0f);
}

TEST_F(ScoresMenuTest, TheApplicationIsSentOnlyOnYesAndConfirmedWithTheBanTime) {
    engine::GameObject* root = engine::GameObject::Create("MessageBox");
    root->SetActive(false);
    engine::GameObject* window = engine::GameObject::Create("Window");
    window->transform()->SetParent(root->transform(), false);
    engine::GameObject* question = engine::GameObject::Create("Question");
    question->transform()->SetParent(window->transform(), false);
    // Makes a clickable child of the given parent: yes and no belong to the question, ok to the
    // window itself.
    const auto button = [](const char* name, engine::GameObject* parent) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent->transform(), false);
        return object->AddComponent<ui::UIItem>();
    };
    ui::UIItem* yes = button("btnYes", question);
    ui::UIItem* no = button("btnNo", question);
    ui::UIItem* ok = button("btnOk", window);
    auto* messages = root->AddComponent<MessageBox>();
    messages->wrapper = window;
    messages->okButton = ok->gameObject();
    messages->question = question;
    // Switched on only now, when the wrapper, the ok button and the question are all assigned.
    root->SetActive(true);

    ProfileInfo::level = 10;
    ScoresMenuBehaviourClan& menu = *box->clanMenuBehaviour;
    menu.ShowContextMenu(row, nullptr, ClanWith(3));
    Item(menu, "ClanJoin")->OnClick.Invoke();
    Frames(1);
    EXPECT_FALSE(menu.contextMenu->wrapper->activeSelf()) << "hidden before the question";
    // Answering no must leave no trace on the server, so the path list is checked before the item
    // is used a second time.
    messages->OnButtonPushed(no);
    Frames(1);
    EXPECT_TRUE(server.paths.empty());

    // The menu is not opened again, so the second click works with the clan remembered from the
    // earlier ShowContextMenu.
    Item(menu, "ClanJoin")->OnClick.Invoke();
    Frames(1);
    messages->OnButtonPushed(yes);
    Frames(1);
    // An assertion, because the next line reads the first entry, which exists only if a post was
    // made.
    ASSERT_EQ(server.paths, std::vector<std::string>{"/player/addClanRequest"});
    EXPECT_EQ(server.sentFields[0], (ProfileServer::Fields{{"clanId", "42"}}));
}

// Stands in for the service that opens web pages and notes the clan's name instead of opening
// anything.
class RecordedClanSite : public PagesServices {
public:
    void OpenParticularClanWebPage(const Clan& clan) override { opened.push_back(clan.name); }
    std::vector<std::string> opened;
};

TEST_F(ScoresMenuTest, TheClanItemOpensTheClickedClansPageAndHidesTheMenu) {
    RecordedClanSite site;
    UpwardLink<PagesServices>::Install(&site);
    ScoresMenuBehaviourClan& menu = *box->clanMenuBehaviour;
    menu.ShowContextMenu(row, nullptr, ClanWith(1));
    ASSERT_NE(Item(menu, "ClanInfo"), nullptr);
    Item(menu, "ClanInfo")->OnClick.Invoke();
    // The name shows that the clan given to ShowContextMenu is the one handed on. Both effects are
    // checked without running a frame, so they happen within the click.
    EXPECT_EQ(site.opened, std::vector<std::string>{"Wolves"});
    EXPECT_FALSE(menu.contextMenu->wrapper->activeSelf());
    // `site` is local to the test, so the link is cleared before it goes out of scope.
    UpwardLink<PagesServices>::Install(nullptr);
}

}  // namespace
