/*
 * Registers the flare's brightness, colour and fade speed under their stored names, and gives
 * brightness its checked setter.
 */
#include "platform/render/lens_flare.h"

#include "platform/engine/component_registry.h"
#include "platform/render/value_check.h"

namespace render {

void LensFlare::SetBrightness(float brightness) {
    // A refused value leaves the old brightness in place; zero is accepted.
    if (AcceptAtLeast(brightness, 0.0f, "LensFlare", "brightness")) m_brightness = brightness;
}

const bool LensFlare::s_registered = engine::ComponentRegistry::RegisterClass<LensFlare, void>(
    engine::ComponentRegistry::Kind::Component, "LensFlare",
    {engine::MakeField("brightness", &LensFlare::m_brightness), engine::MakeField("color", &LensFlare::m_color),
     engine::MakeField("fadeSpeed", &LensFlare::m_fadeSpeed)});

}  // namespace render
