#pragma once

#include "classic/game1/Edition.h"
#include "classic/module/Game1Context.h"
#include "platform/library/MovieClip.h"

namespace ks::classic::game1 {

/// One edition's services, together with its numbers and the few shortcuts that all its screens use.
/// It holds nothing of the game, so any object of the game may hold it.
class Context : public Game1Context {
public:
    explicit Context(const Edition& rules);

    /// A clip whose name bears the edition's prefix. Throws when it is missing.
    std::shared_ptr<MovieClip> ownClip(std::string_view name) const;
    /// A clip that both editions call alike, such as a castle's piece.
    std::shared_ptr<MovieClip> sharedClip(std::string_view name) const;

    /// Opens the web address of that name in the pack's "Links".
    Callback<> link(std::string name);

    /// Plays one of the sounds from `<stem><first>Snd` to `<stem><last>Snd`.
    void playVariant(std::string_view stem, int first, int last, double volume = 1) const;
    /// The base edition mutes its sound engine, the expansion only the mixer.
    bool isMuted() const;
    void toggleSound() const;

    const Edition& rules;

protected:
    void setUp() override;
};

using ContextPtr = std::shared_ptr<Context>;

/// Calls back when the child of that name, which must exist, is clicked.
void onClick(const DisplayObjectContainer& parent, std::string_view path, const Callback<>& action);
/// Whether the pointer can reach an object and its children.
void setInteractive(DisplayObjectContainer& object, bool interactive);
/// Destroys the clips that have reached their last frame, and takes them off the list.
void dropFinished(std::vector<std::shared_ptr<MovieClip>>& clips);
/// The white glow that marks what is chosen.
void setGlowing(DisplayObject& object, bool glowing);

} // namespace ks::classic::game1
