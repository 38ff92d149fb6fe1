/*
 * Binds an input to its kernel, resets it, and keeps its first id.
 */
#include "engine/inputs/Input.h"

#include "engine/Kernel.h"

namespace ks::engine {

void Input::init(Kernel& kernel) {
    _kernel = &kernel;
    reset();
}

void Input::setID(unsigned id) {
    if (_id == NO_ID)
        _id = id;
}

} // namespace ks::engine
