/*
 * Converts between RGB and hue, saturation and value by cutting the hue circle into six sectors,
 * and blends byte colours through float.
 */
#include "platform/engine/color.h"

namespace engine {

Color Color::HSVToRGB(float H, float S, float V, bool hdr) {
    Color c{V, V, V, 1.0f};
    if (S > 0.0f) {
        // Whole turns drop out: hue 1.25 acts as 0.25, which gives h 1.5, sector 1 and f 0.5.
        const float h = Mathf::Repeat(H, 1.0f) * 6.0f;
        const int sector = Mathf::Clamp(Mathf::FloorToInt(h), 0, 5);
        const float f = h - static_cast<float>(sector);
        // p is the lowest channel, q falls and t rises across a sector. At h 1.5 with S and V 1, q
        // is 0.5 and the colour (0.5, 1, 0).
        const float p = V * (1.0f - S);
        const float q = V * (1.0f - S * f);
        const float t = V * (1.0f - S * (1.0f - f));
        switch (sector) {
            case 0:
                c = {V, t, p};
                break;
            case 1:
                c = {q, V, p};
                break;
            case 2:
                c = {p, V, t};
                break;
            case 3:
                c = {p, q, V};
                break;
            case 4:
                c = {t, p, V};
                break;
            default:
                c = {V, p, q};
                break;
        }
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

void Color::RGBToHSV(Color rgb, float& H, float& S, float& V) {
    const float max = rgb.maxColorComponent();
    const float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = max - min;
    V = max;
    S = max > 0.0f ? delta / max : 0.0f;
    // A grey has no strongest channel, and leaving here avoids dividing by zero below.
    if (delta <= 0.0f) {
        H = 0.0f;
        return;
    }
    float h;
    // Red with more blue than green goes negative: (1, 0, 0.5) gives h -0.5, which Repeat wraps to
    // about 0.917.
    if (max == rgb.r) {
        h = (rgb.g - rgb.b) / delta;
    } else if (max == rgb.g) {
        h = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        h = 4.0f + (rgb.r - rgb.g) / delta;
    }
    H = Mathf::Repeat(h / 6.0f, 1.0f);
    if (H >= 1.0f) H = 0.0f;
}

Color32 Color32::LerpUnclamped(Color32 a, Color32 b, float t) {
    const auto channel = [t](uint8_t x, uint8_t y) {
        // The cast below drops the fraction: halfway from 0 to 255 is 127.5, stored as 127.
        const float v = static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t;
        // Past the ends the byte saturates instead of wrapping.
        return static_cast<uint8_t>(Mathf::Clamp(v, 0.0f, 255.0f));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

}  // namespace engine
