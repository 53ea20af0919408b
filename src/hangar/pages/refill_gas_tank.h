// `RefillGasTank`: the fuel window ("RefillGasTank"). It opens when a battle needs more fuel than
// the player has, counts down to the next fuel unit every second, fills the tank for gold with one
// "/shop/buyFullFuel" request at a time, and offers the fuel reward of an invitation. The seconds
// until the tank is full stay static for the local notices. A component of the page's object,
// kept in `Instance` while it lives; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/text_mesh.h"
#include "src/core/event_id.h"

class EventInfo;
class HorizontalLayout;
class SpriteFromRes;

class RefillGasTank : public engine::Behaviour {
public:
    static constexpr const char* kPageName = "RefillGasTank";
    static constexpr const char* kBuyFullFuelPath = "/shop/buyFullFuel";
    // The window's buttons, by the names of their objects.
    static constexpr const char* kBuyButton = "btnRefillBuyFuel";
    static constexpr const char* kCancelButton = "btnRefillCancel";
    static constexpr const char* kInviteButton = "btnRefillInviteFriends";

    // Set in the scene.
    engine::Ref<ui::TextMesh> timer;
    engine::Ref<ui::TextMesh> inviteBonusValue;
    // Optional: the invite button's row, aligned again when the badge changes.
    engine::Ref<HorizontalLayout> inviteButtonLayout;
    engine::Ref<engine::GameObject> inviteBonus;
    std::vector<engine::Ref<ui::TextMesh>> lblRefillAllGas;
    // Optional: the tutor character picture.
    engine::Ref<SpriteFromRes> mainCharacterTexture;

    static RefillGasTank* Instance();
    static std::int32_t RefillSecondsRemainingFull() { return s_refillSecondsRemainingFull; }
    static void SetRefillSecondsRemainingFull(std::int32_t value) { s_refillSecondsRemainingFull = value; }

    // Opens the window while the tank is not full.
    void ShowRefillGasTankWindow();
    // The window's buttons.
    void BuyFuel();
    void Cancel();
    void InviteFriends();
    // Recomputes the timer and the seconds until the tank is full.
    void UpdateFuel();
    void LastFriendInviteChanged();
    // "{0:0}:{1:00}" of the minutes and seconds of `seconds`.
    static std::string GetTimeForTimer(std::int32_t seconds);

    bool IsBusy() const { return m_isBusy; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTimerTick(EventId, EventInfo*) { UpdateFuel(); }
    void OnFriendInviteSuccess(EventId, EventInfo*);
    void OnButton(const std::string& name);

    inline static std::int32_t s_refillSecondsRemainingCell = 0;
    inline static std::int32_t s_refillSecondsRemainingFull = 0;
    bool m_isBusy = false;
    // The social hub of the run, when one existed at creation, tells of logins and logouts.
    bool m_listeningToHub = false;
};
