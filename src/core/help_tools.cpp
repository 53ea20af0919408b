/*
 * Calculations for angles, stick response and text come first, then helpers that change labels,
 * sprites and transforms. ApplySensitivity relies on PowerA for its steep side, ClampLabelText on
 * WithoutLastCharacter, and the collection setters share ForEachLive. The only state is
 * m_currentGame, which GameBundle builds once and then reuses.
 */
#include "src/core/help_tools.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/engine/application.h"
#include "platform/engine/ascii.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/core/game_state_lookup.h"

float HelpTools::ApplySensitivity(float value, float sensitivity) {
    if (Approximately(sensitivity, 0.5f, 1e-6f)) return value;
    // The weight of the curve against the straight line: 0 at sensitivity 0.5, 1 at either end.
    // With sensitivity 0.25 it is 0.5, so a value of 0.5 becomes 0.25 + 0.0625 = 0.3125.
    const float a = std::abs(1.0f - 2.0f * sensitivity);
    if (sensitivity < 0.5f) return (1.0f - a) * value + a * value * value * value;
    // The root is taken of the magnitude and the sign put back afterwards, because PowerA works on
    // the raw bits, where a negative sign would spoil the result.
    const float m = std::abs(value);
    const float sign = value >= 0.0f ? 1.0f : -1.0f;
    return sign * ((1.0f - a) * m + a * static_cast<float>(PowerA(m, 0.3333333432674408)));
}

double HelpTools::PowerA(double a, double b) {
    constexpr std::int64_t kMagic = 4606921280493453312LL;  // 0x3FEF127F00000000
    const auto bits = std::bit_cast<std::int64_t>(a);
    // The subtraction wraps for large negative patterns; do it unsigned, as the formula intends.
    const auto difference = static_cast<std::int64_t>(static_cast<std::uint64_t>(bits) - static_cast<std::uint64_t>(kMagic));
    // The bits of a positive double, read as an integer, grow roughly with its logarithm, so
    // scaling their distance from a pattern near that of 1.0 approximates a power. For a = 4 and b
    // = 0.5 this gives about 1.971 instead of 2.
    const double scaled = static_cast<double>(difference) * b + static_cast<double>(kMagic);
    // Converting a double outside the 64-bit range to an integer is undefined, so such results
    // become NaN. The negated test also catches a NaN that came in through b.
    if (!(scaled > -9223372036854775808.0 && scaled < 9223372036854775808.0)) return std::nan("");
    return std::bit_cast<double>(static_cast<std::int64_t>(scaled));
}

float HelpTools::ClampAngle(float value, float min, float max) {
    // The lower bound is tested first and wins when both tests hold. The bounds and the value are
    // returned as passed, without being brought into a common range.
    if (engine::Mathf::DeltaAngle(value, min) > 0.0f) return min;
    if (engine::Mathf::DeltaAngle(value, max) < 0.0f) return max;
    return value;
}

float HelpTools::SignedAngle(engine::Vector3 from, engine::Vector3 to, engine::Vector3 axis) {
    using engine::Vector3;
    // The lengths of from and to scale both arguments alike and cancel out, but axis must have
    // unit length. Turning from x to y about z gives atan2(1, 0), which is 90 degrees.
    return std::atan2(Vector3::Dot(axis, Vector3::Cross(from, to)), Vector3::Dot(from, to)) * 57.29578f;
}

std::string HelpTools::ToSpriteColorFormatString(engine::Color color, std::string_view toolkitFormatStringPrefix) {
    auto channel = [](float f) {
        // Truncated toward zero and kept to one byte, so out-of-range channels still give two digits.
        const float scaled = f * 255.0f;
        // The negated comparison also sends NaN to 0. A channel of 0.5 scales to 127.5 and is
        // written as 7F.
        const int value = !(scaled > 0.0f) ? 0 : (scaled >= 255.0f ? 255 : static_cast<int>(scaled));
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", value);
        return std::string(hex);
    };
    return std::string(toolkitFormatStringPrefix) + channel(color.r) + channel(color.g) + channel(color.b) +
           channel(color.a);
}

std::string HelpTools::MakeFirstLetterBigAndSmallAnother(std::string_view text) {
    std::string out = engine::ToAsciiLower(text);
    if (!out.empty()) out[0] = engine::AsciiUpper(out[0]);
    return out;
}

std::string HelpTools::m_currentGame;

namespace {

// Absent elements and engine objects already destroyed are skipped.
template <class T, class Apply>
void ForEachLive(std::span<const engine::Ref<T>> items, Apply apply) {
    for (const engine::Ref<T>& item : items) {
        if (T* live = item.Get()) apply(*live);
    }
}

// The length of the text without its last character (a whole UTF-8 sequence).
std::size_t WithoutLastCharacter(std::string_view text) {
    // The text must not be empty, or the subtraction wraps. UTF-8 continuation bytes are stepped
    // over to reach the lead byte: for a one-byte letter followed by a two-byte one, end goes from
    // 2 to 1.
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end;
}

}  // namespace

void HelpTools::ClampLabelText(ui::TextMesh* lbl, float width) {
    if (lbl == nullptr) {
        engine::Debug::LogError("ClampLabelText. lbl is NULL!");
        return;
    }
    std::string_view text = lbl->text();
    const std::size_t original = text.size();
    while (!text.empty() && lbl->GetEstimatedMeshBoundsForString(text).size().x > width) {
        text = text.substr(0, WithoutLastCharacter(text));
    }
    // Comparing lengths is enough, since the loop only ever shortens the text.
    if (text.size() != original) lbl->SetText(std::string(text));
}

std::string HelpTools::GameBundle(std::string_view bundle) {
    if (m_currentGame.empty()) {
        for (const char c : GameStateLookup::InterfaceName()) {
            m_currentGame += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        // The slash also keeps the prefix from being empty, which is how later calls know it has
        // been built.
        m_currentGame += '/';
    }
    return m_currentGame + std::string(bundle);
}

void HelpTools::OpenURL(std::string_view url) { engine::Application::OpenURL(url); }

void HelpTools::SetTextToAllLabelsInCollection(std::span<const engine::Ref<ui::TextMesh>> labels, std::string_view text) {
    ForEachLive(labels, [text](ui::TextMesh& label) { label.SetText(text); });
}

void HelpTools::SetSpriteToAllSpritesInCollection(std::span<const engine::Ref<ui::BaseSprite>> sprites, std::string_view sprName) {
    ForEachLive(sprites, [sprName](ui::BaseSprite& sprite) { sprite.SetSprite(sprName); });
}

void HelpTools::SetColorToAllSpritesInCollection(std::span<const engine::Ref<ui::BaseSprite>> sprites, engine::Color c) {
    ForEachLive(sprites, [c](ui::BaseSprite& sprite) { sprite.SetColor(c); });
}

void HelpTools::SetScaleToAllSpritesInCollection(std::span<const engine::Ref<ui::BaseSprite>> sprites, engine::Vector3 scale) {
    ForEachLive(sprites, [scale](ui::BaseSprite& sprite) { sprite.SetScale(scale); });
}

void HelpTools::SetScaleToAllSpritesInCollection(std::span<const engine::Ref<ui::BaseSprite>> sprites, float x, float y) {
    ForEachLive(sprites, [x, y](ui::BaseSprite& sprite) { sprite.SetScale({x, y, sprite.scale().z}); });
}

void HelpTools::SetRotationToAllObjectsInCollection(std::span<const engine::Ref<engine::Transform>> transforms,
                                                    engine::Quaternion rotation) {
    ForEachLive(transforms, [rotation](engine::Transform& tr) { tr.SetLocalRotation(rotation); });
}
