#pragma once

#include "platform/library/MovieClip.h"
#include "platform/widgets/Component.h"
#include "platform/widgets/Label.h"
#include "ui/dialogs/DialogBack.h"

namespace ks::games {

/// A label in the game's own face, dark for parchment. A parent is optional.
std::shared_ptr<Label> makeLabel(DisplayObjectContainer* parent, std::string_view text, double size);
/// White with a black outline, for reading against the level.
std::shared_ptr<Label> makeOutlinedLabel(DisplayObjectContainer* parent, double size);
/// Makes the letters smaller if the text is wider than that.
void shrinkToWidth(Label& label, double maxWidth);

std::shared_ptr<MovieClip> addClip(DisplayObjectContainer& parent, std::string_view symbol, Point position = {});
std::shared_ptr<MovieClip> addButton(DisplayObjectContainer& parent, std::string_view symbol, std::string name,
                                     const Callback<>& onClick);
/// Shows the text while the pointer is over the target.
void addToolTip(DisplayObject& target, std::string text, bool above = true);

void setLive(DisplayObjectContainer& object, bool live);
/// Places an object, whose origin is its left edge, by its middle.
void centreOn(DisplayObject& object, double middleX, double top);
void centreOnStage(DisplayObject& object);
void fadeIn(DisplayObject& object, Seconds time, const Callback<>& onShown = {}, Seconds delay = 0);
/// Runs a clip from its first frame to its last in that time, whatever the frame rate.
void runFrames(MovieClip& clip, Seconds time, const Callback<>& onEnd = {});

/// The base of the HUD's panels. A panel never removes itself: its owner destroys it, which also ends its animations
/// and whatever it has scheduled.
class HudPanel : public Component {
public:
    using Component::Component;

protected:
    /// Closed, and in the middle of the panel's nominal width.
    std::shared_ptr<ui::DialogBack> addBack(std::string_view symbol);
    /// The width inside the frame of a back that is 400 wide.
    static constexpr double CONTENT_WIDTH = 390;
};

} // namespace ks::games
