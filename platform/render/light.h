// A light of the scene: its kind, colour, intensity, range (point and spot lights) and cone angle
// (spot lights). Headless, so it lights nothing; effects read and animate its values.
// A behaviour owned by its GameObject; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"

namespace render {

enum class LightType : int32_t { Spot = 0, Directional = 1, Point = 2, Area = 3 };

enum class LightShadows : int32_t { None = 0, Hard = 1, Soft = 2 };

class Light final : public engine::Behaviour {
public:
    LightType type() const { return m_type; }
    void SetType(LightType type) { m_type = type; }
    const engine::Color& color() const { return m_color; }
    void SetColor(engine::Color color) { m_color = color; }
    // Intensity, range and spot angle refuse NaN and negatives with an error line; the angle stays
    // within 1..179 degrees.
    float intensity() const { return m_intensity; }
    void SetIntensity(float intensity);
    float range() const { return m_range; }
    void SetRange(float range);
    float spotAngle() const { return m_spotAngle; }
    void SetSpotAngle(float degrees);
    LightShadows shadows() const { return m_shadows; }
    void SetShadows(LightShadows shadows) { m_shadows = shadows; }

    void Awake() override;

private:
    LightType m_type = LightType::Point;
    engine::Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
    float m_intensity = 1.0f;
    float m_range = 10.0f;
    float m_spotAngle = 30.0f;
    LightShadows m_shadows = LightShadows::None;

    static const bool s_registered;
};

}  // namespace render
