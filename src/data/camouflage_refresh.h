// `CamouflageRefresh`: puts the camouflage and decals of a hangar model on its new base materials
// again after a quality change; the hangar's bodykit code does it. Installed through `UpwardLink`;
// the default changes nothing. Main thread only.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class CamouflageRefresh {
public:
    virtual ~CamouflageRefresh() = default;

    virtual void Refresh(engine::GameObject* model) { (void)model; }
};
