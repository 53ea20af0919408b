#include "src/progression/scores_item_collision.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"

KR_COMPONENT(ScoresItemCollision);

void ScoresItemCollision::OnTriggerEnter(physics::Collider& other) {
    if (CollisionEnter.empty()) return;
    if (auto* area = other.gameObject()->GetComponent<ScoresItemCollision>()) CollisionEnter.Invoke(area);
}
