#pragma once

#include "games/hud/panels/HudPanel.h"

namespace ks::ui {
class NumberBubble;
}

namespace ks::games {

/// One kind of ammunition in the bar: its picture, how many are left, and whether it is the chosen one.
class HUDProjectile : public Component {
public:
    using Component::Component;

    /// The label of a frame of "HudProjectiles", which is the projectile's target name.
    void setIconFrame(std::string label) { change(_iconFrame, std::move(label)); }
    void setSelected(bool selected) { change(_selected, selected); }
    void setCount(int count) { change(_count, count); }
    void setInfinite(bool infinite) { change(_isInfinite, infinite); }
    void setToolTip(std::string text) { _toolTip = std::move(text); }

    void draw() override;

protected:
    void addChildren() override;

private:
    template <class T>
    void change(T& field, T value) {
        field = std::move(value);
        invalidate();
    }

    std::string _iconFrame;
    std::string _toolTip;
    int _count = 0;
    bool _selected = false;
    bool _isInfinite = false;
    std::shared_ptr<MovieClip> _graphic;
    std::shared_ptr<MovieClip> _icon;
    std::shared_ptr<ui::NumberBubble> _bubble;
};

/// The king's head, which calls for reinforcements. They never run out.
class HUDConsumable : public Component {
public:
    using Component::Component;

    void draw() override;

protected:
    void addChildren() override;

private:
    std::shared_ptr<ui::NumberBubble> _total;
};

} // namespace ks::games
