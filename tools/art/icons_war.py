"""Icons for the army and for what is done on the map."""

import hats
import scenery
import weapons
from icons_state import badge, builder, development, slanted, smiley, sword
from kit import *
from motifs import *
from palette import *

ICONS = Catalogue(
    attack=sword, build=builder, artillery=cannon, capital=scenery.castle, factory=scenery.factory, helmet=hats.helmet
)

_CORNERS = "-23 -23 23 23 23 -23 -23 23"
PIPS = ("0 0", "-23 -23 23 23", "-23 -23 0 0 23 23", _CORNERS, _CORNERS + " 0 0", _CORNERS + " -23 0 23 0")
GENERATION_WEAPONS = (
    "stone_club",
    "gladius",
    "battle_axe",
    "halberd",
    "musket",
    "hunting_rifle",
    "drum_gun",
    "m5",
    "laser_rifle",
)


def die(number):
    return [box(-46, -46, 92, 92, WHITE, 18, ROUND), dots(PIPS[number - 1], 8.5, RED if number == 1 else INK)]


def generation(number):
    medallion = [disc(0, 0, 46, mix(STRAW, ICE, number / 8)), ring(0, 0, 38, WHITE, 2.5)]
    return [medallion, slanted(weapons.WEAPONS[GENERATION_WEAPONS[number]]())]


ICONS.update({f"die_{n}": lambda n=n: die(n) for n in range(1, 7)})
ICONS.update({f"generation_{n}": lambda n=n: generation(n) for n in range(9)})


def tile(fill, radius=54):
    return poly([polar(radius, 30 + 60 * i) for i in range(6)], fill, None)


def rocket(hull=WHITE, trim=RED):
    """Nose up, about 200 long."""
    return [
        mirrored(poly("18 24 44 62 44 84 18 68", trim)),
        box(-14, 66, 28, 14, COAL, 3),
        shape("M-22 70V-36Q-20 -74 0 -100Q20 -74 22 -36V70Z", hull, SIDE),
        shape("M-21 -46Q-17 -78 0 -100Q17 -78 21 -46Z", trim, SIDE),
    ]


def potomic_bomb():
    return [
        poly("-30 94 -30 58 0 36 30 58 30 94", IRON),
        line("M0 50V94"),
        shape("M0 -92C62 -88 50 24 14 60H-14C-50 24 -62 -88 0 -92Z", OLIVE),
        shine(-18, -62, 12),
        disc(0, -16, 28, YELLOW, None),
        at(0, -16, trefoil(), s=0.6),
    ]


def antimatter_missile():
    return [rocket(NAVY, VIOLET), hoop(0, 4, 40, ICE, 4, 0.3), ball(0, -8, 15, PINK)]


def blight_bioweapon():
    return [
        mirrored(poly("20 46 42 90 12 76", PLUM)),
        box(-30, -52, 60, 106, TOXIC, 8),
        shape("M-33 -46C-33 -104 33 -104 33 -46Z", PLUM),
        box(-33, 46, 66, 26, PLUM, 6),
        at(0, 0, skull(), s=0.42),
        dots("-18 -34 16 34 18 -30", 4, WHITE),
    ]


@ICONS
def military():
    return mirrored(sword())


@ICONS
def shield():
    return [heater(STEEL), at(0, 0, heater(BLUE), s=0.74), star(0, -2, 17, GOLD)]


@ICONS
def infantry():
    return [fit(sword(), 100, 8, -6), at(-14, 12, heater(RED), disc(0, -4, 13, GOLD), s=0.72)]


@ICONS
def ranged():
    return at(
        0,
        0,
        at(14, 0, weapons.bow()),
        rod("M-34 0H46", STRAW, 4),
        poly("42 -12 66 0 42 12", STEEL),
        poly("-46 -10 -28 -10 -18 0 -28 10 -46 10 -38 0", RED),
        r=-45,
    )


@ICONS
def fry():
    return [
        [
            at(x, y, box(-6, -36, 12, 64, YELLOW, 2), r=x / 2)
            for x, y in ((-24, -8), (24, -10), (-11, -18), (12, -14), (0, -8))
        ],
        shape("M-38 -12Q0 16 38 -12L28 52H-28Z", BLUE, SIDE),
        at(0, 27, flame(), s=0.3),
    ]


