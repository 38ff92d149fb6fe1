/*
 * Gives the flows a common music fade and a story screen whose button turns its pages and then
 * changes the state.
 */
#include "classic/game2/root/Flow.h"

#include "platform/display/InputEvents.h"
#include "platform/library/Library.h"

namespace ks::classic::game2 {

void Flow::fadeOut(std::string_view music) const {
    constexpr Seconds FADE = 0.3;
    context->sound().fadeOut(music, FADE);
}

std::shared_ptr<MovieClip> Flow::showStory(std::string_view symbol, std::string_view nextState, Paging paging) {
    const auto story = navigator->show(context->library().createClip(symbol));
    // Holds a plain pointer, as the listener hangs on the story's own button and a shared one
    // would keep the clip alive. With three pages, the click on frame 3 changes the state.
    const auto turn = [this, pages = story.get(), nextState, paging] {
        navigator->turnPage();
        if (paging == Paging::EveryFrame && pages->currentFrame() < pages->totalFrames())
            pages->nextFrame();
        else
            navigator->changeState(nextState);
    };
    story->child("continue_btn")->addEventListener(MouseEvent::CLICK, {story, turn});
    return story;
}

} // namespace ks::classic::game2
