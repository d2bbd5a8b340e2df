"""The landmarks, each standing on the origin."""

import hats
import scenery
import weapons
from anatomy import body, face, potato
from cities import on_tile
from kit import *
from motifs import *
from palette import *
from scenery import battlement, door, gable, mountain, portico, turret, walls, windows

LANDMARKS = Catalogue()
SANDSTONE = "#e6bd72"


def carved(drawing, stone):
    """The drawing as if cut from one stone."""
    return recoloured(drawing, lambda colour: mix(colour, stone, 0.86))


def pool(width=96):
    return [oval(0, -6, width, 24, SEA, None), line("M-60 4H-36M30 8H56", ICE, 3)]


@LANDMARKS
def puebtato_cliffs():
    homes = [
        [walls(x, y, width, height, "#f2cf9a"), windows(x, y - height + 8, width // 18, 15, height=9)]
        for x, y, width, height in (
            (-18, -34, 40, 40),
            (26, -30, 34, 34),
            (-46, -6, 42, 32),
            (4, -4, 46, 32),
            (50, -6, 36, 28),
        )
    ]
    return [
        poly("-94 0 -86 -84 -62 -126 44 -132 82 -98 94 0", "#c8683f"),
        line("M-74 -100H-20M20 -114H56", "#a04e33", 4),
        shape("M-74 -2C-84 -122 84 -122 74 -2Z", "#6e3a2b", None),
        homes,
        line("M-26 0L-22 -42M-16 0L-12 -42M-25 -10H-15M-24 -22H-14M-23 -34H-13", INK, 2.5),
    ]


@LANDMARKS
def potateon():
    return [walls(0, 8, 184, 10, STONE), portico(0, -2, 156, 74, 7, WHITE, WHITE), at(0, -96, spud(GOLD), s=0.3)]


@LANDMARKS
def notater_dame():
    wall = "#d9cdb6"
    return [
        gable(0, -96, 22, 80, IRON),
        walls(0, 0, 60, 98, wall),
        mirrored(
            walls(44, 0, 42, 136, wall),
            walls(44, -132, 48, 8, wall),
            windows(44, -120, 2, 15, height=28),
            door(44, 0, 20, 32),
        ),
        line("M-64 -44H64M-64 -86H64"),
        disc(0, -66, 18, BLUE, None),
        at(0, -66, around(6, dot(0, -10, 4, PINK)), dot(0, 0, 4, YELLOW)),
        door(0, 0, 26, 36),
    ]


@LANDMARKS
def golden_bridge():
    hangers = line("M-30 -84V-34M-15 -68V-34M0 -62V-34M15 -68V-34M30 -84V-34M-68 -72V-34M68 -72V-34", RUSSET, 2.5)
    return [
        pool(),
        hangers,
        rod("M-100 -36Q-66 -58 -48 -120Q0 -6 48 -120Q66 -58 100 -36", GOLD, 2),
        mirrored(box(40, -128, 17, 124, GOLD), windows(48.5, -116), windows(48.5, -92)),
        box(-104, -38, 208, 11, ORANGE, 2),
    ]


@LANDMARKS
def great_wall():
    wall = "#c4b592"
    return [
        shape("M-60 -20C-30 -110 60 -130 98 -20Z", GREEN),
        poly("-10 -58 62 -100 62 -72 -10 -26", wall),
        turret(62, -68, 26, 54, wall),
        poly("-10 -60 56 -32 56 0 -10 -28", wall),
        turret(-12, -26, 30, 62, wall),
        battlement(-16, 4, 150, 36, wall),
        turret(62, 6, 38, 62, wall),
        turret(-80, 6, 32, 58, wall),
        door(62, 6, 16, 22),
    ]


@LANDMARKS
def gorsa_mountain():
    return [
        at(-46, 0, mountain(IRON), s=0.75),
        at(8, 0, mountain("#98a0b0"), s=1.2, squash=1.3),
        scenery.flag(13, -160, RED, 0.6),
        at(62, -92, puff(), s=0.42),
        scatter("-70 10 72 12", scenery.pine(), s=0.7),
    ]


@LANDMARKS
def pyamids():
    def pyramid(x, y, s):
        return at(
            x,
            y,
            poly("-70 0 0 -104 70 0", SANDSTONE, None),
            poly("0 -104 70 0 26 0", darker(SANDSTONE), None),
            line("M-46 -24H18M-30 -50H12", WOOD, 2.5),
            poly("-16 -80 0 -104 16 -80", GOLD),
            s=s,
        )

    return [pyramid(52, -20, 0.75), pyramid(-14, 0, 1.2), door(-22, 0, 16, 20, SOIL), pyramid(66, 10, 0.42)]


@LANDMARKS
def tower_of_peela():
    floors = [
        [
            walls(0, -i * 28, 56, 28, WHITE),
            windows(0, -i * 28 - 21, 3, 15, IRON, 16),
            walls(0, -i * 28 - 25, 64, 6, PLASTER),
        ]
        for i in range(5)
    ]
    return [
        at(-14, 2, floors, walls(0, -143, 36, 22, WHITE), windows(0, -160, 2, 13), r=11),
        at(-46, 6, scenery.bush()),
        at(26, 10, scenery.bush()),
    ]


@LANDMARKS
def starchhenge():
    def arch(x, y, s):
        return at(x, y, mirrored(box(8, -56, 20, 56, STONE, 4)), box(-34, -72, 68, 19, STONE, 4), s=s)

    return [
        arch(-34, -38, 0.8),
        arch(34, -38, 0.8),
        box(-18, -26, 36, 16, IRON, 4),
        arch(-62, 4, 1),
        arch(62, 4, 1),
        box(-9, -8, 20, 22, STONE, 5),
    ]


@LANDMARKS
def monolith():
    stone = "#5d6478"
    faces = [
        at(0, y, silhouette([dots("-9 -6 9 -6", 3.5), line(mouth, width=3.5)], ICE))
        for y, mouth in ((-124, "M-10 6Q0 15 10 6"), (-82, "M-10 8H10"), (-40, "M-10 11Q0 2 10 11"))
    ]
    return [
        glow(0, -84, 78, ICE),
        poly("-34 0 -28 -148 6 -166 28 -150 34 0", stone),
        faces,
        scatter("-50 6 50 8", scenery.rock(IRON)),
    ]


@LANDMARKS
def yeaster_island():
    head = [
        shape("M-26 0L-28 -84Q0 -112 26 -86L30 0Z", "#8e8d88", SIDE),
        flat(box(-22, -72, 46, 13, COAL, 3)),
        poly("-4 -74 6 -74 13 -36 -11 -36", "#a5a49d"),
        line("M-27 -74H26M-12 -22H14"),
    ]
    return [
        at(-60, -6, head, s=0.8, r=-7),
        at(62, -4, head, s=0.72, r=8),
        at(0, 6, head, box(-20, -116, 40, 22, BRICK, 4), s=1.2),
    ]


@LANDMARKS
def chipen_itza():
    stone = "#c9bd94"
    return [
        [walls(0, -i * 22, 180 - i * 30, 22, stone) for i in range(4)],
        walls(0, -88, 54, 34, stone),
        walls(0, -118, 64, 10, TEAL),
        door(0, -88, 16, 22, SOIL),
        poly("-22 2 -13 -88 13 -88 22 2", PLASTER, None),
        [line(f"M{-18 + i * 1.1} {-10 - i * 13}H{18 - i * 1.1}", WOOD, 2.5) for i in range(6)],
    ]


@LANDMARKS
def primordial_shrine():
    return [
        mirrored(
            rod("M66 0C78 -60 60 -120 10 -142", BARK, 10),
            at(68, -70, leaf(), s=0.5, r=60),
            at(42, -122, leaf(), s=0.5, r=30),
        ),
        glow(0, -74, 52, YELLOW),
        walls(0, 2, 96, 16),
        walls(0, -14, 60, 20, STONE),
        at(0, -92, seedling(), s=0.55),
        at(0, -66, body(GOLD), face("serene"), s=0.52),
    ]


@LANDMARKS
def spudacus():
    statue = potato(mood="yell", hat=hats.helmet(), held=weapons.gladius(), arms=(35, 125))
    return [
        walls(0, 2, 96, 14, STONE),
        walls(0, -12, 72, 22, STONE),
        box(-16, -28, 32, 11, GOLD),
        at(0, -34, carved(statue, "#6fb5a0"), s=0.74),
    ]


@LANDMARKS
def spudney_opera():
    shell = shape("M0 0Q-4 -50 -34 -84Q34 -70 46 0Z", WHITE)
    return [
        pool(),
        at(36, -22, shell, s=0.75, flip=True),
        at(76, -22, shell, s=0.55, flip=True),
        [at(x, -22, shell, s=s) for x, s in ((-12, 1.25), (-40, 0.98), (-64, 0.7))],
        walls(0, -8, 164, 16, "#cf9d72"),
    ]


@LANDMARKS
def canine_canyon():
    stone = "#d0804c"
    hound = [
        poly("-10 0 -2 -64 -8 -150 16 -124 38 -128 46 -110 84 -100 82 -78 48 -68 58 0", stone),
        dot(32, -108, 5),
        dot(80, -97, 7),
        line("M52 -82H78M2 -52H48M0 -28H52", "#94502f", 4),
    ]
    return [
        poly("-60 0 -30 -40 40 -40 60 0", "#94502f", None),
        rod("M16 -38Q0 -20 24 2", ICE, 8),
        at(-74, 2, hound),
        poly("44 4 52 -62 82 -66 96 4", stone),
        line("M54 -40H86M52 -18H88", "#94502f", 4),
    ]


@LANDMARKS
def volcano():
    return [at(14, -146, puff(IRON), s=0.62), at(0, -116, flame(RED, YELLOW), s=0.44), at(0, 4, scenery.volcano())]


@LANDMARKS
def portal():
    return [
        glow(0, -76, 92, VIOLET),
        oval(0, -74, 52, 68, PLUM, None),
        line(
            "M0 -74C14 -84 20 -60 0 -54C-28 -50 -32 -96 0 -104C42 -108 46 -36 0 -28C-30 -26 -44 -56 -40 -84", VIOLET, 7
        ),
        hoop(0, -74, 56, IRON, 12, 1.26),
        [dot(x, -74 + y * 1.26, 4, ICE) for x, y in (polar(56, turn) for turn in range(0, 360, 45))],
        walls(0, 6, 110, 14, IRON),
    ]


@LANDMARKS
def rad_statue():
    shades = [mirrored(shape("M3 -28H36Q36 -4 19 -4Q3 -4 3 -28Z", COAL, None)), line("M-46 -27H46", INK, 5)]
    statue = [carved(potato(mood="sly", hat=hats.flat_cap(), arms=(120, 70)), GOLD), at(0, -85, shades)]
    return [
        walls(0, 2, 84, 26, STONE),
        at(
            0,
            -40,
            mirrored(disc(30, 10, 6, COAL)),
            rod("M-52 -6Q-44 2 -34 2H34Q44 2 52 -6", RED, 5),
            at(0, -2, statue, s=0.75),
            r=-8,
        ),
    ]


def pictures():
    for name, draw in LANDMARKS.items():
        yield on_tile(f"landmarks/{name}", draw())
