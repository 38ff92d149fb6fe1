#pragma once

#include "platform/widgets/Label.h"
#include "ui/clips/SlicedClip.h"

namespace ks::ui {

/// A plate under a caption that stands on the open ground of a level or a scene, so that it reads on any ground. It
/// keeps to its caption each frame: its place and size, whether it shows and how faded it is, and it hides while the
/// caption is empty. It lies in the caption's parent, just under it, and goes when the caption goes.
class CaptionPlate : public SlicedClip {
public:
    /// How far the plate reaches past the caption's bounds, on each side.
    CaptionPlate(const std::shared_ptr<Label>& caption, Point margin);

protected:
    void setUp() override;
    void tearDown() override;

private:
    void follow();

    std::weak_ptr<Label> _caption;
    Point _margin;
};

/// Lays a plate under the caption, which must have a parent.
std::shared_ptr<CaptionPlate> underlay(const std::shared_ptr<Label>& caption, Point margin);

} // namespace ks::ui
