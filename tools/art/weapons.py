"""Weapons and other things held in one hand. The origin is the grip; the business end points up."""

from kit import *
from motifs import *
from palette import *

WEAPONS = Catalogue()


def shaft(top, bottom=40, fill=WOOD, width=6):
    return rod(f"M0 {bottom}V{top}", fill, width)


def hilt(span=19, fill=GOLD):
    return [shaft(-12, 14, BARK, 7), disc(0, 19, 6, fill), box(-span, -20, span * 2, 9, fill, 4)]


def stock(fill=WOOD, reach=-62):
    return shape(f"M-4 {reach}H7V0L18 42L-3 46L-5 8Z", fill, None)


def dagger():
    return [poly("-8 -18 -8 -48 0 -68 8 -48 8 -18", STEEL), hilt(14, IRON)]


def hammer():
    return [shaft(-58, 20, WOOD, 8), box(-27, -82, 54, 30, STEEL, 5), line("M-18 -74H6", WHITE, 3)]


def axe():
    return [shaft(-78, 22, WOOD, 8), shape("M-10 -74H8L34 -88Q48 -62 34 -38L8 -54H-10Z", STEEL, SIDE)]


def hoe():
    return [shaft(-96), shape("M-5 -102H20Q40 -98 42 -62H22Q22 -88 -5 -90Z", STEEL, SIDE)]


def bow():
    return [line("M-22 -62V62", PAPER, 3), rod("M-22 -62C10 -44 10 44 -22 62", WOOD, 6)]


def torch():
    return [shaft(-44, 20), at(0, -74, flame(), s=0.52), box(-10, -52, 20, 14, IRON, 3)]


def sceptre(head, fill=GOLD):
    return [shaft(-80, 44, fill, 5), fit(head, 44, 0, -94)]


def standard(fill):
    return [
        shape("M0 -126Q16 -134 30 -124Q42 -116 58 -122L48 -102L58 -82Q42 -76 30 -84Q16 -94 0 -86Z", fill, SIDE),
        shaft(-128, 48, WOOD, 5),
        disc(0, -133, 6, GOLD),
    ]


def syringe(liquid=TEAL):
    return [
        line("M0 -66V-96", IRON, 4),
        shaft(-6, 16, STEEL, 5),
        box(-13, 14, 26, 7, STEEL, 3),
        box(-12, -68, 24, 60, WHITE, 5, None),
        box(-12, -68, 24, 38, liquid, 5),
        box(-19, -12, 38, 7, STEEL, 3),
        line("M-11 -54H-2M-11 -42H-2"),
    ]


def quill():
    return [
        shape("M0 -6C-26 -36 -14 -76 14 -98C24 -70 26 -34 0 -6Z", WHITE),
        line("M-2 18Q0 -34 10 -74"),
        line("M-12 -44L2 -34M18 -54L5 -44", STEEL, 3),
    ]


def ramrod():
    return [shaft(-84, 46), box(-12, -116, 24, 38, COAL, 9), line("M-10 -103H10M-10 -91H10", IRON, 3)]


@WEAPONS
def staff():
    return [
        rod("M0 48V-84C0 -96 -20 -98 -18 -114C-14 -132 16 -128 12 -108", WOOD, 7),
        line("M-4 -60L4 -64M-4 -52L4 -56", PAPER, 3),
    ]


@WEAPONS
def basic_spear():
    return [shaft(-96, 48), shape("M0 -138Q20 -106 0 -92Q-20 -106 0 -138Z", STEEL, SIDE), box(-6, -94, 12, 10, RED, 2)]


@WEAPONS
def stone_club():
    return [
        shaft(-70, 18, BARK, 9),
        blob("-28 -76 -16 -98 14 -100 30 -80 18 -58 -16 -56", STONE),
        line("M-10 -96L10 -58M10 -98L-10 -58", STRAW, 5),
    ]


@WEAPONS
def gladius():
    return [poly("-10 -18 -11 -80 0 -102 11 -80 10 -18", STEEL), line("M0 -24V-80", IRON, 2.5), hilt()]


@WEAPONS
def pitchfork():
    return [shaft(-84, 48), rod("M-19 -128V-102Q-19 -86 0 -86Q19 -86 19 -102V-128M0 -86V-132", STEEL, 4)]


@WEAPONS
def battle_axe():
    return [
        mirrored(shape("M0 -88L14 -90L30 -108Q56 -80 30 -50L14 -68L0 -70Z", STEEL)),
        shaft(-104, 26, BARK, 7),
        disc(0, -79, 7, GOLD),
    ]


@WEAPONS
def masher():
    return [
        rod("M0 -30V-46Q-26 -56 -26 -90M0 -46Q26 -56 26 -90", STEEL, 4),
        box(-34, -106, 68, 20, STEEL, 7),
        dots("-21 -96 -7 -96 7 -96 21 -96", 3.5),
        box(-8, -34, 16, 54, RED, 7),
    ]


@WEAPONS
def peeler():
    return [
        rod("M-25 -92V-68Q-22 -46 0 -36Q22 -46 25 -68V-92", TEAL, 7),
        box(-26, -96, 52, 16, STEEL, 3),
        line("M-16 -88H16"),
        box(-9, -42, 18, 62, TEAL, 8),
        dot(0, 10, 3.5),
    ]


