#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ks::inline platform {

class DiskError;

/// Where the stores leave, for an engineer, what the disk refused and which copies could not serve: each disk error
/// that a save, an erase or an opening turns into a result, and each copy set aside. A service of the runtime; the
/// shell points it at its own log and standard error, and without a writer the lines go to standard error alone.
struct StoreLog {
    std::function<void(const std::string&)> write;
};

/// One line: what was being done, and the path and the system's words that `error` carries.
void logDiskError(std::string_view operation, const DiskError& error);
/// One line of the log.
void logStoreLine(const std::string& line);

} // namespace ks::inline platform
