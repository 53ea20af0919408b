/*
 * Subscribes a handler to each matching item and records the pair, so that `UnbindAll` can take
 * back exactly what `Bind` added.
 */
#include "src/gui/pages/page_buttons.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/ui_item.h"

bool PageButtons::Bind(const engine::Transform& root, std::string_view name, Handler handler) {
    bool found = false;
    for (ui::UIItem* item : root.gameObject()->GetComponentsInChildren<ui::UIItem>(true)) {
        if (item->gameObject()->name() != name) continue;
        item->OnClickUIItem += handler;
        // `-=` needs the same handler again, so it is stored with the item.
        m_bindings.push_back({item, handler});
        found = true;
    }
    return found;
}

void PageButtons::UnbindAll() {
    for (Binding& binding : m_bindings) {
        if (binding.item) binding.item->OnClickUIItem -= binding.handler;
    }
    m_bindings.clear();
}
