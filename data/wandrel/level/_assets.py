"""Declares a level's pictures together with the manifest entries that find them.

Each module of art keeps an `Assets`; manifest.py gathers them. Prototypes name the keys in prototypes/_looks.py.
"""

from bake import ink_box, picture, text

from ..prototypes._bundles import point, xml_element


class Assets:
    """Manifest entries by key. Small pictures go to the atlas, under the name "level_" and their key."""

    def __init__(self, atlas=None):
        self.atlas = atlas
        self.entries = {}
        self.drawings = {}

    def region(self, key, markup, box=None, atlas=None):
        self.drawings[key] = markup
        atlas = atlas or self.atlas
        resource = f"Assets_{atlas}"
        self._add("textureAtlas", atlas, {"atlasXML": f"{resource}XML"}, url=resource)
        return picture(region_name(key), markup, box, atlas=resource)

    def image(self, key, markup, box=None, atlas=None, **parameters):
        """A sprite whose pivot is the markup's origin."""
        self.region(key, markup, box, atlas)
        self._sprite(
            key,
            box or ink_box(markup),
            type="image",
            assetKey=atlas or self.atlas,
            atlasKey=region_name(key),
            **parameters,
        )

    def flipbook(self, key, frames, box, fps, loop, atlas=None, **parameters):
        regions = [self.region(f"{key}_{index:02}", frame, box, atlas) for index, frame in enumerate(frames)]
        self._sprite(
            key,
            box,
            type="movieClip",
            assetKey=atlas or self.atlas,
            atlasKeys=regions,
            fps=fps,
            loop=loop,
            **parameters,
        )

    def texture(self, name):
        """Lists a picture that stands alone."""
        self._add("texture", name, {})

    def icon(self, name, markup):
        """What the editor's catalogue shows for an entity that is made of several pictures."""
        self._add("bitmap", picture(f"icon_{name}", markup), {})

    def backdrop(self, key, texture):
        self.texture(texture)
        self._sprite(key, (0, 0), type="image", assetKey=texture)

    def animation(self, key, frame_count, pose_at, fps, loop):
        """`pose_at(t)`, for t from 0 to 1, gives each part's attributes by the part's name."""
        steps = frame_count if loop else frame_count - 1
        frames = (
            "".join(_part(name, pose) for name, pose in pose_at(index / steps).items()) for index in range(frame_count)
        )
        resource = text(
            f"Assets_{key.title().replace('_', '')}XML",
            ["<animation>\n", (f"<frame>{parts}</frame>\n" for parts in frames), "</animation>\n"],
        )
        self._add("animation", key, {"fps": fps, "loop": loop}, url=resource)

    def _sprite(self, key, box, **parameters):
        self._add("displayObject3D", key, {**parameters, "offset": point(-box[0], -box[1])})

    def _add(self, kind, key, parameters, **attributes):
        self.entries[key] = xml_element("asset", parameters, type=kind, key=key, **attributes)


def region_name(key):
    return f"level_{key}"


def _part(name, pose):
    values = {
        key: str(value).lower() if isinstance(value, bool) else f"{round(value, 2):g}" for key, value in pose.items()
    }
    return f'<part name="{name}"' + "".join(f' {key}="{value}"' for key, value in values.items()) + "/>"
