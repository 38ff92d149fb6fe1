"""The browser of other players' castles, the details of one, and the popups over one that is crushed."""

from kit import *
from kit.scenery import castle

from game2.screens._dialogs import CREAM, DUSK, EBONY, FADED, MOSS, WINE, add_button, add_close, frame, heart
from game2.screens._tableau import HEIGHT, WIDTH, rubble, timbered_wall
from game2.screens._victory import victory

TIME_FRAMES = {
    "my_castles": ("myDizeros_btn", "My Dizeros"),
    "latest": ("latest_btn", "Latest"),
    "daily": ("today_btn", "Today"),
    "weekly": ("thisWeek_btn", "This Week"),
    "alltime": ("allTime_btn", "All Time"),
}
METRICS = {"mostrated": ("mostLikes", "Most Likes"), "mostviewed": ("mostPlays", "Most Plays")}
PERIODS = {"daily": "Today", "weekly": "Week", "monthly": "Month", "alltime": "All Time"}


def chosen(x, y, width, height):
    return rect(
        x - width / 2 - 2, y - height / 2 - 2, width + 4, height + 7, None, 10, stroke=light(GOLD), stroke_width=3
    )


def blank_picture(width):
    """Lies under a thumbnail, and shows while that has not come."""
    height = width * 2 / 3
    return [
        rect(0, 0, width, height, linear("#6c5c94", "#e4a888")),
        group(castle(width / 2, height, width * 0.6, DUSK, DUSK), opacity=0.5),
        rect(-1, -1, width + 2, height + 2, ink=2),
    ]


def add_like(popup, x, y, width):
    popup.button("iLikeThis_btn", button_looks(width, 38, "I Like This", DUSK, heart(), 19), x, y)


with clip("ShareUI") as browser:
    browser.add(
        [
            timbered_wall(),
            rect(16, 78, 758, 404, SHADE, 4, fill_opacity=0.55, stroke=GOLD, stroke_width=1.4),
            logo("Dadivu'r Avodoz", 125, 52, 32, fit=210),
        ],
        box=(WIDTH, HEIGHT),
        resolution=1.5,
    )
    tabs = {label: 298 + index * 106 for index, label in enumerate(TIME_FRAMES)}
    for label, (name, words) in TIME_FRAMES.items():
        add_button(browser, name, words, tabs[label], 42, 98, WINE, height=34)
    browser.clip("timeframes_mc", mouse=False).states({label: chosen(x, 42, 98, 34) for label, x in tabs.items()})
    orders = {label: 226 + index * 122 for index, label in enumerate(METRICS)}
    for label, (name, words) in METRICS.items():
        add_button(browser, f"{name}_btn", None, orders[label], 514, 112, DUSK, height=32)
        browser.text(
            f"{name}_txt",
            words,
            orders[label] - 56,
            501,
            112,
            size=16,
            bold=True,
            align="center",
            color=CREAM,
            mouse=False,
        )
    browser.clip("metrics_mc", mouse=False).states({label: chosen(x, 514, 112, 32) for label, x in orders.items()})
    browser.clip("view_mc", mask=(20, 80, 730, 400)).clip("list_mc", 20, 80)
    browser.clip("scrollBar_mc", 757, 80, multiply="#f0d8a8")
    browser.text("total_txt", "", 420, 501, 170, size=17, bold=True, align="center", color=CREAM, fit=True)
    add_button(browser, "back_btn", "Back", 76, 514, 116, WINE, "left")
    add_button(browser, "playRandom_btn", "Play Random", 688, 514, 172, icon="play")

