#include "app/client/hangar_tutorial_pilot.h"

#include "app/client/ui_tap.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/ui/text_input.h"
#include "platform/ui/touch_screen_keyboard.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/ui_item.h"
#include "src/core/enum_names.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/main_menu_buttons.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/hangar_module_window.h"
#include "src/hangar/pages/enter_nick_name.h"
#include "src/hangar/pages/eula_info_page.h"
#include "src/tutorials/hangar/tutorial.h"
#include "src/tutorials/tutorials_controller.h"

namespace client {

namespace {

constexpr const char* kMainMenu = "MainMenu";

std::string ActivePage() {
    const std::string* page = GUIPager::ActivePageName();
    return page != nullptr ? *page : std::string();
}

// The clickable item on `at` or the nearest one above it.
ui::UIItem* ItemAt(engine::Transform* at) {
    for (engine::Transform* node = at; node != nullptr; node = node->parent()) {
        if (auto* item = node->gameObject()->GetComponent<ui::UIItem>()) return item;
    }
    return nullptr;
}

// The item `at` names as the page shows it: its own, else a shown one of the same name (the shop
// pages carry a back button of their own); null when none shows.
ui::UIItem* ShownItem(engine::Transform* at) {
    ui::UIItem* item = ItemAt(at);
    if (item == nullptr || item->gameObject()->activeInHierarchy()) return item;
    for (ui::UIItem* other : engine::FindObjectsOfType<ui::UIItem>()) {
        if (other->gameObject()->activeInHierarchy() && other->gameObject()->name() == item->gameObject()->name()) return other;
    }
    return nullptr;
}

// The step whose wrapper shows, or null.
Tutorial* ShownStep() {
    for (Tutorial* step : engine::FindObjectsOfType<Tutorial>()) {
        const TutorialHolder* holder = step->Holder();
        if (holder != nullptr && holder->Wrapper() != nullptr && holder->Wrapper()->activeInHierarchy()) return step;
    }
    return nullptr;
}

}  // namespace

bool HangarTutorialPilot::Due() {
    return !ProfileInfo::IsBattleTutorialCompleted() ||
           ProfileInfo::TutorialIndex() <= static_cast<std::int32_t>(Tutorials::buyCamouflage);
}

bool HangarTutorialPilot::Update(float realSeconds) {
    m_sinceTap += realSeconds;
    const std::string page = ActivePage();
    if (page == EULAInfoPage::kPageName) {
        if (m_sinceTap >= kTapDelay) AcceptLicence();
        return true;
    }
    // A finished tutorial's last steps (back, to battle) still show until the hangar is left.
    Tutorial* step = ShownStep();
    if (!Due() && step == nullptr) return false;
    // The tutorial may be taking the player into its battle.
    const HangarController* hangar = HangarController::Instance();
    if (hangar == nullptr || hangar->isBattleEntering) return true;
    if (page == EnterNickName::kPageName) {
        if (m_sinceTap >= kTapDelay) EnterName();
        return true;
    }
    engine::Transform* target = step != nullptr ? step->PointedAt() : nullptr;
    const MainMenuButtons* buttons = TutorialsController::Instance() != nullptr ? TutorialsController::Instance()->Buttons() : nullptr;
    if (target == nullptr) {
        // Steps are built a moment after the hangar opens; a page without one is left in the end.
        m_stepless += realSeconds;
        if (m_stepless < kStepWait) return true;
        if (page == kMainMenu || page.empty() || buttons == nullptr) return false;
        ui::UIItem* back = ShownItem(buttons->BackBtn());
        if (back == nullptr || m_sinceTap < kTapDelay) return back != nullptr;
        TapFor(*back, "no step on " + page + ": back");
        return true;
    }
    m_stepless = 0.0f;
    if (buttons != nullptr && target == buttons->GoToBattleBtn()) return false;
    if (ItemAt(target) == nullptr) return false;
    ui::UIItem* item = ShownItem(target);
    if (item == nullptr) {
        // The control is away for now: the bought module is on its way.
        if (m_sinceTap >= kTapDelay) AwaitTheModule();
        return true;
    }
    m_waitNoted = false;
    if (m_sinceTap >= kTapDelay) {
        TapFor(*item, std::string(step->gameObject()->name()) + " (tutorial " + std::to_string(step->Index()) + ")");
    }
    return true;
}

void HangarTutorialPilot::AcceptLicence() {
    const EULAInfoPage* licence = EULAInfoPage::Instance();
    if (licence == nullptr || licence->IsBusy()) return;
    if (licence->iAgreeCheckBox && !licence->iAgreeCheckBox->IsOn()) {
        if (ui::UIItem* tick = licence->iAgreeLabel.Get()) TapFor(*tick, "licence: I agree");
        return;
    }
    ui::UIItem* accept = licence->btnAccept ? licence->btnAccept->gameObject()->GetComponent<ui::UIItem>() : nullptr;
    if (accept != nullptr) TapFor(*accept, "licence: accept");
}

void HangarTutorialPilot::EnterName() {
    const EnterNickName* page = EnterNickName::Instance();
    if (page == nullptr || page->IsBusy()) return;
    if (ui::TextInput* input = page->thisUiItem.Get(); input != nullptr && !m_typed) {
        // Typed on the keyboard, as a player does: the page reads the name from what the typing shows.
        input->SetFocus(true);
        ui::TouchScreenKeyboard::Type(kNickname);
        m_typed = true;
        m_sinceTap = 0.0f;
        engine::Debug::Log(std::string("[Autopilot] tutorial: typed the nickname ") + kNickname);
        return;
    }
    for (ui::UIItem* item : page->gameObject()->GetComponentsInChildren<ui::UIItem>()) {
        if (item->gameObject()->name() == EnterNickName::kSubmitButton) {
            TapFor(*item, "nickname: submit");
            return;
        }
    }
}

void HangarTutorialPilot::AwaitTheModule() {
    const HangarModuleWindow* window = HangarModuleWindow::Instance();
    engine::GameObject* deliver = window != nullptr ? window->btnDeliver.Get() : nullptr;
    ui::UIItem* item = deliver != nullptr && deliver->activeInHierarchy() ? deliver->GetComponent<ui::UIItem>() : nullptr;
    const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
    if (item != nullptr && upgrades != nullptr && upgrades->IsWaitingForAnyModule() &&
        upgrades->GetQuickDeliveryPrice().PlayerHasThisMoney()) {
        TapFor(*item, "module: delivered now");
        return;
    }
    if (!m_waitNoted) engine::Debug::Log("[Autopilot] tutorial: waiting for the module");
    m_waitNoted = true;
}

void HangarTutorialPilot::TapFor(ui::UIItem& item, const std::string& what) {
    m_sinceTap = 0.0f;
    engine::Debug::Log("[Autopilot] tutorial: " + what + " (" + item.gameObject()->name() + ")");
    Tap(item);
}

}  // namespace client
