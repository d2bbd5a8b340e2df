"""Large props for the menus and scenes, and the clay pot with its plants."""

from icons import icon
from kit import *
from motifs import *
from palette import *

PROPS = Catalogue(cannon=cannon, salt_shaker=lambda: icon("salt"))


def shovel(blade, handle, ornament=None):
    return at(
        0,
        0,
        rod("M-15 -104H15Q17 -80 0 -74Q-17 -80 -15 -104Z", blade, 6),
        rod("M0 -72V24", handle, 11),
        shape("M-36 22H36V58Q34 88 0 106Q-34 88 -36 58Z", blade, SIDE),
        shape("M-9 10H9V40L0 54L-9 40Z", darker(blade)),
        line("M-26 34V58", lighter(blade, 0.7), 4),
        ornament,
        r=30,
    )


PROPS.update(
    shovel_0=lambda: shovel(IRON, WOOD, dots("16 70 -12 80 22 52", 5, BARK)),
    shovel_1=lambda: shovel(
        "#d5e6f2",
        BLUE,
        [line("M-5 -40L5 -46M-5 -26L5 -32M-5 -12L5 -18", WHITE, 4), star(0, 74, 15, BLUE), sparkle(52, 40, 13)],
    ),
    shovel_2=lambda: shovel(
        GOLD,
        WINE,
        [
            mirrored(at(8, 12, leaf(WHITE), s=0.8, r=66)),
            at(0, 74, gem(), s=0.36),
            ball(0, -104, 8, TEAL),
            sparkle(54, 60, 16),
            sparkle(-42, -50, 13),
        ],
    ),
)


@PROPS
def dirt_mound():
    return [
        shape("M-110 40Q-84 0 -54 -6Q-30 -46 8 -38Q44 -40 62 -4Q94 4 110 40Q0 60 -110 40Z", EARTH),
        dots("-50 20 -10 -12 30 14 64 26 -14 32", 5, BARK),
        scatter("-74 36 44 42", oval(0, 0, 10, 7, STONE)),
    ]


@PROPS
def fryer():
    return [
        scatter("-50 68 0 68 50 68", flame(), s=0.48),
        mirrored(rod("M70 40L82 88", COAL, 8), hoop(98, -14, 13, IRON, 5)),
        shape("M-92 -34H92Q96 54 40 56H-40Q-96 54 -92 -34Z", STEEL),
        oval(0, -34, 96, 22, IRON, None),
        oval(0, -33, 82, 14, GOLD, None),
        [ring(x, y, radius, "#fff3b8", 3) for x, y, radius in ((-40, -35, 6), (10, -31, 5), (46, -36, 7))],
        disc(0, 20, 18, WHITE),
        line("M0 20L9 10", RED, 4),
    ]


@PROPS
def fryer_basket():
    mesh = "".join(f"M{x} -14L{x * 0.85} 44" for x in range(-40, 41, 20)) + "M-56 6H56M-53 26H53"
    return [
        rod("M58 -16L84 -46H100", IRON, 5),
        box(92, -55, 44, 18, RED, 8),
        scatter("-28 -14 26 -16 0 -24 -20 20 22 18", spud(), s=0.55),
        line(mesh, COAL, 3.5),
        rod("M-60 -16H60L50 46H-50Z", STEEL, 4),
    ]


@PROPS
def altar():
    return [
        box(-84, 44, 168, 22, IRON, 4),
        box(-62, -12, 124, 58, STONE),
        box(-92, -34, 184, 26, STONE, 5),
        poly("-28 -34 28 -34 28 24 0 40 -28 24", WINE),
        at(0, -2, flame(GOLD), s=0.4),
        mirrored(at(72, -56, icon("candle"), s=0.5)),
    ]