for name, paper in (("ShareItemL", PARCHMENT), ("ShareItemR", "#f0dcb8")):
    with clip(name) as tile:
        tile.hit(0, 0, 365, 82)
        tile.add(
            [
                panel(2, 2, 361, 78, frame=3, wood=EBONY, colour=paper, cast_shadow=False),
                group(symbol("play", 12, MOSS), x=126, y=56),
                group(heart(12, RED), x=226, y=56),
            ]
        )
        tile.button("thumb_btn", group(blank_picture(97)), 10, 8.5)
        tile.clip("thumb_mc", 10, 8.5, mouse=False)
        tile.button(
            "name_btn", tuple(rect(0, 0, 204, 28, tone, 5) for tone in ("#e4d2a8", "#ffe89c", "#d0b880")), 116, 11
        )
        tile.text("name_txt", "", 120, 11, 198, size=17, bold=True, color=WINE, fit=True, mouse=False)
        tile.text("plays_txt", "", 134, 44, 84, size=14, fit=True, mouse=False)
        tile.text("likes_txt", "", 235, 44, 84, size=14, fit=True, mouse=False)
        tile.button("info_btn", round_looks(14, lettering("i", 0, 6.5, 20, CREAM), DUSK), 340, 25)
        add_button(tile, "share_btn", "Share", 312, 58, 84, height=22)

with clip("ShareLoading") as loading:
    loading.add("LoadingWheel", None, -50, 26, scale=0.8)
    loading.add(lettering("Loading...", -20, 33, 20, CREAM, align="left"))

picture("ShareNoDizeros", [rubble(0, 30, 130, 2), lettering("No castles here yet.", 0, 72, 22, CREAM)])
button(
    "ShareListLoadMore",
    tuple(group(look, y=24) for look in button_looks(200, 34, "Load More", WINE, symbol("down", 15))),
)

with clip("ShareInfoPopup") as popup:
    popup.add(
        [
            frame(560, 380),
            group(blank_picture(135), x=-248, y=-158),
            rect(-248, 54, 388, 30, "#fffaf0", 4, ink=1),
            rect(-248, -50, 496, 90, "#e4d2a8", 6, stroke=FADED, stroke_width=1),
            [lettering(words, -234, y, 16, align="left") for words, y in (("Plays", 0), ("Likes", 27))],
        ]
    )
    popup.clip("thumb_mc", -248, -158)
    popup.text("name_txt", "", -100, -162, 345, size=25, bold=True, color=WINE, fit=True)
    popup.text("creator_txt", "", -100, -124, 345, size=17, fit=True)
    popup.text("date_txt", "", -100, -98, 345, size=15, italic=True, color=FADED, fit=True)
    for index, (period, words) in enumerate(PERIODS.items()):
        x = -112 + index * 100
        popup.add(lettering(words, x, -28, 15, FADED))
        popup.text(f"{period}Plays_txt", "0", x - 48, -19, 96, size=17, align="center", fit=True)
        popup.text(f"{period}Likes_txt", "0", x - 48, 8, 96, size=17, align="center", fit=True)
    popup.text("link_txt", "", -244, 57, 380, size=15, fit=True)
    add_button(popup, "copyLink_btn", "Copy Link", 199, 68, 100, EBONY, height=30)
    add_button(popup, "facebook_btn", "Facebook", -202, 134, 92, EBONY, height=32)
    add_button(popup, "twitter_btn", "Twitter", -104, 134, 92, EBONY, height=32)
    add_like(popup, 34, 134, 150)
    add_button(popup, "play_btn", "Play", 186, 134, 124, icon="play")
    add_close(popup, 560, 380)

for name, gold, words in (
    ("VizorSharePopup", False, "Somebody worked hard on that. Tell them if you enjoyed ruining it."),
    ("VizorGoldSharePopup", True, "Within the builder's own count! Tell them if you enjoyed it."),
):
    with victory(name, gold, words, 48) as popup:
        add_like(popup, -84, 88, 158)
        add_button(popup, "playRandom_btn", "Play Random", 84, 88, 158, DUSK)
        add_button(popup, "replay_btn", "Replay", -84, 136, 158, WINE, "retry")
        add_button(popup, "ok_btn", "OK", 84, 136, 158, icon="tick")
