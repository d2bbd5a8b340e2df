"""Trees, rocks and pieces of architecture. Each stands on the origin, or on the (x, y) it is given."""

from kit import *
from motifs import leaf, pennant
from palette import *


def pine(fill=PINE):
    return [
        shadow(0, 0, 19),
        box(-4, -12, 8, 12, BARK),
        poly("-22 -10 0 -48 22 -10", fill),
        poly("-16 -32 0 -64 16 -32", lighter(fill, 0.08)),
    ]


def oak(fill=GREEN):
    return [
        shadow(0, 0, 20),
        box(-4, -22, 8, 22, BARK),
        union(disc(-12, -29, 13, fill, None), disc(12, -29, 13, fill), disc(0, -43, 15, fill, None)),
        shine(-6, -48, 5),
    ]


def jungle_tree():
    fill = "#1f9463"
    return [
        shadow(0, 0, 22),
        rod("M0 0Q-3 -16 0 -32", BARK, 5),
        line("M18 -32Q21 -22 17 -14", LIME, 3),
        union(oval(-13, -36, 16, 10, fill, None), oval(13, -36, 16, 10, fill), oval(0, -47, 19, 11, fill, None)),
        shine(-6, -51, 6, 2.5, -10),
    ]


def palm():
    frond = shape("M0 0Q18 -26 36 6Q18 2 0 0Z", "#4fb653", None)
    return [
        shadow(0, 0, 18),
        rod("M0 0Q-2 -28 6 -50", WOOD, 5),
        at(6, -50, mirrored(at(0, 0, frond, r=16), at(0, 0, frond, r=-34, s=0.85)), disc(0, 3, 4, BARK)),
    ]


def cactus():
    return [
        shadow(0, 2, 15),
        welded(rod("M-12 -32V-22Q-12 -16 0 -16M12 -38V-28Q12 -22 0 -22", GREEN, 6), rod("M0 -3V-44", GREEN, 9)),
        line("M-1 -42V-8", LIME, 2),
    ]


def dead_tree(fill="#5f5048"):
    return [
        shadow(0, 0, 15),
        shape("M-6 0L-3 -20L-18 -34L-19 -46L-13 -36L-2 -29L2 -56L5 -34L19 -44L6 -23L6 0Z", fill, None),
    ]


def bush(fill=GREEN):
    return [shadow(0, 1, 18), union(disc(-9, -7, 8, fill, None), disc(9, -7, 8, fill), disc(0, -12, 10, fill, None))]


def fern():
    return [at(0, 0, leaf("#58bd63"), s=0.38, r=turn) for turn in (-52, 52, 0)]


def tuft(colour="#6f9f3a"):
    return line("M-5 0L-9 -10M0 0V-14M5 0L9 -10", colour, 3)


def flower(colour=WHITE):
    return [line("M0 0V-9", "#6f9f3a", 2.5), at(0, -12, around(5, dot(0, -4, 3, colour)), dot(0, 0, 2.4, GOLD))]


def rock(fill=STONE):
    return [
        shadow(0, 0, 20),
        poly("-17 0 -13 -14 -2 -21 12 -16 18 0", fill),
        line("M-9 -12L-2 -16", lighter(fill, 0.6), 2.5),
    ]


def dune():
    return line("M-24 0Q-2 -18 24 0", "#d0a85e", 3.5)


def stump():
    return [shadow(0, 1, 15), shape("M-12 0L-9 -14H9L12 0Q0 5 -12 0Z", BARK, SIDE), oval(0, -14, 9, 4.5, STRAW)]


def logs():
    return [shadow(0, 0, 26), scatter("-10 -9 10 -9 0 -25", disc(0, 0, 9.5, STRAW, None), ring(0, 0, 4, WOOD, 2))]


def mountain(fill=STONE, snow=WHITE):
    return [
        poly("-70 0 -30 -62 -18 -56 4 -104 40 -46 48 -52 74 0", fill, None),
        flat(poly("4 -100 38 -44 47 -48 70 -2 16 -2 2 -46", darker(fill))),
        snow and poly("4 -104 24 -72 12 -76 4 -64 -3 -75 -12 -69", snow, None),
    ]


def volcano():
    return [
        shape("M-96 0Q-44 -44 -28 -104H28Q44 -44 96 0Q0 16 -96 0Z", "#6b5350", SIDE),
        shape(
            "M-28 -104H28L36 -78Q26 -70 22 -84Q18 -40 6 -42Q-2 -44 -2 -80Q-12 -58 -20 -72Q-26 -84 -36 -76Z",
            ORANGE,
            None,
        ),
        oval(0, -104, 28, 7, YELLOW),
    ]


def door(x, y, width=18, height=26, fill=BARK):
    half = width / 2
    return at(
        x,
        y,
        shape(
            f"M{-half} 0V{half - height}C{-half} {-height - half / 3} {half} {-height - half / 3} {half} {half - height}V0Z",
            fill,
            None,
        ),
    )


def windows(x, y, count=1, gap=18, fill=INK, height=12):
    """A row centred on x; y is their top."""
    return [flat(box(x + (i - (count - 1) / 2) * gap - 4, y, 8, height, fill, 3)) for i in range(count)]


def walls(x, y, width, height, fill=PLASTER):
    return box(x - width / 2, y - height, width, height, fill)


