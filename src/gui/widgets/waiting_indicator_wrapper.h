// `WaitingIndicatorWrapper`: the visual object of a waiting indicator: the circle, whose picture
// is the title's "<Interface>/Textures/WaitingIndicator" (or `customPath`) from the built-in
// resources. Tells `OnDestroyEvent` when it ends (a scene change), so a common indicator can make
// a new one. A component of the wrapper object; main thread only.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

namespace ui {
class SpriteFromTexture;
}

class WaitingIndicatorWrapper : public engine::Behaviour {
public:
    engine::Ref<ui::SpriteFromTexture> circle;
    std::string customPath;

    engine::Event<> OnDestroyEvent;

    void Awake() override;
    void OnDestroy() override;
};
