// `Kroval::Offers::GameOfferButton`: the button of one cross-promotion offer: the title's icon and
// name and, when the offer pays anything, its reward with the currency's icon. A press is handed on
// through `Clicked` unless the right panel is being swiped. A component of the button template;
// main thread only.
#pragma once

#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/hangar/pages/game_offer.h"

class EventInfo;
class MoneyIcon;

namespace ui {
class BaseSprite;
class TextMesh;
}  // namespace ui

namespace Kroval::Offers {

class GameOfferButton : public engine::Behaviour {
public:
    // Set in the template.
    engine::Ref<ui::BaseSprite> iconUp;
    engine::Ref<ui::BaseSprite> iconDown;  // optional
    engine::Ref<ui::TextMesh> lblGameName;
    engine::Color gameNameTextColor = engine::Color::white();
    engine::Color gameNameColor = engine::Color(1.0f, 0.7f, 0.0f, 1.0f);
    engine::Ref<engine::GameObject> rewardLine;
    engine::Ref<ui::TextMesh> lblReward;
    engine::Color awardTextColor = engine::Color::white();
    engine::Ref<MoneyIcon> moneyIcon;

    engine::Event<GameOfferButton*> Clicked;

    const std::shared_ptr<GameOffer>& gameOffer() const { return m_gameOffer; }

    // Icons named by the offer's id, then the texts.
    void SetGame(std::shared_ptr<GameOffer> offer);
    void UpdateElements();
    void OnClicked();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageChange(EventId id, EventInfo* info);

    std::shared_ptr<GameOffer> m_gameOffer;
};

}  // namespace Kroval::Offers
