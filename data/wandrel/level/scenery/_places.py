"""The environments: their layers from front to back, their ground and their sound."""

from dataclasses import dataclass

GROUND_HEIGHT = 125
TIMES_OF_DAY = {
    "Morning": "SkyMorningTexture",
    "Midday": "SkyMiddayTexture",
    "Sunset": "SkySunsetTexture",
    "Night": "SkyNightTexture",
    "Cloudy": "SkyCloudsTexture",
}
# Scenery is painted for noon. At the other times of day its colours are multiplied by these.
LIGHT = {"Morning": 0xFFF0E0, "Sunset": 0xF8C4A8, "Night": 0x7080BC, "Cloudy": 0xD0D8E2}
LAVA_LIGHT = LIGHT | {"Night": 0xD8A0B0}


@dataclass(frozen=True)
class Layer:
    """`height` is that of its top edge above the ground; the lower its `render_layer`, the slower it scrolls."""

    place: str
    depth: str
    height: int
    render_layer: int

    @property
    def name(self):
        return f"{self.place}_{self.depth}"

    @property
    def asset(self):
        return self.place + self.depth.title()

    @property
    def texture(self):
        return f"{self.asset[0].upper()}{self.asset[1:]}Texture"


@dataclass(frozen=True)
class Place:
    """`ground` is a key of GROUNDS in _ground.py."""

    layers: tuple
    ground: str
    noise: str
    sky: str = None
    light: dict = None


def place(name, ground, noise, front=75, middle=340, back=520, light=None):
    return Place(
        (
            Layer(name, "foreground", front, -10),
            Layer(name, "midground", middle, -350),
            Layer(name, "background", back, -490),
        ),
        ground,
        noise,
        light=light,
    )


_SNOW = place("snow", "snow", "SnowyNoise", 75, 255, 545)

PLACES = {
    "alpine": Place(
        (_SNOW.layers[0], Layer("alpine", "midground", 355, -350), Layer("alpine", "background", 320, -490)),
        "snow",
        "SnowyNoise",
    ),
    "badland": place("badland", "clay", "WastelandNoise", 90, 295, 525),
    "cave": Place(
        (Layer("cave", "foreground", 115, -10), Layer("cave", "midground", 360, -350)),
        "slate",
        "CaveNoise",
        "CaveBackgroundTexture",
    ),
    "city": Place(
        (
            Layer("city", "foreground", 60, -10),
            Layer("city", "midground", 370, -200),
            Layer("city", "background", 345, -350),
            Layer("city", "farground", 335, -490),
        ),
        "paving",
        "CityNoise",
    ),
    "desert": place("desert", "sand", "DesertNoise", 90, 260, 425),
    "forest": place("forest", "loam", "ForestNoise", middle=440),
    "forest2": place("forest2", "leaves", "ForestNoise", middle=400),
    "grassland": place("grassland", "turf", "GrasslandNoise", 75, 290, 495),
    "grassland2": place("grassland2", "stubble", "GrasslandNoise"),
    "grassland3": place("grassland3", "turf", "GrasslandNoise"),
    "jungle": place("jungle", "loam", "JungleNoise", 90, 420),
    "lagoon": place("lagoon", "beach", "SeasideNoise"),
    "pirateTown": place("pirateTown", "quay", "HarbourNoise", middle=400),
    "seaside": place("seaside", "beach", "SeasideNoise", 80, 270, 370),
    "snow": _SNOW,
    "swamp": place("swamp", "peat", "SwampNoise", 90, 380, 460),
    "volcano": place("volcano", "basalt", "VolcanoNoise", back=640, light=LAVA_LIGHT),
    "volcano2": place("volcano2", "basalt", "VolcanoNoise", middle=400, light=LAVA_LIGHT),
    "wizardForest": place("wizardForest", "enchanted", "MagicNoise", middle=440),
    "wizardRuins": place("wizardRuins", "enchanted", "MagicNoise", back=600),
    "wizardTown": place("wizardTown", "arcane_paving", "MagicNoise", middle=440),
}
LAYERS = {layer.name: layer for each in PLACES.values() for layer in each.layers}
