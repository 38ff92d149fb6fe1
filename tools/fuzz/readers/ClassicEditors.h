#pragma once

#include <string>
#include <string_view>

namespace ks::classic {
struct ModuleEdition;
}

/// What a player pastes into the import of a classic game's castle editor, followed by all that the editor then
/// does with the castle: pieces, a test battle or a settled castle, saving and loading it again. Each runs its
/// edition alone on the stage of the current runtime, as the shell shows it, and takes its steps as a player.
/// A code that the editor refuses on the screen gives an `Error` at the end; anything else thrown is a fault.
namespace ks::fuzz {

void importIntoGame1Editor(const classic::ModuleEdition& edition, std::string_view code);
void importIntoGame2Builder(const classic::ModuleEdition& edition, std::string_view code);

/// A sound castle code for each.
std::string game1EditorSample(const classic::ModuleEdition& edition);
std::string game2BuilderSample();

} // namespace ks::fuzz
