// A chat item to open the player menu beside: a 200 by 60 box whose upper right corner stands at
// x 100 and at the height it is placed. Test thread only.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_layout.h"

namespace kr_test {

struct ClickedChatItem {
    ClickedChatItem() { layout->SetBounds({-100.0f, -30.0f, 0.0f}, {100.0f, 30.0f, 0.0f}); }

    void PlaceTopAt(float top) { object->transform()->SetPosition({0.0f, top - 30.0f, 0.0f}); }

    engine::GameObject* object = engine::GameObject::Create("Clicked");
    ui::UIItem* item = object->AddComponent<ui::UIItem>();
    ui::UILayout* layout = object->AddComponent<ui::UILayout>();
};

}  // namespace kr_test
