/*
 * Tests when callbacks are equal, when they fall silent, and what may change while a callback or a
 * signal is running. A callback joins an owner to a method or a lambda, and Counter is the owner
 * that adds up the calls it gets. Signal depends on that equality to find the entry to remove and
 * to keep out doubles.
 */
#include "platform/core/Callback.h"
#include "platform/core/Error.h"
#include "platform/core/Signal.h"

#include <gtest/gtest.h>

namespace ks {
namespace {

struct Counter : Object {
    int total = 0;

    void add(int amount) { total += amount; }
    void addOne() { ++total; }
};

void doNothing() {}

TEST(Callback, IsEqualForTheSameMethodOfTheSameObject) {
    const auto a = make<Counter>();
    const auto b = make<Counter>();
    const Callback<int> lambda{a, [] {}};

    EXPECT_TRUE((Callback<int>{a, &Counter::add} == Callback<int>{a, &Counter::add}));
    // The number of arguments in the callback's type does not matter, only the object and the
    // method.
    EXPECT_TRUE((Callback<int>{a, &Counter::addOne} == Callback<>{a, &Counter::addOne}));
    EXPECT_TRUE(Callback<>(&doNothing) == Callback<>(&doNothing));
    EXPECT_TRUE(lambda == Callback<int>(lambda));
    EXPECT_FALSE((Callback<int>{a, &Counter::add} == Callback<int>{b, &Counter::add}));
    EXPECT_FALSE((Callback<int>{a, &Counter::add} == Callback<int>{a, &Counter::addOne}));
    // A copy of a callback is equal to it, but a lambda written out again is not, even with the
    // same owner and body.
    EXPECT_FALSE((lambda == Callback<int>{a, [] {}}));
}

TEST(Callback, DoesNothingOnceItsOwnerIsDestroyedOrGone) {
    auto owner = make<Counter>();
    // The amounts 2, 10 and 100 differ, so a wrong total tells which call got through.
    int calls = 0;
    const Callback<int> callback{owner, [&](int amount) { calls += amount; }};

    callback(2);
    owner->destroy();
    callback(10);
    owner.reset();
    callback(100);

    EXPECT_EQ(calls, 2);
}

TEST(Callback, MayDropItselfAndItsOwnerWhileRunning) {
    auto owner = make<Counter>();
    Callback<> callback;
    std::string seen;
    // Uses self and text after both the callback and the last outside reference to the owner are
    // gone. The running call must therefore keep the lambda and its owner alive until it returns.
    callback = {owner, [&, self = owner.get(), text = std::string(100, 'x')] {
                    callback = {};
                    owner.reset();
                    self->addOne();
                    seen = text;
                }};

    callback();

    EXPECT_EQ(seen.size(), 100u);
}

TEST(Callback, RefusesAnOwnerThatIsStillInItsConstructor) {
    struct Hasty : Counter {
        // The initializer runs while the object is still being constructed, before make has
        // returned an owner that could be held.
        Callback<> callback{this, &Counter::addOne};
    };
    EXPECT_THROW(make<Hasty>(), Error);
}

TEST(Signal, SurvivesChangesWhileEmitting) {
    const auto removed = make<Counter>();
    const auto added = make<Counter>();
    const auto kept = make<Counter>();
    Signal<int> signal;
    // Runs first, and removes one receiver that is still to come in the same round. The one it
    // adds waits for the next round, hence 10 and not 11. The second round adds it again without
    // doubling it.
    signal.add(unowned([&] {
        signal.remove({removed, &Counter::add});
        signal.add({added, &Counter::add});
    }));
    signal.add({removed, &Counter::add});
    signal.add({kept, &Counter::add});
    // A repeat of the entry above, which must count once: 1 + 10 = 11.
    signal.add({kept, &Counter::add});

    signal.emit(1);
    signal.emit(10);

    EXPECT_EQ(removed->total, 0);
    EXPECT_EQ(added->total, 10);
    EXPECT_EQ(kept->total, 11);
}

} // namespace
} // namespace ks
