// The camouflage tutorial's steps (4): `GoToPatternShopTutorial` points the main menu's tutor at
// the pattern shop button, `BuyPatternTutorial` at the rent box's buy button while a buyable
// pattern is selected, `SelectPatternTutorial` (only where content carries it) at the cell of the
// pattern the tutorial wants bought. They show while the player has no camouflage of his own and
// can pay for the cheapest pattern that is not for VIP players only. Main thread only.
#pragma once

#include "src/tutorials/hangar/tutorial.h"

class GoToPatternShopTutorial : public Tutorial {
public:
    // The installed free vehicle owns a second camouflage, or another vehicle is installed and
    // some owned vehicle owns one.
    static bool HasCamouflage();
    // The cheapest non-VIP pattern, silver before gold, when the player can pay for it; its id
    // goes to `NeededPatternCellId`.
    static bool HasEnoughMoneyToBuyCamouflage();
    static std::int32_t NeededPatternCellId() { return s_neededPatternCellId; }
    static void SetNeededPatternCellId(std::int32_t id) { s_neededPatternCellId = id; }
    static bool CanBuySelectedCamouflage() { return s_canBuySelectedCamouflage; }
    static void SetCanBuySelectedCamouflage(bool value) { s_canBuySelectedCamouflage = value; }

    bool IsActive() const override;
    void Init() override;

protected:
    engine::Routine InstantiateTutorialParts() override;
    std::uint8_t HiddenPanels() const override { return kScoresPanel; }
    std::optional<VoiceEventKey> VoiceKey() const override { return VoiceEventKey::BuyCamouflageLesson; }
    // The condition of the family without the page.
    static bool Wanted();

    inline static std::int32_t s_neededPatternCellId = 0;
    inline static bool s_canBuySelectedCamouflage = false;
};

class BuyPatternTutorial : public GoToPatternShopTutorial {
public:
    static BuyPatternTutorial* Instance();

    bool JustReceivedCamouflage() const { return m_justReceivedCamouflage; }
    void SetJustReceivedCamouflage(bool value) { m_justReceivedCamouflage = value; }
    // Also stores whether the selected pattern can be bought.
    bool IsActive() const override;
    void Init() override;
    void OnCamouflageBought(EventId, EventInfo*) { m_justReceivedCamouflage = true; }

    void Awake() override;
    void OnDestroy() override;

protected:
    engine::Routine InstantiateTutorialParts() override;
    std::uint8_t HiddenPanels() const override { return kNoPanels; }
    std::optional<VoiceEventKey> VoiceKey() const override { return std::nullopt; }
    void Subscribe(bool subscribe) override;

private:
    bool m_justReceivedCamouflage = false;
};

class SelectPatternTutorial : public GoToPatternShopTutorial {
public:
    static SelectPatternTutorial* Instance();

    bool IsActive() const override;
    bool IsNeededPatternSelected() const { return selectedPatternCellId == NeededPatternCellId(); }
    void Init() override;
    void OnShopItemSelected(EventId, EventInfo* info);
    void OnPatternShopFilled(EventId, EventInfo*);

    void Awake() override;
    void OnDestroy() override;

    std::int32_t selectedPatternCellId = 0;
    engine::Ref<engine::GameObject> arrow;

protected:
    engine::Routine InstantiateTutorialParts() override { co_return; }
    engine::Routine RefreshingRoutine() override;
    std::uint8_t HiddenPanels() const override { return kNoPanels; }
    std::optional<VoiceEventKey> VoiceKey() const override { return std::nullopt; }
    void Subscribe(bool subscribe) override;
};
