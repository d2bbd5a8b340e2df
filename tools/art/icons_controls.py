"""Icons for buttons and menus."""

import hats
from anatomy import bust
from icons_state import badge
from kit import *
from motifs import *
from palette import *

ICONS = Catalogue(guide=book, hat=hats.top_hat, up=arrow, cloud=puff, profile=bust)


def glyph(data, colour=PAPER, width=15):
    return rod(data, colour, width)


def roundel(fill, *mark):
    return [ball(0, 0, 50, fill), mark]


ICONS.update(
    menu=lambda: glyph("M-40 -32H40M-40 0H40M-40 32H40", width=13),
    close=lambda: glyph("M-34 -34L34 34M34 -34L-34 34", width=19),
    back=lambda: glyph("M18 -40L-22 0L18 40", width=19),
    next=lambda: glyph("M-18 -40L22 0L-18 40", width=19),
    down=lambda: at(0, 0, arrow(RED), r=180),
    plus=lambda: glyph("M0 -38V38M-38 0H38", width=21),
    minus=lambda: glyph("M-38 0H38", width=21),
    check=lambda: glyph("M-40 4L-14 30L40 -30", LIME, 19),
    info=lambda: roundel(BLUE, line("M0 -4V27", WHITE, 14), dot(0, -26, 8.5, WHITE)),
    question=lambda: roundel(
        TEAL, line("M-17 -16C-16 -38 20 -36 18 -15C17 -4 0 -4 0 9", WHITE, 12), dot(0, 29, 7.5, WHITE)
    ),
    warning=lambda: [
        shape("M-8 -44Q0 -54 8 -44L52 34Q56 46 42 46H-42Q-56 46 -52 34Z", GOLD),
        line("M0 -18V10", INK, 12),
        dot(0, 30, 7),
    ],
    settings=lambda: cog(STEEL),
    pause=lambda: mirrored(box(9, -44, 28, 88, PAPER, 8)),
    play=lambda: shape("M-34 -40Q-34 -52 -22 -45L42 -6Q50 0 42 6L-22 45Q-34 52 -34 40Z", PAPER),
    cloud_up=lambda: badge(puff(), arrow()),
    cloud_down=lambda: badge(puff(), at(0, 0, arrow(BLUE), r=180)),
    star=lambda: [star(0, 0, 54, GOLD), shine(-8, -14, 9)],
    star_empty=lambda: star(0, 0, 54, "#8d7863"),
    new=lambda: [star(0, 0, 54, RED, 10, 0.78), line("M0 -24V4", WHITE, 13), dot(0, 24, 7.5, WHITE)],
)


def padlock(shackle):
    return [rod(shackle, STEEL, 10), box(-38, -8, 76, 60, GOLD, 10), dot(0, 16, 8), line("M0 18V34", INK, 7)]


@ICONS
def lock():
    return padlock("M-22 -6V-22C-22 -54 22 -54 22 -22V-6")


@ICONS
def unlock():
    return padlock("M20 -6V-26C20 -58 62 -58 62 -26V-20")


@ICONS
def home():
    return [box(-34, -6, 68, 54, PLASTER), poly("-52 0 0 -48 52 0", RED), box(-11, 16, 22, 32, BARK, 4)]


@ICONS
def save():
    return [
        poly("-46 -46 30 -46 46 -30 46 46 -46 46", BLUE),
        box(-26, -46, 48, 30, STEEL),
        box(-32, 2, 64, 44, PAPER, shade=None),
        line("M10 -38V-26M-18 18H18M-18 32H18"),
    ]


@ICONS
def refresh():
    return [glyph("M36 14C22 52 -40 44 -38 -2C-36 -36 4 -48 26 -26"), poly("46 -48 48 -4 6 -10", PAPER, None)]


@ICONS
def trash():
    return [
        poly("-34 -24 34 -24 27 50 -27 50", STEEL),
        line("M-15 -8L-13 36M0 -8V36M15 -8L13 36", IRON, 5),
        box(-13, -50, 26, 16, IRON, 5),
        box(-42, -38, 84, 15, IRON, 5),
    ]


@ICONS
def sound():
    return [
        poly("-50 -18 -28 -18 2 -44 2 44 -28 18 -50 18", PAPER),
        glyph("M20 -16Q30 0 20 16M36 -32Q58 0 36 32", GOLD, 7),
    ]


@ICONS
def music():
    return union(
        poly("-20 -36 44 -50 44 24 33 24 33 -22 -9 -13 -9 36 -20 36", GOLD, None),
        oval(-28, 36, 19, 14, GOLD),
        oval(25, 24, 19, 14, GOLD),
    )


