// `ConsumableKitInfoPage`: the hangar page "ConsumableKitInfoPage" that lists a kit's contents and
// buys it with one "/shop/buyKit" request at a time. Opened with the window data
// {"ConsumableKitInfo": the kit}; a bought kit closes the page, a refused one leaves it open with
// the buy button active again. An answer that comes after the page is gone still sends
// `ConsumableKitBought` and touches nothing else. While shown it redraws on the kit's discount
// change and on the language. A component of the page's object; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/ref.h"
#include "src/hangar/hangar_page.h"

class ActivatedUpDownButton;
class ConsumableKitInfo;
class DiscountRenderer;
class Factory;

namespace engine {
class GameObject;
}
namespace ui {
class BaseSprite;
class TextMesh;
class UIItem;
}

class ConsumableKitInfoPage : public HangarPage {
public:
    static constexpr const char* kPageName = "ConsumableKitInfoPage";
    static constexpr const char* PARAM_ConsumableKitInfo = "ConsumableKitInfo";
    static constexpr const char* kBuyKitPath = "/shop/buyKit";

    // Set in the template.
    engine::Ref<Factory> factory;
    engine::Ref<ui::TextMesh> lblTitle;
    engine::Ref<ui::BaseSprite> sprite;
    engine::Ref<DiscountRenderer> discountRenderer;
    std::vector<engine::Ref<engine::GameObject>> vipObjects;
    engine::Ref<ActivatedUpDownButton> btnBuy;
    engine::Ref<ui::UIItem> btnCancel;

    const std::shared_ptr<ConsumableKitInfo>& Kit() const { return m_kit; }
    bool IsWaitingServerAnswer() const { return isWaitingServerAnswer; }

    void UpdateElements();
    void OnBtnBuyConsumableKitClick();
    void OnBtnCancelClick();
    void Buy(std::int32_t id);

protected:
    void Show() override;
    void Hide() override;

private:
    void OnDiscountStateChanged(EventId id, EventInfo* info);
    void OnLanguageChange(EventId, EventInfo*) { UpdateElements(); }
    void SetBuyActive(bool active);
    // The answer to the purchase, for this page while the hangar is loaded.
    void Answered(bool bought);

    std::shared_ptr<ConsumableKitInfo> m_kit;
    bool isWaitingServerAnswer = false;
};
