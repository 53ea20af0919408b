/*
 * Checks events, which hold a list of delegates and call them in order, and the delegate equality
 * on which removal rests. Adding stores a delegate, and removing looks for one equal to the
 * delegate given, so a handler can be removed through a freshly built delegate with the same
 * object and member. The raise test covers handlers that change the list while it is being run.
 */
#include "platform/engine/event.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::Delegate;
using engine::Event;

struct Listener {
    std::vector<int>* seen;
    int id;
    // Packs the listener and the argument into one number: listener 1 called with 5 records 105.
    void On(int value) { seen->push_back(id * 100 + value); }
};

TEST(Event, HandlersRunInOrderAndMemberHandlersAreRemovedByObjectAndMember) {
    std::vector<int> seen;
    Listener a{&seen, 1};
    Listener b{&seen, 2};
    Event<int> event;
    event += Delegate<void(int)>(&a, &Listener::On);
    event += Delegate<void(int)>(&b, &Listener::On);
    event += Delegate<void(int)>(&a, &Listener::On);
    event.Invoke(5);
    EXPECT_EQ(seen, (std::vector<int>{105, 205, 105}));

    seen.clear();
    // The list is a, b, a. Taking off the last a and then b leaves only the first a, so raising
    // with 1 records 101 once.
    event -= Delegate<void(int)>(&a, &Listener::On);  // the last one added
    event -= Delegate<void(int)>(&b, &Listener::On);
    event.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{101}));
}

TEST(Event, ChangesDuringARaiseTakeEffectSafely) {
    std::vector<std::string> seen;
    Event<> event;
    Delegate<void()> later([&] { seen.push_back("later"); });
    Delegate<void()> victim([&] { seen.push_back("victim"); });
    // Declared empty first, because the lambda captures this variable by reference and needs it to
    // hold the finished delegate by the time the event runs.
    Delegate<void()> self;
    self = Delegate<void()>([&] {
        seen.push_back("self");
        event -= self;    // removes itself while running
        event -= victim;  // not reached yet: not called
        event += later;   // called from the next raise on
    });
    event += self;
    event += victim;
    event.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"self"}));
    event.Invoke();
    // The second raise adds only "later": self and victim were both removed during the first one.
    EXPECT_EQ(seen, (std::vector<std::string>{"self", "later"}));
}

TEST(Delegate, EqualityFollowsTheBinding) {
    std::vector<int> seen;
    Listener a{&seen, 1};
    Listener b{&seen, 2};
    EXPECT_TRUE(Delegate<void(int)>(&a, &Listener::On) == Delegate<void(int)>(&a, &Listener::On));
    EXPECT_FALSE(Delegate<void(int)>(&a, &Listener::On) == Delegate<void(int)>(&b, &Listener::On));
    auto lambda = [](int) {};
    Delegate<void(int)> one(lambda);
    Delegate<void(int)> copy = one;
    EXPECT_TRUE(one == copy);
    // Wrapping the same lambda a second time gives a different delegate; only a copy of the first
    // one equals it. To remove a lambda handler, the caller must therefore keep the delegate that
    // was added.
    EXPECT_FALSE(one == Delegate<void(int)>(lambda));
    EXPECT_FALSE(static_cast<bool>(Delegate<void(int)>()));

    // A callable too large for the inline buffer still copies and calls.
    std::string big(100, 'x');
    std::vector<std::string> out;
    struct Large {
        std::string a, b;
        std::vector<std::string>* out;
        void operator()(int) const { out->push_back(a + b); }
    };
    Delegate<void(int)> large(Large{big, big, &out});
    Delegate<void(int)> largeCopy = large;
    // The original is emptied before the copy is called, so the copy must own its callable. The
    // two strings of 100 characters join into 200.
    large.Reset();
    largeCopy(0);
    EXPECT_EQ(out.front().size(), 200u);
}

}  // namespace
