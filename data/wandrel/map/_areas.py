"""The areas of the world map, in the order in which they unlock: where their castles and moving parts stand.

Places are in the units of the screen, which shows an area as 864 by 531 whatever its size in the world. Keep castles
below y = 125, clear of the horizon and the name plate.
"""

from dataclasses import dataclass, field

SCREEN = 864, 531


@dataclass
class Area:
    name: str
    title: str
    size: tuple
    symbol: str
    island: str = None
    # Castle n is (x, y), and opens when castle n - 1 is won; or (x, y, a, b...), and opens when any of those is.
    castles: list = field(default_factory=list)
    # The kinds of castle that take turns along the road. The last castle is always a citadel.
    kinds: tuple = (1,)
    # (part, x, y), and a scale if it is not 1. A negative scale mirrors the part.
    parts: list = field(default_factory=list)

    @property
    def scale(self):
        """World units to a unit of the screen."""
        return self.size[0] / SCREEN[0]

    def before(self, castle):
        return self.castles[castle][2:] or ((castle - 1,) if castle else ())

    def kind(self, castle):
        return 5 if castle == len(self.castles) - 1 else self.kinds[castle % len(self.kinds)]


@dataclass
class Island:
    name: str
    title: str
    symbol: str
    size = 937, 576

    @property
    def areas(self):
        return [area for area in AREAS.values() if area.island == self.name]


ISLANDS = {island.name: island for island in (
    Island("campaign", "Wandrel", "MapCampaignBackground"),
    Island("forest", "The Wooded Isle", "MapForestBackground"),
    Island("volcano", "Cinder Isle", "MapVolcanoBackground"),
    Island("pirate", "Pirate Isle", "MapPirateBackground"),
)}

