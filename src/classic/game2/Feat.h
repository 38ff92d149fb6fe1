#pragma once

namespace ks::classic::game2 {

/// Something noteworthy that happens in a level. Each edition counts some of these towards its achievements.
enum class Feat {
    WonWithOnlyLogs,
    WonWithOnePortal,
    WonWithOneBigRock,

    ReleasedOnBackSwing,
    Misfired,
    ThrewStraightUp,
    ThrewAtGround,
    ThrewIceOnVolcano,
    LoadedChicken,
    OpenedFivePortals,

    PressedDetonate,
    RemoteBombExploded,
    DetonatedTenBombs,

    HitFlag,
    BurntPiece,
    FrozePiece,
    MeltedPiece,
    BombedPiece,
    DestroyedBarrel,
    DestroyedIceBlock,
    DestroyedWindow,

    HitPersonWithParachuteBomb,
    HitPersonWithChicken,
    KilledWithParachuteBomb,
    KilledWithLog,
    KilledWithRemoteBomb,
    KilledWithStone,
    KilledWithIronShell,

    BurntCrowd,
    ElectrocutedCrowd,
    FrozeCrowd,
    MeltedPerson,

    KilledPerson,
    KilledKingFirst,
    KilledLadyFirst,
    KilledJesterLast,
    LeftOnePeasant,
};

} // namespace ks::classic::game2