@ICONS
def missile():
    return slanted([at(0, 98, flame(), s=0.5, r=180), rocket()])


@ICONS
def bomb():
    return slanted(potomic_bomb(), 225)


@ICONS
def antimatter():
    return slanted(antimatter_missile())


@ICONS
def bioweapon():
    return slanted(blight_bioweapon(), 20)


@ICONS
def raid():
    return [at(16, -66, flame(), s=0.72), scenery.house(0, 0, 70, 42, BARK), at(-38, -20, flame(), s=0.42)]


@ICONS
def loot():
    return [
        box(-46, -44, 92, 44, BARK, 14),
        scatter("-24 -8 22 -10 0 -16", coin(), s=0.38),
        box(-50, -2, 100, 48, WOOD, 5),
        mirrored(box(28, -2, 12, 48, GOLD)),
        box(-10, -2, 20, 24, GOLD, 4),
        dot(0, 10, 3.5),
    ]


@ICONS
def seize():
    return badge(crate(), at(0, 0, arrow(RED), r=-90))


@ICONS
def ship():
    return [
        rod("M0 20V-50", WOOD, 4),
        shape("M-30 -38H30Q42 -14 30 8H-30Q-20 -14 -30 -38Z", PAPER),
        line("M2 -30Q10 -14 2 0", RED, 12),
        scenery.flag(0, -42, RED, 0.5),
        shape("M-54 14H54L34 44H-38Z", WOOD, SIDE),
        rod("M-50 46Q-38 36 -25 46Q-12 54 0 46Q12 36 25 46Q38 54 50 46", SEA, 6),
    ]


@ICONS
def drum():
    return [
        shape("M-44 -10V34Q0 58 44 34V-10Z", RED, SIDE),
        line("M-42 2L-22 40L0 10L22 40L42 2", PAPER, 4),
        oval(0, -10, 44, 16, PAPER),
        mirrored(rod("M44 -50L12 -18", WOOD, 4), disc(11, -17, 6, STRAW)),
    ]


@ICONS
def megaphone():
    return at(
        0,
        0,
        box(-30, 8, 16, 38, BARK, 5),
        shape("M-34 -14Q4 -16 30 -40V40Q4 16 -34 14Z", WHITE, SIDE),
        box(-50, -16, 22, 32, RED, 6),
        box(26, -43, 12, 86, RED, 6),
        rod("M50 -18L60 -24M52 0H64M50 18L60 24", GOLD, 3),
        r=-14,
    )


@ICONS
def robot():
    return [
        rod("M0 -30V-48", IRON, 3),
        disc(0, -50, 7, RED),
        mirrored(box(38, -4, 13, 26, RED, 3)),
        box(-42, -32, 84, 78, STEEL, 16),
        disc(-18, -4, 11, ICE),
        disc(18, -4, 11, RED),
        box(-24, 18, 48, 15, WHITE, 3),
        line("M-8 18V33M8 18V33"),
    ]


@ICONS
def bandage():
    return [
        at(0, 0, box(-56, -17, 112, 34, "#f0c79a", 16, None), r=-40),
        at(
            0,
            0,
            box(-56, -17, 112, 34, "#f7d9b4", 16, None),
            box(-17, -17, 34, 34, WHITE, shade=None),
            dots("-36 -5 -36 5 36 -5 36 5", 2.5, WOOD),
            r=40,
        ),
        at(0, 0, flat(heart()), s=0.2),
    ]


@ICONS
def boot():
    return [
        shape("M-28 -44H14V0Q50 6 50 34H-32Z", WOOD),
        box(-34, 32, 88, 14, SOIL, 4),
        box(-33, -50, 52, 18, BARK, 4),
        line("M2 -18H14M2 -6H14"),
        rod("M-58 -10H-44M-60 8H-44", WHITE, 3),
    ]


@ICONS
def fort():
    return [scenery.turret(0, 0, 58, 100), scenery.door(0, 0, 26, 34)]


@ICONS
def city():
    return [scenery.tower(4, -10, 32, 62, RED), scenery.house(-28, 0, 42, 32, RED), scenery.house(32, 4, 40, 28, BLUE)]


@ICONS
def siege():
    return badge(fort(), flame())


@ICONS
def reinforce():
    return badge(shield(), cross(GREEN))


