"""Icons for the counters and for the affairs of state."""

import hats
import scenery
import weapons
from anatomy import bust
from kit import *
from motifs import *
from palette import *

ICONS = Catalogue(
    potato=spud,
    heart=heart,
    sacrifice=flame,
    policy=scroll,
    blight=spore,
    research=flask,
    overview=sheet,
    gear=cog,
    coin=coin,
    lightning=bolt,
    sprout=seedling,
    spy=eye,
    skull=skull,
)


def badge(main, corner):
    """`main` with a smaller drawing over its lower right corner."""
    return [fit(main, 94, -7, -7), fit(corner, 56, 28, 28)]


def slanted(thing, degrees=45):
    """Turned and brought to the usual size; for long things such as weapons."""
    return fit(at(0, 0, thing, r=degrees), 104)


def smiley(fill, mouth, *extra):
    return [
        ball(0, 0, 50, fill),
        flat([oval(-17, -10, 6, 8.5, INK), oval(17, -10, 6, 8.5, INK)]),
        line(mouth, INK, 6),
        extra,
    ]


ICONS.update(
    happiness_0=lambda: smiley(RED, "M-21 29Q0 6 21 29"),
    happiness_1=lambda: smiley(ORANGE, "M-19 23L19 20"),
    happiness_2=lambda: smiley(GOLD, "M-22 15Q0 36 22 15"),
    happiness_3=lambda: smiley(LIME, "M-25 10H25", shape("M-25 10H25C22 44 -22 44 -25 10Z", WHITE, None)),
)


@ICONS
def potatoes():
    return [at(0, -22, spud(), s=0.62, r=-20), at(-25, 12, spud(), s=0.62, r=30), at(24, 16, spud("#e0ac68"), s=0.62)]


@ICONS
def builder():
    return slanted(weapons.hammer(), 40)


@ICONS
def development():
    return [
        scatter("-25 26 25 26", box(-25, -14, 50, 28, BRICK, 3)),
        box(-38, -16, 50, 28, BRICK, 3),
        box(12, -16, 26, 28, BRICK, 3),
        box(-22, -44, 50, 28, "#e48d58", 3),
    ]


@ICONS
def clock():
    return [
        disc(0, 0, 50, GOLD),
        disc(0, 0, 39, WHITE, None),
        around(4, line("M0 -33V-29", BARK, 4)),
        line("M0 -22V0L18 12", INK, 6),
    ]


@ICONS
def calendar():
    return [
        box(-46, -40, 92, 88, WHITE, 9),
        box(-46, -40, 92, 26, RED, 8),
        mirrored(rod("M24 -50V-32", STEEL, 6)),
        at(0, 17, sun(), s=0.45),
    ]


@ICONS
def hourglass():
    return [
        shape("M-28 -42C-28 -12 -6 -8 -6 0C-6 8 -28 12 -28 42H28C28 12 6 8 6 0C6 -8 28 -12 28 -42Z", SKY, None),
        flat([poly("-19 -24 19 -24 0 -3", GOLD), poly("-25 40 0 16 25 40", GOLD)]),
        box(-38, -52, 76, 13, WOOD, 5),
        box(-38, 39, 76, 13, WOOD, 5),
    ]


@ICONS
def salt():
    return at(
        0,
        0,
        shape("M-21 -22H21L32 38Q33 50 20 50H-20Q-33 50 -32 38Z", SKY, None),
        shape("M-26 4Q0 -6 26 4L32 38Q33 50 20 50H-20Q-33 50 -32 38Z", WHITE),
        shape("M-24 -20C-26 -60 26 -60 24 -20Z", STEEL),
        dots("-10 -34 0 -40 10 -34 0 -29", 2.6),
        dots("-12 22 8 16 2 34", 2.5, STEEL),
        r=18,
    )


@ICONS
def prestige():
    return [
        mirrored(poly("4 20 26 10 40 52 24 46 14 58", BLUE)),
        star(0, -8, 46, PURPLE, 12, 0.84),
        star(0, -8, 28, YELLOW),
    ]


