"""The list of achievements, its cell and the notice of a new one, under an edition's names for them."""

from kit import *

from ._dialogs import CREAM, EBONY, FADED, WINE, add_button, add_prose, frame, rays, trophy


def achievements(list_name, cell_name, notice_name):
    with clip(cell_name) as cell:
        cell.states(
            [
                [
                    rect(2, 2, 178, 65, "#d8c8a8", 6, stroke=FADED, stroke_width=1),
                    group(trophy("#a09890"), x=21, y=38, opacity=0.55),
                ],
                [
                    rect(2, 2, 178, 65, lit("#ffe08c", 60, 0.5), 6, ink=1.3),
                    group(rays(24, WHITE, 1), trophy(), x=21, y=38),
                ],
            ]
        )
        cell.text("name_txt", "", 6, 2, 172, size=14, bold=True, color=WINE, fit=True, align="center")
        add_prose(cell, "desc_txt", "", 38, 19, 141, 48, 12, "left", leading=-3)

    with clip(list_name) as screen:
        screen.add(group(frame(764, 492), y=6))
        screen.add(ribbon(0, 0, 330, 40, WINE, "Achievements"), "achievements_btn", 0, -242, mouse=False)
        screen.clip("list_mc", -365, -195)
        add_button(screen, "back_btn", "Back", 282, 186, 130, WINE, "left")

    with clip(notice_name) as notice:
        notice.add(
            [
                panel(-190, -38, 380, 76, frame=5, wood=GOLD, colour=EBONY),
                group(rays(36, GOLD, 0.9), group(trophy(), scale=1.5), x=-148),
            ]
        )
        notice.text("name_txt", "", -112, -33, 290, size=19, bold=True, color=light(GOLD), fit=True)
        add_prose(notice, "desc_txt", "", -112, -8, 290, 40, 14, "left", color=CREAM, leading=-2)
