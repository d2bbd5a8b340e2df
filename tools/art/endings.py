"""The scenes of a campaign's end."""

import hats
import props
import scenery
import weapons
from kit import *
from motifs import *
from palette import *
from staging import *

ENDINGS = Catalogue()


@ENDINGS
def domination():
    conquered = [
        at(x, 150, weapons.standard(FACTION_COLOURS[faction]), r=x / 9, s=1.1, flip=x < 0)
        for x, faction in zip((-290, -220, -150, 150, 220, 290), FACTION_COLOURS)
    ]
    return [
        outdoors("day", 0),
        confetti(),
        at(0, -30, conquered),
        shape("M-130 192C-110 70 110 70 130 192Z", SEA),
        flat(blob("-70 150 -30 116 30 122 70 160 10 150 -20 184", LIME)),
        actor("leader_Russet", 0, 112, 1.3, mood="glee", held=weapons.gladius(), arms=(128, 120)),
    ]


@ENDINGS
def economic():
    heap = [
        at(x * 62, 152 - row * 38, spud(GOLD if (x + row) % 3 < 1 else SKIN), s=0.78, r=x * 40)
        for row in (2, 1, 0)
        for x in (i - (8 - 2 * row) / 2 for i in range(9 - 2 * row))
    ]
    return [
        indoors("#e3c27a", RUSSET, None),
        confetti(),
        actor("leader_Russet", 0, 84, 1.15, mood="glee", arms=(128, 110)),
        heap,
        prop("loot", -360, 110, 176),
        prop("loan", 360, 116, 176),
    ]


@ENDINGS
def time():
    return [
        outdoors("dusk"),
        confetti(),
        prop("hourglass", -270, 210),
        prop("trophy", 270, 170),
        box(-100, 110, 200, 72, GOLD, 6),
        star(0, 147, 24, WHITE),
        actor("leader_Russet", 0, 112, 1.25, mood="happy", arms=(128, 100)),
    ]


@ENDINGS
def revenge():
    return [
        outdoors("war"),
        fires("-310 -10 310 0", 1.8),
        rubble(-290, 1.2),
        at(0, 0, rubble(-300, 1.1), flip=True),
        prop(props.throne(), 0, 330, 176),
        actor("leader_Russet", 0, 150, 1.1, mood="sly", hat=hats.flame_crown(), held=weapons.masher()),
        at(-170, 168, hats.top_hat(NAVY, GOLD), r=-30, s=0.8),
        at(180, 170, hats.mitre(WHITE, GOLD), r=65, s=0.8),
    ]


def _grave():
    stone = [
        shape("M-70 0V-120C-70 -200 70 -200 70 -120V0Z", STONE, SIDE),
        at(0, -112, flat(spud(IRON)), s=0.7),
        line("M-36 -56H36M-24 -34H24", IRON, 6),
    ]
    return [
        outdoors("storm"),
        woods(scenery.dead_tree()),
        at(0, 134, stone),
        at(26, -40, hats.triangle_crown(), r=22, s=1.2),
        prop(props.dirt_mound(), 0, 200, 170),
        actor("priest", -230, mood="sad"),
        actor("farmer", 230, s=1.1, mood="hurt", held=None),
        rain(),
    ]


def pictures():
    yield from catalogued("endings", ENDINGS)
    yield framed("endings/defeat", _grave())