@PROPS
def mallet():
    return [
        rod("M0 -40V110", WOOD, 14),
        box(-68, -104, 136, 74, WOOD, 12),
        mirrored(box(40, -107, 14, 80, IRON, 3)),
        line("M-26 -84H20M-14 -54H28", BARK, 3),
    ]


@PROPS
def cart():
    return [
        rod("M60 14L118 0", WOOD, 6),
        at(-40, -44, sack(), s=0.7),
        at(34, -38, icon("potatoes"), s=0.72),
        box(-82, -22, 156, 48, WOOD, 4),
        line("M-80 2H72"),
        wheel(-44, 36, 30),
        wheel(38, 36, 30),
    ]


@PROPS
def throne():
    return [
        mirrored(box(46, 60, 16, 40, GOLD), disc(56, -82, 11, GOLD)),
        shape("M-62 50V-74Q-30 -78 0 -116Q30 -78 62 -74V50Z", GOLD, SIDE),
        shape("M-46 40V-60Q-22 -64 0 -92Q22 -64 46 -60V40Z", RED, SIDE),
        at(0, -44, spud(GOLD), s=0.36),
        box(-66, 54, 132, 20, GOLD, 4),
        box(-56, 32, 112, 26, RED, 11),
        mirrored(box(52, 8, 24, 56, GOLD, 10)),
    ]


@PROPS
def guillotine():
    return [
        mirrored(box(34, -100, 16, 190, WOOD)),
        poly("-34 -72 34 -72 34 -22 -34 -48", STEEL),
        box(-58, -112, 116, 20, BARK, 3),
        box(-36, 40, 72, 48, BARK),
        disc(0, 62, 15, WELL, None),
        box(-76, 86, 152, 18, WOOD, 3),
        rod("M58 -98Q74 -20 64 60", STRAW, 2),
    ]


def pot():
    return [
        shadow(0, 110, 44, 8),
        poly("-40 58 40 58 29 110 -29 110", BRICK),
        box(-47, 42, 94, 22, "#dd8350", 6),
        line("M-26 84L-13 77L0 85L13 77L26 84", PAPER, 3.5),
    ]


def _stem(height, fill):
    """Rises from the pot's rim, with a pair of leaves for every 45 units."""
    leaves = [mirrored(at(0, y, leaf(fill), s=0.62, r=62)) for y in range(26, 62 - height, -45)]
    return [rod(f"M0 37Q-6 {40 - height / 2} 0 {40 - height}", fill, 6), leaves]


def lamiiad_stages():
    return [
        at(0, 37, seedling(TEAL), s=0.75),
        [_stem(66, TEAL), at(0, -20, leaf(VIOLET), s=0.55)],
        [_stem(84, TEAL), [at(0, -36, leaf(VIOLET), s=0.8, r=turn) for turn in (-36, 36, 0)]],
        [
            _stem(92, TEAL),
            at(0, -58, around(8, at(0, -6, leaf(VIOLET), s=0.82)), disc(0, 0, 26, GOLD), at(0, 0, eye(PURPLE), s=0.4)),
        ],
    ]


def blighted_stages():
    return [
        [at(0, 37, seedling(ROT), s=0.75), dots("-24 -14 22 -24", 4, TOXIC)],
        [_stem(70, ROT), at(0, -38, spore(), s=0.5)],
        [
            _stem(92, ROT),
            star(0, -56, 56, PLUM, 9, 0.55),
            at(0, -56, skull(TOXIC), s=0.46),
            dots("-58 -14 60 -96 56 -8", 4.5, TOXIC),
        ],
    ]


def pictures():
    for name, draw in PROPS.items():
        yield Picture(f"props/{name}", 300, 300, fit(draw(), 276), 5)
    yield Picture("clay_pot/pot", 160, 240, pot())
    for name, stages in (("lamiiad", lamiiad_stages()), ("blighted", blighted_stages())):
        for stage, plant in enumerate(stages):
            yield Picture(f"clay_pot/{name}_{stage}", 160, 240, plant, 4)
