/*
 * Implements the weighted draw, the date conversions, step rounding, layer mask arithmetic and
 * small text helpers. `Try` and `GetRandomIndex` draw from the one static generator, so each call
 * moves the sequence on for the other. The date conversions share a single 1971 origin in
 * milliseconds, subtracted on the way to a stamp and added on the way back. The mask functions all
 * get their bits from `LayerBit`, so they agree on how a layer number maps to a bit.
 */
#include "src/core/misc_tools.h"

#include <cmath>
#include <span>

#include "platform/engine/debug.h"
#include "platform/engine/culture.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "src/core/base64.h"
#include "src/core/game_state_lookup.h"

namespace {

// 1971-01-01 00:00 UTC in milliseconds from 1970.
constexpr std::int64_t kOrigin1971 = 31'536'000'000LL;

}  // namespace

// Depends on the device's time zone: at UTC+3 local midnight falls three hours before the origin,
// which gives -10800.
const double MiscTools::unixOrigin = MiscTools::ConvertToUnixTimestamp(DateTime::FromParts(1971, 1, 1));
RandomSource MiscTools::random;

// A probability of 1 or more always succeeds, and a negative one never does.
bool MiscTools::Try(float probability) { return random.NextDouble() <= probability; }

// Walks the running total of the weights until it reaches the drawn number. With weights 2, 0, 3
// the draw is 1 to 5: 1 and 2 give index 0, 3 to 5 give index 2, and index 1 never comes up
// because it does not raise the total. Weights must not be negative, and their sum must stay below
// INT32_MAX, as the bound passed to the generator is 32 bits wide.
std::int32_t MiscTools::GetRandomIndex(std::span<const std::int32_t> _probabilities) {
    std::int64_t sum = 0;
    for (const auto weight : _probabilities) sum += weight;
    if (sum == 0) return 0;
    // [1, sum], both ends included, so the last positive weight gets all of its chances.
    const std::int64_t r = random.Next(1, static_cast<std::int32_t>(sum) + 1);
    std::int64_t running = 0;
    for (std::size_t i = 0; i < _probabilities.size(); ++i) {
        running += _probabilities[i];
        if (running >= r) return static_cast<std::int32_t>(i);
    }
    // Not reached with non-negative weights, since the last running total equals the sum and the
    // draw is never above it.
    return static_cast<std::int32_t>(_probabilities.size()) - 1;
}

double MiscTools::ConvertToUnixTimestamp(const DateTime& date) {
    const std::int64_t ms = date.ToUniversalTime().milliseconds - kOrigin1971;
    // `floor` rounds toward the past on both sides of the origin: half a second before it gives
    // -1, where a cast to an integer would give 0.
    return std::floor(static_cast<double>(ms) / 1000.0);
}

// Rounds to the nearest millisecond, so a fraction of a second survives: 1.5 becomes 1500 ms after
// the origin.
DateTime MiscTools::TimestampToDate(double timestamp, bool toUTC) {
    const DateTime utc{kOrigin1971 + static_cast<std::int64_t>(std::llround(timestamp * 1000.0)), DateTimeKind::Utc};
    return toUTC ? utc : utc.ToLocalTime();
}

// Yields the same milliseconds as `TimestampToDate`, but marks the date as neither UTC nor local.
DateTime MiscTools::ConvertFromUnixTimestamp(double timestamp) {
    return {kOrigin1971 + static_cast<std::int64_t>(std::llround(timestamp * 1000.0)), DateTimeKind::Unspecified};
}

// `round` must not be 0, as it is the divisor. Without `alwaysDown` and with a step of 10, 25
// leaves a remainder of 5, not above the half, and gives 20, while 26 gives 30.
std::int32_t MiscTools::Round(std::int32_t value, std::int32_t round, bool alwaysDown) {
    // 64 bits, so that values near the ends of the range do not overflow.
    const std::int64_t half = round / 2;
    const std::int64_t v = alwaysDown ? static_cast<std::int64_t>(value) - half : value;
    const std::int64_t rem = v % round;
    std::int64_t result = v - rem + (rem > half ? round : 0);
    // Near the ends of the range the multiple may not fit: take the neighbour that does.
    const std::int64_t step = round < 0 ? -static_cast<std::int64_t>(round) : round;
    while (result > INT32_MAX) result -= step;
    while (result < INT32_MIN) result += step;
    return static_cast<std::int32_t>(result);
}

float MiscTools::InvertSign(float val) { return -val; }

// Masking with 31 keeps the shift in range for any layer number, as a shift by 32 or more is
// undefined; the shift is unsigned so that bit 31 can be set.
std::int32_t MiscTools::LayerBit(std::int32_t layer) {
    return static_cast<std::int32_t>(1u << (static_cast<std::uint32_t>(layer) & 31u));
}

// Adding a bit that is already set leaves the mask unchanged, and that is the test.
bool MiscTools::CheckIfLayerInMask(std::int32_t mask, std::int32_t layer) { return (mask | LayerBit(layer)) == mask; }

std::int32_t MiscTools::ExcludeLayerFromMask(std::int32_t layerMask, std::int32_t layer) {
    return layerMask & ~LayerBit(layer);
}

std::int32_t MiscTools::GetLayerMask(std::span<const std::string_view> layerNames) {
    std::int32_t mask = 0;
    for (const std::string_view name : layerNames) mask |= LayerBit(engine::LayerMask::NameToLayer(name));
    return mask;
}

// Gathers the named bits first, then clears them together: with Default at 0 and Water at 4 the
// bits are 17, and a mask of 19 becomes 2.
std::int32_t MiscTools::ExcludeLayersFromMask(std::int32_t layerMask, std::span<const std::string_view> layersToExclude) {
    return layerMask & ~GetLayerMask(layersToExclude);
}

void MiscTools::ShowMaskLayers(std::string_view maskName, std::int32_t mask) {
    std::string layers;
    for (std::int32_t layer = 0; layer < engine::GameObject::kLayerCount; ++layer) {
        if (!CheckIfLayerInMask(mask, layer)) continue;
        if (!layers.empty()) layers += ", ";
        layers += std::string(engine::LayerMask::LayerToName(layer)) + "(" + std::to_string(layer) + ")";
    }
    engine::Debug::Log("Mask '" + std::string(maskName) + "': " + layers);
}

std::string MiscTools::GetCultureSpecificFormatOfNumber(std::int32_t number) {
    const engine::Culture* culture = GameStateLookup::CultureInfo();
    return culture != nullptr ? culture->FormatN0(number) : std::to_string(number);
}

// Gives the index of the first match in bytes, or -1 if nothing matches or the text is empty.
std::int32_t MiscTools::FindFirstInString(std::string_view str, const std::function<bool(char)>& predicate) {
    for (std::size_t i = 0; i < str.size(); ++i) {
        if (predicate(str[i])) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// The length is passed along with the pointer, so zero bytes inside the text are encoded too.
std::string MiscTools::Base64Encode(std::string_view plainText) {
    return Base64::Encode({reinterpret_cast<const std::uint8_t*>(plainText.data()), plainText.size()});
}

std::string MiscTools::CheckIfNull(const void* obj, std::string_view name) {
    return std::string(name) + (obj ? " is NOT NULL" : " is NULL");
}
