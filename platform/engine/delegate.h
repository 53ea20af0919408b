// A callable bound the way the system's handlers are: an object and one of its member functions
// (equal to another delegate of the same object and member), a free function (equal by address)
// or any other callable (equal only to its own copies). Small callables and every member binding
// are stored inline, so making or calling one allocates nothing. Not thread-safe; a plain value.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// Declared without a body, so only the function-signature form below can be instantiated.
template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;

    // Keeps the raw object pointer without owning it, so the object must outlive every call
    // through this delegate or its copies.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Delegate(T* object, M method) {
        using Bound = MemberBinding<T, M>;
        Emplace<Bound>(Bound{object, method});
    }

    Delegate(R (*function)(A...)) {
        // A null pointer leaves the delegate empty, so it tests false instead of holding a call to
        // nowhere.
        if (function != nullptr) {
            Emplace<FunctionBinding>(FunctionBinding{function});
        }
    }

    // The exclusions matter for overload choice: without the first, copying a non-const Delegate
    // would prefer this template and wrap the delegate inside another. The second leaves function
    // pointers to the constructor above, which compares by address.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_same_v<std::decay_t<F>, R (*)(A...)> &&
                 std::is_invocable_r_v<R, F&, A...>)
    Delegate(F&& callable) {
        using Stored = CallableBinding<std::decay_t<F>>;
        Emplace<Stored>(Stored{std::forward<F>(callable), NextIdentity()});
    }

    Delegate(const Delegate& other) { CopyFrom(other); }
    Delegate(Delegate&& other) noexcept { MoveFrom(other); }
    Delegate& operator=(const Delegate& other) {
        if (this != &other) {
            // The old binding goes first, and CopyFrom sets m_ops only after the copy succeeds, so
            // a throwing copy leaves this delegate empty but valid.
            Reset();
            CopyFrom(other);
        }
        return *this;
    }
    Delegate& operator=(Delegate&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    ~Delegate() { Reset(); }

    explicit operator bool() const { return m_ops != nullptr; }

    // Precondition: not empty, since m_ops is dereferenced unchecked.
    R operator()(A... args) const { return m_ops->invoke(Storage(), std::forward<A>(args)...); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        // The table address stands for the binding's type, so equals only ever sees two bindings
        // of the same type. Two empty delegates are equal.
        if (a.m_ops != b.m_ops) {
            return false;
        }
        return a.m_ops == nullptr || a.m_ops->equals(a.Storage(), b.Storage());
    }

    void Reset() {
        if (m_ops != nullptr) {
            m_ops->destroy(Storage());
            m_ops = nullptr;
        }
    }

private:
    // On 64-bit Linux a member binding takes 24 bytes (8 for the object, 16 for the member
    // pointer). A callable shares the space with its 8-byte identity, leaving 24 for captures.
    static constexpr size_t kInline = 32;

    // A hand-made virtual table, one per binding type. move also ends the source's hold on its
    // binding, so destroy must not run on the source afterwards.
    struct Ops {
        R (*invoke)(void* self, A&&... args);
        bool (*equals)(const void* a, const void* b);
        void (*copy)(void* dst, const void* src);
        void (*move)(void* dst, void* src);
        void (*destroy)(void* self);
    };

    template <class T, class M>
    struct MemberBinding {
        T* object;
        M method;
        R Call(A&&... args) { return (object->*method)(std::forward<A>(args)...); }
        bool Equals(const MemberBinding& o) const { return object == o.object && method == o.method; }
    };

    struct FunctionBinding {
        R (*function)(A...);
        R Call(A&&... args) { return function(std::forward<A>(args)...); }
        bool Equals(const FunctionBinding& o) const { return function == o.function; }
    };

    template <class F>
    struct CallableBinding {
        F callable;
        // Copied along with the callable, so copies compare equal, while wrapping the same lambda
        // twice gives two unequal delegates.
        uint64_t identity;
        R Call(A&&... args) { return callable(std::forward<A>(args)...); }
        bool Equals(const CallableBinding& o) const { return identity == o.identity; }
    };

    // Bindings too large for the inline buffer live behind one pointer.
    template <class B>
    static constexpr bool kFitsInline =
        sizeof(B) <= kInline && alignof(B) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<B>;

    // B must be exactly the type that was emplaced; the storage itself carries no check.
    template <class B>
    static B& Get(void* storage) {
        if constexpr (kFitsInline<B>) {
            return *std::launder(reinterpret_cast<B*>(storage));
        } else {
            return **std::launder(reinterpret_cast<B**>(storage));
        }
    }
    template <class B>
    static const B& Get(const void* storage) {
        return Get<B>(const_cast<void*>(storage));
    }

    template <class B>
    static const Ops* OpsOf() {
        static constexpr Ops ops{
            [](void* self, A&&... args) -> R { return Get<B>(self).Call(std::forward<A>(args)...); },
            [](const void* a, const void* b) { return Get<B>(a).Equals(Get<B>(b)); },
            [](void* dst, const void* src) {
                if constexpr (kFitsInline<B>) {
                    new (dst) B(Get<B>(src));
                } else {
                    new (dst) B*(new B(Get<B>(src)));
                }
            },
            [](void* dst, void* src) {
                if constexpr (kFitsInline<B>) {
                    // Cannot throw, because kFitsInline demands a nothrow move; types without one
                    // go to the heap, which keeps Delegate's move noexcept.
                    new (dst) B(std::move(Get<B>(src)));
                    Get<B>(src).~B();
                } else {
                    // Only the pointer changes hands; the heap binding stays where it is, with no
                    // allocation.
                    new (dst) B*(*std::launder(reinterpret_cast<B**>(src)));
                }
            },
            [](void* self) {
                if constexpr (kFitsInline<B>) {
                    Get<B>(self).~B();
                } else {
                    delete &Get<B>(self);
                }
            },
        };
        return &ops;
    }

    // Expects empty storage, as it destroys nothing first; only constructors call it.
    template <class B>
    void Emplace(B&& binding) {
        if constexpr (kFitsInline<B>) {
            new (m_storage) B(std::move(binding));
        } else {
            new (m_storage) B*(new B(std::move(binding)));
        }
        m_ops = OpsOf<B>();
    }

    void CopyFrom(const Delegate& other) {
        if (other.m_ops != nullptr) {
            other.m_ops->copy(m_storage, other.m_storage);
            m_ops = other.m_ops;
        }
    }
    void MoveFrom(Delegate& other) noexcept {
        if (other.m_ops != nullptr) {
            other.m_ops->move(m_storage, other.m_storage);
            m_ops = other.m_ops;
            // Leaves the source empty, so its destructor does not destroy the binding a second
            // time.
            other.m_ops = nullptr;
        }
    }

    static uint64_t NextIdentity() {
        static std::atomic<uint64_t> next{1};
        // Relaxed order is enough: the numbers need only be distinct.
        return next.fetch_add(1, std::memory_order_relaxed);
    }

    // Casts const away so a const delegate can be called; a stored callable may therefore change
    // its own state.
    void* Storage() const { return const_cast<unsigned char*>(m_storage); }

    alignas(std::max_align_t) unsigned char m_storage[kInline];
    const Ops* m_ops = nullptr;
};

}  // namespace engine
