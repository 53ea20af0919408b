// The server client's page opening reaches the pager: the licence page opens over the page shown
// and going back returns to it.
#include "src/installers/page_opener_link.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/core/upward_link.h"
#include "src/gui/pages/gui_pager.h"
#include "src/installers/links_installer.h"
#include "tests/testing/engine_fixture.h"

namespace {

class PageOpenerLinkTest : public kr_test::EngineTest {};

TEST_F(PageOpenerLinkTest, TheLicencePageOpensIntoTheHistory) {
    LinksInstaller::Install();
    engine::GameObject* object = engine::GameObject::Create("GUIPager");
    // The pager is kept inactive until both pages are in its list, so it never becomes active with
    // an empty one.
    object->SetActive(false);
    auto* pager = object->AddComponent<GUIPager>();
    for (const char* name : {"MainMenu", "EULAInfoPage"}) {
        GUIPager::Page page;
        page.name = name;
        page.objects = {engine::GameObject::Create(name)};
        pager->pages.push_back(page);
    }
    object->SetActive(true);
    GUIPager::SetActivePage("MainMenu");
    Frames(2);

    // The page is opened through the link, not the pager, yet it must enter the pager's history:
    // Back() is given no name and still has to find MainMenu.
    UpwardLink<Http::PageOpener>::Get().OpenPage("EULAInfoPage");
    Frames(2);
    // ActivePageName returns a pointer that can be null, so it is checked before it is
    // dereferenced.
    ASSERT_NE(GUIPager::ActivePageName(), nullptr);
    EXPECT_EQ(*GUIPager::ActivePageName(), "EULAInfoPage");
    GUIPager::Back();
    Frames(2);
    EXPECT_EQ(*GUIPager::ActivePageName(), "MainMenu");
}

}  // namespace
