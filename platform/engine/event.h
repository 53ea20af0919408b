// A multicast event, the engine's form of the system's C# events: handlers are added and removed
// as `Delegate`s and called in the order they were added. Handlers added while the event is being
// raised are first called by the next raise; handlers removed while it is raised are not called
// any more (a handler may remove itself). Owned by whoever publishes it; main thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/delegate.h"

namespace engine {

template <class... A>
class Event {
public:
    using Handler = Delegate<void(A...)>;

    void Add(Handler handler) {
        if (!handler) {
            return;
        }
        // While raising, the list being walked must not move.
        (m_raising > 0 ? m_added : m_entries).push_back(Entry{std::move(handler), false});
    }

    // Removes the most recently added handler equal to `handler`, as a C# event does.
    void Remove(const Handler& handler) {
        if (RemoveLast(m_added, handler, false)) {
            return;
        }
        RemoveLast(m_entries, handler, m_raising > 0);
    }

    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    // Calls every handler with the arguments. A handler's exception reaches the caller and leaves
    // the event intact.
    void Invoke(A... args) {
        Raising guard(*this);
        const size_t count = m_entries.size();
        for (size_t i = 0; i < count; ++i) {
            if (!m_entries[i].removed) {
                m_entries[i].handler(args...);
            }
        }
    }
    void operator()(A... args) { Invoke(args...); }

    bool empty() const {
        for (const Entry& e : m_entries) {
            if (!e.removed) return false;
        }
        return m_added.empty();
    }

    void Clear() {
        m_added.clear();
        if (m_raising > 0) {
            for (Entry& e : m_entries) e.removed = true;
            m_holes = true;
        } else {
            m_entries.clear();
        }
    }

private:
    struct Entry {
        Handler handler;
        bool removed;
    };

    bool RemoveLast(std::vector<Entry>& list, const Handler& handler, bool deferred) {
        for (size_t i = list.size(); i-- > 0;) {
            if (!list[i].removed && list[i].handler == handler) {
                if (deferred) {
                    list[i].removed = true;  // the handler may be running: drop it after the raise
                    m_holes = true;
                } else {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                }
                return true;
            }
        }
        return false;
    }

    struct Raising {
        explicit Raising(Event& e) : event(e) { ++event.m_raising; }
        ~Raising() {
            if (--event.m_raising > 0) {
                return;
            }
            if (event.m_holes) {
                std::erase_if(event.m_entries, [](const Entry& e) { return e.removed; });
                event.m_holes = false;
            }
            for (Entry& e : event.m_added) {
                event.m_entries.push_back(std::move(e));
            }
            event.m_added.clear();
        }
        Event& event;
    };

    std::vector<Entry> m_entries;
    std::vector<Entry> m_added;
    int m_raising = 0;
    bool m_holes = false;
};

}  // namespace engine
