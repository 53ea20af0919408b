/*
 * Checks a value that tells its subscribers about changes. Subscribing delivers the current value
 * at once, and setting a different value delivers it to each live subscriber in turn. The returned
 * token owns the subscription, so disposing or destroying it ends delivery. The later tests act
 * from inside a handler: they dispose, subscribe, set the value again or destroy the property
 * while delivery is under way.
 */
#include "platform/rx/reactive_property.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Records what one subscriber saw.
struct Seen {
    std::vector<int> values;
    // The handler keeps a pointer to this object, so a Seen must stay in place and outlive its
    // subscription. The tests declare it before the token, which is therefore destroyed first.
    auto Handler() {
        return [this](const int& v) { values.push_back(v); };
    }
};

TEST(ReactivePropertyTest, SubscriberGetsCurrentValueThenEveryChange) {
    rx::ReactiveProperty<int> level(300);
    Seen seen;
    rx::Subscription token = level.Subscribe(seen.Handler());
    EXPECT_EQ(seen.values, (std::vector<int>{300}));

    level.SetValue(200);
    level.SetValue(200);  // equal: not a change
    level.SetValue(400);
    EXPECT_EQ(seen.values, (std::vector<int>{300, 200, 400}));
    EXPECT_EQ(level.Value(), 400);
}

TEST(ReactivePropertyTest, DefaultConstructedStartsAtTheTypesDefault) {
    rx::ReactiveProperty<std::string> name;
    std::vector<std::string> seen;
    rx::Subscription token = name.Subscribe([&](const std::string& v) { seen.push_back(v); });
    name.SetValue("http");
    EXPECT_EQ(seen, (std::vector<std::string>{"", "http"}));
}

TEST(ReactivePropertyTest, DisposeAndTokenDeathStopDelivery) {
    rx::ReactiveProperty<int> value(1);
    Seen disposed;
    Seen dropped;
    Seen kept;
    rx::Subscription a = value.Subscribe(disposed.Handler());
    // Held in an optional so that reset() can destroy the token in the middle of the test.
    std::optional<rx::Subscription> b = value.Subscribe(dropped.Handler());
    rx::Subscription c = value.Subscribe(kept.Handler());

    a.Dispose();
    a.Dispose();  // a second dispose does nothing
    EXPECT_TRUE(a.IsDisposed());
    b.reset();
    value.SetValue(2);

    EXPECT_EQ(disposed.values, (std::vector<int>{1}));
    EXPECT_EQ(dropped.values, (std::vector<int>{1}));
    EXPECT_EQ(kept.values, (std::vector<int>{1, 2}));
}

TEST(ReactivePropertyTest, MovedTokenKeepsTheSubscription) {
    rx::ReactiveProperty<int> value(1);
    Seen seen;
    rx::Subscription moved;
    {
        rx::Subscription first = value.Subscribe(seen.Handler());
        // The subscription now belongs to the outer token, so the end of the inner one at the
        // closing brace must not cancel it.
        moved = std::move(first);
    }
    value.SetValue(2);
    EXPECT_EQ(seen.values, (std::vector<int>{1, 2}));
    EXPECT_FALSE(moved.IsDisposed());
}

TEST(ReactivePropertyTest, DisposingDuringDeliveryIsSafe) {
    rx::ReactiveProperty<int> value(0);
    Seen second;
    // Both tokens are declared ahead of the handler, which captures them by reference.
    rx::Subscription self;
    rx::Subscription other;
    std::vector<int> first;
    self = value.Subscribe([&](const int& v) {
        first.push_back(v);
        // The handler first runs inside Subscribe, with 0, before self has been assigned. Waiting
        // for 1 means there is a subscription to dispose.
        if (v == 1) {
            self.Dispose();   // itself, while it runs
            other.Dispose();  // and the one after it, not yet reached
        }
    });
    other = value.Subscribe(second.Handler());

    value.SetValue(1);
    value.SetValue(2);
    EXPECT_EQ(first, (std::vector<int>{0, 1}));
    // Disposed during the delivery of 1 and before its turn, the second subscriber must miss even
    // that value.
    EXPECT_EQ(second.values, (std::vector<int>{0}));
}

TEST(ReactivePropertyTest, SubscribingDuringDeliveryGetsTheValueOnce) {
    rx::ReactiveProperty<int> value(0);
    Seen late;
    std::vector<rx::Subscription> tokens;
    tokens.push_back(value.Subscribe([&](const int& v) {
        if (v == 1) {
            // The new subscriber gets 1 from Subscribe itself, so the delivery already running
            // must not give it 1 again. Growing the list may move the token of the running
            // handler, which keeps its subscription.
            tokens.push_back(value.Subscribe(late.Handler()));
        }
    }));
    value.SetValue(1);
    value.SetValue(2);
    EXPECT_EQ(late.values, (std::vector<int>{1, 2}));
}

TEST(ReactivePropertyTest, ChangeFromInsideDeliveryLeavesEveryoneWithTheLatestValue) {
    rx::ReactiveProperty<int> value(0);
    Seen after;
    rx::Subscription clamp = value.Subscribe([&](const int& v) {
        if (v > 10) {
            // Starts a delivery of 10 inside the one of 50. The outer one must not hand 50 to the
            // watcher afterwards, or it would end on an outdated value.
            value.SetValue(10);
        }
    });
    rx::Subscription watcher = value.Subscribe(after.Handler());
    value.SetValue(50);
    // Guards back(), which must not be called on an empty vector. Whether the watcher also saw 50
    // is left open.
    ASSERT_FALSE(after.values.empty());
    EXPECT_EQ(after.values.back(), 10);
    EXPECT_EQ(value.Value(), 10);
}

TEST(ReactivePropertyTest, PropertyDestroyedDuringDeliveryStopsIt) {
    auto value = std::make_unique<rx::ReactiveProperty<int>>(0);
    Seen later;
    rx::Subscription killer = value->Subscribe([&](const int& v) {
        if (v == 1) {
            // Destroys the property while its own SetValue is still on the stack; that call must
            // return without touching it, and the watcher must not receive 1.
            value.reset();
        }
    });
    rx::Subscription watcher = value->Subscribe(later.Handler());
    value->SetValue(1);
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(later.values, (std::vector<int>{0}));
    killer.Dispose();  // the source is gone: nothing to cancel, nothing breaks
    EXPECT_TRUE(killer.IsDisposed());
}

TEST(ReactivePropertyTest, MovedPropertyCarriesItsSubscribers) {
    rx::ReactiveProperty<int> first(5);
    Seen seen;
    rx::Subscription token = first.Subscribe(seen.Handler());
    std::vector<rx::ReactiveProperty<int>> list;
    list.push_back(std::move(first));
    // A vector that grows moves its elements, so the token must follow the property to its new
    // address for the 6 below to arrive.
    list.emplace_back(1);  // may move the first element again
    list[0].SetValue(6);
    EXPECT_EQ(seen.values, (std::vector<int>{5, 6}));
}

}  // namespace
