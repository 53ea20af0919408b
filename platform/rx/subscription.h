// A token for one subscription to an observable: `Dispose` (or the token's death) ends delivery.
// The token may outlive its source; disposing it then does nothing. Move-only, owned by the
// subscriber. Main thread only, like the observables that hand it out.
#pragma once

#include <cstdint>
#include <memory>

namespace rx {

// What a token calls back into to cancel its subscription.
class SubscriptionSource {
public:
    virtual ~SubscriptionSource() = default;
    // Called once per subscription, from `Subscription::Dispose`; may be called during delivery.
    virtual void Unsubscribe(std::uint64_t id) = 0;
};

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<SubscriptionSource> source, std::uint64_t id);
    ~Subscription();
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Stops delivery; later calls do nothing.
    void Dispose();
    bool IsDisposed() const;

private:
    std::weak_ptr<SubscriptionSource> m_source;
    std::uint64_t m_id = 0;
    bool m_disposed = true;
};

}  // namespace rx
