// The rules that keep the profile's derived values consistent and announce their changes: the
// level curve, the fuel within the tank, the tank size by VIP state, the VIP state by its expiry
// and the balances moved by prices.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/game_data_link.h"
#include "src/data/game_titles.h"
#include "src/data/price.h"
#include "src/data/profile_info.h"

namespace {

constexpr std::int32_t kMinLevel = 1;
constexpr std::int32_t kMaxLevel = 50;
constexpr std::int32_t kMinTank = 1;
constexpr std::int32_t kMaxTank = 20;
// The server clock reads below this until it has been set (one second past the 1971 origin).
constexpr std::int32_t kFirstValidUnixSecond = 31536001;

constexpr double kInt32Max = static_cast<double>(std::numeric_limits<std::int32_t>::max());
constexpr double kInt32Min = static_cast<double>(std::numeric_limits<std::int32_t>::min());

// Truncation toward zero that saturates instead of leaving the 32-bit range; NaN reads 0.
std::int32_t TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= kInt32Max) return std::numeric_limits<std::int32_t>::max();
    if (value <= kInt32Min) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Fuel is kept in single precision, within the tank; a NaN amount counts as empty.
double ClampFuel(double value, std::int32_t capacity) {
    float amount = static_cast<float>(value);
    if (std::isnan(amount)) amount = 0.0f;
    amount = std::clamp(amount, 0.0f, static_cast<float>(capacity));
    return static_cast<double>(amount);
}

// A balance change that stays in the 32-bit range by stopping at its ends.
std::int32_t AddSaturated(std::int32_t balance, std::int64_t change) {
    const std::int64_t sum = static_cast<std::int64_t>(balance) + change;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void SendMoneyChange() {
    EventInfo_II info(ProfileInfo::gold, ProfileInfo::silver);
    Dispatcher::SendLocalEvent(EventId::ProfileMoneyChange, &info);
}

}  // namespace

std::int32_t ProfileInfo::ExperienceForLevel(std::int32_t level) {
    if (level < 2) return 0;
    const double points = std::pow(2.0, static_cast<double>(level) / 2.0 - 1.0) * 1000.0;
    return TruncateToInt(points) - 500;
}

std::int32_t ProfileInfo::LevelForExperience(std::int32_t experience) {
    // In 64 bits, so the largest experiences do not wrap.
    const double ratio = static_cast<double>(static_cast<std::int64_t>(experience) + 500) / 1000.0;
    if (!(ratio > 0.0)) return 0;
    return TruncateToInt((std::log(ratio) / std::log(2.0) + 1.0) * 2.0);
}

void ProfileInfo::CalcLevel() {
    level = std::clamp(LevelForExperience(experience), kMinLevel, kMaxLevel);
    prevExperience = level >= 2 ? ExperienceForLevel(level) : 0;
    nextExperience = ExperienceForLevel(level + 1);
}

void ProfileInfo::SetExperience(std::int32_t value) {
    experience = value;
    const std::int32_t before = level;
    CalcLevel();
    if (level == before) return;
    EventInfo_SimpleEvent info;
    Dispatcher::SendLocalEvent(EventId::PlayerLevelChanged, &info);
}

void ProfileInfo::SetFuel(double value) {
    fuel = ClampFuel(value, maxFuel);
    EventInfo_I info(TruncateToInt(fuel));
    Dispatcher::SendLocalEvent(EventId::FuelUpdated, &info);
}

void ProfileInfo::SetMaxFuel(std::int32_t value) {
    maxFuel = std::clamp(value, kMinTank, kMaxTank);
    fuel = ClampFuel(fuel, maxFuel);
    EventInfo_I info(maxFuel);
    Dispatcher::SendLocalEvent(EventId::MaxFuelUpdated, &info);
}

void ProfileInfo::SetIsPlayerVIP(bool value) {
    if (value == isPlayerVIP) return;
    isPlayerVIP = value;
    EventInfo_B info(value);
    Dispatcher::SendLocalEvent(EventId::VipStatusUpdated, &info);
    SetMaxFuel(value ? GameTitles::MAX_GAME_FUEL_AMOUNT : START_MAX_FUEL);
}

void ProfileInfo::SetVIPExpirationDate(std::int32_t unixSeconds) {
    vipExpirationDate = unixSeconds;
    const std::int32_t now = TruncateToInt(GameDataLink::CorrectedCurrentTimeStamp());
    if (now < kFirstValidUnixSecond) {
        SetIsPlayerVIP(false);
        return;
    }
    SetIsPlayerVIP(unixSeconds > now);
}

std::int32_t ProfileInfo::GetMoneyValue(PriceCurrency currency) {
    if (currency == PriceCurrency::Gold) return gold;
    if (currency == PriceCurrency::Silver) return silver;
    return 0;
}

bool ProfileInfo::CanBuy(const Price& price) {
    if (price.currency != PriceCurrency::Gold && price.currency != PriceCurrency::Silver) return false;
    return GetMoneyValue(price.currency) >= price.value;
}

bool ProfileInfo::ReplenishBalance(const Price& price) {
    if (IsBattleTutorial()) return false;
    if (price.currency == PriceCurrency::Silver) silver = AddSaturated(silver, price.value);
    if (price.currency == PriceCurrency::Gold) gold = AddSaturated(gold, price.value);
    SendMoneyChange();
    return true;
}

bool ProfileInfo::WriteoffBalance(const Price& price) {
    if (!CanBuy(price)) return false;
    if (price.currency == PriceCurrency::Silver) silver = AddSaturated(silver, -static_cast<std::int64_t>(price.value));
    if (price.currency == PriceCurrency::Gold) gold = AddSaturated(gold, -static_cast<std::int64_t>(price.value));
    SendMoneyChange();
    return true;
}
