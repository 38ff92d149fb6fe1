#pragma once

#include "games/hud/panels/HudPanel.h"

namespace ks::games {

/// The panels that are little more than a back and a button or two. Each opens with `startAnimation`.

/// A lesson that plays over and over. A symbol that the library lacks gives an empty card.
class HUDTutorialPanel : public HudPanel {
public:
    HUDTutorialPanel(DisplayObjectContainer* parent, std::string graphicClass, Callback<> onContinue)
        : HudPanel(parent), _graphicClass(std::move(graphicClass)), _onContinue(std::move(onContinue)) {}

    void startAnimation();

protected:
    void addChildren() override;

private:
    void loopLesson();

    std::string _graphicClass;
    Callback<> _onContinue;
    std::shared_ptr<ui::DialogBack> _back;
    std::shared_ptr<MovieClip> _anim;
    std::shared_ptr<MovieClip> _continueBtn;
};

class HUDLosePanel : public HudPanel {
public:
    HUDLosePanel(Callback<> onRetry, Callback<> onExit) : _onRetry(std::move(onRetry)), _onExit(std::move(onExit)) {}

    void startAnimation();

protected:
    void addChildren() override;

private:
    Callback<> _onRetry;
    Callback<> _onExit;
    std::shared_ptr<ui::DialogBack> _back;
    std::shared_ptr<MovieClip> _retryBtn;
    std::shared_ptr<MovieClip> _exitBtn;
};

/// The pause menu. Its options button is hidden, because the shell's control bar has the settings that matter.
class HUDMenuPanel : public HudPanel {
public:
    HUDMenuPanel(DisplayObjectContainer* parent, Callback<> onResume, Callback<> onOptions, Callback<> onExit)
        : HudPanel(parent), _onResume(std::move(onResume)), _onOptions(std::move(onOptions)),
          _onExit(std::move(onExit)) {}

    void startAnimation() { _back->open(); }

protected:
    void addChildren() override;

private:
    Callback<> _onResume;
    Callback<> _onOptions;
    Callback<> _onExit;
    std::shared_ptr<ui::DialogBack> _back;
};

} // namespace ks::games
