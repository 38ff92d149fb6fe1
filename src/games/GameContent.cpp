/*
 * Registers the entity classes and fills a kernel from the asset manifest. A kernel with a
 * presentation parses the manifest for itself. A headless one takes over the prototypes of a
 * keeper kernel, which is held as a service and parses the manifest when it is constructed.
 */
#include "games/GameContent.h"

#include "engine/assets/Assets.h"
#include "engine/dynamics/MetaData.h"
#include "engine/managers/PrototypeManager.h"
#include "games/GameKernel.h"
#include "games/dynamics/Background.h"
#include "games/dynamics/Environment.h"
#include "games/dynamics/Joint.h"
#include "games/dynamics/Player.h"
#include "games/dynamics/blocks/BlockCannon.h"
#include "games/dynamics/blocks/BlockChest.h"
#include "games/dynamics/blocks/BlockEffect.h"
#include "games/dynamics/blocks/BlockParticleEffect.h"
#include "games/dynamics/blocks/BlockPerson.h"
#include "games/dynamics/blocks/BlockPiston.h"
#include "games/dynamics/blocks/BlockTerrain.h"
#include "games/dynamics/projectiles/ProjectileCluster.h"
#include "games/dynamics/projectiles/ProjectileExpanding.h"
#include "games/dynamics/projectiles/ProjectileGrapeshot.h"
#include "games/dynamics/weapons/Ballista.h"
#include "games/dynamics/weapons/Cannon.h"
#include "games/dynamics/weapons/Catapult.h"
#include "games/dynamics/weapons/Trebuchet.h"
#include "platform/core/Runtime.h"

namespace ks::games {

namespace {

bool loadManifest(engine::StageKernel& kernel) {
    return kernel.loadAssetsFromXML(engine::Xml::parse(engine::Assets::GameAssetsXML.text()));
}

/// The manifest's prototypes, kept for the run by a kernel that does nothing else.
struct SharedPrototypes {
    // The order of the members matters: keeper is declared before loaded, so the kernel exists by
    // the time loadManifest dereferences it.
    SharedPrototypes() : keeper(make<engine::StageKernel>(nullptr)), loaded(loadManifest(*keeper)) {}

    std::shared_ptr<engine::StageKernel> keeper;
    bool loaded;
};

} // namespace

void defineGameClasses() {
    engine::MetaData::defineClasses<Background, Ballista, Block, BlockCannon, BlockCharacter, BlockChest, BlockEffect,
                                    BlockParticleEffect, BlockPerson, BlockPiston, BlockTerrain, Cannon, Catapult,
                                    Environment, Joint, Player, Projectile, ProjectileCluster, ProjectileExpanding,
                                    ProjectileGrapeshot, SiegeWeapon, Trebuchet>();
}

bool loadGameContent(GameKernel& kernel) {
    // The GameKernel constructor settles this flag, so it can be relied on when init calls here.
    if (!kernel.headless)
        return loadManifest(kernel);
    const SharedPrototypes& shared = service<SharedPrototypes>();
    for (const auto& [key, prototype] : shared.keeper->prototypeManager->prototypes())
        kernel.prototypeManager->add(prototype);
    // The keeper's one result is handed to each headless kernel, so if that load failed, init
    // reports an error for all of them.
    return shared.loaded;
}

} // namespace ks::games
