#pragma once

namespace ks::games {

class GameKernel;

/// Registers the classes of everything that a level code or a prototype may name.
void defineGameClasses();

/// Reads the game's asset manifest. A headless kernel gets only its prototypes, which
/// are parsed once a run because a solver makes thousands of kernels.
bool loadGameContent(GameKernel& kernel);

} // namespace ks::games