@WEAPONS
def halberd():
    return [
        shaft(-104, 48, BARK),
        poly("-6 -108 0 -144 6 -108", STEEL),
        shape("M-4 -104H10L30 -118Q44 -94 30 -70L10 -86H-4L-28 -100Z", STEEL, SIDE),
        box(-6, -78, 12, 12, RED, 3),
    ]


@WEAPONS
def frying_pan():
    return [
        shaft(-44, 18, BARK, 9),
        disc(0, -74, 35, COAL),
        ring(0, -74, 27, IRON, 3),
        flat(blob("-17 -78 -4 -92 14 -86 17 -68 0 -57 -13 -62", WHITE)),
        dot(0, -75, 8, GOLD),
    ]


@WEAPONS
def blight_flamberge():
    return [
        shape(
            "M-10 -18Q-20 -32 -10 -46Q-2 -58 -12 -72Q-20 -86 -9 -100Q-2 -114 0 -138Q18 -114 11 -100Q2 -86 12 -72Q20 -58 10 -46Q2 -32 10 -18Z",
            PLUM,
            SIDE,
        ),
        line("M0 -24Q-8 -34 0 -46Q8 -58 0 -72Q-8 -86 1 -100L4 -112", TOXIC, 3.5),
        hilt(27, ROT),
        disc(0, -16, 8, TOXIC),
        dots("-24 -86 26 -56 22 -118", 3.5, TOXIC),
    ]


@WEAPONS
def musket():
    return [
        line("M5 -108L9 -112V-140", IRON, 4),
        rod("M-3 -10V-112", IRON, 5),
        stock(BARK, -84),
        line("M-6 -44H7M-6 -70H7", GOLD, 4),
        line("M-5 -4L-15 -2L-15 -11"),
    ]


@WEAPONS
def rapier():
    return [
        poly("-4 -20 0 -136 4 -20", WHITE),
        shaft(-12, 14, WINE),
        rod("M16 -16Q24 10 0 18", GOLD, 2.5),
        shape("M-19 -12C-17 -36 17 -36 19 -12Z", GOLD),
    ]


@WEAPONS
def hunting_rifle():
    return [
        rod("M-3 -10V-112", COAL, 5),
        stock(),
        box(-21, -52, 11, 42, COAL, 4),
        line("M-11 -40H-4M-11 -22H-4"),
        line("M7 -14Q19 -8 8 2"),
    ]


@WEAPONS
def blunderbuss():
    return [
        shape("M-8 -10V-62Q-9 -84 -24 -98H20Q5 -84 4 -62V-10Z", GOLD, SIDE),
        oval(-2, -98, 22, 6, COAL),
        stock(BARK, -42),
    ]


@WEAPONS
def drum_gun():
    return [
        rod("M-2 -40V-96", COAL, 6),
        stock(WOOD, -10),
        box(0, -72, 24, 10, WOOD, 4),
        box(-10, -58, 18, 60, COAL, 3),
        disc(17, -30, 18, IRON),
        dot(17, -30, 5),
    ]


@WEAPONS
def spud_cannon():
    return [
        at(-6, -104, spud(), s=0.36, r=-50),
        box(0, -6, 22, 11, COAL, 3),
        box(-19, -88, 26, 96, WHITE, 3),
        box(-23, -4, 34, 42, ORANGE, 9),
        box(-23, -96, 34, 13, ORANGE, 3),
    ]


@WEAPONS
def m5():
    return [
        rod("M-2 -60V-104", COAL, 4),
        poly("-4 -92 -16 -90 -4 -80", COAL),
        shape("M6 -44Q24 -44 36 -54L42 -40Q26 -28 6 -29Z", IRON),
        poly("4 -8 26 0 23 11 4 5", COAL),
        poly("-8 8 6 8 14 44 -8 44", COAL),
        box(-10, -78, 18, 90, COAL, 3),
        line("M-10 -32H-18V-4H-10"),
        line("M-1 -70V-48", IRON, 4),
    ]


@WEAPONS
def ketchup_blaster():
    return [
        at(-4, -122, drop(RED), s=0.2),
        box(4, -6, 24, 12, COAL, 4),
        poly("-12 -80 -4 -108 4 -80", WHITE),
        box(-18, -84, 28, 14, WHITE, 3),
        box(-24, -72, 40, 88, RED, 13),
        box(-24, -48, 40, 36, PAPER),
        disc(-4, -30, 9, RED),
    ]


@WEAPONS
def laser_rifle():
    return [
        rod("M-2 -56V-102", ICE, 6),
        [box(-15 + i * 2, -72 - i * 13, 26 - i * 4, 6, STEEL, 3) for i in range(3)],
        ball(-2, -110, 8, PINK),
        poly("4 -8 28 -2 25 10 4 6", NAVY),
        shape("M-12 -60H8Q18 -30 8 6L14 40H-8Q-26 -10 -12 -60Z", WHITE),
        line("M-4 -46V-10", SEA, 6),
    ]


@WEAPONS
def plasma_fork():
    tines = "M-20 -132V-104Q-20 -84 0 -84Q20 -84 20 -104V-132M0 -84V-136"
    return [
        flat(line(tines, VIOLET, 22), 0.4),
        shaft(-78, 44, COAL, 7),
        line(tines, PURPLE, 11),
        line(tines, WHITE, 4),
        box(-10, -82, 20, 16, STEEL, 4),
        dots("0 -50 0 -36", 2.5, VIOLET),
    ]
