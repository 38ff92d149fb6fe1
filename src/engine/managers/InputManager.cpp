/*
 * Keeps a list of inputs, each listed at most once, and hands them the frame time unless paused.
 * Adding an input numbers, initialises and activates it. Removal deactivates it and, unless told
 * otherwise, destroys it.
 */
#include "engine/managers/InputManager.h"

#include "engine/Kernel.h"
#include "engine/managers/ListOperations.h"

namespace ks::engine {

void InputManager::tearDown() {
    // The list is emptied before the first `destroy`, so a call back into the manager finds
    // nothing listed.
    for (const auto& input : std::exchange(_inputs, {}))
        input->destroy();
    Manager::tearDown();
}

bool InputManager::add(std::shared_ptr<Input> input) {
    if (contains(input.get()))
        return false;
    input->setID(getUID());
    _inputs.push_back(input);
    input->init(*kernel);
    if (!input->isActive())
        input->activate();
    return true;
}

bool InputManager::remove(std::shared_ptr<Input> input, bool destroy) {
    if (!contains(input.get()))
        return false;
    if (input->isActive())
        input->deactivate();
    std::erase(_inputs, input);
    if (destroy)
        input->destroy();
    return true;
}

bool InputManager::contains(const Input* input) const {
    return indexIn(_inputs, input) >= 0;
}

void InputManager::resetAll() {
    for (const auto& input : _inputs)
        input->reset();
}

void InputManager::pause() {
    resetAll();
    _paused = true;
}

void InputManager::resume() {
    resetAll();
    _paused = false;
}

void InputManager::update(Millis dt) {
    // The pass runs over a copy, so an input may add or remove others in its update. One removed
    // during the pass is still updated in it.
    if (!_paused)
        for (const auto& input : std::vector(_inputs))
            input->update(dt);
}

} // namespace ks::engine