@ICONS
def gold_chips():
    crisp = [
        shape("M-44 6C-40 -40 30 -44 46 -12C40 30 -22 40 -44 6Z", "#ffcf3d"),
        line("M-26 -8L-10 18M-8 -18L8 14M12 -20L24 4", "#d99a20", 4.5),
    ]
    return [at(-8, -14, crisp, r=-30, s=0.95), at(8, 22, crisp, r=12, s=0.95), sparkle(40, -30, 14)]


@ICONS
def gem_dust():
    return [
        shape("M-52 44Q-24 30 0 0Q24 30 52 44Q0 56 -52 44Z", VIOLET),
        at(0, -14, gem(TEAL), s=0.7, r=12),
        sparkle(-38, 10, 12),
        sparkle(40, 14, 9),
        dots("-16 38 14 34", 3, WHITE),
    ]


@ICONS
def victory_points():
    return [laurel(), star(0, -2, 31, GOLD)]


@ICONS
def research_military():
    return badge(flask(RED), sword())


@ICONS
def research_stability():
    return badge(flask(GREEN), development())


@ICONS
def research_intatergence():
    return badge(flask(BLUE), eye())


@ICONS
def sword():
    return slanted(
        [poly("-12 -18 -13 -74 0 -96 13 -74 12 -18", "#e6edf2"), line("M0 -24V-74", STEEL, 3), weapons.hilt(24)]
    )


@ICONS
def force_limit():
    return [scenery.flag(0, -74, RED, 0.6), scenery.tent(0, 0, 100)]


@ICONS
def colonist():
    return [at(44, 40, weapons.standard(RUSSET), s=0.7), at(-6, 14, bust("Russet3", "happy", hats.straw_hat()), s=0.75)]


@ICONS
def rivalry():
    return [
        at(-6, 0, shape("M0 46C-30 24 -50 6 -50 -16C-50 -46 -12 -52 0 -22L-10 -4L6 8L-6 26Z", RED), r=-10),
        at(8, 0, shape("M0 46C30 24 50 6 50 -16C50 -46 12 -52 0 -22L-10 -4L6 8L-6 26Z", WINE), r=10),
    ]


@ICONS
def alignment():
    return [
        hoop(-20, 0, 29, GOLD, 11),
        hoop(20, 0, 29, BLUE, 11),
        line("M-8 -26Q6 -19 9 -3", GOLD, 11),
        sparkle(-38, -24, 11),
    ]


@ICONS
def rebellion(cuff=RED):
    return [
        box(-20, 22, 40, 32, cuff, 3),
        box(-34, -26, 68, 54, SKIN, 16),
        [box(-34 + i * 17, -44 + abs(i - 1.5) * 4, 17, 38, SKIN, 8, None) for i in range(4)],
        box(-40, -8, 46, 18, SKIN, 9, None),
    ]


@ICONS
def factions():
    return [poly("-32 -42 32 -42 32 52 0 30 -32 52", PURPLE), rod("M-42 -44H42", WOOD, 6), star(0, -6, 20, GOLD)]


@ICONS
def diplomacy():
    return [
        shape("M-40 -22L-8 -26L36 10L10 36Q0 42 -10 34L-42 10Z", SKIN),
        shape("M40 -22L6 -30L-18 -12Q-14 2 2 -8L34 18L44 8Z", "#e88a7c"),
        line("M2 14L18 28M-8 22L6 36"),
        mirrored(at(50, -8, box(-10, -24, 20, 46, BLUE, 3), r=-14)),
    ]


@ICONS
def loan():
    return [sack(), at(0, 16, coin(), s=0.48)]


@ICONS
def insult():
    return [bubble(RED), at(-20, -8, bolt(), s=0.42), star(18, -8, 21, WHITE, 7, 0.45)]


@ICONS
def dove():
    return [
        shape("M-6 0Q-22 -34 6 -52Q20 -30 18 -6Z", STEEL),
        shape("M-56 18L-26 8Q-46 -16 -40 -42Q-4 -32 10 -8Q20 -32 38 -18L42 -6Q38 34 -14 32L-44 42Z", WHITE),
        poly("40 -16 54 -9 41 -4", GOLD),
        dot(30, -13, 3),
        at(50, -4, leaf(), s=0.45, r=170),
    ]


@ICONS
def crown():
    return [hats.triangle_crown(), hats.JEWELS["triangle_crown"]]


