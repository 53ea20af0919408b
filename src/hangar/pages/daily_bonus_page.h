// `DailyBonusPage`: the daily bonus ("DailyBonus"): a horizontal grid of the table's day cards,
// scrolled to the current day, and the take button, which asks the game server for today's bonus
// once; the reward and the new calendar come with the answer's profile changes. The page opens
// itself through the pager's queue when a new day began or a bonus waits. The back key closes it
// only when nothing is to be taken. The single instance lives with the hangar scene; a component
// of the page object made by the pager. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "src/gui/pages/i_queueable_page.h"
#include "src/hangar/hangar_page.h"

class ActivationScriptBase;
class Factory;
namespace Http {
class Request;
}
namespace ui {
class TextMesh;
class UIItem;
}  // namespace ui

class DailyBonusPage : public HangarPage, public IQueueablePage {
public:
    static constexpr const char* kPageName = "DailyBonus";
    static constexpr const char* kPath = "/player/getDailyBattleBonus";
    // The hangar's button that opens the page, found by its name through the click dispatcher.
    static constexpr const char* kOpenButtonName = "btnOpenDailyBonusPage";

    engine::Ref<Factory> factory;
    engine::Ref<ui::TextMesh> header;
    engine::Color header_firstStringColor = engine::Color::white();
    engine::Color header_playEverydayColor = engine::Color::white();
    engine::Color header_gameNameColor = engine::Color::white();
    engine::Color header_toGetBonusColor = engine::Color::white();
    engine::Ref<ActivationScriptBase> toggleButtonsActivator;
    // The take, OK and open buttons; found by name under the page when unset.
    engine::Ref<ui::UIItem> btnTakeBonus;
    engine::Ref<ui::UIItem> btnOk;

    static DailyBonusPage* Instance();
    // Refreshes the open page, or queues it once.
    static void OpenOrUpdate();

    void CreateOrUpdateItems();
    void OnTakeBonusClick();
    void OnOkClick();
    bool IsTaking() const { return btnDisabled; }

    void BeforeActivation() override {}
    void Activated() override {}

    void Update() override;

protected:
    void Create() override;
    void Destroy() override;
    void Init() override;
    void Show() override;

private:
    void OnNamedClick(const std::string& name);
    void Listen(bool listen);
    void Send(std::shared_ptr<Http::Request> request, std::int32_t silver, std::int32_t gold);
    void Taken(bool success, std::int32_t silverBefore, std::int32_t goldBefore);

    bool btnDisabled = false;
    bool m_listensToOpenButton = false;
};
