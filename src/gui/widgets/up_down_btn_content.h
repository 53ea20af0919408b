// `UpDownBtnContent`: where a button keeps its label and icon, for the screens that fill them.
// A plain component of the button; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"

class UpDownBtnContent : public engine::Behaviour {
public:
    engine::Ref<ui::TextMesh> txtLbl;
    engine::Ref<ui::Sprite> spr;
};
