// `TutorialHolder`: the root of the "TutorialHolder" template and so of every hangar step: the
// wrapper the step switches with its activity, and the camera anchors its parts hang under, in
// `CamAnchors` order. Filled by the template; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/camera_anchor.h"

class TutorialHolder : public engine::Behaviour {
public:
    enum class CamAnchors : std::int32_t { lowerLeft = 0, middleLeft = 1, upperLeft = 2 };

    engine::Ref<engine::GameObject> wrapper;
    std::vector<engine::Ref<ui::CameraAnchor>> anchors;

    engine::GameObject* Wrapper() const { return wrapper.Get(); }
    const std::vector<engine::Ref<ui::CameraAnchor>>& Anchors() const { return anchors; }
};
