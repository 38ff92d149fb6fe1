#pragma once

#include "debug/console/CommandTable.h"

#include <string>

/// The help texts of the debug console.
namespace ks::debug {

/// Names and descriptions.
std::string commandList(const CommandTable& commands);
/// Names, parameters and descriptions, in a bordered table.
std::string commandGrid(const CommandTable& commands);
std::string commandHelp(const Command& command);

} // namespace ks::debug
