"""The symbols that can be placed on a map."""

CASTLE_SYMBOLS = "MapDizero", "MapDizero2", "MapDizero3", "MapDizero4", "MapDizero5"

# Parts are drawn in the units of the screen, and are this much larger in the world.
PART_SCALE = 2
PARTS = ["Map" + name for name in """
    AlpineHill AlpineHouse1 AlpineHouse2 AlpineHouse3 IglooCamp1 IglooCamp2 IglooCamp3 Birds Boat1 Boat2 BogHut1 BogHut2 BogHut3
    BogRiver BogBubbles1 BogBubbles2 BogBubbles3 Bridge1 Bridge2 CityWater DesertCamel1 DesertCamel2 DesertCamel3 DesertTent1
    DesertTent2 Fire Flag1 ForestHouse1 ForestHouse2 ForestRiver GrasslandHouse GrasslandRiver GrasslandWindmill HouseSmoke
    SeasideHill SeasideHouse1 SeasideHouse2 SeasideOcean Sheep1 Sheep2 Sheep3 Sheep4 GrasslandSignPost ForestSignPost SnowCave
    SnowDrift VolcanoBath VolcanoGeyser1 VolcanoGeyser2 VolcanoTent1 VolcanoTent2 GrasslandWaterfall LagoonOcean PirateShip
    VolcanoBubbles ForestWaterfall Boat3 Droplet1 Droplet2 JumpingFish1 JumpingFish2 Vulture WaterSparkles1 WaterSparkles2 Yeti1
""".split()]
