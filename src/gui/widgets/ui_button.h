// `UIButton` and `UIField`: what the panel button switcher turns on and off on a hangar button
// (its clickable item, the box that takes its touches, the mask object that lets it show through
// the darkening layer) and on a plain field (its mask object). Plain components; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/ui_item.h"

class UIButton : public engine::Behaviour {
public:
    engine::Ref<ui::UIItem> uiItem;
    engine::Ref<ui::HitBox> boxCollider;
    engine::Ref<engine::GameObject> depthMask;
};

class UIField : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> depthmask;
};
