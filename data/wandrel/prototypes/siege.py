"""The prototypes of the siege engines and of the player. Angles are radians."""

from bake import text

from ._bundles import Entity, point, prototypes
from ._records import prototype, sounds

text("Assets_SiegeWeaponsXML", prototypes(
    prototype("SiegeWeapon", projectileSpreadAngle=0.0872664626),
    prototype("Trebuchet", reloadingDelay=0.3, startSounds=sounds("TrebuchetStart"),
              firedSounds=sounds("TrebuchetRelease")),
    prototype("Catapult", launchingDelay=0.3, launchOffset=point(0, -150), startSounds=sounds("CatapultStart"),
              firedSounds=sounds("CatapultRelease")),
    prototype("Ballista", minLaunchAngle=4.97418837, maxLaunchAngle=6.63225116, minLaunchVelocity=400.0,
              maxLaunchVelocity=1100.0, powerShotVelocity=1100.0, reloadingDelay=0.05, launchingDelay=0.3,
              launchOffset=point(0, -155), startSounds=sounds("BallistaStart"), firedSounds=sounds("BallistaRelease")),
    prototype("Cannon", defaultLaunchAngle=5.49778714, minLaunchAngle=4.71238898, maxLaunchAngle=6.28318,
              minLaunchVelocity=300.0, maxLaunchVelocity=900.0, reloadingDelay=0.05, launchingDelay=0.3,
              launchOffset=point(0, -165), firedSounds=sounds("CannonRelease"))))

text("Assets_PlayerXML", prototypes(
    Entity("Player", blockBreakScore=1000.0, blockExplodeScore=2500.0, blockPersonDeathScore=10000.0,
           modifiers=[{"prettyName": "Triple Shot"}])))
