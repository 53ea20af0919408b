// `MenuBehaviour`: the owner of a context menu (the chat's and the leaderboard's menus derive from
// it). It opens the menu beside a clicked item when the menu has a shown item, keeps the screen
// rectangle of the menu's background and closes the menu when the first touch lies outside it.
// A component of the menu's owner; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/bounds.h"
#include "platform/engine/rect.h"
#include "platform/engine/ref.h"
#include "src/gui/widgets/context_menu.h"

namespace ui {
class SlicedSprite;
class UIItem;
class UILayout;
}  // namespace ui

class MenuBehaviour : public engine::Behaviour {
public:
    engine::Ref<KR::ContextMenu> contextMenu;

    // Creation step: caches the menu's background. Subclasses that replace it call it.
    void Awake() override;
    void Update() override;

protected:
    // Switches the menu's wrapper on and places it; a menu without shown items stays hidden.
    void ShowContextMenu(ui::UIItem* item, ui::UILayout* layout);
    // Subclasses place the menu beside the clicked item, then call this, which takes the
    // background's screen rectangle.
    virtual void SetContextMenuPosition(ui::UIItem* item, ui::UILayout* layout);
    // The background's world bounds and their screen rectangle through the hangar's interface
    // camera; both stay as they were without a background or a camera.
    void GetContextMenuRect();

    engine::Ref<ui::SlicedSprite> sprBgRenderer;
    engine::Rect contextMenuRect;
    engine::Bounds contextMenuBounds;
};
