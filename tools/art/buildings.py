"""The twelve building families. Each function returns its four levels, standing on the origin."""

from cities import on_tile
from icons import icon
from kit import *
from motifs import *
from palette import *
from scenery import *

# The low levels are drawn small; this keeps them legible on the map, and the high ones within their tile.
LEVEL_SCALES = (1.22, 1.08, 0.96, 0.92)


def sign(name, x, y, size=30):
    """A round plaque with an icon."""
    return at(x, y, disc(0, 0, 62, PAPER, None), at(0, 0, icon(name), s=0.85), s=size / 124)


def barn(x, y, s=1):
    return at(
        x,
        y,
        poly("-30 0 -30 -36 -20 -56 0 -66 20 -56 30 -36 30 0", RED),
        rod("M-33 -34L-21 -57L0 -68L21 -57L33 -34", BARK, 4),
        box(-13, -28, 26, 28, PAPER, shade=None),
        line("M-12 -27L12 -1M12 -27L-12 -1", RED, 3),
        dot(0, -46, 5),
        s=s,
    )


def silo(x, y, height, fill=STEEL):
    return [
        walls(x, y, 28, height, fill),
        line(f"M{x - 13} {y - height / 3}H{x + 13}M{x - 13} {y - height * 2 / 3}H{x + 13}", IRON, 2.5),
        cupola(x, y - height, 30, RED),
    ]


def windmill(x, y):
    sails = around(4, box(0, -46, 15, 34, PAPER, shade=None), line("M0 0V-46"), start=25)
    return at(
        x,
        y,
        poly("-22 0 -13 -84 13 -84 22 0", PLASTER),
        gable(0, -82, 36, 22, BARK),
        at(0, -84, sails, disc(0, 0, 5, BARK)),
    )


def farm():
    return [
        [house(0, -22, 46, 30, STRAW, WOOD), field(0, -4, 100, 2)],
        [barn(-8, -26), at(44, -26, cupola(0, 0, 38, STRAW)), field(0, -4, 130)],
        [silo(40, -26, 76), barn(-14, -26, 1.2), field(0, -2, 162)],
        [windmill(-52, -26), silo(68, -26, 66), silo(46, -26, 92), barn(2, -24, 1.15), field(0, 2, 164, 4)],
    ]


def fort():
    return [
        [
            rod("M-14 -20L-10 -62M14 -20L10 -62", BARK, 4),
            walls(0, -56, 38, 18, WOOD),
            gable(0, -78, 50, 20, BARK),
            palisade(0, 0, 8, 38),
        ],
        [turret(0, -6, 52, 96), mirrored(palisade(46, 0, 4, 36)), door(0, -6, 22, 28)],
        [
            flag(0, -100, RED),
            turret(0, 0, 44, 102),
            battlement(0, 0, 104, 52),
            mirrored(turret(58, 2, 32, 78)),
            door(0, 0, 26, 32),
        ],
        [
            flag(0, -140, RED),
            turret(0, 0, 50, 142, IRON),
            mirrored(turret(42, 0, 30, 108, IRON)),
            battlement(0, 0, 140, 58),
            mirrored(at(52, -64, cannon(), s=0.42), turret(78, 3, 30, 70)),
            door(0, 0, 32, 36, COAL),
        ],
    ]


def dish(x, y, s=1):
    return at(
        x,
        y,
        line("M0 0V-16"),
        at(0, -22, line("M0 0V-20"), disc(0, -21, 3, RED), shape("M-21 -8C-16 14 16 14 21 -8Z", WHITE), r=35),
        s=s,
    )


