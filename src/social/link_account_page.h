// `LinkAccountPage`: the hangar page where the player links the profile to a social network or to
// an e-mail game account. While nobody is logged in it lists the game account button and one login
// item per available network (VK and OK only in Russian) with the first-linking reward; while a
// network is logged in, that network's user with a logout button and one item per game group. It
// rebuilds itself at start, on every language change and after a login or logout seen through its
// items. A component of the page's object, owning its items; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "src/hangar/hangar_page.h"

class ActivatedUpDownButton;
class ISocialService;
class LinkAccountPageGroupItem;
class LinkAccountPageLoginItem;
class LinkAccountPageLogoutItem;
class UniAligner;

namespace ui {
class BaseSprite;
class TextMesh;
}  // namespace ui

class LinkAccountPage : public HangarPage {
public:
    static constexpr const char* kPageName = "LinkAccountPage";

    std::shared_ptr<engine::ObjectTemplate> loginItemViewTemplate;
    std::shared_ptr<engine::ObjectTemplate> logoutItemViewTemplate;
    std::shared_ptr<engine::ObjectTemplate> groupItemViewTemplate;
    engine::Ref<UniAligner> socialButtonsAligner;
    engine::Ref<UniAligner> groupsAligner;
    engine::Ref<engine::Component> btnOpenGameAccount;
    engine::Ref<engine::GameObject> goInstruction;
    engine::Ref<ui::TextMesh> rewardMoneyValue;
    engine::Ref<ui::BaseSprite> rewardMoneyIcon;
    float spaceBetweenItems = 0.0f;
    engine::Ref<ActivatedUpDownButton> loginStateSpecificObjects;

    // Opens the page, outside the page history.
    static void OpenPageStatic();
    void OpenPage() { OpenPageStatic(); }
    void OnBtnOpenGameAccountPageClick();

    const std::vector<LinkAccountPageLoginItem*>& LoginItems() const { return loginItemViews; }
    const std::vector<LinkAccountPageGroupItem*>& GroupItems() const { return groupItemViews; }
    LinkAccountPageLogoutItem* LogoutItem() const { return logoutItemView; }

protected:
    void Init() override;
    void Destroy() override;
    void Show() override;
    void ProfileChanged() override;

private:
    void Initialize();
    void RemoveItems();
    void UpdateRewardAndInstructions(bool forceHide);
    void OnGroupJoined(const std::string& id);
    void OnLanguageChange(EventId id, EventInfo* info);
    void ListenGameAccountButton(bool listen);
    template <class Item>
    Item* MakeItem(const std::shared_ptr<engine::ObjectTemplate>& itemTemplate, UniAligner& aligner);

    std::vector<LinkAccountPageLoginItem*> loginItemViews;
    std::vector<LinkAccountPageGroupItem*> groupItemViews;
    LinkAccountPageLogoutItem* logoutItemView = nullptr;
    ISocialService* alreadyLoggedInService = nullptr;
    bool m_languageSubscribed = false;
};
