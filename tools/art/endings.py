"""The scenes of a campaign's end. They are tall scenes: a tall screen shows more of their sky and of the earth below."""

import hats
import heraldry
import props
import scenery
import weapons
from kit import *
from motifs import *
from palette import *
from staging import *

ENDINGS = Catalogue()
REACH = TALL_HEIGHT / 2


def _cheering_sky():
    """Confetti up to the top of the picture."""
    return [confetti(), at(0, -160, confetti(), flip=True), at(0, -320, confetti()), at(0, -470, confetti(), flip=True)]


@ENDINGS
def domination():
    conquered = [
        at(x, 150, weapons.standard(FACTION_COLOURS[faction]), r=x / 9, s=1.1, flip=x < 0)
        for x, faction in zip((-290, -220, -150, 150, 220, 290), FACTION_COLOURS)
    ]
    # The world the leader stands on, sunk in the ground that a short screen cuts off.
    world = [
        disc(0, 238, 138, SEA),
        flat(blob("-70 150 -30 116 30 122 70 160 10 150 -20 184", LIME)),
        flat(blob("-110 250 -60 226 -40 270 -80 320 -118 300", LIME)),
        flat(blob("30 290 90 250 120 286 96 330 50 340", LIME)),
        shine(-70, 150, 26),
    ]
    return [
        outdoors("day", 0, REACH),
        _cheering_sky(),
        at(0, -30, conquered),
        world,
        actor("leader_Russet", 0, 112, 1.3, mood="glee", held=weapons.gladius(), arms=(128, 120)),
    ]


def _vault():
    """The cellar under the counting house's floor, with the coins that the potatoes were sold for."""
    wall = darker("#e3c27a", 0.35)
    stacks = [
        at(x, 630 - level * 16, flat(oval(0, 8, 34, 12, darker(GOLD, 0.3))), oval(0, 0, 34, 12, GOLD))
        for x, height in ((-200, 4), (-120, 6), (-40, 8), (40, 7), (120, 8), (200, 5))
        for level in range(height)
    ]
    return [
        flat(box(-EDGE, 360, 2 * EDGE, REACH - 360, wall)),
        flat([box(x, y, 54, 22, darker(wall, 0.12), 5) for x, y in ((-380, 420), (-90, 450), (240, 410), (330, 520))]),
        flat(box(-EDGE, 348, 2 * EDGE, 16, darker(WOOD, 0.3))),
        [at(x, 364, rod("M0 0V288", BARK, 16)) for x in (-300, 300)],
        prop(sack(), -360, 110, 648),
        prop(barrel(), 370, 100, 648),
        shadow(0, 642, 250, 14),
        stacks,
        scatter("-250 640 -160 642 170 641 250 638", coin(), s=0.36),
    ]


def _banners():
    """Long Russet banners, hanging from the beam over the hall."""
    return [
        box(-EDGE, -660, 2 * EDGE, 26, BARK),
        [
            at(x, 0, line("M-40 -634V-612M40 -634V-612", BARK, 4), at(0, -474, heraldry.banner("Russet"), s=1.5))
            for x in (-250, 250)
        ],
    ]


@ENDINGS
def economic():
    heap = [
        at(x * 62, 152 - row * 38, spud(GOLD if (x + row) % 3 < 1 else SKIN), s=0.78, r=x * 40)
        for row in (2, 1, 0)
        for x in (i - (8 - 2 * row) / 2 for i in range(9 - 2 * row))
    ]
    return [
        indoors("#e3c27a", RUSSET, None, REACH),
        _banners(),
        _vault(),
        _cheering_sky(),
        actor("leader_Russet", 0, 84, 1.15, mood="glee", arms=(128, 110)),
        heap,
        prop("loot", -360, 110, 176),
        prop("loan", 360, 116, 176),
    ]


