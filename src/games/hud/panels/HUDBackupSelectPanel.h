#pragma once

#include "games/hud/panels/HudPanel.h"

namespace ks::games {

/// The three reinforcements. A click on one sends `GameEvent::SELECT` with its "index".
class HUDBackupSelectPanel : public HudPanel {
public:
    HUDBackupSelectPanel(DisplayObjectContainer* parent, Callback<> onClose)
        : HudPanel(parent), _closeCallback(std::move(onClose)) {}

    void show() { _back->openAudibly(); }
    void unshow(const Callback<>& onDone) { _back->closeAudibly(onDone); }

protected:
    void addChildren() override;

private:
    void addChoice(int index);

    Callback<> _closeCallback;
    std::shared_ptr<ui::DialogBack> _back;
};

} // namespace ks::games
