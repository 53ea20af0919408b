// `RateThisGame`: the rating popup ("RateThisGame"), queued after a battle won in first place from
// the fifth launch on while the player has neither been rewarded for rating nor (without rewards)
// rated. Five stars open the store and post "/player/rateGame"; fewer post "/player/rateGameCancel"
// and thank the player. A queueable page's component; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/ui/text_mesh.h"
#include "src/core/event_id.h"
#include "src/gui/pages/i_queueable_page.h"

class EventInfo;
class GiveMe5veStars;
class PriceRenderer;

class RateThisGame : public engine::Behaviour, public IQueueablePage {
public:
    static constexpr const char* kPageName = "RateThisGame";
    static constexpr int kLaunchesBeforeRating = 5;
    static constexpr int kStarsForTheStore = 5;

    engine::Ref<ui::TextMesh> lblRateThisGame;
    engine::Ref<ui::TextMesh> lblRateThisGame2;
    engine::Ref<ui::TextMesh> lblHowWouldYouRate;
    engine::Ref<PriceRenderer> rateBonus;
    engine::Color lblRateThisGameColor = engine::Color::white();
    engine::Color lblRateThisGame_GameNameColor = engine::Color::white();
    engine::Ref<GiveMe5veStars> giveMe5VeStars;

    // Whether the popup is due after this hangar start.
    static bool IsDue();

    void BeforeActivation() override;
    void Activated() override {}
    void OnBtnRateThisGame();
    void OnRateCancel();
    void RedirectToPlayMarket();
    void ClosePopUpWindow();

    void Awake() override;
    void OnDestroy() override;

private:
    void CheckForRateThisGamePopup(EventId, EventInfo*);
    void RateButton(bool attach);

    bool m_subscribed = false;
};
