"""The buttons that dialogs, the level HUD and the map share. Each has its origin at its top left corner."""

from kit import *

CREAM = "#fff8e0"
ROUND_RADIUS = 19
# How far a button's base shows beneath its face.
DEPTH = 4

for name, words, colour in (("OKBtn", "OK", GREEN), ("YesBtn", "Yes", GREEN), ("NoBtn", "No", RED),
                            ("SaveBtn", "Save", GREEN), ("CancelBtn", "Cancel", RED)):
    text_button(name, words, 120, 40, colour=colour, centred=False)


def inert_button(name, child, look, width, height):
    """A button whose picture is a child that takes no mouse, so that every event has the button as its target."""
    made = Clip(name, 3, is_button=True).states(dict.fromkeys(("up", "over", "down")))
    made.hit(0, 0, width, height + DEPTH)
    made.add(look, child, mouse=False).key(2, brightness=0.18, y=0).key(3, brightness=-0.14, y=1)
    return made


def round_look(icon, colour, radius=ROUND_RADIUS):
    return group(round_looks(radius - 1, icon, colour)[0], x=radius, y=radius)


def inked(shape):
    return path(shape, INK, ink=2.6) + path(shape, CREAM)


COG = inked(star_points(0, 0, 10.5, 7, 8)) + circle(0, 0, 3.2, dark(WOOD), ink=1.2)
SCROLL = (inked("M-6 -8H7V8H-6Z") + inked("M-8.5 -9.5H8.5V-6H-8.5Z") + inked("M-8.5 6H8.5V9.5H-8.5Z")
          + line("M-3.5 -2.6H4.5M-3.5 0H4.5M-3.5 2.6H2", INK, 1))
REEL = inked("M-10 -7.5H10V7.5H-10Z") + path("M-3 -4.5L5 0L-3 4.5Z", RED, ink=1)
AWARD = path("M-7 -11H-1L2 -3H-3ZM7 -11H1L-2 -3H3Z", lit(RED), ink=1.1) + medal(0, 3, 8)
TOWER = inked("M-8 9V-9H-4.5V-5.5H-1.8V-9H1.8V-5.5H4.5V-9H8V9Z") + path("M-2.5 9V3A2.5 2.5 0 0 1 2.5 3V9Z", INK)

for name, icon, colour in (("BackBtn", symbol("left"), RED), ("CreditsBtn", SCROLL, BLUE), ("SettingsBtn", COG, WOOD),
                           ("HudPauseBtn", symbol("pause", 18), WOOD), ("HudWalkthroughBtn", REEL, WOOD),
                           ("HudObjectivesBtn", AWARD, BLUE), ("HudRetryBtn", symbol("retry"), WOOD)):
    inert_button(name, "graphic_mc", round_look(icon, colour), 2 * ROUND_RADIUS, 2 * ROUND_RADIUS)

with inert_button("DadivurAvodozBtn", "graphic_mc", round_look(TOWER, PURPLE), 2 * ROUND_RADIUS, 2 * ROUND_RADIUS) as c:
    c.add(ribbon(ROUND_RADIUS, 34, 30, 11, words="Soon"), "coming_mc", mouse=False)

for name, words, icon, colour, width in (("WinContinueBtn", "Continue", "right", GREEN, 165),
                                         ("WinPlayAgainBtn", "Play Again", "retry", BLUE, 165),
                                         ("WinRetryBtn", "Retry", "retry", GREEN, 130)):
    inert_button(name, "arrow_mc", button_looks(width, 42, words, colour, symbol(icon), centred=False)[0], width, 42)

with clip("CloseBtn", 2) as c:
    c.hit(0, 0, 28, 28 + DEPTH)
    c.add(round_look(symbol("close", 13), RED, 14), "graphic_mc", mouse=False)
    c.stop(2)

with Clip("SaveLoginBtn", 3, is_button=True).states(dict.fromkeys(("up", "over", "down"))) as c:
    c.add([button_looks(175, 47, colour=BLUE, centred=False)[0], rect(6, 6, 35, 35, dark(BLUE, 0.5), 3, ink=1)]
          ).key(2, brightness=0.18).key(3, brightness=-0.14)
    c.clip("icon_mc", 6, 6, mouse=False)
    c.text("name_txt", "", 45, 10, 122, 28, size=18, color=CREAM, bold=True, fit=True, mouse=False)
