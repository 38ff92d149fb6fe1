#pragma once

#include "classic/game1/Context.h"
#include "classic/game1/castle/DizeroCode.h"

namespace ks::classic::game1 {

/// The pieces of the castle being built, in the frame in which a battle first shows them. Owned by an editor.
class BuildArea : public Sprite {
public:
    /// `onPress` hears of a press on a piece before the editor does.
    BuildArea(ContextPtr context, Callback<MovieClip&> onPress);

    /// Gives a layer the place and scale of the build area.
    static void align(DisplayObject& layer);
    /// Positions are held to a twentieth of a unit.
    static void place(DisplayObject& piece, Point position);

    MovieClip& add(const Piece& piece);
    void remove(const MovieClip& piece);
    void clear();

    /// The oldest piece that is drawn under a point of the stage, or null.
    MovieClip* pieceAt(Point stagePoint) const;
    /// In the order in which they were added, whichever is in front.
    std::vector<Piece> pieces() const;

protected:
    void setUp() override;

private:
    struct Block {
        const PieceType* type;
        std::shared_ptr<MovieClip> clip;
    };

    ContextPtr context;
    Callback<MovieClip&> onPress;
    std::vector<Block> blocks;
};

} // namespace ks::classic::game1
