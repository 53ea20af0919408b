/*
 * Registers the axle's fields as a record; `wheel_ug.h` supplies the full `WheelUG` type that the
 * header only forward-declares.
 */
#include "src/vehicles/parts/axle_info.h"

#include "platform/engine/component_registry.h"
#include "src/vehicles/parts/wheel_ug.h"

KR_RECORD(AxleInfo, KR_FIELD(leftWheel), KR_FIELD(rightWheel), KR_FIELD(motor), KR_FIELD(steering),
          KR_FIELD(steerQualifier), KR_FIELD(limitVisualAngle), KR_FIELD(maxVisualAngle), KR_FIELD(suspensionHeight),
          KR_FIELD(forwardGrip), KR_FIELD(sideGrip));
