#include "src/vehicles/air_sea/ship_controller.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

KR_DERIVED_COMPONENT(ShipController, VehicleController, KR_FIELD(maxShootAngle));

namespace {

constexpr const char* kTurretName = "Turret";

void LogUnknown(BattleItemKind item, const char* what) {
    engine::Debug::LogError(fmt::format("Unknown {0} = {1} for {2}!", "BattleItem", EnumNames::Name(item), what));
}

}  // namespace

engine::Transform* ShipController::GetShotPoint(BattleItemKind item) {
    switch (item) {
        case BattleItemKind::None: return PointOrCannonEnd(InnerTransformEnum::ShipCannon);
        case BattleItemKind::Torpedo: return transform();
        case BattleItemKind::ATGWMissile: return PointOrCannonEnd(InnerTransformEnum::ShipRocketCannon);
        default: LogUnknown(item, "shot points"); return CannonEnd();
    }
}

engine::Transform* ShipController::GetShotEffectPoint(BattleItemKind item) {
    switch (item) {
        case BattleItemKind::None: return PointOrCannonEnd(InnerTransformEnum::ShipCannonEnd);
        case BattleItemKind::Torpedo: return transform();
        case BattleItemKind::ATGWMissile: return PointOrCannonEnd(InnerTransformEnum::ShipRocketCannonEnd);
        default: LogUnknown(item, "shot effect points"); return CannonEnd();
    }
}

engine::Transform* ShipController::PointOrCannonEnd(InnerTransformEnum kind) const {
    if (engine::Transform* point = vehicleSettings[kind]) return point;
    return CannonEnd();
}

engine::Transform* ShipController::Turret() const {
    if (turret == nullptr) turret = transform()->Find(kTurretName);
    return turret;
}

engine::Transform* ShipController::ShotPoint() const {
    if (engine::Transform* point = vehicleSettings[InnerTransformEnum::ShotPoint]) return point;
    return CannonEnd();
}

engine::Transform* ShipController::CannonEnd() const {
    if (engine::Transform* end = vehicleSettings[InnerTransformEnum::CannonEnd]) return end;
    return transform();
}
