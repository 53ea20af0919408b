// `TopPanelValues`: the battle's top panel; here its prolongation offer, shown with its gold price
// until the player buys it or the time for it passes. One per battle scene; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"

class TopPanelValues : public engine::Behaviour {
public:
    // The live one, or null.
    static TopPanelValues* Instance();

    // Shows or hides the offer; nothing without a panel.
    static void ShowCriticalTime(bool shown, std::int32_t price);
    // Whether the offer is shown.
    static bool CriticalTime();
    std::int32_t OfferPrice() const { return offerPrice; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool criticalTime = false;
    std::int32_t offerPrice = 0;
};
