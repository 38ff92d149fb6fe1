#pragma once

#include "shell/states/ScreenState.h"

/// What can show before the title menu. The shipped game starts with the publisher's intro and enters no other.
namespace ks::shell {

class PreloaderState : public ScreenState {
public:
    using ScreenState::ScreenState;

    void complete() override;
};

class PublisherIntroState : public ScreenState {
public:
    using ScreenState::ScreenState;

    void start() override;

private:
    void followFrames(Event& event);
};

class DeveloperLogoState : public ScreenState {
public:
    using ScreenState::ScreenState;

    void start() override;
};

} // namespace ks::shell
