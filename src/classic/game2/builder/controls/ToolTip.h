#pragma once

#include "platform/library/MovieClip.h"

#include <memory>
#include <string>

namespace ks::classic::game2 {

class GameContext;

/// Names the button on which the pointer rests. A child of the builder screen.
class ToolTip : public MovieClip {
public:
    explicit ToolTip(GameContext& context);

    /// Lasts as long as the button does.
    void addButtonRollOver(const std::shared_ptr<DisplayObject>& button, std::string_view text);
    void update();

protected:
    void setUp() override;

private:
    void rollOver(DisplayObject& button, const std::string& text);
    void rollOut();

    GameContext& context;
    std::weak_ptr<DisplayObject> rolledOverBtn;
    unsigned toolTipCntr = 0;
};

} // namespace ks::classic::game2
