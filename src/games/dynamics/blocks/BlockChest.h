#pragma once

#include "games/dynamics/blocks/Block.h"

namespace ks::games {

/// A bonus target. Smashing it open pays points; crushing it also unlocks the treasure that it holds.
class BlockChest : public Block {
public:
    static constexpr std::string_view CLOSED = "closed";
    static constexpr std::string_view OPENING = "opening";
    static constexpr std::string_view OPEN = "open";
    /// For finding the treasure.
    static constexpr double REWARD = 25000;

    static void defineClass();

    void activate() override;
    void update(Millis step) override;
    void save(Bundle& bundle) const override;
    void restore(const Bundle& bundle) override;
    /// An emptied chest, waiting far away to be swept up, must not drag the camera after it.
    bool isPartOfCastle() const override { return !emptied && Block::isPartOfCastle(); }

    Seconds openingDelay = 1;
    /// Empty when it holds nothing.
    std::string itemName;

protected:
    RendererKind rendererKind() const override { return RendererKind::BLOCK_CHEST; }
    void createStates() override;
    void handleBreakApart(Point contactPoint, double strength, bool playEffects) override;
    void handleExplode() override;

private:
    bool canOpen() const;
    void startOpening();
    bool unlockItem();

    bool emptied = false;
};

} // namespace ks::games
