// `ModuleShop`: the hangar's module shop as far as the hangar camera reads it: the module whose
// type is in view. The scene-wide single instance; main thread only.
#pragma once

#include <memory>

#include "platform/engine/behaviour.h"
#include "src/data/records/module_data.h"

class ModuleShop : public engine::Behaviour {
public:
    // The live one, or null.
    static ModuleShop* Instance();

    // The module of the type in view; null when none is.
    const ModuleData* ModuleInViewData() const { return moduleInView.get(); }
    void SetModuleInViewData(std::shared_ptr<const ModuleData> module) { moduleInView = std::move(module); }

    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const ModuleData> moduleInView;
};
