// `ContextMenuItem`: one command of a player's or clan's context menu: its clickable item and its
// label, both set in the scene or the item template. A component of the item's object, owned by
// the menu's wrapper; main thread only.
#pragma once

#include "platform/engine/ref.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/gui/widgets/context_menu_entry.h"

class ContextMenuItem : public ContextMenuEntry {
public:
    engine::Ref<ui::UIItem> uiItem;
    engine::Ref<ui::TextMesh> textMesh;

    ui::UIItem* UiItem() const override { return uiItem.Get(); }
    ui::TextMesh* Label() const override { return textMesh.Get(); }
};
