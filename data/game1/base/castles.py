"""The base edition's table: a list of pieces on each line."""

from kit import read, text

from game1._masonry import castles

text("Castles", "\n".join(castle.pieces for castle in castles(read("_castles.txt"))))
