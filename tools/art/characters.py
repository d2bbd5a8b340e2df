"""The cast: what each character wears and holds."""

from dataclasses import dataclass

import hats
import weapons
from anatomy import band, bust, potato
from kit import *
from motifs import *
from palette import *


@dataclass(frozen=True)
class Character:
    skin: str
    mood: str
    hat: object
    outfit: object
    held: object
    cloak: str = None

    def figure(self, **changes):
        """The character standing; takes the arguments of `potato`."""
        return potato(**(vars(self) | changes))

    def bust(self, mood=None):
        return bust(self.skin, mood or self.mood, self.hat, self.outfit)


def tunic(fill, girth=52):
    return band(22, 67, fill, girth, 13)


def belt(fill=BARK):
    return [band(46, 54, fill, 53, 3), box(-7, 46, 14, 13, GOLD, 2)]


def coat(fill, shirt=WHITE):
    return [tunic(fill), poly("-15 35 15 35 0 62", shirt, None)]


def scarf(fill, girth=54):
    return [poly("14 36 30 32 36 66 20 68", fill), band(20, 31, fill, girth, 12)]


def bow_tie(fill):
    return [mirrored(poly("0 40 16 32 16 48", fill, None)), disc(0, 40, 4, fill)]


def necktie(fill):
    return poly("-5 36 5 36 3 42 7 56 0 64 -7 56 -3 42", fill, None)


def ermine():
    return [band(20, 33, WHITE, 55, 12), dots("-38 33 -19 38 0 40 19 38 38 33", 2.3)]


def moustache(fill, curl=-8):
    return mirrored(shape(f"M0 0Q10 -8 20 0Q28 4 35 {curl}Q34 12 16 10Q4 9 0 0Z", fill, None))


def beard(fill):
    return shape("M-36 8Q-26 36 0 34Q26 36 36 8C46 44 20 58 0 78C-20 58 -46 44 -36 8Z", fill)


def spectacles(colour=INK):
    return [mirrored(ring(18, -18, 16.5, colour, 3.5), line("M35 -20L46 -24", colour, 3.5))]


def monocle():
    return [ring(18, -18, 17, GOLD, 4), line("M33 -10Q46 10 40 30", GOLD, 2.5)]


def eye_mask(fill):
    """Leaves the eyes themselves clear."""
    return [mirrored(ring(18, -18, 17, fill, 7, 1.1), line("M36 -19L46 -21", fill, 12))]


def medals():
    return [scatter("-30 44 -17 49", line("M0 -6V0", RED, 6), disc(0, 4, 4.5, GOLD))]


def apron(fill):
    return [
        line("M-22 36L-44 20M22 36L44 20"),
        shape("M-24 34H24L32 58Q0 76 -32 58Z", fill),
        box(-10, 45, 20, 12, darker(fill), 3, None),
    ]


def stethoscope():
    return [line("M-34 30Q-30 52 -14 52Q0 52 2 36M-14 52Q-6 64 14 56", COAL, 3.5), disc(19, 54, 6, STEEL)]


def beak():
    return shape("M-9 -6Q4 -12 14 -8Q44 -2 58 26Q26 8 -4 10Q-14 4 -9 -6Z", PAPER)


def beads(fill):
    return scatter("-42 24 -31 34 -16 40 0 42 16 40 31 34 42 24", disc(0, 0, 5.5, fill))


def _blighted_crown():
    return [
        shape("M-35 5L-52 -48L-28 -24L-22 -64L-8 -28L4 -78L14 -28L30 -58L30 -22L54 -40L35 5Q0 -2 -35 5Z", COAL, SIDE),
        at(0, -13, skull(TOXIC), s=0.24),
    ]


def _head_mirror():
    return [hats.headband(COAL, 38), disc(-12, -10, 16, WHITE), disc(-12, -10, 5, IRON)]


