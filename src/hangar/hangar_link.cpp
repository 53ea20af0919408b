#include "src/hangar/hangar_link.h"

#include "src/data/settings.h"
#include "src/hangar/hangar_controller.h"

bool HangarLink::FirstEnter() const { return HangarController::FirstEnter(); }

std::optional<engine::Vector3> HangarLink::SettingsAcceleration() const { return Settings::InitialAcceleration(); }

bool HangarLink::HangarExists() const { return HangarController::Instance() != nullptr; }
