// `ContextMenuEntry`: what a context menu needs of one of its items: the clickable item that the
// pointer highlight follows and the label it writes. The item's object's name is the item's name.
// The friends' `ContextMenuItem` implements it, so the menu sits below the menus that use it.
// A component of the item's object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

namespace ui {
class TextMesh;
class UIItem;
}  // namespace ui

class ContextMenuEntry : public engine::Behaviour {
public:
    // Either may be null when the template lacks it.
    virtual ui::UIItem* UiItem() const = 0;
    virtual ui::TextMesh* Label() const = 0;
};
