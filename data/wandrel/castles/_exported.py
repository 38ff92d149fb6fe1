"""Castles that were built in the editor. docs/content.md tells how to add one."""

import json

from ..prototypes._catalogue import KINDS
from ._castle import GROUND_HEIGHT, MORNING, Castle
from ._placing import Piece


class ExportedCastle(Castle):
    """Its level code is the editor's text as it stands. The pieces are read back only to draw the thumbnail."""

    def __init__(self, level_id, name, text):
        super().__init__(level_id, name, None, MORNING)
        self.scene = json.loads(text)
        for entity in _values(self.scene)["entities"]:
            self._read(entity["classname"], entity.get("targetname"), _values(entity))

    def code(self):
        return json.dumps(self.scene, separators=(",", ":"))

    def _read(self, classname, targetname, values):
        x, height = values.get("x", 0), -GROUND_HEIGHT - values.get("y", 0)
        if classname == "Environment":
            self.environment, self.time_of_day = targetname, values.get("t", MORNING)
        elif classname == "Joint":
            self.joints.append((targetname, x, height, {}))
        elif classname != "Player":
            piece = Piece(KINDS[targetname], x, values.get("r", 0), {})
            piece.raise_by(height)
            self.pieces.append(piece)


def _values(bundle):
    return {item["key"]: item["value"] for item in bundle["properties"]}
