// `SpriteHelper`: on 5:4 screens the tutorial's character pictures would cover the texts under
// them, so they move 50 units down there before the first frame. A component; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class SpriteHelper : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> ladies;

    void Start() override;
};
