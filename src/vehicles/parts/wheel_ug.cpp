#include "src/vehicles/parts/wheel_ug.h"

#include "platform/engine/component_registry.h"
#include "platform/physics/wheel_collider.h"

KR_COMPONENT(WheelUG, KR_FIELD(col), KR_FIELD(wheel), KR_FIELD(maxVisualAngle), KR_FIELD(limitVisualAngle),
             KR_FIELD(isSteering));
