/*
 * Cancels a subscription at most once: the token hands its id back through a weak pointer, and the
 * disposed flag travels with a move.
 */
#include "platform/rx/subscription.h"

#include <utility>

namespace rx {

Subscription::Subscription(std::weak_ptr<SubscriptionSource> source, std::uint64_t id)
    : m_source(std::move(source)), m_id(id), m_disposed(false) {}

Subscription::~Subscription() { Dispose(); }

Subscription::Subscription(Subscription&& other) noexcept
    : m_source(std::move(other.m_source)), m_id(other.m_id), m_disposed(other.m_disposed) {
    // Makes the moved-from token report itself disposed, and its destructor return early.
    other.m_disposed = true;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Cancels the subscription held so far, before its id is overwritten.
        Dispose();
        m_source = std::move(other.m_source);
        m_id = other.m_id;
        m_disposed = other.m_disposed;
        other.m_disposed = true;
    }
    return *this;
}

void Subscription::Dispose() {
    if (m_disposed) {
        return;
    }
    // Set before the call out, so a nested `Dispose` returns at once.
    m_disposed = true;
    // A source that died first has nothing left to cancel.
    if (auto source = m_source.lock()) {
        source->Unsubscribe(m_id);
    }
    m_source.reset();
}

bool Subscription::IsDisposed() const { return m_disposed; }

}  // namespace rx
