// `setCrashBuild`: a set-up tool that makes every direct child of its object a destructible that
// takes the crash material, each with its own trigger box and effect point. It converts once per
// raising of `SetCrash` and clears the flag. A component; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/render/material.h"

class setCrashBuild : public engine::Behaviour {
public:
    void Update() override;

    render::MaterialPtr crashMaterialSet;
    std::vector<std::shared_ptr<engine::ObjectTemplate>> particlePrefabsSet;
    bool SetCrash = false;

private:
    void Convert(engine::Transform& child);
};
