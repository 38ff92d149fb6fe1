"""Lays pictures out on pages, so that many sprites are drawn from one texture."""

from dataclasses import dataclass, field
from xml.sax.saxutils import quoteattr

from . import raster
from .cache import digest
from .errors import error_at

PAGE_SIDE = 2048
# Clear pixels between pictures, enough for the smaller mipmaps not to mix neighbours.
GUTTER = 4
LARGEST_SHARED_AREA = 512 * 512
LARGEST_SHARED_SIDE = 1024


@dataclass
class Page:
    """`slots` holds (picture, x, y)."""
    width: int = 0
    height: int = 0
    slots: list = field(default_factory=list)
    alone: bool = False

    @property
    def key(self):
        if self.alone:
            return self.slots[0][0]["blob"]
        return digest("page", self.width, self.height, [(picture["blob"], x, y) for picture, x, y in self.slots])

    def compose(self, cache):
        import numpy

        pixels = numpy.zeros((self.height, self.width, 4), numpy.uint8)
        for picture, x, y in self.slots:
            width, height = picture["size"]
            pixels[y:y + height, x:x + width] = raster.decode(cache.get(picture["blob"]), width, height)
        cache.put(self.key, raster.encode(pixels))


def lay_out(pictures):
    """All pages, and those of the named atlases by name. Other pictures share pages with their own topic."""
    pages, topics, atlases = [], {}, {}
    for picture in pictures:
        width, height = picture["size"]
        if picture["atlas"]:
            atlases.setdefault(picture["atlas"], []).append(picture)
        elif picture["tile"] or width * height > LARGEST_SHARED_AREA or max(width, height) > LARGEST_SHARED_SIDE:
            pages.append(Page(width, height, [(picture, 0, 0)], alone=True))
        else:
            # A page has one density, so pictures of different resolutions cannot share it.
            topics.setdefault((picture["topic"], picture["resolution"]), []).append(picture)
    for group in topics.values():
        pages += _shelve(group, PAGE_SIDE)
    named = {name: _single_page(name, group) for name, group in atlases.items()}
    return pages + list(named.values()), named


def descriptor(name, page):
    """Where each picture of a named atlas lies, in units."""
    lines = [f"<TextureAtlas imagePath={quoteattr(name)}>"]
    for picture, x, y in sorted(page.slots, key=lambda slot: slot[0]["name"]):
        x, y, width, height = (f"{pixels / picture['resolution']:g}" for pixels in (x, y, *picture["size"]))
        lines.append(f'<SubTexture name={quoteattr(picture["name"])} x="{x}" y="{y}" width="{width}" '
                     f'height="{height}"/>')
    return "\n".join([*lines, "</TextureAtlas>"])


def _single_page(name, pictures):
    for picture in pictures:
        if picture["resolution"] != pictures[0]["resolution"]:
            raise error_at(picture["place"], f"the pictures of the atlas '{name}' differ in resolution")
    for side in (PAGE_SIDE, raster.LARGEST_SIDE):
        pages = _shelve(pictures, side)
        if len(pages) == 1 and max(pages[0].width, pages[0].height) <= side:
            return pages[0]
    raise error_at(pictures[0]["place"], f"the atlas '{name}' does not fit on one page")


def _shelve(pictures, side):
    """Fills rows from the tallest picture down. Corners fall on multiples of the gutter, and so on whole units."""
    pages = [Page()]
    x = y = GUTTER
    for picture in sorted(pictures, key=lambda picture: (-picture["size"][1], picture["name"])):
        width, height = (length + GUTTER + -length % GUTTER for length in picture["size"])
        if x + width > side:
            x, y = GUTTER, pages[-1].height
        if y + height > side:
            pages.append(Page())
            x = y = GUTTER
        page = pages[-1]
        page.slots.append((picture, x, y))
        x += width
        page.width, page.height = max(page.width, x), max(page.height, y + height)
    return pages
