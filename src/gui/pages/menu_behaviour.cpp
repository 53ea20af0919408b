/*
 * Opening a menu switches its wrapper on, places it and stores its background's screen rectangle,
 * which Update then compares with the first touch. The rectangle is a snapshot, so a menu moved
 * later needs GetContextMenuRect again.
 */
#include "src/gui/pages/menu_behaviour.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/ui_camera.h"
#include "src/core/upward_link.h"
#include "src/gui/pages/pager_hangar_link.h"

KR_COMPONENT(MenuBehaviour, KR_FIELD(contextMenu));

void MenuBehaviour::Awake() {
    if (contextMenu) sprBgRenderer = contextMenu->sprBg;
}

void MenuBehaviour::ShowContextMenu(ui::UIItem* item, ui::UILayout* layout) {
    if (!contextMenu || contextMenu->Count() <= 0) return;
    if (contextMenu->wrapper) contextMenu->wrapper->SetActive(true);
    SetContextMenuPosition(item, layout);
}

// The base version moves nothing and only takes the rectangle; overrides must place the menu
// first.
void MenuBehaviour::SetContextMenuPosition(ui::UIItem*, ui::UILayout*) { GetContextMenuRect(); }

void MenuBehaviour::GetContextMenuRect() {
    const ui::UICamera* camera = UpwardLink<PagerHangarLink>::Get().SpriteGuiCamera();
    if (!sprBgRenderer || camera == nullptr) return;
    // The interface is flat and unrotated, so two corners carry the box into the world.
    const engine::Bounds local = sprBgRenderer->GetBounds();
    const engine::Transform* background = sprBgRenderer->transform();
    const engine::Vector3 first = background->TransformPoint(local.min());
    const engine::Vector3 second = background->TransformPoint(local.max());
    // Sorts each axis, as a mirrored transform can swap the corners: (5, 2) and (1, 6) give (1, 2)
    // to (5, 6).
    contextMenuBounds.SetMinMax(engine::Vector3::Min(first, second), engine::Vector3::Max(first, second));
    const engine::Vector3 low = camera->WorldToScreenPoint(contextMenuBounds.min());
    const engine::Vector3 high = camera->WorldToScreenPoint(contextMenuBounds.max());
    contextMenuRect = engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

void MenuBehaviour::Update() {
    if (!contextMenu || !contextMenu->wrapper || !contextMenu->wrapper->activeSelf()) return;
    // Without a touch the menu stays open.
    if (engine::Input::touchCount() == 0) return;
    if (!contextMenuRect.Contains(engine::Input::GetTouch(0).position)) contextMenu->HideContextMenu();
}
