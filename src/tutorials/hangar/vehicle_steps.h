// The vehicle tutorial's steps (5), which run only where a scene carries them:
// `GoToVehicleShopTutorial` points the main menu's tutor at the vehicle shop button,
// `BuyVehicleTutorial` at the buying box's buy button while the wanted vehicle is selected,
// `SelectVehicleTutorial` at the wanted vehicle's cell while another is. The wanted vehicle is the
// first gold one by position other than vehicle 1 when affordable, else the first silver one
// (`CheckMoney`, also on `ProfileInfoLoadedFromServer`). Main thread only.
#pragma once

#include "src/tutorials/hangar/tutorial.h"

class GoToVehicleShopTutorial : public Tutorial {
public:
    // Two or more owned vehicles besides the title's free one.
    static bool HasOtherVehicles();
    static void CheckMoney(EventId = EventId::ProfileInfoLoadedFromServer, EventInfo* = nullptr);
    static std::int32_t NeededShopVehicleCellId() { return s_neededShopVehicleCellId; }
    static void SetNeededShopVehicleCellId(std::int32_t id) { s_neededShopVehicleCellId = id; }
    static bool HasEnoughMoneyToBuyVehicle() { return s_hasEnoughMoneyToBuyVehicle; }
    static void SetHasEnoughMoneyToBuyVehicle(bool value) { s_hasEnoughMoneyToBuyVehicle = value; }

    bool IsActive() const override;
    void Init() override;

protected:
    engine::Routine InstantiateTutorialParts() override;
    std::optional<VoiceEventKey> VoiceKey() const override { return VoiceEventKey::BuyNewVehicleLesson; }
    void Subscribe(bool subscribe) override;

    inline static std::int32_t s_neededShopVehicleCellId = 0;
    inline static bool s_hasEnoughMoneyToBuyVehicle = false;
};

// What the purchase and the selection step note of the vehicle shop.
class VehicleShopStep : public GoToVehicleShopTutorial {
public:
    bool JustBoughtVehicle() const { return m_justBoughtVehicle; }
    bool JustInstalledVehicle() const { return m_justInstalledVehicle; }
    std::int32_t SelectedVehicleCellId() const { return selectedVehicleCellId; }
    bool IsNeededVehicleSelected() const { return selectedVehicleCellId == NeededShopVehicleCellId(); }
    void Init() override;

    void OnVehicleBought(EventId, EventInfo*) { m_justBoughtVehicle = true; }
    void OnVehicleInstall(EventId, EventInfo*) { m_justInstalledVehicle = true; }
    virtual void OnShopItemSelected(EventId, EventInfo* info);

    std::int32_t selectedVehicleCellId = 0;

protected:
    // Shown while the tutorial wants a vehicle, none is installed yet, and the selection is (or
    // is not) the wanted one.
    bool Wanted(bool neededSelected) const;
    std::optional<VoiceEventKey> VoiceKey() const override { return std::nullopt; }
    void Subscribe(bool subscribe) override;

private:
    bool m_justBoughtVehicle = false;
    bool m_justInstalledVehicle = false;
};

class BuyVehicleTutorial : public VehicleShopStep {
public:
    static BuyVehicleTutorial* Instance();

    bool IsActive() const override { return Wanted(true); }

    void Awake() override;
    void OnDestroy() override;

protected:
    engine::Routine InstantiateTutorialParts() override;
};

class SelectVehicleTutorial : public VehicleShopStep {
public:
    static SelectVehicleTutorial* Instance();

    bool IsActive() const override { return Wanted(false); }
    void OnShopItemSelected(EventId id, EventInfo* info) override;
    void OnVehicleShopFilled(EventId, EventInfo*);

    void Awake() override;
    void OnDestroy() override;

    engine::Ref<engine::GameObject> arrow;

protected:
    engine::Routine InstantiateTutorialParts() override { co_return; }
    engine::Routine RefreshingRoutine() override;
    void Subscribe(bool subscribe) override;
};
