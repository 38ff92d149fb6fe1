#pragma once

#include "platform/widgets/Component.h"
#include "platform/widgets/Skin.h"

namespace ks::inline platform {

class Stage;

/// A widget that follows the pointer: over it, pressed on it, dragged, and let go anywhere.
class Pressable : public Component {
public:
    using Component::Component;

    void setEnabled(bool enabled) override;

protected:
    void init() override;

    bool isHovered() const { return hovered; }
    bool isHeld() const { return held; }
    skin::Look look() const;

    /// Points are in the widget's own space.
    virtual void pressed(Point /*at*/) {}
    virtual void dragged(Point /*to*/) {}
    virtual void released() {}
    /// Runs before anyone else's click listeners.
    virtual void clicked(MouseEvent& /*event*/) {}

private:
    void setHovered(bool over);
    void onPress(MouseEvent& event);
    void onMove(MouseEvent& event);
    void letGo();
    void forgetPointer();

    std::weak_ptr<Stage> watchedStage;
    bool hovered = false;
    bool held = false;
};

} // namespace ks::inline platform