@ICONS
def link():
    return [box(-46, -32, 78, 78, PAPER, 12), at(18, -18, arrow(BLUE), s=0.78, r=45)]


@ICONS
def mail():
    return [box(-52, -36, 104, 72, PAPER, 7), line("M-49 -32L0 8L49 -32"), disc(0, 8, 11, RED)]


@ICONS
def news():
    return [
        box(-52, -24, 24, 68, SAND, 9),
        box(-38, -44, 90, 88, WHITE, 7),
        line("M-24 -28H38", INK, 9),
        box(-25, -10, 28, 26, ICE),
        line("M14 -8H38M14 3H38M14 14H38M-24 30H38", IRON, 4.5),
    ]


@ICONS
def trophy():
    return [
        mirrored(rod("M28 -36H48C50 -8 34 -2 22 0", GOLD, 6)),
        box(-8, 10, 16, 26, GOLD),
        shape("M-33 -48H33C36 34 -36 34 -33 -48Z", GOLD),
        box(-28, 34, 56, 17, BARK, 4),
        flat(star(0, -20, 15, WHITE)),
    ]


@ICONS
def medal():
    return [
        poly("34 -52 12 -52 -12 0 12 0", BLUE),
        poly("-34 -52 -12 -52 12 0 -12 0", RED),
        disc(0, 20, 33, GOLD),
        flat(star(0, 21, 20, WHITE)),
    ]


@ICONS
def leaderboard():
    return [
        box(-54, 10, 36, 40, STEEL),
        box(18, 22, 36, 28, BRICK),
        box(-18, -8, 36, 58, GOLD),
        star(0, -34, 22, YELLOW),
    ]


@ICONS
def gift():
    return [
        mirrored(shape("M0 -26C10 -62 48 -46 28 -26Z", GOLD)),
        box(-40, -8, 80, 58, RED, 4),
        box(-47, -27, 94, 22, RED, 4),
        box(-9, -27, 18, 77, GOLD),
    ]


@ICONS
def shop():
    awning = [
        shape(f"M{x * 0.8} -44H{(x + 26) * 0.8}L{x + 26} -14Q{x + 13} 6 {x} -14Z", WHITE if i % 2 else RED, None)
        for i, x in enumerate(range(-52, 52, 26))
    ]
    return [
        mirrored(rod("M40 -16V24", WOOD, 5)),
        scatter("-16 16 16 16", spud(), s=0.34),
        box(-48, 22, 96, 28, WOOD, 3),
        awning,
    ]


@ICONS
def skills():
    return [
        rod("M0 -30V0M-36 32V0H36V32", PAPER, 6),
        star(0, -32, 27, GOLD),
        ball(-36, 34, 17, GREEN),
        ball(36, 34, 17, BLUE),
    ]


@ICONS
def world():
    return [
        disc(0, 0, 50, SEA),
        flat(
            [
                blob("-40 -16 -20 -38 2 -36 -6 -16 -18 -4 -8 12 -18 34 -32 10", LIME),
                blob("14 -10 32 -26 44 -4 34 22 18 34 16 12", LIME),
            ]
        ),
        shine(-22, -28, 12),
    ]


@ICONS
def pointer():
    return shape(
        "M-24 8V-44C-24 -58 -4 -58 -4 -44V-16Q6 -24 12 -12Q24 -18 28 -6Q42 -10 42 6V24Q42 40 32 52H-14L-44 14C-50 2 -36 -6 -24 8Z",
        WHITE,
    )


@ICONS
def tap():
    return [hoop(-14, -42, 25, GOLD, 6), pointer()]


@ICONS
def search():
    return [rod("M16 16L44 44", WOOD, 13), disc(-12, -12, 37, GOLD), disc(-12, -12, 27, SKY), shine(-22, -22, 9)]


@ICONS
def exit_():
    return [box(-46, -50, 60, 100, WOOD, 6), dot(-34, 4, 5, GOLD), at(22, 0, arrow(RED), s=0.7, r=90)]


@ICONS
def bug():
    return [
        mirrored(rod("M28 -6L48 -18M30 14H52M26 32L46 46M8 -40L20 -54", BARK, 2.5)),
        disc(0, -26, 19, ORANGE),
        oval(0, 14, 34, 38, YELLOW),
        line("M0 -22V50"),
        mirrored(line("M10 -18Q18 14 10 46M20 -12Q32 14 21 40", INK, 3.5)),
    ]