@ICONS
def upgrade():
    return badge(scenery.house(0, 0, 70, 48), arrow())


@ICONS
def demolish():
    return [
        at(-16, 22, development(), s=0.68),
        rod("M44 -56L26 -18", STEEL, 4),
        at(2, 4, burst(), s=0.4),
        ball(24, -10, 26, COAL),
    ]


@ICONS
def flag(fill=RED):
    return [
        shape("M-34 -44Q-12 -54 6 -42Q24 -32 48 -42V8Q24 18 6 8Q-12 -4 -34 6Z", fill, SIDE),
        rod("M-36 -48V52", WOOD, 7),
    ]


@ICONS
def colonise():
    return [
        shape("M-52 50C-40 14 40 14 52 50Z", LIME),
        at(-4, 34, rod("M0 0V-84", WOOD, 6), shape("M2 -84Q26 -90 52 -64Q26 -52 2 -44Z", RUSSET)),
    ]


@ICONS
def quarantine():
    return [at(0, 0, spore(), s=0.8), hoop(0, 0, 48, RED, 9), rod("M-33 -33L33 33", RED, 9)]


@ICONS
def interact():
    return [at(18, 22, bubble(GOLD), s=0.7, flip=True), at(-10, -12, bubble(), dots("-24 -8 0 -8 24 -8", 7), s=0.8)]


@ICONS
def chop():
    return slanted(weapons.axe(), 30)


@ICONS
def exploit():
    return slanted([weapons.shaft(-74, 20, WOOD, 8), shape("M-54 -54Q0 -112 54 -54Q0 -78 -54 -54Z", STEEL)], 40)


@ICONS
def hoe():
    return [
        shape("M-52 52C-44 16 36 16 44 52Z", EARTH),
        rod("M52 -48L-22 0", WOOD, 8),
        poly("-36 -2 -20 -12 10 26 -24 40", STEEL),
        at(26, 36, seedling(), s=0.5),
    ]


@ICONS
def farm():
    return [
        at(0, 20, seedling(), s=1.15),
        shape("M-52 52C-44 0 44 0 52 52Z", EARTH),
        at(-16, 34, spud(), s=0.32),
        at(20, 38, spud(), s=0.27, r=40),
    ]


@ICONS
def compost():
    return [
        shape("M-40 0C-32 -48 32 -48 40 0Z", SOIL),
        at(14, -26, seedling(), s=0.5),
        rod("M-22 -14Q-26 -36 -12 -38", PINK, 6),
        [box(-46, y, 92, 17, WOOD, 3) for y in (-4, 13, 30)],
    ]


@ICONS
def view_normal():
    return [tile(LIME), at(0, 30, scenery.house(0, 0, 44, 30, RED))]


@ICONS
def view_tactical():
    return [at(-22, -25, tile(RED, 29)), at(-22, 25, tile(PURPLE, 29)), at(22, 0, tile(GOLD, 29))]


@ICONS
def view_terrain():
    return [tile(LIME), at(4, 24, scenery.mountain(), s=0.55), at(-22, 36, scenery.pine(), s=0.65)]


@ICONS
def truce():
    return at(0, 0, flag(WHITE), at(-6, -6, leaf(), s=0.5, r=35), r=10)


@ICONS
def angry():
    return smiley(RED, "M-21 29Q0 8 21 29", line("M-32 -28L-8 -16M32 -28L8 -16", INK, 7))


@ICONS
def target():
    return [disc(0, 0, 50, RED), disc(0, 0, 35, WHITE, None), dot(0, 0, 22, RED), dot(0, 0, 9, WHITE)]


@ICONS
def map_():
    return [
        poly("-52 -34 -18 -46 18 -34 52 -46 52 34 18 46 -18 34 -52 46", PAPER, None),
        flat(poly("-18 -43 18 -31 18 43 -18 31", SAND)),
        line("M-38 22Q-24 -14 -4 6Q8 18 20 -2", SEA, 5),
        line("M24 -26L42 -8M42 -26L24 -8", RED, 7),
    ]


@ICONS
def compass():
    return [
        disc(0, 0, 50, GOLD),
        disc(0, 0, 39, PAPER, None),
        at(0, 0, poly("-12 0 0 -34 12 0", RED, None), poly("-12 0 0 34 12 0", STEEL, None), r=35),
    ]
