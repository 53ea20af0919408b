/*
 * Converts prices to and from JSON, log text, sprite names and tints, and tests a price against
 * the player's balance. Reading falls back field by field, so a bad currency does not discard a
 * good amount. Since a currency number without a member is kept as it is, the methods that choose
 * by currency also have an outcome for values other than gold and silver.
 */
#include "src/data/price.h"

#include <cctype>
#include <optional>

#include <fmt/format.h>

#include "platform/engine/ascii.h"
#include "src/core/json_convert.h"
#include "src/core/json_prefs.h"
#include "src/data/game_data.h"

namespace {

struct MoneyColors {
    Interface title;
    engine::Color gold;
    engine::Color silver;
};

constexpr engine::Color Bytes(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

// One row for each title that has its own tints; MoneySpecificColor searches by title, so the
// order of the rows does not matter.
constexpr MoneyColors kMoneyColors[] = {
    {Interface::Yorvath, Bytes(255, 194, 95, 255), Bytes(206, 206, 206, 255)},
    {Interface::Gorvint, {1.0f, 0.64f, 0.2f, 1.0f}, engine::Color::white()},
    {Interface::Lokmara, Bytes(210, 135, 55, 255), Bytes(130, 175, 175, 255)},
    {Interface::Ugrastan, Bytes(191, 151, 107, 255), Bytes(184, 177, 158, 255)},
    {Interface::Vyndral, Bytes(245, 225, 135, 255), Bytes(206, 206, 206, 255)},
};

using Currency = ProfileInfo::PriceCurrency;

// A member name in any case or a number (as a JSON number or a text); nothing otherwise.
std::optional<Currency> ReadCurrency(const Json& node) {
    if (node.is_string()) return EnumNames::Parse<Currency>(node.get<std::string>(), true);
    if (node.is_number()) {
        // The cast does not check for a member, so a number such as 7 stays 7 instead of turning
        // into silver.
        if (const auto number = JsonConvert::ToInteger<std::int32_t>(node)) return static_cast<Currency>(*number);
    }
    return std::nullopt;
}

}  // namespace

Json ProfileInfo::Price::ToDictionary() const {
    Json dict = Json::object();
    dict["currency"] = EnumNames::Name(currency);
    dict["value"] = std::to_string(value);
    return dict;
}

ProfileInfo::Price ProfileInfo::Price::FromDictionary(const Json* dict) {
    if (dict == nullptr || !dict->is_object()) return Silver(0);
    const std::int32_t amount = JsonPrefs(dict).ValueInt("value", 0);
    const auto found = dict->find("currency");
    // The end test must come first, because the iterator of an absent key may not be dereferenced.
    const auto currency = found != dict->end() ? ReadCurrency(*found) : std::nullopt;
    return Price(amount, currency.value_or(Currency::Silver));
}

std::string ProfileInfo::Price::ToString() const {
    return fmt::format("(currency: {0}, value = {1})", EnumNames::Name(currency), value);
}

std::string ProfileInfo::Price::LocalizedValue() const {
    const GameData* data = GameData::instance();
    if (data == nullptr || !data->cultureInfo) return std::to_string(value);
    return data->cultureInfo->FormatN0(value);
}

std::string ProfileInfo::Price::SpriteName() const {
    return engine::ToAsciiLower(EnumNames::Name(currency));
}

engine::Color ProfileInfo::Price::MoneySpecificColor() const {
    const Interface title = GameTitles::CurInterface();
    for (const auto& entry : kMoneyColors) {
        // For a currency that is neither gold nor silver the matching row returns nothing, and the
        // loop runs out to white.
        if (entry.title != title) continue;
        if (currency == Currency::Gold) return entry.gold;
        if (currency == Currency::Silver) return entry.silver;
    }
    return engine::Color::white();
}

// A balance equal to the price is enough.
bool ProfileInfo::Price::PlayerHasThisMoney() const { return GetMoneyValue(currency) >= value; }

std::string ProfileInfo::Price::GetBankSpriteByPriceRange() const {
    // Negative amounts of either currency leave here, so the steps below start from 0.
    if (value < 0) return "gold_0";
    if (currency == Currency::Gold) {
        // 0..5, 6..10, ... 26 and above.
        const std::int32_t step = value <= 5 ? 0 : (value - 1) / 5;
        // Subtracting 1 before dividing keeps an upper bound in its own step: 10 gives 9 / 5 = 1
        // and 11 gives 10 / 5 = 2. From 26 on the step is held at 5.
        return fmt::format("gold_{0}", step < 5 ? step : 5);
    }
    const std::int32_t step = value <= 1000 ? 0 : (value - 1) / 1000;
    // The same scheme in thousands: 1000 gives 0, 1001 to 2000 give 1, and 5001 and above give 5.
    return fmt::format("silver_{0}", step < 5 ? step : 5);
}