def agency():
    wall = "#66708c"

    def block(x, width, height):
        return [
            walls(x, 0, width, height, wall),
            walls(x, 4 - height, width + 8, 8, NAVY),
            [windows(x, y, int(width // 18), 15, ICE, 9) for y in range(-22, 10 - height, -18)],
        ]

    def watcher(y, s):
        return at(0, y, eye(), s=s)

    return [
        [house(0, 0, 66, 42, NAVY, wall), watcher(-56, 0.3)],
        [line("M30 -66V-104M21 -94H39M24 -84H36"), block(0, 92, 66), door(0, 0, 20, 24, COAL), watcher(-68, 0.42)],
        [dish(52, -52), mirrored(block(50, 44, 52)), block(0, 64, 104), door(0, 0, 20, 24, COAL), watcher(-106, 0.5)],
        [
            mirrored(dish(62, -76), block(60, 52, 76)),
            block(0, 70, 124),
            poly("-44 -126 0 -190 44 -126", NAVY),
            watcher(-146, 0.46),
            door(0, 0, 24, 26, COAL),
        ],
    ]


def camp():
    def fire(x):
        return [at(x, -8, flame(), s=0.24), rod(f"M{x - 10} 5L{x + 10} 3", BARK, 3)]

    def pavilion(x, y, s):
        return at(
            x,
            y,
            flag(0, -72, RED, 0.55),
            walls(0, 0, 66, 36, PAPER),
            poly("-12 0 0 -34 12 0", SOIL),
            shape("M-42 -34Q-12 -50 0 -76Q12 -50 42 -34Z", RED),
            flat(poly("-13 -36 0 -68 13 -36", PAPER)),
            s=s,
        )

    rack = [
        rod("M-14 -22H14", BARK, 3),
        [[line(f"M{x} 0V-36"), poly([(x - 4, -34), (x, -48), (x + 4, -34)], STEEL)] for x in (-10, 0, 10)],
    ]
    return [
        [tent(-10, 0, 76), fire(42)],
        [flag(-32, -64, RED), tent(-32, -8, 76), tent(36, -2, 70, SAND), fire(0)],
        [pavilion(0, -16, 1.1), mirrored(tent(56, 2, 60)), fire(0)],
        [
            hall(0, -44, 140, 36, OLIVE, WOOD),
            pavilion(0, -14, 1.4),
            tent(-66, 2, 60),
            tent(66, 2, 60),
            at(34, 12, rack),
            fire(-28),
        ],
    ]


def administration():
    def clock_tower(height):
        return [tower(0, 0, 38, height, BLUE), at(0, 20 - height, icon("clock"), s=0.3)]

    return [
        [hall(0, 0, 74, 42, BLUE), door(0, 0, 16, 20), sign("quill", 0, -62, 34)],
        [clock_tower(96), hall(0, 0, 108, 40, BLUE), door(0, 0, 18, 22)],
        [clock_tower(120), hall(0, 0, 124, 56, BLUE), mirrored(house(62, 2, 36, 40, BLUE)), door(0, 0, 22, 28)],
        [
            flag(0, -172, GOLD, 0.5),
            clock_tower(136),
            hall(0, 0, 120, 74, BLUE),
            mirrored(tower(70, 2, 36, 76, BLUE), windows(70, -36)),
            door(0, 0, 26, 30, GOLD),
        ],
    ]


def manufactory():
    def sheds(x, count, height):
        left = x - count * 17
        teeth = [
            point for i in range(count) for point in ((left + i * 34, -height), (left + (i + 1) * 34, -height - 22))
        ]
        return [
            poly([(left, 0), *teeth, (left + count * 34, 0)], BRICK),
            windows(x, 10 - height, count * 2 - 1, 17, YELLOW, 14),
        ]

    return [
        [chimney(22, -20, 58), house(0, 0, 62, 38, COAL, BRICK), at(-36, -18, cog(), s=0.38)],
        [chimney(32, -20, 78), sheds(0, 3, 44), at(-48, -16, cog(), s=0.4)],
        [
            chimney(-30, -20, 86),
            chimney(30, -20, 104),
            sheds(0, 4, 54),
            door(24, 0, 22, 22, COAL),
            at(-56, -18, cog(), s=0.46),
        ],
        [
            chimney(-50, -20, 104, IRON),
            chimney(0, -20, 130, IRON),
            chimney(50, -20, 114, IRON),
            sheds(0, 5, 70),
            door(30, 0, 30, 30, COAL),
            at(-60, -22, cog(GOLD), s=0.54),
            at(-22, -14, cog(), s=0.34),
            at(72, -12, crate(), s=0.32),
        ],
    ]


def research_tower(shaft, wing, token):
    """`shaft(height)` draws the tower and `wing` stands beside it from level 2; the flask on the front shows the tree."""
    heights = (62, 86, 104, 128)
    wings = (
        None,
        at(44, 0, wing),
        mirrored(at(46, 0, wing)),
        mirrored(flag(42, -84, token), turret(42, 0, 24, 88), at(62, 2, wing, s=1.15)),
    )
    return [
        [beside, shaft(height), door(0, 0, 16, 20), at(0, -height * 0.45 - 12, flask(token), s=0.24 + height / 1100)]
        for height, beside in zip(heights, wings)
    ]


def military_tower():
    def shaft(height):
        return [
            at(0, -height - 16, icon("military"), s=0.5),
            walls(0, 0, 48, height - 6, IRON),
            battlement(0, 12 - height, 62, 22, RED),
        ]

    return research_tower(shaft, [at(6, -48, cannon(), s=0.4), battlement(0, 0, 50, 40, IRON)], RED)


def stability_tower():
    def shaft(height):
        return [
            at(0, -height - 26, seedling(LIME), s=0.5),
            poly([(-32, 0), (-23, -height), (23, -height), (32, 0)], PLASTER),
            cupola(0, -height, 60, GREEN),
            walls(0, 4 - height, 66, 8, WOOD),
        ]

    return research_tower(
        shaft, [walls(0, 0, 48, 26, SKY), cupola(0, -26, 48, SKY), at(6, -2, seedling(), s=0.5)], GREEN
    )


def intatergence_tower():
    def shaft(height):
        return [
            at(22, -height - 26, icon("spyglass"), s=0.55),
            walls(0, 0, 42, height, "#aab8d8"),
            disc(0, -height - 6, 25, BLUE),
            walls(0, 10 - height, 58, 9, NAVY),
            sparkle(-7, -height - 14, 8, YELLOW),
        ]

    return research_tower(shaft, [dish(6, -30, 0.9), walls(0, 0, 46, 32, "#aab8d8"), windows(6, -22)], BLUE)


def courthouse():
    def scales(y, s):
        return at(0, y - 44 * s, icon("scales"), s=s)

    return [
        [scales(-60, 0.4), portico(0, 0, 60, 40, 2, BARK, STRAW)],
        [scales(-78, 0.44), portico(0, 0, 92, 50, 4, WINE)],
        [mirrored(hall(54, 0, 48, 40, WINE)), scales(-92, 0.5), portico(0, 0, 96, 62, 4, WINE, WHITE)],
        [
            scales(-138, 0.5),
            cupola(0, -102, 68, WINE),
            walls(0, -60, 68, 44, WHITE),
            mirrored(hall(66, 0, 48, 54, WINE, WHITE)),
            portico(0, 0, 120, 64, 6, GOLD, WHITE),
        ],
    ]


def hospital():
    def ward(x, width, height):
        return [
            walls(x, 0, width, height, WHITE),
            walls(x, 4 - height, width + 8, 8, TEAL),
            [windows(x, y, int(width // 20), 17, SEA, 10) for y in range(-26, 8 - height, -20)],
        ]

    def emblem(y, s):
        return at(0, y, icon("hospital"), s=s)

    return [
        [shape("M-48 0L-38 -34L0 -58L38 -34L48 0Z", WHITE, SIDE), poly("-12 0 0 -26 12 0", TEAL), emblem(-54, 0.34)],
        [hall(0, 0, 96, 46, TEAL, WHITE), door(0, 0, 20, 22, TEAL), emblem(-68, 0.38)],
        [mirrored(ward(50, 46, 56)), ward(0, 62, 90), door(0, 0, 22, 26, TEAL), emblem(-98, 0.42)],
        [mirrored(ward(46, 44, 102), ward(72, 42, 58)), ward(0, 66, 132), door(0, 0, 26, 28, TEAL), emblem(-142, 0.5)],
    ]


def compost_center():
    def heap(x, y, s):
        return at(x, y - 48 * s, icon("compost"), s=s)

    def vat(x, width, height):
        return [
            smoke(x - 6, -height - width * 0.5, TOXIC),
            walls(x, 0, width, height, OLIVE),
            cupola(x, -height, width, PLUM),
            at(x, -height / 2, spore(), s=width / 170),
        ]

    return [
        [smoke(-14, -58, TOXIC), heap(0, 0, 0.7)],
        [mirrored(rod("M56 0V-66", BARK, 5)), hip_roof(0, -66, 136, 24, PLUM), heap(-26, 2, 0.54), heap(28, 2, 0.54)],
        [rod("M-46 -30V-62H10", IRON, 7), vat(24, 74, 66), heap(-46, 4, 0.56)],
        [
            rod("M-46 -52H40", IRON, 8),
            vat(-50, 60, 70),
            vat(34, 86, 100),
            heap(-18, 8, 0.5),
            at(74, -14, barrel(TOXIC), s=0.42),
        ],
    ]


FAMILIES = (
    farm,
    fort,
    agency,
    camp,
    administration,
    manufactory,
    military_tower,
    stability_tower,
    intatergence_tower,
    courthouse,
    hospital,
    compost_center,
)


def site():
    return [
        poly("-62 -34 70 -34 84 8 -78 8", "#b98a58", None),
        line("M-60 -46H66L78 -6H-74Z", PAPER, 2.5),
        scatter("-60 -32 66 -32 78 6 -74 6", rod("M0 0V-17", WOOD, 3)),
        at(-22, -22, icon("development"), s=0.46),
        at(34, -2, logs()[1:], s=0.9),
    ]


def scaffold():
    return [
        rod("M-52 -4L52 -44M-52 -44L52 -84", BARK, 4),
        rod("M-54 0V-96M54 0V-124M0 0V-92", WOOD, 6),
        box(-68, -48, 136, 9, STRAW),
        box(-68, -90, 136, 9, STRAW),
        rod("M44 -118H90", WOOD, 5),
        line("M84 -116V-72"),
        at(84, -62, crate(), s=0.26),
    ]


def pictures():
    yield on_tile("buildings/0", site())
    yield on_tile("buildings/scaffold", scaffold())
    for index, family in enumerate(FAMILIES):
        for level, drawing in enumerate(family(), start=1):
            yield on_tile(f"buildings/{4 * index + level}", at(0, 0, drawing, s=LEVEL_SCALES[level - 1]))
