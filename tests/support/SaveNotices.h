#pragma once

/// What the game tells the player of its stores, word for word: copies that were damaged, and saves that were refused.
namespace ks::test::notices {

/// The newest copy of Wandrel's slots or of a classic edition's progress was damaged, and the one before it serves.
inline constexpr const char* LAST_SAVE_LOST =
    "Your saves were damaged. The copy from before your last save was kept, so your latest progress is lost.";
/// No copy of Wandrel's slots could be read.
inline constexpr const char* SLOTS_LOST =
    "Your saves were damaged and could not be read. They were put aside, and the slots start as new games.";
/// The same two of Wandrel's slots, told outside Wandrel's chooser, where the words name it.
inline constexpr const char* WANDREL_LAST_SAVE_LOST =
    "Your Wandrel saves were damaged. The copy from before your last save was kept, so your latest progress in "
    "Wandrel is lost.";
inline constexpr const char* WANDREL_SLOTS_LOST =
    "Your Wandrel saves were damaged and could not be read. They were put aside, and Wandrel's slots start as new "
    "games.";
/// No copy of a classic edition's progress could be read.
inline constexpr const char* PROGRESS_LOST =
    "Your saves were damaged and could not be read. They were put aside, and your progress starts anew.";

/// The newest copy of the shell's store, which holds the achievements reported and the quality, was damaged.
inline constexpr const char* SHELL_LAST_CHANGE_LOST =
    "The record of your achievements was damaged. The copy from before its last change was kept, so your latest "
    "achievement or quality setting may be lost.";
/// No copy of the shell's store could be read.
inline constexpr const char* SHELL_RECORD_LOST =
    "The record of your achievements was damaged and could not be read. It was put aside and starts anew, and the "
    "quality is back to its default.";

/// A change that the shell's store could not keep.
inline constexpr const char* SHELL_NOT_SAVED_FULL =
    "Your latest achievement or quality setting was not saved: the disk is full.";
inline constexpr const char* SHELL_NOT_SAVED_REFUSED =
    "Your latest achievement or quality setting was not saved: the disk refused it.";

/// Wandrel's save that its device could not keep.
inline constexpr const char* WANDREL_NOT_SAVED_FULL = "Failed to save game. Not enough local memory to save files.";
inline constexpr const char* WANDREL_NOT_SAVED_REFUSED = "Failed to save game. LSO failed to save.";
/// The first, told away from Wandrel's own screens, where the words name it.
inline constexpr const char* WANDREL_NAMED_NOT_SAVED_FULL =
    "Your progress in Keepsmash Wandrel could not be saved. Not enough local memory to save files.";

/// A classic edition's progress that its store could not keep.
inline constexpr const char* PROGRESS_NOT_SAVED_FULL = "Your progress could not be saved: the disk is full.";
inline constexpr const char* PROGRESS_NOT_SAVED_REFUSED = "Your progress could not be saved: the disk refused it.";

} // namespace ks::test::notices