def _fossil(x, y, s=1):
    """An old shell in a stone: what the test of time leaves."""
    spiral = "M0 0Q10 -2 8 10Q2 22 -12 14Q-26 2 -14 -18Q2 -36 24 -22Q42 -6 34 18"
    return at(x, y, oval(0, 0, 48, 38, STONE), line(spiral, darker(STONE, 0.35), 4), s=s, r=-15)


@ENDINGS
def time():
    return [
        outdoors("dusk", reach=REACH),
        [
            sparkle(x, y, r, PAPER)
            for x, y, r in ((-360, -600, 8), (-170, -540, 6), (40, -630, 7), (250, -570, 9), (390, -480, 5))
        ],
        confetti(),
        at(0, -160, confetti(), flip=True),
        _fossil(-230, 470),
        _fossil(300, 560, 0.7),
        prop("hourglass", -270, 210),
        prop("trophy", 270, 170),
        box(-100, 110, 200, 72, GOLD, 6),
        star(0, 147, 24, WHITE),
        actor("leader_Russet", 0, 112, 1.25, mood="happy", arms=(128, 100)),
    ]


def _smoke():
    """The smoke of the burning cities, rising up to the top."""
    return [
        flat(at(x, y, puff("#5d3b38"), s=s, squash=0.7), 0.8)
        for x, y, s in ((-330, -280, 1.5), (350, -300, 1.4), (-280, -470, 1.8), (300, -500, 1.9), (-20, -600, 2))
    ]


@ENDINGS
def revenge():
    spoils = [
        at(-250, 420, weapons.gladius(), r=-100, s=1.2),
        at(230, 480, hats.helmet(), r=160, s=0.9),
        at(60, 560, weapons.gladius(), r=70, s=0.9),
    ]
    return [
        outdoors("war", reach=REACH),
        _smoke(),
        fires("-310 -10 310 0", 1.8),
        rubble(-290, 1.2),
        at(0, 0, rubble(-300, 1.1), flip=True),
        spoils,
        prop(props.throne(), 0, 330, 176),
        actor("leader_Russet", 0, 150, 1.1, mood="sly", hat=hats.flame_crown(), held=weapons.masher()),
        at(-170, 168, hats.top_hat(NAVY, GOLD), r=-30, s=0.8),
        at(180, 170, hats.mitre(WHITE, GOLD), r=65, s=0.8),
    ]


def _coffin():
    """The leader's, under the mound, wider at the shoulders than at the feet."""
    outside = "M-160 -20L-90 -50L160 -34V34L-90 50L-160 20Z"
    lid = "M-146 -12L-88 -36L144 -22V22L-88 36L-146 12Z"
    return at(0, 480, shape(outside, BARK, SIDE), shape(lid, WOOD, SIDE), at(-20, 0, flat(spud(IRON)), s=0.5))


def _grave():
    stone = [
        shape("M-70 0V-120C-70 -200 70 -200 70 -120V0Z", STONE, SIDE),
        at(0, -112, flat(spud(IRON)), s=0.7),
        line("M-36 -56H36M-24 -34H24", IRON, 6),
    ]
    # It strikes from the top of the picture, so that wherever a screen cuts it, it is seen to come from above.
    lightning = rod("M-304 -652L-250 -540L-290 -520L-225 -400L-262 -388L-205 -300", "#f4efa8", 12)
    return [
        outdoors("storm", reach=REACH),
        lightning,
        woods(scenery.dead_tree()),
        _coffin(),
        at(0, 134, stone),
        at(26, -40, hats.triangle_crown(), r=22, s=1.2),
        prop(props.dirt_mound(), 0, 200, 170),
        actor("priest", -230, mood="sad"),
        actor("farmer", 230, s=1.1, mood="hurt", held=None),
        rain(),
        at(0, -240, rain()),
        at(0, -480, rain()),
    ]


def _tall(name, drawing):
    return Picture(name, TALL_WIDTH, TALL_HEIGHT, drawing)


def pictures():
    for name, draw in ENDINGS.items():
        yield _tall(f"endings/{name.title()}", draw())
    yield _tall("endings/defeat", _grave())
