"""The map table, the map's prototypes and its asset manifest."""

import json

from bake import text

from ..prototypes._bundles import Entity, object_form, prototypes, xml_element
from ._areas import AREAS, ISLANDS
from ._catalogue import CASTLE_SYMBOLS, PART_SCALE, PARTS

HEADER = "Dev ID,Name,Code,Start Level,Parent,Left Map,Right Map,Unlocks,Group,Intro Cutscene,Outro Cutscene"
BACKGROUND_LAYER = -10
INTRO, OUTRO = "CutsceneCampaignIntro", "CutsceneCampaignOutro"
PLAYED = [area for area in AREAS.values() if area.castles]
VISITED = [island for island in ISLANDS.values() if island.areas[0].castles]


def tag(castle):
    return f"c{castle}"


def background(classname, name):
    return Entity(classname, name, x=0.0, y=0.0, rotation=0.0, isPaused=False, renderer={"layer": BACKGROUND_LAYER, "useRadians": True})


def area_entities(area):
    def place(x, y):
        return {"x": round(x * area.scale, 1), "y": round(y * area.scale, 1), "rotation": 0.0}

    def part(name, x, y, size=1):
        scale = round(size * area.scale / PART_SCALE, 3)
        return Entity("MapEntity", f"Map{name}", **place(x, y), scaleX=scale, scaleY=abs(scale))

    # A node that lists a later one would be linked both ways, so each comes after those that it lists.
    castles = [Entity("LevelNode", f"dizero{area.kind(n)}", levelName=f"{area.name}_{n}", tag=tag(n), **place(*castle[:2]),
                      neighbors=[tag(before) for before in area.before(n)] or None) for n, castle in enumerate(area.castles)]
    return [Entity("MapPlayer", startNodeTag=tag(0), prevMapArea=area.island), background("MapBackground", area.name),
            *(part(*placed) for placed in area.parts), *castles]


def row(place, entities, start="", parent="", left="", right="", unlocks="", group="", intro="", outro=""):
    code = json.dumps(object_form({"entities": entities}), separators=(",", ":")).replace('"', '""')
    return ",".join((place.name, place.title, f'"{code}"', start, parent, left, right, unlocks, group, intro, outro))


def neighbour(places, place, step):
    index = places.index(place) + step
    return places[index].name if 0 <= index < len(places) else ""


def rows():
    for island in VISITED:
        intro, outro = (INTRO, OUTRO) if island.name == "campaign" else ("", "")
        yield row(island, [Entity("MapPlayer"), background("MapIslandBackground", island.name)], left=neighbour(VISITED, island, -1),
                  right=neighbour(VISITED, island, 1), group=island.name, intro=intro, outro=outro)
        for area in island.areas:
            yield row(area, area_entities(area), f"{area.name}_0", island.name, unlocks=neighbour(PLAYED, area, 1), group=island.name, outro=outro)


def showing(symbol, **settings):
    return {"displayObjects": [{"asset": symbol}], **settings}


def bounds(width, height):
    return {"x": 0.0, "y": 0.0, "width": float(width), "height": float(height)}


def island_prototype(name, island):
    regions = {area.name: area.name for area in island.areas}
    return Entity("MapIslandBackground", name, bounds=bounds(*island.size), columns=1, curColumn=0,
                  renderer=showing(island.symbol, buttonToMapArea=regions))


def clip_assets(symbols, **parameters):
    return [xml_element("asset", parameters, type="movieclip", key=symbol) + "\n" for symbol in symbols]


KINGDOM = {"bounds": bounds(864, 576), "renderer": showing("MapMyKingdomBackground")}
INERT = {"mouseEnabled": False, "mouseChildren": False}

text("Assets_MapsCSV", "\n".join([HEADER, *rows()]) + "\n")
text("Assets_MapXML", prototypes(
    Entity("MapBackground", renderer={"layer": BACKGROUND_LAYER}),
    *(island_prototype(name, island) for name, island in {**ISLANDS, "world2": ISLANDS["campaign"]}.items()),
    *(Entity("MapBackground", area.name, bounds=bounds(*area.size), renderer=showing(area.symbol)) for area in AREAS.values()),
    Entity("MapBackground", "kingdom", **KINGDOM),
    Entity("MapKingdomBackground", "kingdom", **KINGDOM),
    *(Entity("LevelNode", f"dizero{kind}", renderer=showing(symbol)) for kind, symbol in enumerate(CASTLE_SYMBOLS, 1)),
    Entity("Avatar", renderer=showing("MapTempAvatar", layer=1))))
text("Assets_MapPartsXML", prototypes(*(Entity("MapEntity", part, renderer=showing(part)) for part in PARTS)))
text("Assets_MapAssetsXML", [
    "<data>\n",
    (f'<asset type="prototypeEmbeddedXML" key="Assets_{name}XML"/>\n' for name in ("Map", "MapParts")),
    clip_assets(island.symbol for island in ISLANDS.values()),
    clip_assets([*(area.symbol for area in AREAS.values()), "MapMyKingdomBackground", "MapTempAvatar"], cacheAsBitmap=True, **INERT),
    clip_assets(CASTLE_SYMBOLS, buttonMode=True, mouseChildren=False, cacheAsBitmap=True),
    clip_assets(PARTS, **INERT),
    "</data>\n"])
