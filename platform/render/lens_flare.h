// A lens flare on a light or a bright point: its brightness, colour and fade speed, which effects
// scale by distance. Headless, so it only holds them. A behaviour owned by its GameObject; main
// thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"

namespace render {

class LensFlare final : public engine::Behaviour {
public:
    float brightness() const { return m_brightness; }
    // NaN or a negative brightness is refused with an error line.
    void SetBrightness(float brightness);
    const engine::Color& color() const { return m_color; }
    void SetColor(engine::Color color) { m_color = color; }
    float fadeSpeed() const { return m_fadeSpeed; }
    void SetFadeSpeed(float speed) { m_fadeSpeed = speed; }

private:
    float m_brightness = 1.0f;
    engine::Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
    float m_fadeSpeed = 3.0f;

    static const bool s_registered;
};

}  // namespace render