AREAS = {area.name: area for area in (
    Area("grassland", "Millers' Meadows", (1485, 913), "MapGrasslandBackground", "campaign", kinds=(1, 2), castles=[
        (130, 455), (245, 415), (125, 335), (215, 245), (90, 175), (350, 175, 3), (360, 320), (570, 365), (650, 470),
        (615, 245, 7), (775, 365, 8, 9), (745, 180)], parts=[
        ("GrasslandWaterfall", 505, 122), ("GrasslandWindmill", 235, 150), ("GrasslandHouse", 345, 480), ("HouseSmoke", 353, 446),
        ("GrasslandSignPost", 70, 440), ("Sheep1", 262, 312), ("Sheep2", 236, 334), ("Sheep3", 284, 342), ("Sheep4", 680, 340),
        ("JumpingFish1", 462, 440), ("WaterSparkles1", 488, 230, 0.6), ("Birds", 640, 62)]),
    Area("swamp", "Sogwater Fen", (1545, 950), "MapSwampBackground", "campaign", kinds=(2, 1, 2), castles=[
        (85, 165), (215, 200), (110, 300), (165, 430), (305, 470), (330, 305, 1), (455, 400, 4, 5), (470, 185, 5), (600, 470, 6),
        (610, 290, 6, 7), (765, 410, 8, 9), (745, 190)], parts=[
        ("BogHut1", 345, 165), ("BogHut2", 55, 400), ("BogHut3", 790, 510, 0.9), ("BogBubbles1", 235, 350), ("BogBubbles2", 600, 170),
        ("BogBubbles3", 520, 315), ("Boat1", 215, 322, 0.8), ("JumpingFish2", 625, 195), ("BogRiver", 450, 498, 0.8)]),
    Area("snow", "Frostbite Fells", (1864, 1145), "MapSnowBackground", "campaign", kinds=(3, 2), castles=[
        (770, 465), (640, 440), (745, 335), (630, 260), (765, 185), (505, 175, 3), (500, 455, 1), (350, 470), (355, 190, 5),
        (215, 400, 7), (235, 265, 8, 9), (105, 185)], parts=[
        ("IglooCamp1", 90, 350), ("IglooCamp2", 635, 160), ("IglooCamp3", 115, 455), ("SnowCave", 250, 150), ("Yeti1", 290, 160),
        ("SnowDrift", 590, 360), ("Fire", 140, 368, 0.7), ("JumpingFish1", 455, 325), ("WaterSparkles2", 400, 310)]),
    Area("badland", "The Rusty Wastes", (1810, 1113), "MapBadlandBackground", "campaign", kinds=(2, 3), castles=[
        (85, 275), (170, 180), (305, 165), (185, 385, 0), (300, 465), (320, 300, 2, 4), (520, 290), (555, 165), (545, 440, 6),
        (690, 465), (665, 300, 7, 9), (775, 200)], parts=[
        ("Vulture", 440, 80), ("Vulture", 730, 360, -0.8), ("Fire", 215, 282, 0.8), ("DesertTent2", 185, 272, 0.8), ("Flag1", 790, 440)]),
    Area("desert", "Sizzling Sands", (2220, 1365), "MapDesertBackground", "campaign", kinds=(4, 4, 3), castles=[
        (95, 165), (235, 185), (140, 290), (150, 440), (290, 465), (300, 325, 2), (445, 460, 4, 5), (385, 205, 5), (600, 455, 6),
        (760, 430), (560, 190, 7), (730, 265, 9, 10)], parts=[
        ("DesertCamel1", 610, 345), ("DesertCamel2", 648, 358), ("DesertCamel3", 410, 352, -1), ("DesertTent1", 560, 292),
        ("DesertTent2", 55, 375), ("WaterSparkles1", 490, 330, 0.7), ("Vulture", 660, 70)]),
    Area("seaside", "Gullwing Bay", (1870, 1150), "MapSeasideBackground", "campaign", kinds=(3, 2, 3), castles=[
        (135, 425), (85, 300), (190, 245), (110, 155), (315, 165, 2), (330, 305), (465, 205, 4, 5), (600, 160), (565, 300, 6),
        (745, 185, 7), (720, 315, 8, 9), (610, 462)], parts=[
        ("SeasideHouse1", 230, 345), ("SeasideHouse2", 440, 296), ("SeasideHill", 215, 140, 0.9), ("SeasideOcean", 330, 470),
        ("SeasideOcean", 785, 480, -0.8), ("Boat2", 440, 440), ("Boat3", 770, 425, -0.9), ("JumpingFish1", 280, 430),
        ("WaterSparkles1", 480, 490), ("Birds", 380, 400)]),
    Area("alpine", "Yodel Peaks", (2315, 1423), "MapAlpineBackground", "campaign", kinds=(4, 3), castles=[
        (150, 470), (300, 455), (455, 480), (620, 465), (770, 420), (645, 345), (385, 350, 1, 5), (215, 335), (95, 255),
        (300, 225, 7), (625, 215, 5), (460, 185, 9, 10)], parts=[
        ("AlpineHouse1", 70, 395), ("AlpineHouse2", 755, 310), ("AlpineHouse3", 545, 420), ("AlpineHill", 185, 215),
        ("Sheep1", 290, 392, 0.8), ("Sheep3", 700, 500, 0.8), ("HouseSmoke", 80, 362), ("Birds", 740, 110), ("Flag1", 395, 270)]),
    Area("city", "Crownsgate", (1912, 1175), "MapCityBackground", "campaign", kinds=(3, 3, 4), castles=[
        (430, 490), (270, 470), (120, 420), (600, 470, 0), (755, 425), (95, 270, 2), (770, 275, 4), (265, 305, 5), (600, 305, 6),
        (215, 175, 7), (655, 175, 8), (432, 190, 9, 10)], parts=[
        ("CityWater", 432, 292), ("Boat1", 350, 388, 0.8), ("Boat2", 560, 388, -0.7), ("Flag1", 365, 235), ("Flag1", 500, 235),
        ("WaterSparkles2", 450, 386, 0.6), ("Birds", 160, 60)]),
    Area("forest1", "Mossy Hollow", (1650, 1014), "MapForest1Background", "forest", kinds=(2, 1, 3), castles=[
        (85, 175), (210, 215), (110, 320), (175, 445), (340, 160, 1), (305, 335, 1), (325, 470, 3, 5), (510, 215, 4), (530, 440, 6),
        (575, 325, 7, 8), (660, 170, 7), (690, 470, 8), (760, 315, 9, 10, 11)], parts=[
        ("ForestWaterfall", 420, 120), ("ForestHouse1", 215, 352), ("ForestHouse2", 790, 185), ("ForestSignPost", 45, 215),
        ("HouseSmoke", 222, 318), ("JumpingFish2", 425, 340), ("Birds", 620, 60), ("ForestRiver", 790, 460, 0.7)]),
    Area("forest2", "Amberwood", (1760, 1082), "MapForest2Background", "forest", kinds=(3, 2), castles=[
        (140, 465), (80, 340), (110, 205), (250, 160), (300, 475, 0), (405, 150, 3), (465, 480, 4), (565, 165, 5), (630, 470, 6),
        (735, 195, 7), (775, 390, 8), (650, 305, 9, 10), (420, 325)], parts=[
        ("ForestHouse2", 195, 310), ("ForestHouse1", 790, 480, 0.9), ("Fire", 205, 375, 0.8), ("Boat1", 330, 372, 0.8),
        ("WaterSparkles1", 490, 370, 0.7), ("JumpingFish1", 320, 290), ("ForestSignPost", 205, 500), ("Birds", 250, 60)]),
    Area("volcano1", "Ashen Shore", (1760, 1082), "MapVolcano1Background", "volcano", kinds=(2, 3), castles=[
        (160, 420), (100, 300), (120, 175), (255, 235, 1), (305, 370, 0), (385, 175, 2, 3), (440, 300, 4, 5), (450, 445, 4),
        (610, 455), (615, 320, 6), (590, 185, 9), (765, 395, 8, 9), (755, 215, 10, 11)], parts=[
        ("VolcanoBath", 205, 330), ("VolcanoGeyser1", 255, 160), ("VolcanoGeyser2", 690, 300), ("VolcanoTent1", 345, 285, 0.9),
        ("VolcanoTent2", 770, 480), ("Boat3", 290, 505, 0.9), ("WaterSparkles2", 120, 505, 0.7), ("Vulture", 690, 80)]),
    Area("volcano2", "Glimmer Caves", (1810, 1113), "MapCaveBackground", "volcano", kinds=(3, 3, 2), castles=[
        (90, 170), (225, 185), (135, 305), (175, 450), (370, 165, 1), (320, 320, 2, 4), (335, 470, 3), (530, 170, 4),
        (490, 460, 6), (545, 310, 7, 8), (690, 185, 7), (640, 465, 8), (765, 345, 9, 10, 11)], parts=[
        ("Droplet1", 430, 330), ("Droplet2", 655, 345), ("WaterSparkles2", 432, 345, 0.7), ("Fire", 60, 410, 0.8),
        ("VolcanoTent2", 70, 385, 0.8), ("Droplet1", 245, 385, 0.8)]),
    Area("volcano3", "The Dragon's Kettle", (1912, 1175), "MapVolcano2Background", "volcano", kinds=(3, 4), castles=[
        (140, 470), (295, 480), (85, 335, 0), (455, 485, 1), (120, 195, 2), (620, 475, 3), (275, 160, 4), (775, 400, 5),
        (460, 150, 6), (770, 245, 7), (635, 165, 8, 9), (450, 325)], parts=[
        ("VolcanoBubbles", 300, 320), ("VolcanoBubbles", 590, 350, -1), ("VolcanoBubbles", 440, 392, 0.8),
        ("VolcanoGeyser1", 175, 275), ("VolcanoGeyser2", 790, 490), ("Fire", 690, 250), ("Vulture", 200, 75)]),
    # These have no castles yet, and only the map editor shows them.
    Area("lagoon", "Plank Lagoon", (1650, 1014), "MapLagoonBackground", "pirate"),
    Area("jungle", "Parrot Jungle", (1650, 1014), "MapJungleBackground", "pirate"),
    Area("pirateTown", "Port Plunder", (1650, 1014), "MapPirateTownBackground", "pirate"),
    Area("wizard1", "Toadstool Vale", (1650, 1014), "MapWizard1Background"),
    Area("wizard2", "The Drifting Isles", (1650, 1014), "MapWizard2Background"),
    Area("wizard3", "Spellspire", (1650, 1014), "MapWizard3Background"),
)}
