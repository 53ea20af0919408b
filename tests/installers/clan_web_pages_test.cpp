// The clan pages of the game's site, asked for by the leaderboard rows, the player card and the
// statistics page through the hangar's clans manager: a clan's page by its name as one path segment, the own clan's page, or the
// search for a player without a clan, each carrying the login token over HTTPS.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "src/core/upward_link.h"
#include "src/data/clan.h"
#include "src/friends/clans_manager.h"
#include "src/hangar/pages/pages_services.h"
#include "src/installers/links_installer.h"
#include "src/progression/clan_web_pages.h"
#include "tests/server/support/server_fixture.h"

namespace {

class ClanWebPagesTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        LinksInstaller::Install();
        engine::GameObject::Create("Clans")->AddComponent<ClansManager>();
        StartServer(true);
        Http::Manager::SetSessionToken("t0k");
    }

    // The last address opened, without the server's scheme and host.
    static std::string OpenedPath() {
        const auto& opened = engine::Application::OpenedURLs();
        if (opened.empty()) return {};
        const std::string& url = opened.back();
        const std::size_t path = url.find('/', url.find("://") + 3);
        return path == std::string::npos ? url : url.substr(path);
    }
};

TEST_F(ClanWebPagesTest, EachAskerOpensTheSitesClanRoutes) {
    Clan clan;
    clan.name = "Red Wolves/1";
    UpwardLink<PagesServices>::Get().OpenParticularClanWebPage(clan);
    EXPECT_EQ(OpenedPath(), "/public/profile/searchClans/Red%20Wolves%2F1?token=t0k");

    UpwardLink<ClanWebPages>::Get().OpenClansWebPage();
    EXPECT_EQ(OpenedPath(), "/public/profile/searchClans?token=t0k") << "no clan: the search";
}

}  // namespace
