// The steps after a purchase: the three go-to-battle steps point at the battle button on the main
// menu once their tutorial's purchase is made (module 3, camouflage 4, vehicle 5) and hide the
// right panel while they show; `GoBackTutorial` points at the back button in the shop right after
// the purchase (built by the controller for "Armory" with 3 and "PatternShop" with 4). They end
// nothing but the vehicle one, which closes its tutorial on `WentToBattle`. Main thread only.
#pragma once

#include "src/tutorials/hangar/module_steps.h"
#include "src/tutorials/hangar/pattern_steps.h"
#include "src/tutorials/hangar/vehicle_steps.h"

class GoToBattleAfterModuleUpgradeTutorial : public GoToModuleShopTutorial {
public:
    static GoToBattleAfterModuleUpgradeTutorial* Instance();

    bool IsActive() const override;
    bool DidThisBefore() const override;
    void Init() override;

    void Awake() override;
    void OnDestroy() override;

protected:
    engine::Routine InstantiateTutorialParts() override;
    std::uint8_t HiddenPanels() const override { return kRightPanel; }
    std::optional<VoiceEventKey> VoiceKey() const override { return std::nullopt; }
};

class GoToBattleAfterBuyingCamoTutorial : public GoToPatternShopTutorial {
public:
    static GoToBattleAfterBuyingCamoTutorial* Instance();

    bool JustBoughtCamouflage() const { return m_justBoughtCamouflage; }
    bool IsActive() const override;
    bool DidThisBefore() const override;
    void Init() override;
    void OnCamouflageBought(EventId, EventInfo*) { m_justBoughtCamouflage = true; }

    void Awake() override;
    void OnDestroy() override;

protected:
    engine::Routine InstantiateTutorialParts() override;
    std::uint8_t HiddenPanels() const override { return kRightPanel; }
    std::optional<VoiceEventKey> VoiceKey() const override { return std::nullopt; }
    void Subscribe(bool subscribe) override;

private:
    bool m_justBoughtCamouflage = false;
};

class GoToBattleAfterBuyingVehicleTutorial : public GoToVehicleShopTutorial {
public:
    static GoToBattleAfterBuyingVehicleTutorial* Instance();

    bool JustBoughtVehicle() const { return m_justBoughtVehicle; }
    bool IsActive() const override;
    bool DidThisBefore() const override;
    void Init() override;
    void OnVehicleBought(EventId, EventInfo*) { m_justBoughtVehicle = true; }

    void Awake() override;
    void OnDestroy() override;

protected:
    engine::Routine InstantiateTutorialParts() override;
    std::uint8_t HiddenPanels() const override { return kRightPanel; }
    std::optional<VoiceEventKey> VoiceKey() const override { return std::nullopt; }
    void Subscribe(bool subscribe) override;

private:
    bool m_justBoughtVehicle = false;
};

class GoBackTutorial : public Tutorial {
public:
    bool IsActive() const override;
    void Init() override { Tutorial::Init(); }

    // Its own subscriptions only, and not the last step made.
    void Awake() override;
    void OnDestroy() override;

protected:
    engine::Routine InstantiateTutorialParts() override;
};
