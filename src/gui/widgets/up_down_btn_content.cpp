/*
 * Registers the component with its label and icon fields.
 */
#include "src/gui/widgets/up_down_btn_content.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(UpDownBtnContent, KR_FIELD(txtLbl), KR_FIELD(spr));
