// `EULAInfoPage`: the licence page ("EULAInfoPage"), opened by the server client on error 4003.
// Two links open the licence agreement and the privacy policy of the player's language group;
// accepting needs the tick and posts "/player/eula/accept" once at a time (the server's answer
// sets the profile's flag), closes the page and starts the hangar tutorial when due; declining
// quits. A hangar page, kept in `Instance` while it lives; main thread only.
#pragma once

#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/ui_item.h"
#include "src/core/event_id.h"
#include "src/hangar/hangar_page.h"

class ActivatedUpDownButton;
class EventInfo;
class TweenAlpha;
class TweenShake;

class EULAInfoPage : public HangarPage {
public:
    static constexpr const char* kPageName = "EULAInfoPage";
    static constexpr const char* kAcceptPath = "/player/eula/accept";
    static constexpr float kFlashSeconds = 1.0f;

    // Set in the scene.
    engine::Ref<ActivatedUpDownButton> btnAccept;
    engine::Ref<ui::UIItem> btnDecline;
    engine::Ref<ui::UIItem> lblEULALink;
    engine::Ref<ui::UIItem> lblRulesConfLink;
    engine::Ref<engine::GameObject> eulaLinkObject;
    engine::Ref<engine::GameObject> rulesConfLinkObject;
    engine::Ref<ui::ToggleButton> iAgreeCheckBox;
    engine::Ref<ui::UIItem> iAgreeLabel;
    engine::Ref<TweenShake> shakeTween;
    engine::Ref<TweenAlpha> flashTween;
    // The documents of the deployment, per language group.
    std::string urlEULARussian;
    std::string urlEULAEnglish;
    std::string urlRulesConfRussain;
    std::string urlRulesConfEnglish;

    static EULAInfoPage* Instance();

    const std::string& UrlEULA() const { return urlEULA; }
    const std::string& UrlRulesConf() const { return urlRulesConf; }
    bool IsWindowActive() const { return isWindowActive; }
    bool IsBusy() const { return m_isBusy; }
    bool IsFlashing() const { return m_flashing; }

    void UpdateLanguage();
    void OnEulaClick();
    void OnRulesConfClick();
    void OnToggleIAgree(ui::ToggleButton* box);
    void OnIAgreeLblClick();
    void OnBtnAcceptClick();
    void OnBtnDeclineClick();

protected:
    void Create() override;
    void Destroy() override;
    void Init() override;
    void Show() override;

private:
    void CheckEULAStatus(EventId, EventInfo*);
    void OnLanguageEvent(EventId, EventInfo*) { UpdateLanguage(); }
    void Prepare();
    engine::Routine StartAlphaChange();

    std::string urlEULA;
    std::string urlRulesConf;
    bool isWindowActive = false;
    bool m_isBusy = false;
    engine::RoutineHandle m_flash{};
    bool m_flashing = false;
};
