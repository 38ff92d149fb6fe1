/*
 * Turns throws into text and back, and plays them through simulated taps and keys. All waiting is
 * counted in frames, with spans in seconds converted at the current frame rate, so a replay gives
 * its input on the same frames as the recording. A replay waits for the starting frame, sits out
 * the opening and then plays its throws one after another.
 */
#include "range/Throws.h"

#include "classic/game1/battle/Battle.h"
#include "classic/game1/castle/Dizero.h"
#include "harness/Driver.h"
#include "platform/core/Error.h"
#include "utils/StringUtil.h"

#include <fmt/format.h>
#include <fstream>

namespace ks::classic::game1 {
namespace {

using utils::StringUtil;

constexpr Seconds OPENING = 5.5;
constexpr Seconds NOTICE_FADE = 0.5;
constexpr Seconds WATCHING = 4.5;
constexpr Seconds RELOADING = 0.75;

// At 48 frames a second, the reload of 0.75 seconds takes 36 frames.
int framesIn(Seconds span) {
    return toInt32(roundHalfUp(span * Runtime::current().frameRate()));
}

void tap(const drive::Spot& spot) {
    drive::press(spot);
    drive::release();
}

void trigger() {
    drive::keyDown("Space");
    drive::keyUp("Space");
}

} // namespace

std::string toText(const Throws& throws) {
    std::string text;
    for (const Throw& shot : throws)
        text += fmt::format("{}{}:{}", text.empty() ? "" : " ", shot.ammunition, shot.swingFrames);
    return text;
}

std::vector<Throws> readThrows(const std::filesystem::path& file) {
    std::ifstream lines(file);
    if (!lines)
        throw Error("Cannot read " + file.string());
    std::vector<Throws> castles;
    for (std::string line; std::getline(lines, line);) {
        // Each line adds an entry, even one without throws, so an entry's position remains the
        // castle's index. The leading index and words such as "unsolved" have no colon and are
        // passed over.
        Throws& throws = castles.emplace_back();
        for (const std::string& word : StringUtil::split(line, ' '))
            if (const auto parts = StringUtil::split(word, ':'); parts.size() == 2)
                throws.push_back({std::stoi(parts[0]), std::stoi(parts[1])});
    }
    return castles;
}

void awaitStartingFrame() {
    // At 48 frames a second a frame lasts 20.83 ms, so the usual length is 21 and the wait ends
    // after a frame of another length.
    const Millis usual = roundHalfUp(MILLIS_PER_SECOND / Runtime::current().frameRate());
    // The first frame after a change of rate has a length of its own.
    drive::waitFrames();
    for (Millis length = usual; length == usual;) {
        const Millis before = now();
        drive::waitFrames();
        length = now() - before;
    }
}

void awaitOpening() {
    drive::waitFrames(framesIn(OPENING));
    if (drive::find("ok_btn"))
        tap("ok_btn");
    drive::waitFrames(framesIn(NOTICE_FADE));
}

// The same key launches, releases and reloads, depending on when it is pressed. Watching stops as
// soon as the castle is crushed, and a decided battle gets no third press.
void play(const Throw& shot, const Battle& battle) {
    tap(fmt::format("a{}", shot.ammunition));
    trigger();
    drive::waitFrames(shot.swingFrames);
    trigger();
    for (int frame = framesIn(WATCHING); frame > 0 && !battle.dizero().isCrushed(); --frame)
        drive::waitFrames();
    if (battle.dizero().isCrushed() || !battle.acceptsInput())
        return;
    trigger();
    drive::waitFrames(framesIn(RELOADING));
}

} // namespace ks::classic::game1