def gable(x, y, width, height, fill):
    return poly([(x - width / 2, y), (x, y - height), (x + width / 2, y)], fill)


def hip_roof(x, y, width, height, fill):
    ridge = width / 2 - height * 0.6
    return poly([(x - width / 2, y), (x - ridge, y - height), (x + ridge, y - height), (x + width / 2, y)], fill)


def cupola(x, y, width, fill):
    half = width / 2
    return at(
        x,
        y,
        shape(f"M{-half} 0C{-half} {-width * 0.72} {half} {-width * 0.72} {half} 0Z", fill),
        shine(-half * 0.4, -half * 0.6, half * 0.22),
    )


def onion(x, y, width, fill):
    return at(x, y, shape("M-16 0C-34 -20 -8 -30 0 -46C8 -30 34 -20 16 0Z", fill), s=width / 40)


def house(x, y, width=44, height=32, roof=RUSSET, wall=PLASTER):
    return [
        walls(x, y, width, height, wall),
        gable(x, y - height, width + 14, width * 0.6, roof),
        door(x, y, width * 0.3, height * 0.65),
    ]


def hall(x, y, width, height, roof, wall=PLASTER):
    """A long building with a row of windows on each floor."""
    rows = [windows(x, y - height + 8 + 22 * floor, int(width // 20)) for floor in range(max(1, int(height // 24)))]
    return [walls(x, y, width, height, wall), hip_roof(x, y - height, width + 12, 22, roof), rows]


def tower(x, y, width, height, roof, wall=PLASTER):
    return [
        walls(x, y, width, height, wall),
        gable(x, y - height, width + 14, width * 1.05, roof),
        windows(x, y - height + 10),
    ]


def battlement(x, y, width, height, fill=STONE):
    """A wall with merlons along its top."""
    steps = 2 * max(3, round(width / 20)) - 1
    left, pitch = x - width / 2, width / steps
    top = [(left + (i + k) * pitch, y - height + (9 if i % 2 else 0)) for i in range(steps) for k in (0, 1)]
    return poly([(left, y), *top, (left + width, y)], fill)


def turret(x, y, width, height, fill=STONE):
    return [
        walls(x, y, width, height - 18, fill),
        battlement(x, y - height + 20, width + 10, 20, fill),
        windows(x, y - height + 28),
    ]


def portico(x, y, width, height, count=4, roof=PLASTER, wall=PLASTER):
    pitch = (width - 16) / (count - 1)
    return [
        box(x - width / 2 + 6, y - height, width - 12, height, darker(wall, 0.5), shade=None),
        [walls(x + (i - (count - 1) / 2) * pitch, y, 11, height, wall) for i in range(count)],
        walls(x, y, width + 10, 8, wall),
        walls(x, y - height + 3, width + 4, 8, wall),
        gable(x, y - height - 5, width + 12, width * 0.28, roof),
    ]


def tent(x, y, width=60, fill=PAPER):
    return at(
        x, y, shape("M-32 0Q-12 -20 0 -48Q12 -20 32 0Z", fill, SIDE), poly("-9 0 0 -26 9 0", SOIL, None), s=width / 60
    )


def palisade(x, y, count, height=30):
    stake = poly([(-6, 0), (-6, 8 - height), (0, -height), (6, 8 - height), (6, 0)], WOOD)
    return [at(x + (i - (count - 1) / 2) * 12, y, stake) for i in range(count)]


def smoke(x, y, fill="#e4e0da"):
    return flat([disc(x + 2, y - 8, 7, fill), disc(x + 10, y - 18, 9, fill), disc(x + 23, y - 25, 11, fill)], 0.9)


def chimney(x, y, height, fill=BRICK):
    return [
        smoke(x, y - height),
        poly([(x - 10, y), (x - 7, y - height), (x + 7, y - height), (x + 10, y)], fill),
        box(x - 9, y - height - 3, 18, 8, COAL, 2),
    ]


def flag(x, y, fill, s=0.7):
    return at(x, y, pennant(fill), s=s)


def field(x, y, width, rows=3):
    """A ploughed bed centred on (x, y)."""
    half, depth = width / 2, rows * 6 + 4
    plants = [
        at(x + i * 16 - (row - (rows - 1) / 2) * 4, y + (row - (rows - 1) / 2) * 12, oval(0, 0, 11, 8, LIME), s=0.45)
        for row in range(rows)
        for i in range(-int(half // 16) + 1, int(half // 16))
    ]
    return [
        poly(
            [
                (x - half + 8, y - depth),
                (x + half + 6, y - depth),
                (x + half - 8, y + depth),
                (x - half - 6, y + depth),
            ],
            EARTH,
            None,
        ),
        plants,
    ]


def castle(roof=RUSSET, wall=PLASTER):
    return [
        flag(0, -116, roof),
        tower(0, 0, 40, 78, roof, wall),
        mirrored(tower(44, 0, 28, 52, roof, wall)),
        battlement(0, 0, 62, 42, wall),
        door(0, 0, 22, 26),
    ]


def factory():
    return [
        chimney(30, -30, 56),
        poly("-50 0 -50 -40 -24 -60 -24 -40 2 -60 2 -40 50 -40 50 0", BRICK),
        windows(0, -28, 4, 21, YELLOW, 14),
    ]
