/*
 * Hands each line about a store to the writer of the runtime's log service, and prints it to
 * standard error when there is no service or no writer.
 */
#include "platform/store/StoreLog.h"

#include "platform/core/Runtime.h"
#include "platform/store/Disk.h"

#include <cstdio>
#include <fmt/format.h>

namespace ks::inline platform {

void logDiskError(std::string_view operation, const DiskError& error) {
    logStoreLine(fmt::format("{} failed: {}", operation, error.what()));
}

void logStoreLine(const std::string& line) {
    if (const StoreLog* log = Runtime::current().findService<StoreLog>(); log && log->write)
        log->write(line);
    else
        fmt::print(stderr, "{}\n", line);
}

} // namespace ks::inline platform
