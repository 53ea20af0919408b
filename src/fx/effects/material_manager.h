// `MaterialManager`: a registry of materials made at run time that belong to a scene. Each new
// `MaterialManager` (one per scene) lets go of the materials the last scene registered. A scene
// component with a static registry; main thread only.
#pragma once

#include <set>

#include "platform/engine/behaviour.h"
#include "platform/render/material.h"

class MaterialManager : public engine::Behaviour {
public:
    static void RegisterMaterial(render::MaterialPtr material);
    static const std::set<render::MaterialPtr>& Registry() { return materialsRegistry; }

    void Awake() override;

private:
    inline static std::set<render::MaterialPtr> materialsRegistry;
};
