// `sdk::MetricsService`: the metrics analytics service as the client uses it: initialisation
// with a key and secret, the user's id, name, properties and merged lists, custom events,
// level-ups, currency accruals, purchases for game currency, social connections and posts,
// progression events and tutorial states. This build has no such service: the production form
// drops everything and knows no user. A test installs `FakeMetricsService` through `SetCurrent`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

class MetricsService {
public:
    using Value = std::variant<std::string, std::int64_t, double, bool>;
    using Parameter = std::pair<std::string, Value>;

    virtual ~MetricsService() = default;

    virtual void Initialize(std::string_view key, std::string_view secret) { (void)key, (void)secret; }
    virtual void SetLogEnabled(bool enabled) { (void)enabled; }
    virtual void SetTrackingEnabled(bool enabled) { (void)enabled; }
    virtual std::string CurrentUserId() const { return {}; }
    virtual void SetUserId(std::string_view id) { (void)id; }
    virtual void SetUserName(std::string_view name) { (void)name; }
    virtual void SetUserData(const std::vector<Parameter>& data) { (void)data; }
    virtual void MergeUserList(std::string_view property, const std::vector<std::string>& items) {
        (void)property, (void)items;
    }
    virtual void SetCurrentLevel(std::int32_t level) { (void)level; }
    virtual void CustomEvent(std::string_view name, const std::vector<Parameter>& parameters) {
        (void)name, (void)parameters;
    }
    virtual void LevelUp(std::int32_t level, const std::vector<std::pair<std::string, std::int64_t>>& resources) {
        (void)level, (void)resources;
    }
    virtual void CurrencyEarned(std::int32_t amount, std::string_view currency) { (void)amount, (void)currency; }
    virtual void ItemPurchase(std::string_view id, std::string_view type, std::int32_t amount, std::int32_t price,
                              std::string_view currency) {
        (void)id, (void)type, (void)amount, (void)price, (void)currency;
    }
    // `network`: "VK", "Facebook" or a custom network's name.
    virtual void SocialConnect(std::string_view network) { (void)network; }
    virtual void SocialPost(std::string_view network, std::string_view reason) { (void)network, (void)reason; }
    virtual void ProgressionStart(std::string_view name) { (void)name; }
    virtual void ProgressionEnd(std::string_view name, bool succeeded) { (void)name, (void)succeeded; }
    // -1 started, -2 finished, 0 skipped.
    virtual void TutorialState(std::int32_t state) { (void)state; }

    // The installed service, the unavailable one by default; null restores it.
    static MetricsService& Current();
    static void SetCurrent(MetricsService* service);
};

// Records what it was told; one text line per call in `calls`.
class FakeMetricsService : public MetricsService {
public:
    std::string userId;
    std::string userName;
    std::vector<Parameter> userData;
    std::vector<std::pair<std::string, std::vector<std::string>>> merged;
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, std::vector<Parameter>>> events;
    std::vector<std::int32_t> tutorialStates;
    int initialized = 0;

    void Initialize(std::string_view, std::string_view) override { ++initialized; }
    std::string CurrentUserId() const override { return userId; }
    void SetUserId(std::string_view id) override { userId = std::string(id); }
    void SetUserName(std::string_view name) override { userName = std::string(name); }
    void SetUserData(const std::vector<Parameter>& data) override { userData = data; }
    void MergeUserList(std::string_view property, const std::vector<std::string>& items) override {
        merged.emplace_back(std::string(property), items);
    }
    void CustomEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
        events.emplace_back(std::string(name), parameters);
    }
    void CurrencyEarned(std::int32_t amount, std::string_view currency) override {
        calls.push_back("earned " + std::to_string(amount) + " " + std::string(currency));
    }
    void ProgressionStart(std::string_view name) override { calls.push_back("start " + std::string(name)); }
    void ProgressionEnd(std::string_view name, bool) override { calls.push_back("end " + std::string(name)); }
    void TutorialState(std::int32_t state) override { tutorialStates.push_back(state); }
};

}  // namespace sdk
