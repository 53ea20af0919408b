/*
 * Registers the button fields with the component registry under the names used in scenes.
 */
#include "src/gui/pages/main_menu_buttons.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(MainMenuButtons, KR_FIELD(vehicleShopBtn), KR_FIELD(moduleShopBtn), KR_FIELD(patternShopBtn),
             KR_FIELD(decalShopBtn), KR_FIELD(goToBattleBtn), KR_FIELD(backBtn));
