// The look points of the hangar camera on a vehicle model: under the model's "CamLookPoints" object,
// one child per module type, each with a "pivot" the camera flies to. Main thread only.
#pragma once

#include "src/data/records/module_type.h"
#include "src/fx/cameras/camera_hangar.h"

// The look point of `type` on the first child of the vehicle in view, else on the installed hangar
// vehicle; empty, with an error line but in the Zundrak title, when there is none.
CamLookTransform FindCamLookTransform(ModuleType type);
