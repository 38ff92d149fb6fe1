#include "common/Shell.h"

#include "common/campaign/Level.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace ks::common {

Shell& Shell::current() {
    return service<Shell>();
}

bool Shell::checkLevelSaveOnce() const {
    constexpr int INDICES[] = {15, 32, 98, 111, 112, 116, 123, 136, 145, 149, 159};
    const std::shared_ptr<Level> level = curLevel();
    return level && std::ranges::count(INDICES, level->index) > 0;
}

} // namespace ks::common
