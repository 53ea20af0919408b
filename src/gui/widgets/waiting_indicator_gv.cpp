#include "src/gui/widgets/waiting_indicator_gv.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

KR_DERIVED_COMPONENT(WaitingIndicatorGV, WaitingIndicatorBase, KR_FIELD(rotateSmoothlyPause),
                     KR_FIELD(rotateSmoothlyAngle));

void WaitingIndicatorGV::FixedUpdate() {
    engine::Transform* circle = TurningCircle();
    if (circle == nullptr) return;
    m_rotateSmoothlyPauseCounter += engine::Time::fixedDeltaTime();
    // Summed steps of 0.02 s land a hair under 0.1; the tolerance keeps the tick on the fifth step.
    if (m_rotateSmoothlyPauseCounter + 1e-5f < rotateSmoothlyPause) return;
    m_rotateSmoothlyPauseCounter = 0.0f;
    circle->Rotate(0.0f, 0.0f, rotateSmoothlyAngle);
}