def _tiara():
    return [
        mirrored(disc(36, 2, 13, PAPER), disc(44, 20, 11, PAPER), disc(20, -10, 14, PAPER)),
        disc(0, -14, 15, PAPER),
        shape("M-26 -14L-32 -42L-14 -32L0 -62L14 -32L32 -42L26 -14Q0 -22 -26 -14Z", STEEL, SIDE),
        poly("0 -44 7 -33 0 -23 -7 -33", VIOLET),
    ]


CAST = {
    "leader_Red": Character(
        "Red1",
        "angry",
        [
            shape("M-34 -22C-52 -84 52 -84 34 -22Z", RED),
            line("M-22 -54L-14 -36M0 -62V-40M22 -54L14 -36", WINE, 3),
            hats.dome(GOLD, 40),
            hats.headband(RUSSET),
        ],
        [tunic(IRON), belt(WINE), moustache(COAL, 12), line("M32 -2L38 8M31 5L39 1", WINE, 2.5)],
        weapons.battle_axe(),
        WINE,
    ),
    "leader_White": Character(
        "White1",
        "calm",
        hats.mitre(WHITE, GOLD),
        [tunic(ICE), beard(WHITE), spectacles(GOLD)],
        weapons.sceptre(sun()),
        BLUE,
    ),
    "leader_Yellow": Character(
        "Yellow1",
        "sly",
        hats.top_hat(NAVY, GOLD),
        [coat(NAVY), bow_tie(RED), monocle()],
        at(4, 18, sack(), fit(coin(), 44, 0, 16), s=0.55),
    ),
    "leader_Purple": Character(
        "Purple1",
        "proud",
        _tiara(),
        [tunic(PLUM), beads(WHITE), mirrored(line("M29 -26L37 -32M30 -20L39 -23", INK, 3)), dot(22, 8, 2.2)],
        weapons.sceptre(gem(VIOLET), STEEL),
        PLUM,
    ),
    "leader_Green": Character(
        "Green1",
        "calm",
        [
            mirrored(rod("M22 -6Q30 -36 50 -58M32 -32L24 -56M40 -46L60 -38", WOOD, 5)),
            hats.headband(BARK),
            [at(x, 0, leaf(PINE), s=0.45, r=x * 2) for x in (-30, 30, -15, 15, 0)],
        ],
        [tunic(BARK), [at(x, 36 - abs(x) / 3.5, leaf(PINE), s=0.42, r=180 - x / 2) for x in (-42, 42, -22, 22, 0)]],
        [weapons.staff(), at(2, -78, leaf(), s=0.5, r=60)],
    ),
    "leader_Fingerling": Character(
        "Finger7",
        "sly",
        [
            shape("M-30 4C-62 -12 -20 -44 20 -32C50 -22 44 0 30 4Q0 -2 -30 4Z", WINE),
            star(-12, -14, 10, GOLD),
            line("M6 -34L8 -42"),
        ],
        [tunic(OLIVE, 41), scarf(ORANGE, 42)],
        weapons.standard(FACTION_COLOURS["Fingerling"]),
    ),
    "leader_Russet": Character(
        "Russet1",
        "happy",
        [hats.triangle_crown(), hats.JEWELS["triangle_crown"]],
        ermine(),
        weapons.sceptre(spud(GOLD)),
        RED,
    ),
    "leader_Blighted": Character(
        "Blighted",
        "yell",
        _blighted_crown(),
        [
            poly("-53 16 -30 32 0 38 30 32 53 16 52 52 38 44 28 66 14 52 0 72 -14 52 -28 66 -38 44 -52 52", COAL),
            disc(0, 46, 7, TOXIC),
            mirrored(ring(18, -18, 15, PLUM, 3, 1.12)),
        ],
        weapons.blight_flamberge(),
        PLUM,
    ),
    "leader_NoFaction": Character(
        "Russet4",
        "blank",
        hats.feathers(TEAL, RED, TEAL),
        [
            [at(x, 38, leaf(LIME), s=0.55, r=180 - x / 2) for x in (-40, 40, -20, 20, 0)],
            mirrored(line("M28 3H42M28 11H41", WHITE, 3.5)),
        ],
        weapons.basic_spear(),
    ),
    "dave": Character(
        "Russet3",
        "happy",
        [hats.turban(ORANGE), hats.JEWELS["turban"]],
        [coat(TEAL, GOLD), line("M-46 24L26 60", BARK, 7), box(18, 42, 30, 24, WOOD, 6), moustache(BARK, -12)],
        [weapons.shaft(-92, 30), at(16, -70, sack(RED), dots("-16 10 14 0 6 30", 6, PAPER), s=0.55, r=-20)],
    ),
    "doctor_1": Character(
        "White2", "happy", _head_mirror(), [coat(WHITE, ICE), stethoscope()], at(0, -26, flask(), s=0.58)
    ),
    "doctor_2": Character(
        "Russet2",
        "blank",
        [hats.brim(BARK, 48), hats.dome(BARK, 42, 32)],
        [coat(OLIVE), necktie(WINE), spectacles(), moustache(STONE, 8)],
        [hoop(0, 8, 10, BARK, 3), box(-26, 10, 52, 36, COAL, 8), at(0, 28, cross(WHITE), s=0.24)],
    ),
    "doctor_3": Character(
        "Red2",
        "sly",
        [hats.brim(COAL, 68), shape("M-30 -4L-26 -40H26L30 -4Q0 3 -30 -4Z", COAL), box(-7, -19, 14, 13, STEEL, 2)],
        [tunic(COAL), eye_mask(COAL), beak()],
        weapons.syringe(TOXIC),
        COAL,
    ),
    "doctor_4": Character(
        "Green2",
        "happy",
        at(0, 0, shape("M-38 2L-7 -42V-66H7V-42L38 2Z", STEEL, SIDE), box(-41, -4, 82, 9, IRON, 4), r=-14),
        [
            coat(WHITE, YELLOW),
            bow_tie(PINK),
            at(31, 4, box(-11, -5, 22, 10, SAND, 3), r=-30),
            dots("-30 46 26 52", 4, TOXIC),
        ],
        [weapons.shaft(-56, 16), oval(0, -72, 15, 21, WOOD), dot(0, -74, 8, TOXIC)],
    ),
    "doctor_5": Character(
        "Yellow2",
        "calm",
        [shape("M-34 4L-40 -30Q0 -44 40 -30L34 4Q0 -2 -34 4Z", WHITE), at(0, -18, cross(GREEN), s=0.28)],
        [tunic(TEAL), stethoscope()],
        weapons.syringe(),
    ),
    "visitor_Research": Character(
        "Russet2", "happy", hats.mortarboard(), [coat(WHITE, BLUE), spectacles()], at(0, -26, flask(), s=0.58)
    ),
    "visitor_Rival": Character("Red2", "sly", hats.pirate_hat(), [scarf(WINE), moustache(COAL, -14)], weapons.rapier()),
    "visitor_PublicRelations": Character(
        "Yellow2",
        "happy",
        [hats.brim(STRAW, 54), box(-30, -28, 60, 26, STRAW, 4), box(-30, -14, 60, 11, BLUE)],
        [coat(RED), bow_tie(BLUE)],
        [weapons.shaft(-50, 20), box(-30, -96, 60, 50, WHITE, 6), at(0, -71, heart(), s=0.34)],
    ),
    "visitor_Military": Character(
        "Russet4", "angry", hats.peaked_cap(OLIVE), [tunic(OLIVE), medals(), moustache(STONE, 6)], weapons.gladius()
    ),
    "visitor_Diplomatic": Character(
        "White2",
        "calm",
        hats.top_hat(IRON, COAL),
        [coat(COAL), line("M-42 30L30 58", RED, 8)],
        at(0, -22, scroll(), s=0.5),
    ),
    "visitor_Alignment": Character(
        "Green2",
        "happy",
        [
            hats.headband(GREEN, 37),
            scatter("-28 -4 0 -9 28 -4", around(5, disc(0, -7, 6, PINK)), disc(0, 0, 4, YELLOW)),
        ],
        scarf(BLUE),
        [
            rod("M0 16Q-4 -40 6 -76", BARK, 3),
            [at(0, y, leaf(), s=0.45, r=turn) for y, turn in ((-24, -55), (-38, 60), (-54, -45), (-70, 20))],
        ],
    ),
    "visitor_Special": Character(
        "Purple2",
        "sly",
        hats.wizard_hat(PLUM),
        [tunic(PLUM), sparkle(0, 50, 11, YELLOW)],
        weapons.sceptre(ball(0, 0, 30, ICE), BARK),
    ),
    "spy1": Character(
        "Russet2", "sly", hats.fedora(COAL, WINE), [coat("#b9a173", COAL), belt(), eye_mask(COAL)], weapons.dagger()
    ),
    "spy2": Character(
        "Red2", "sly", hats.hood(OLIVE), [tunic(OLIVE), belt()], [weapons.dagger(), at(13, -40, drop(TOXIC), s=0.16)]
    ),
    "ninja": Character(
        "Purple2",
        "angry",
        [hats.dome(COAL, 20, 42), hats.bandana(RED)],
        [band(-2, 67, COAL, 53, 3), band(40, 48, RED, 54, 3)],
        [
            shape("M-5 -16Q-6 -74 10 -116Q14 -66 6 -16Z", WHITE, None),
            weapons.shaft(-12, 20, WINE),
            oval(0, -15, 13, 4, GOLD),
        ],
    ),
    "troop_Infantry": Character(
        "Russet1",
        "angry",
        hats.helmet(),
        [tunic(STEEL), belt(), at(-36, 36, heater(RED), star(0, 0, 22, GOLD), s=0.56)],
        weapons.gladius(),
    ),
    "troop_Ranged": Character(
        "Russet2",
        "sly",
        [at(14, -16, leaf(RED), s=0.8, r=40), shape("M-50 6L-4 -44Q30 -34 44 4Q0 -4 -50 6Z", PINE)],
        [tunic(PINE), line("M44 24L-28 58", BARK, 7)],
        weapons.bow(),
    ),
    "troop_Artillery": Character(
        "Russet3",
        "yell",
        [
            at(0, -46, oval(0, -8, 7, 13, RED)),
            poly("-30 2 -35 -46 35 -46 30 2", NAVY),
            shape("M-36 0H36Q0 16 -36 0Z", COAL),
            disc(0, -24, 9, GOLD),
        ],
        [tunic(NAVY), line("M-38 32L26 58M38 32L-26 58", WHITE, 5)],
        weapons.ramrod(),
    ),
    "general": Character(
        "Russet1", "proud", hats.bicorne(), [coat(NAVY), medals(), moustache(WHITE)], weapons.rapier(), NAVY
    ),
    "rebel": Character(
        "Red2", "yell", hats.bandana(RED), [scarf(COAL), mirrored(line("M28 4L42 2", INK, 4))], weapons.torch()
    ),
    "colonist": Character(
        "Russet3",
        "happy",
        [hats.brim(SAND, 54), hats.dome(SAND, 42, 35), line("M-33 -6Q0 -12 33 -6", BARK, 5), disc(0, -42, 4, SAND)],
        [tunic("#b9a173"), belt(), scarf(RED)],
        weapons.standard(RUSSET),
    ),
    "builder": Character("Russet2", "calm", hats.hard_hat(), apron(BLUE), weapons.hammer()),
    "farmer": Character("Russet1", "happy", hats.straw_hat(), apron(GREEN), weapons.hoe()),
    "priest": Character(
        "Russet4", "serene", hats.hood(WINE), [tunic(WINE), beads(GOLD)], weapons.sceptre(flame(), BARK)
    ),
    "cook": Character("Russet3", "happy", hats.chef_hat(), [apron(WHITE), moustache(COAL)], weapons.frying_pan()),
}
