/*
 * Holds the kernel reference until teardown, so derived managers tear down their own contents
 * first.
 */
#include "engine/managers/Manager.h"

#include "engine/Kernel.h"

namespace ks::engine {

Manager::Manager(Kernel& kernel) : kernel(&kernel) {}

void Manager::tearDown() {
    Dispatcher::tearDown();
    kernel = nullptr;
    _idCntr = 0;
}

} // namespace ks::engine
