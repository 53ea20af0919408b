// `HangarModuleWindow`: the panel of the page "Armory" that shows the module in view of the
// installed vehicle: picture, name, description and next level, with the purchase box and its
// price, or the delivery box with the time left, a progress bar and the price of delivering now,
// or the mark of the top level. While the player may have the delivery finished for a rewarded
// video, the free button stands in for the description. Buying and paid delivery are the module
// shop's; the free delivery runs here ("/ads/watching/finished" or "/ads/watching/canceled" with
// "screen" = "delivery"), and the level rises only on the server's acknowledgement. Redraws on
// `VehiclesUpgradesReceived`, `ModuleSelected`, `ModuleReceived`, the wrapper's activation and,
// for the module on its way, each `TimerTick`. One per hangar scene; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class EventInfo;
class LabelLocalizationAgent;
class PriceRenderer;
class ProgressBar;
class StateActiveChangeNotifier;

namespace engine {
class GameObject;
}
namespace ui {
class BaseSprite;
class TextMesh;
class UIItem;
}  // namespace ui

class HangarModuleWindow : public engine::Behaviour {
public:
    static constexpr const char* kVideoStateTag = "ModuleDelivery";

    // Scene data.
    engine::Ref<StateActiveChangeNotifier> wrapper;
    engine::Ref<ui::BaseSprite> sprPicture;
    engine::Ref<ui::TextMesh> lblTitle;
    engine::Ref<ui::TextMesh> lblDescription;
    // Carries the `LabelLocalizationAgent` whose parameter is the level shown.
    engine::Ref<ui::TextMesh> lblLevel;
    engine::Ref<ui::TextMesh> btnDeliveryTimeRemaining;
    engine::Ref<engine::GameObject> buyingBox;
    engine::Ref<engine::GameObject> btnBuy;
    engine::Ref<engine::GameObject> deliverBox;
    engine::Ref<engine::GameObject> btnDeliver;
    engine::Ref<engine::GameObject> btnDeliverFree;
    engine::Ref<engine::GameObject> btnInstalled;
    engine::Ref<PriceRenderer> btnBuyPriceRenderer;
    engine::Ref<PriceRenderer> btnDeliverPriceRenderer;
    engine::Ref<ProgressBar> deliverProgressBar;
    std::vector<engine::Ref<engine::GameObject>> objectsToHideWhenBtnDeliveryForAdsViewingShown;

    // The window of the open hangar, or null.
    static HangarModuleWindow* Instance();
    engine::GameObject* BtnBuy() const { return btnBuy.Get(); }
    LabelLocalizationAgent* LevelLabelAgent() const;

    void UpdateElements();
    // The three buttons, told apart by their object's name.
    void OnClick(ui::UIItem* item);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnTimerTick(EventId id, EventInfo* info);
    void OnRedraw(EventId id, EventInfo* info);
    void OnWrapperActiveChanged(bool active);
    void ListenToButtons(bool listen);
    void DrawTexts(int level, bool maxed, bool free);
    static void DeliverForVideo();
};
