"""The expansion's table. A castle's heading is `x | name | creator | gold,silver,bronze | background`."""

from xml.sax.saxutils import escape

from kit import read, text

from game1._masonry import castles

TERRITORIES = ("black_shores", "umbria", "wintervale", "dante_flats", "morvonia")
ENTITIES = {"'": "&apos;"}


def _row(castle):
    name, creator, medals, background = castle.fields
    return (f"<row><Creator>{escape(creator, ENTITIES)}</Creator><Dizero_Name>{escape(name, ENTITIES)}</Dizero_Name>"
            f"<Dizero_Code>{medals}~{background}~{castle.pieces}</Dizero_Code></row>\n")


text("Castles", ["<document>\n", [_row(castle) for territory in TERRITORIES for castle in castles(read(f"_castles/{territory}.txt"))], "</document>\n"])
