/*
 * Guards the light's numbers on both ways in: the setters refuse a bad value and keep the old one,
 * while Awake replaces bad values that the scene stored. Both go through one check with a floor of
 * 0.
 */
#include "platform/render/light.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/render/value_check.h"

namespace render {
namespace {

bool Valid(float value, const char* what) { return AcceptAtLeast(value, 0.0f, "Light", what); }

}  // namespace

void Light::SetIntensity(float intensity) {
    if (Valid(intensity, "intensity")) m_intensity = intensity;
}

void Light::SetRange(float range) {
    if (Valid(range, "range")) m_range = range;
}

void Light::SetSpotAngle(float degrees) {
    // The clamp bends what passed the check, so 0 is stored as 1 and 200 as 179.
    if (Valid(degrees, "spotAngle")) m_spotAngle = std::clamp(degrees, 1.0f, 179.0f);
}

void Light::Awake() {
    // Stored values come straight from the scene: an invalid one falls to 0 (the angle to 1).
    if (!Valid(m_intensity, "intensity")) m_intensity = 0.0f;
    if (!Valid(m_range, "range")) m_range = 0.0f;
    if (!Valid(m_spotAngle, "spotAngle")) m_spotAngle = 1.0f;
    // The check has to come first, since std::clamp hands NaN back unchanged. A stored 0.5 passes
    // it and becomes 1 here.
    m_spotAngle = std::clamp(m_spotAngle, 1.0f, 179.0f);
}

const bool Light::s_registered = engine::ComponentRegistry::RegisterClass<Light, void>(
    engine::ComponentRegistry::Kind::Component, "Light",
    {engine::MakeField("type", &Light::m_type), engine::MakeField("color", &Light::m_color),
     engine::MakeField("intensity", &Light::m_intensity), engine::MakeField("range", &Light::m_range),
     engine::MakeField("spotAngle", &Light::m_spotAngle), engine::MakeField("shadows", &Light::m_shadows)});

}  // namespace render
