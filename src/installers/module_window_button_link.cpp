/*
 * Finds the transform of the module window's buy button for callers that cannot see the window
 * class.
 */
#include "src/installers/module_window_button_link.h"

#include "platform/engine/game_object.h"
#include "src/hangar/hangar_module_window.h"

engine::Transform* ModuleWindowButtonLink::BuyButton() const {
    const HangarModuleWindow* window = HangarModuleWindow::Instance();
    // A missing window and a missing button both end as null.
    engine::GameObject* button = window != nullptr ? window->BtnBuy() : nullptr;
    return button != nullptr ? button->transform() : nullptr;
}