@ICONS
def scales():
    return [
        mirrored(line("M38 -32L22 8M38 -32L54 8"), shape("M18 8H58C54 30 22 30 18 8Z", GOLD)),
        rod("M0 -46V42", GOLD, 6),
        rod("M-40 -33H40", GOLD, 6),
        box(-24, 40, 48, 12, WOOD, 4),
    ]


@ICONS
def chart():
    return [box(-46, 8, 27, 40, BLUE, 3), box(-13, -16, 27, 64, GOLD, 3), box(20, -46, 27, 94, GREEN, 3)]


@ICONS
def dagger():
    return [slanted(weapons.dagger(), 215), at(-48, 52, drop(RED), s=0.24)]


@ICONS
def mask():
    return [
        shape("M-54 -22Q-24 -34 0 -20Q24 -34 54 -22C56 24 20 32 0 12C-20 32 -56 24 -54 -22Z", PURPLE),
        mirrored(shape("M11 0Q24 -18 41 -8Q32 12 11 0Z", WHITE, None)),
    ]


@ICONS
def radar():
    return [
        disc(0, 0, 50, IRON),
        disc(0, 0, 41, "#1f5a3c", None),
        ring(0, 0, 23, GREEN, 3),
        flat(shape("M0 0V-39Q26 -38 37 -13Z", TOXIC), 0.7),
        line("M0 0L37 -13", TOXIC, 4),
        dots("-20 14 12 25", 4.5, TOXIC),
    ]


@ICONS
def satellite():
    return at(
        0,
        0,
        rod("M-24 0H24", STEEL, 4),
        mirrored(box(24, -17, 38, 34, BLUE, 2), line("M43 -15V15M26 0H60", ICE, 2.5)),
        box(-14, -26, 28, 46, GOLD, 5),
        shape("M-20 38C-18 14 18 14 20 38Z", WHITE),
        line("M0 38V48"),
        r=-35,
    )


@ICONS
def key():
    return at(
        0, 0, poly("-6 -14 6 -14 6 22 24 22 24 33 6 33 6 40 24 40 24 54 -6 54", GOLD), hoop(0, -32, 19, GOLD, 11), r=-45
    )


@ICONS
def bulb():
    return [
        shape("M-15 24C-16 8 -36 2 -36 -20C-36 -64 36 -64 36 -20C36 2 16 8 15 24Z", YELLOW),
        box(-16, 24, 32, 25, STEEL, 7),
        line("M-15 36H15"),
        line("M-6 22L-12 -12L0 -4L12 -12L6 22", ORANGE, 3.5),
        shine(-16, -34, 10),
    ]


@ICONS
def candle():
    return [
        oval(0, 44, 38, 9, GOLD),
        box(-16, -12, 32, 56, PAPER, 4),
        line("M-6 -10V8M6 -10V0", SAND, 5),
        at(0, -36, flame(), s=0.42),
    ]


@ICONS
def temple():
    return scenery.portico(0, 0, 90, 52, roof=GOLD)


@ICONS
def syringe():
    return slanted(weapons.syringe())


@ICONS
def hospital():
    return [box(-48, -48, 96, 96, WHITE, 20), at(0, 0, cross(GREEN), s=0.74)]


@ICONS
def quill():
    return [at(0, 16, weapons.quill(), s=0.8, r=18), box(-24, 22, 44, 30, NAVY, 9), box(-14, 15, 24, 10, COAL, 3)]


@ICONS
def chains():
    return at(0, 0, hoop(0, -32, 16, STEEL, 9, 1.45), hoop(0, 32, 16, STEEL, 9, 1.45), rod("M0 -19V19", IRON, 10), r=45)


@ICONS
def speech():
    return [bubble(), dots("-24 -8 0 -8 24 -8", 6.5)]


@ICONS
def spyglass():
    return at(
        0,
        0,
        box(-58, -9, 36, 18, GOLD, 3),
        box(-28, -14, 40, 28, WOOD, 3),
        box(8, -19, 42, 38, GOLD, 3),
        oval(50, 0, 8, 19, ICE),
        r=-32,
    )


@ICONS
def volcano():
    return [at(0, -122, burst(RED, ORANGE), s=0.8), at(0, 0, scenery.volcano(), s=0.85, squash=1.25)]
