#include "src/fx/cameras/battle_camera.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"

KR_COMPONENT(BattleCamera);

namespace {

BattleCamera* g_instance = nullptr;

}  // namespace

BattleCamera* BattleCamera::Instance() { return g_instance; }

void BattleCamera::ReturnToStart() {
    transform()->SetPosition(startPosition);
    transform()->SetRotation(startRotation);
}

void BattleCamera::Awake() {
    g_instance = this;
    startPosition = transform()->position();
    startRotation = transform()->rotation();
}

void BattleCamera::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
