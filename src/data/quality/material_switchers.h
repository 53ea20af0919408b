// `MaterialSwitchers`: how the quality manager reaches the material switchers of the effects layer
// (`MaterialSwitcher`), which put the material set for a graphics level on a renderer. Installed
// through `UpwardLink`; the defaults stand for a program without them: an object has none.
// Main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/data/graphics_level.h"

namespace engine {
class GameObject;
}

class MaterialSwitchers {
public:
    virtual ~MaterialSwitchers() = default;
    // The active and enabled switchers on `obj` and under it, in hierarchy order.
    virtual std::vector<engine::Ref<engine::Behaviour>> ActiveIn(const engine::GameObject& obj) const {
        (void)obj;
        return {};
    }
    // Applies the switcher's setting for `level`.
    virtual void Switch(engine::Behaviour& switcher, GraphicsLevel level) const {
        (void)switcher;
        (void)level;
    }
};
