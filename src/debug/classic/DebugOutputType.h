/*
 * Holds the words that the level methods of DebugOutput put before a line's text, each with its
 * colon already in place.
 */
#pragma once

namespace ks::debug {

/// The level words of `DebugOutput`.
struct DebugOutputType {
    static constexpr const char* INFO = "INFO:";
    static constexpr const char* DEBUG = "DEBUG:";
    static constexpr const char* WARNING = "WARNING:";
    static constexpr const char* ERROR = "ERROR:";
    static constexpr const char* FATAL = "FATAL ERROR:";
    static constexpr const char* NULL_ERROR = "NULL ERROR:";
};

} // namespace ks::debug
