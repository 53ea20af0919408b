// `MainMenuButtons`: the transforms of the main menu's buttons, set in the scene, at which the
// tutorials point. A component of the main menu; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

class MainMenuButtons : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> vehicleShopBtn;
    engine::Ref<engine::Transform> moduleShopBtn;
    engine::Ref<engine::Transform> patternShopBtn;
    engine::Ref<engine::Transform> decalShopBtn;
    engine::Ref<engine::Transform> goToBattleBtn;
    engine::Ref<engine::Transform> backBtn;

    engine::Transform* VehicleShopBtn() const { return vehicleShopBtn.Get(); }
    engine::Transform* ModuleShopBtn() const { return moduleShopBtn.Get(); }
    engine::Transform* PatternShopBtn() const { return patternShopBtn.Get(); }
    engine::Transform* DecalShopBtn() const { return decalShopBtn.Get(); }
    engine::Transform* GoToBattleBtn() const { return goToBattleBtn.Get(); }
    engine::Transform* BackBtn() const { return backBtn.Get(); }
};
