/*
 * Scales the turn by frame time: a speed of 90 over a 0.02 s frame gives 1.8 degrees.
 */
#include "src/fx/effects/fx_transform_rotator.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

KR_COMPONENT(FX_TransformRotator, KR_FIELD(speed));

void FX_TransformRotator::Update() { transform()->Rotate(speed * engine::Time::deltaTime()); }
