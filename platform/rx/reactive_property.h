// An observable value: a subscriber gets the current value at once, then every change after it.
// Setting an equal value (where the type can be compared) is not a change. Subscribers may
// subscribe, dispose, set the value or even destroy the property while a change is delivered.
// Owned by whoever holds the value (a settings record, a model); main thread only.
#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "platform/rx/subscription.h"

namespace rx {

template <class T>
class ReactiveProperty {
public:
    using Handler = std::function<void(const T&)>;

    ReactiveProperty() : m_value{} {}
    explicit ReactiveProperty(T value) : m_value(std::move(value)) {}
    ~ReactiveProperty() { Close(); }

    // Moving carries the subscribers along; the moved-from property keeps its value only.
    ReactiveProperty(ReactiveProperty&& other) noexcept
        : m_value(std::move(other.m_value)), m_subscribers(std::move(other.m_subscribers)) {}
    ReactiveProperty& operator=(ReactiveProperty&& other) noexcept {
        if (this != &other) {
            Close();
            m_value = std::move(other.m_value);
            m_subscribers = std::move(other.m_subscribers);
        }
        return *this;
    }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return m_value; }

    void SetValue(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value == m_value) {
                return;
            }
        }
        m_value = std::move(value);
        if (m_subscribers) {
            // Held for the delivery: a handler may destroy this property.
            std::shared_ptr<Subscribers> keep = m_subscribers;
            keep->Deliver(m_value);
        }
    }

    // Calls `handler` with the current value before returning, then on every change until the
    // token is disposed or dies.
    Subscription Subscribe(Handler handler) {
        if (!m_subscribers) {
            m_subscribers = std::make_shared<Subscribers>();
        }
        const std::uint64_t id = m_subscribers->Add(std::move(handler));
        Subscription token(m_subscribers, id);
        std::shared_ptr<Subscribers> keep = m_subscribers;
        keep->Invoke(id, m_value);
        return token;
    }

private:
    class Subscribers final : public SubscriptionSource {
    public:
        std::uint64_t Add(Handler handler) {
            // A deque keeps every handler in place while later ones are appended mid-delivery.
            m_slots.push_back(Slot{m_nextId, std::move(handler), true});
            return m_nextId++;
        }

        void Invoke(std::uint64_t id, const T& value) {
            for (Slot& slot : m_slots) {
                if (slot.id == id && slot.alive) {
                    Run(slot, value);
                    return;
                }
            }
        }

        void Deliver(const T& value) {
            const std::uint64_t generation = ++m_generation;
            // Subscribers added during this delivery already got the value when they subscribed.
            const std::size_t count = m_slots.size();
            Depth depth(*this);
            for (std::size_t i = 0; i < count; ++i) {
                // A nested change already reached everyone with a newer value.
                if (m_closed || m_generation != generation) {
                    return;
                }
                if (m_slots[i].alive) {
                    m_slots[i].handler(value);
                }
            }
        }

        void Unsubscribe(std::uint64_t id) override {
            for (Slot& slot : m_slots) {
                if (slot.id == id && slot.alive) {
                    // The handler may be running right now: it is dropped once delivery is over.
                    slot.alive = false;
                    m_dead = true;
                    Compact();
                    return;
                }
            }
        }

        // The property is gone: nothing more is delivered, tokens still dispose safely.
        void Close() { m_closed = true; }

    private:
        struct Slot {
            std::uint64_t id;
            Handler handler;
            bool alive;
        };

        struct Depth {
            explicit Depth(Subscribers& owner) : owner(owner) { ++owner.m_depth; }
            ~Depth() {
                --owner.m_depth;
                owner.Compact();
            }
            Subscribers& owner;
        };

        void Run(Slot& slot, const T& value) {
            Depth depth(*this);
            slot.handler(value);
        }

        void Compact() {
            if (m_depth > 0 || !m_dead) {
                return;
            }
            std::erase_if(m_slots, [](const Slot& slot) { return !slot.alive; });
            m_dead = false;
        }

        std::deque<Slot> m_slots;
        std::uint64_t m_nextId = 1;
        std::uint64_t m_generation = 0;
        int m_depth = 0;
        bool m_dead = false;
        bool m_closed = false;
    };

    void Close() {
        if (m_subscribers) {
            m_subscribers->Close();
            m_subscribers.reset();
        }
    }

    T m_value;
    std::shared_ptr<Subscribers> m_subscribers;
};

}  // namespace rx
