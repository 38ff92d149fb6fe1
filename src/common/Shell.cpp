/*
 * Finds the current shell through the runtime's service lookup.
 */
#include "common/Shell.h"

#include "platform/core/Runtime.h"

namespace ks::common {

Shell& Shell::current() {
    return service<Shell>();
}

} // namespace ks::common
