#pragma once

#include "engine/inputs/Input.h"
#include "engine/managers/Manager.h"

namespace ks::engine {

/// Owns a kernel's input devices and polls them once a frame.
class InputManager : public Manager {
public:
    using Manager::Manager;

    /// False when the input is listed already.
    bool add(std::shared_ptr<Input> input);
    bool remove(std::shared_ptr<Input> input, bool destroy = true);
    bool contains(const Input* input) const;
    int total() const { return static_cast<int>(_inputs.size()); }

    void resetAll();
    // Both reset every input.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }

    void update(Millis dt);

protected:
    void tearDown() override;

private:
    std::vector<std::shared_ptr<Input>> _inputs;
    bool _paused = false;
};

} // namespace ks::engine
