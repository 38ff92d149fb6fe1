/*
 * Feeds the running game a stream of random input. A loop asks for one action after another until
 * enough frames have gone by; each action is drawn by weight from a table and carried out through
 * the Driver functions. The choices draw on one generator that belongs to the player, so adding or
 * reordering draws changes the rest of a run.
 */
#include "harness/RandomPlayer.h"

#include "harness/Driver.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"

#include <numeric>

namespace ks::drive {
namespace {

// Space is listed twice, which makes it twice as likely as any other key: 2 in 32.
constexpr const char* KEYS[] = {"Space",  "Space",     "Escape", "Enter",  "Left",   "Right",  "Up",     "Down",
                                "Delete", "Backspace", "Tab",    "R",      "P",      "C",      "T",      "E",
                                "S",      "W",         "A",      "D",      "1",      "2",      "3",      "0",
                                "Equal",  "Minus",     "Ctrl+A", "Ctrl+D", "Ctrl+Z", "Ctrl+Y", "Ctrl+C", "Shift+Left"};
constexpr const char* NONSENSE[] = {
    "x", "-", "1e999", "{}", "[[[", "~~~|", "9~w_w:NaN,1|", "Größe <b>&", "{\"c\":[[1]]}"};
/// Of the points tried in search of a button.
constexpr int PROBES = 40;

class RandomPlayer {
public:
    void act();

private:
    double upTo(double limit) { return dice.next() * limit; }
    // Both ends can come up, provided dice.next() stays below 1: between(-6, 6) scales to 13, cuts
    // the fraction to get 0 to 12, and only then adds -6.
    int between(int low, int high) { return low + static_cast<int>(upTo(high - low + 1)); }
    Point anywhere() { return {upTo(Stage::WIDTH), upTo(Stage::HEIGHT)}; }

    template <size_t N>
    const char* oneOf(const char* const (&choices)[N]) {
        return choices[between(0, N - 1)];
    }

    Point onSomeButton();
    void visitBackground();

    // Scaled by 2^53, because casting a fraction below 1 directly would give the seed 0.
    RandomSource dice{static_cast<uint64_t>(randomUnit() * 0x1p53)};
};

Point RandomPlayer::onSomeButton() {
    for (int probe = 0; probe < PROBES; ++probe) {
        const Point point = anywhere();
        // Climbs from the object under the point through its parents, since the listener may sit
        // on a container; the root is not tested. A click listener counts only on something
        // narrower than half the stage.
        for (const InteractiveObject* each = Stage::current().pick(point); each && each->parent();
             each = each->parent())
            if (each->cursor() || (each->hasEventListener(MouseEvent::CLICK) && each->width() < Stage::WIDTH / 2))
                return point;
    }
    return anywhere();
}

void RandomPlayer::visitBackground() {
    switchAway([this] { waitFrames(between(1, 20)); });
}

void RandomPlayer::act() {
    // The weights add up to 1000, so each is a chance in a thousand. The bare press and keyDown
    // have no release of their own, so what follows may run with the pointer or a key held.
    const std::pair<int, std::function<void()>> weightedActions[] = {
        {300, [this] { click(onSomeButton()); }},     {160, [this] { click(anywhere()); }},
        {30, [this] { touch(onSomeButton()); }},      {60, [this] { drag(onSomeButton(), anywhere()); }},
        {20, [this] { press(anywhere()); }},          {60, [this] { move(onSomeButton()); }},
        {20, [this] { wheel(between(-6, 6)); }},      {100, [this] { key(oneOf(KEYS)); }},
        {10, [this] { keyDown(oneOf(KEYS)); }},       {10, [this] { type(oneOf(NONSENSE)); }},
        {10, [this] { paste(oneOf(NONSENSE)); }},     {4, [] { key("Back"); }},
        {3, [this] { rightClick(anywhere()); }},      {4, [this] { resize(between(200, 1000), between(150, 700)); }},
        {4, [this] { visitBackground(); }},           {5, [] { Host::current().screenshot(); }},
        {200, [this] { waitFrames(between(1, 60)); }}};

    double roll = upTo(std::accumulate(std::begin(weightedActions), std::end(weightedActions), 0,
                                       [](int sum, const auto& action) { return sum + action.first; }));
    // Subtracts weights until the roll drops below zero: 470 goes to 170, 10 and then -20, which
    // picks the touch.
    for (const auto& [weight, action] : weightedActions)
        if ((roll -= weight) < 0)
            return action();
}

} // namespace

void playAtRandom(int frames, bool (*interrupted)()) {
    RandomPlayer player;
    const int64_t end = Runtime::current().frameCount() + frames;
    // The count is checked between actions, so a last wait of up to 60 frames can run past the
    // end.
    while (Runtime::current().frameCount() < end && !(interrupted && interrupted()))
        player.act();
}

} // namespace ks::drive
