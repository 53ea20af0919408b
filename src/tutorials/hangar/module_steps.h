// The module tutorial's steps (3): `GoToModuleShopTutorial` points the main menu's tutor at the
// module shop button and `BuyModuleUpgradeTutorial` at the module window's buy button on
// "Armory"; both hide once any module of an owned vehicle is upgraded. Refresh on `ModuleBought`
// and `ModuleReceived`; the purchase step notes a delivered module for the steps after it.
// Made by the tutorials controller; main thread only.
#pragma once

#include "src/tutorials/hangar/tutorial.h"

class GoToModuleShopTutorial : public Tutorial {
public:
    // Some owned vehicle has a module at level 1 or more.
    static bool HasUpgradedModule();

    bool IsActive() const override;
    void Init() override;

protected:
    engine::Routine InstantiateTutorialParts() override;
    std::uint8_t HiddenPanels() const override { return kScoresPanel; }
    std::optional<VoiceEventKey> VoiceKey() const override { return VoiceEventKey::VehicleUpgradeLesson; }
    void Subscribe(bool subscribe) override;
};

class BuyModuleUpgradeTutorial : public GoToModuleShopTutorial {
public:
    static BuyModuleUpgradeTutorial* Instance();

    bool JustReceivedModule() const { return m_justReceivedModule; }
    void SetJustReceivedModule(bool value) { m_justReceivedModule = value; }
    void Init() override;
    void OnModuleReceived(EventId, EventInfo*) { m_justReceivedModule = true; }

    void Awake() override;
    void OnDestroy() override;

protected:
    engine::Routine InstantiateTutorialParts() override;
    // The module window's buy button exists only once "Armory" has opened: an arrow not built
    // before is built on the first refresh that finds the step showing.
    engine::Routine RefreshingRoutine() override;
    std::uint8_t HiddenPanels() const override { return kNoPanels; }
    std::optional<VoiceEventKey> VoiceKey() const override { return std::nullopt; }
    void Subscribe(bool subscribe) override;

private:
    bool m_justReceivedModule = false;
    bool m_arrowPending = false;
};
