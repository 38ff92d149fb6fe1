/*
 * Checks that a Dispatcher channel with many listeners calls them in the order of subscription,
 * whatever changes are made to it. One test runs a long random mix of changes and compares each
 * answer with a plain vector; the other changes the channel from inside a firing. In both, Hearer
 * objects write their numbers into a shared vector, which shows who was called and in what order.
 */
#include "engine/dynamics/Dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace ks::engine {
namespace {

/// Writes its number down each time the channel calls it.
class Hearer : public Object {
public:
    // Keeps only a pointer to the list, which has to outlive the hearer.
    Hearer(int number, std::vector<int>& heard) : number(number), heard(&heard) {}
    void hear() { heard->push_back(number); }

    const int number;

private:
    std::vector<int>* heard;
};

/// Thousands of changes, with owners that go, against a plain list in the order of subscription.
TEST(Listeners, AChannelOfManyListenersAnswersAsAPlainListThroughAnyChanges) {
    constexpr int HEARERS = 200;
    const auto publisher = make<Dispatcher>();
    std::vector<int> heard;
    std::vector<std::shared_ptr<Hearer>> hearers;
    for (int number = 0; number < HEARERS; ++number)
        hearers.push_back(make<Hearer>(number, heard));
    std::vector<int> listed;
    // Looks the hearer up at each call, so once a number has been given a new object the handler
    // refers to that one.
    const auto handlerOf = [&](int number) { return EventHandler{hearers[number].get(), &Hearer::hear}; };

    // The fixed seed repeats the same changes on every run, so a reported step can be reached
    // again.
    std::mt19937 random(7);
    for (int step = 0; step < 20'000; ++step) {
        const int number = static_cast<int>(random() % HEARERS);
        const bool isListed = std::ranges::count(listed, number) > 0;
        // Of eight draws four add and three take away, so in the long run about four in seven
        // hearers, some 114 of the 200, are listed.
        switch (random() % 8) {
        case 0:
            // Its owner goes without a word; a new one takes its number.
            hearers[number]->destroy();
            // The new hearer has the old number but is not subscribed, so the number leaves the
            // plain list as well.
            hearers[number] = make<Hearer>(number, heard);
            std::erase(listed, number);
            break;
        case 1:
            heard.clear();
            EXPECT_TRUE(publisher->fireOutputEvent("e"));
            // Compares the order too, not just who was called.
            ASSERT_EQ(heard, listed) << "step " << step;
            break;
        case 2:
        case 3:
            EXPECT_EQ(publisher->removeListener("e", handlerOf(number)), isListed) << "step " << step;
            std::erase(listed, number);
            break;
        default:
            EXPECT_EQ(publisher->addListener("e", handlerOf(number)), !isListed) << "step " << step;
            if (!isListed)
                listed.push_back(number);
        }
        ASSERT_EQ(publisher->getOutputEvent("e")->hasListener(handlerOf(number)),
                  std::ranges::count(listed, number) > 0)
            << "step " << step;
    }
}

TEST(Listeners, ChangesToAChannelOfManyListenersWhileItFiresWaitForItsEnd) {
    const auto publisher = make<Dispatcher>();
    std::vector<int> heard;
    std::vector<std::shared_ptr<Hearer>> hearers;
    for (int number = 0; number < 100; ++number)
        hearers.push_back(make<Hearer>(number, heard));
    const auto handlerOf = [&](int number) { return EventHandler{hearers[number].get(), &Hearer::hear}; };
    for (int number = 1; number < 50; ++number)
        publisher->addListener("e", handlerOf(number));

    // The first removes every odd one and adds the fifty after them; one that is removed cannot come back meanwhile.
    bool meddled = false;
    publisher->addListener("e", unowned([&] {
                               // Only the first firing makes changes; in the second, removing the
                               // odd ones again would return false.
                               if (std::exchange(meddled, true))
                                   return;
                               for (int number = 1; number < 50; number += 2)
                                   EXPECT_TRUE(publisher->removeListener("e", handlerOf(number)));
                               for (int number = 50; number < 100; ++number)
                                   EXPECT_TRUE(publisher->addListener("e", handlerOf(number)));
                               // Number 1 was removed during this firing and is refused until it
                               // ends. Number 50 is refused because it has just been added.
                               EXPECT_FALSE(publisher->addListener("e", handlerOf(1)));
                               EXPECT_FALSE(publisher->addListener("e", handlerOf(50)));
                           }));
    publisher->fireOutputEvent("e");
    std::vector<int> expected;
    for (int number = 1; number < 50; ++number)
        expected.push_back(number);
    EXPECT_EQ(heard, expected) << "the first firing calls those that were listed when it began";

    heard.clear();
    publisher->fireOutputEvent("e");
    expected.clear();
    // Steps by two up to 50 and by one from there: 2, 4 and so on to 48, then 50, 51 and on to 99.
    // The even ones that stayed come before the newcomers.
    for (int number = 2; number < 100; number += number < 50 ? 2 : 1)
        expected.push_back(number);
    EXPECT_EQ(heard, expected);
}

} // namespace
} // namespace ks::engine
