// `EnemyPointers`: arrows on an ellipse around the interface's centre toward the enemies out of
// view: at most five, for the five nearest available enemies, the nearest the most opaque, chosen
// every 0.2 s; the enemy of a secondary-weapon launch with the local player gets a highlighted
// arrow. `EnemyPointer` is one arrow (its own per-frame placement); `EnemyPointers::EnemyInfo`
// joins an arrow to its squared distance. The manager owns the arrows (its children), one per
// player id. Handles `MainTankAppeared`, `TankJoinedBattle`, `TankAvailabilityChanged`,
// `TankLeftTheGame` and `SecondaryWeaponUsed` (priority 3, creation to destruction). Main thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "src/core/event_id.h"

namespace ui {
class BaseSprite;
}
class EventInfo;
class VehicleController;

class EnemyPointer : public engine::Behaviour {
public:
    static constexpr float MAIN_ENEMY_SCALE_MULTIPLIER = 1.25f;
    static constexpr engine::Color MAIN_ENEMY_COLOR{0.7f, 0.7f, 0.7f, 1.0f};

    VehicleController* Vehicle() const;
    void SetVehicle(VehicleController* vehicle);
    bool IsMain() const { return isMain; }
    // Grey and 1.25 times larger; false restores the captured look.
    void SetIsMain(bool value);
    // Ignored while highlighted.
    void SetAlpha(float alpha);
    ui::BaseSprite* Sprite() const { return sprite.Get(); }

    void Awake() override;
    void Update() override;

private:
    engine::Ref<VehicleController> m_vehicle;
    bool isMain = false;
    engine::Vector3 regularScale = engine::Vector3::one();
    engine::Color regularColor;
    engine::Ref<ui::BaseSprite> sprite;
};

class EnemyPointers : public engine::Behaviour {
public:
    static constexpr int ENEMIES_IN_VIEW = 5;
    static constexpr float ALPHA_RATIO = 0.1f;

    struct EnemyInfo {
        engine::Ref<EnemyPointer> pointer;
        float SqrDistance = 0.0f;
        // -1 when this one is nearer, else 1.
        int CompareTo(const EnemyInfo& other) const { return SqrDistance - other.SqrDistance < 0.0f ? -1 : 1; }
        void RefreshDistance();
    };

    std::shared_ptr<engine::ObjectTemplate> pointerPrefab;
    engine::Vector2 fieldSize;

    static engine::Vector2 FieldSize() { return s_fieldSize; }
    static void SetFieldSize(engine::Vector2 value) { s_fieldSize = value; }

    EnemyPointer* GetPointer(std::int32_t playerId) const;
    void SelectEnemies();
    bool EnemyInView(const engine::Transform& enemy) const;
    void EnablePoints();

    void Awake() override;
    void OnDestroy() override;

private:
    void Remove(std::int32_t playerId);
    void OnMainTankAppeared(EventId id, EventInfo* info);
    void OnTankJoinedBattle(EventId id, EventInfo* info);
    void OnTankAvailabilityChanged(EventId id, EventInfo* info);
    void OnTankLeftTheGame(EventId id, EventInfo* info);
    void OnSecondaryWeaponUsed(EventId id, EventInfo* info);

    inline static engine::Vector2 s_fieldSize;

    // In join order; the selection's order lives in `orderedEnemies`, both reserved once.
    std::vector<EnemyInfo> enemies;
    std::vector<const EnemyInfo*> orderedEnemies;
    std::map<std::int32_t, engine::Ref<EnemyPointer>> pointers;
    engine::Ref<engine::Transform> cameraTransform;
    float viewAngleCos = 1.0f;
};
