// `OfferWallHangar`: connects the offer-wall service once the first hangar is ready, identifies
// the player to it and keeps the placement "Bank" loaded; a ready placement is announced with
// `OfferWallContentReceived`, and a shown one is requested again for the next tap. A failed
// connection is retried every 2 s; an unavailable service is not. One per run, kept across
// scenes; a later one does nothing. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "platform/sdk/offer_wall.h"
#include "src/core/event_id.h"

class EventInfo;

class OfferWallHangar : public engine::Behaviour, private sdk::OfferWall::Listener {
public:
    static constexpr const char* kBankPlacement = "Bank";

    static OfferWallHangar* Instance() { return s_instance; }
    static bool IsOfferWalleble() { return true; }
    // Connected, with the bank placement's content ready.
    static bool IsOfferWallInitialized();
    // Shows the bank placement's content: the offer wall.
    static void ShowOfferWall();

    const std::optional<std::string>& BankPlacement() const { return m_bankPlacement; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Init(EventId id, EventInfo* info);
    void RequestContent();
    engine::Routine RetryConnecting();

    void OnConnected() override;
    void OnConnectFailed(const std::string& error) override;
    void OnUserIdSet(bool succeeded) override;
    void OnContentReady(std::string_view placement) override;
    void OnContentShown(std::string_view placement) override;

    std::optional<std::string> m_bankPlacement;
    bool m_isInitialized = false;

    inline static OfferWallHangar* s_instance = nullptr;
};
