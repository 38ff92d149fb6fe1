"""Story pages: a painting, with its words on a scroll beneath."""

from kit import *

from ._dialogs import add_button, add_prose
from ._tableau import HEIGHT, WIDTH, distance, heavens, meadow, vignette

GROUND = 372


def painting(light_of, sun_at, far, *near, seed=0):
    """`far` lies behind the meadow, on which the rest stands at about GROUND."""
    return [
        heavens(light_of, sun_at, 290),
        distance(light_of, 290, seed),
        far,
        meadow(light_of, GROUND - 28, seed),
        near,
        vignette(),
        scroll(44, 410, 712, 116),
    ]


def story(name, *pages):
    """A frame for each page of (painting, words)."""
    book = clip(name)
    for frame, (markup, words) in enumerate(pages, 1):
        book.add(markup, box=(WIDTH, HEIGHT), frames=frame)
        add_prose(book, f"page{frame}_txt", words, 60, 421, 540, 98, 18, "left", frames=frame)
    add_button(book, "continue_btn", "Continue", 676, 467, 142, icon="right", height=42)
    book.stop(1)
