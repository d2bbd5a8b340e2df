"""The scenes above notifications."""

import buildings
import cities
import effects
import hats
import landmarks
import props
import scenery
import weapons
from characters import coat, bow_tie, tunic
from emblems import battle_plan
from icons import icon
from kit import *
from motifs import *
from palette import *
from staging import *

NOTIFICATIONS = Catalogue()


@NOTIFICATIONS
def rivalries():
    return [
        outdoors("storm"),
        banner("Russet", -360),
        banner("Red", 360),
        at(0, -70, bolt(), s=1.8),
        actor("leader_Russet", -190, mood="angry", held=weapons.gladius()),
        actor("leader_Red", 190, mood="yell"),
    ]


@NOTIFICATIONS
def spy_fail():
    bars = [rod(f"M{x} -110V164", IRON, 7) for x in range(-250, -9, 48)]
    return [
        indoors("#8d8d99", "#66626a", None),
        actor("spy1", -130, mood="sad", held=None),
        bars,
        box(-268, -126, 276, 20, COAL, 5),
        box(-268, 156, 276, 18, COAL, 5),
        sign("lock", -10, 40, 62),
        actor("troop_Infantry", 220, skin="Red1", mood="glee", held=at(0, -24, icon("key"), s=0.6, r=-135)),
        at(370, -20, weapons.torch(), s=1.2),
    ]


@NOTIFICATIONS
def spy_success():
    return [
        outdoors("night", -330),
        distant(cities.red_city(), 290, 1.3, 112),
        actor("troop_Infantry", 150, 146, 0.85, skin="Red1", mood="serene", held=None),
        dots("110 -30 92 -52", 6, PAPER),
        at(60, -92, puff(PAPER), s=0.6),
        at(60, -90, spud(), s=0.26),
        scatter("-370 130 -310 150", scenery.bush(PINE), s=2.6),
        actor("spy1", -130, s=1.35, mood="glee", held=at(0, -30, scroll(), s=0.7), arms=(70, 120)),
    ]


@NOTIFICATIONS
def welp():
    return [
        outdoors("day"),
        woods(),
        actor("Russet1", 0, s=1.5, mood="blank", arms=(108, 108)),
        at(88, -56, drop(), s=0.3),
        speech(-170, -70, "question", True),
    ]


@NOTIFICATIONS
def development():
    return [
        outdoors("field", -340),
        distant(buildings.scaffold(), 250, 1.7, 132),
        distant(scenery.house(0, 0, 74, 56), 110, 2, 140),
        actor("builder", -140, mood="happy", arms=(35, 110)),
        prop("development", -330, 110),
        prop(scenery.logs()[1:], 370, 70, 172),
    ]


@NOTIFICATIONS
def new_thinkers():
    return [
        indoors(),
        at(0, -50, battle_plan(), s=1.7),
        table(190),
        prop(flask(), -40, 70, 90),
        prop(book(RED), 40, 56, 90),
        actor("visitor_Research", -230, held=None, arms=(35, 128)),
        glow(-140, -128, 56, YELLOW),
        sign("bulb", -140, -128, 76),
        actor("Yellow2", 220, mood="awed", held=weapons.quill()),
    ]


@NOTIFICATIONS
def betrayal():
    return [
        indoors("#8a7590", "#5d4650", NAVY),
        actor("leader_Russet", -110, mood="serene", flip=True),
        actor("spy2", 130, s=1.35, arms=(35, 128), tilt=70),
        sign("rivalry", 0, -140, 70),
    ]


@NOTIFICATIONS
def great_setback():
    return [
        outdoors("storm"),
        rubble(-250, 1.7),
        at(0, 0, rubble(-290, 1.2), flip=True),
        actor("builder", 20, mood="hurt", held=None, arms=(128, 128)),
        sign("down", 170, -80, 100, -25),
        rain(),
    ]


@NOTIFICATIONS
def defeat():
    return [
        outdoors("dusk"),
        distant(scenery.dead_tree(), -350, 2.4, 120),
        at(-230, 64, weapons.gladius(), r=168),
        fallen("troop_Infantry", -60),
        actor("troop_Ranged", 230, mood="sad", held=weapons.standard(WHITE)),
    ]


@NOTIFICATIONS
def agriculture():
    return [
        outdoors("field"),
        distant(buildings.windmill(0, 0), -330, 1.5),
        distant(buildings.barn(0, 0), -210, 1.6),
        scatter("-380 176 -310 150 -250 180 -180 154", seedling(), s=0.7),
        actor("farmer", -30),
        prop(props.cart(), 260, 260, 172),
    ]


@NOTIFICATIONS
def famine():
    cracks = line("M-400 150L-350 164L-320 146L-260 176M40 180L90 160L140 178L200 168M300 140L340 160L400 150", BARK, 3)
    bowl = shape("M-30 -22H30C28 14 -28 14 -30 -22Z", WOOD)
    return [
        outdoors("drought", 60),
        cracks,
        distant(scenery.dead_tree(), -340, 2.8, 124),
        actor("farmer", -150, skin="Finger5", mood="sad", held=bowl),
        actor("Finger1", 170, s=1.05, mood="hurt", arms=(32, 32)),
        prop(skull(), 330, 56, 172),
        at(30, 150, rod("M0 0Q-4 -50 22 -40", WOOD, 4), at(22, -40, leaf(WOOD), s=0.5, r=160)),
    ]


@NOTIFICATIONS
def tribe():
    hut = [scenery.walls(0, 0, 60, 30, WOOD), scenery.gable(0, -28, 84, 50, STRAW), scenery.door(0, 0, 18, 24, SOIL)]
    return [
        outdoors("jungle", 120),
        mirrored(distant(scenery.palm(), 340, 2.2, 130)),
        distant(hut, 0, 1.9, 104),
        actor("leader_NoFaction", -200),
        actor(
            "leader_NoFaction",
            200,
            s=1.1,
            skin="Russet3",
            mood="happy",
            hat=hats.feathers(GOLD),
            held=weapons.stone_club(),
        ),
        at(0, 134, flame(), s=0.7),
        rod("M-34 176L34 166M-34 166L34 176", BARK, 8),
    ]


@NOTIFICATIONS
def welp_explosion():
    return [
        outdoors("dusk", -340),
        at(190, -14, effects.mushroom_cloud(), s=1.15),
        at(10, -100, crate(), s=0.4, r=30),
        wheel(370, -110, 22),
        actor(
            "Russet1",
            -190,
            s=1.45,
            mood="blank",
            arms=(32, 32),
            hat=at(0, -24, flame(), s=0.4),
            outfit=flat([oval(-30, 14, 12, 8, COAL), oval(24, 40, 15, 9, COAL)], 0.6),
        ),
    ]


@NOTIFICATIONS
def religious_prophecy():
    return [
        outdoors("night", -360),
        flat(poly("-50 -120 50 -120 170 170 -170 170", YELLOW), 0.3),
        glow(0, -112, 78, YELLOW),
        at(0, -112, eye(GOLD), s=1.15),
        prop(props.altar(), 0, 190),
        actor("priest", -230, arms=(128, 120)),
        actor("White2", 200, s=1.05, mood="awed", arms=(128, 128)),
        actor("Russet2", 340, s=0.9, mood="serene", arms=(128, 128)),
    ]


@NOTIFICATIONS
def revolt():
    return [
        outdoors("war"),
        fires("-300 20 310 10", 1.1),
        distant(scenery.house(0, 0, 70, 44), -320, 1.3, 110),
        distant(scenery.hall(0, 0, 100, 50, RUSSET), 310, 1.3, 110),
        actor("rebel", -220, s=1.1, skin="Yellow2", held=weapons.pitchfork()),
        actor("rebel", 220, s=1.1, skin="Green2", held=weapons.frying_pan()),
        actor("rebel", -10, 172, 1.4, arms=(128, 110)),
    ]


@NOTIFICATIONS
def merchant():
    return [
        outdoors("day", -340),
        prop("shop", 210, 280),
        prop(barrel(), 384, 76, 172),
        actor("dave", -60, arms=(100, 65)),
        prop(sack(), -260, 96),
        prop("loot", -356, 84, 172),
    ]


@NOTIFICATIONS
def volcano():
    return [
        outdoors("war"),
        scatter("20 -136 200 -142", puff(COAL), s=1.3),
        at(110, -92, burst(), s=1.5),
        distant(scenery.volcano(), 110, 2, 126),
        [at(x, y, flame(), s=0.42, r=turn) for x, y, turn in ((-70, -90, 50), (300, -70, -50), (370, 10, -30))],
        actor("farmer", -270, mood="scared", held=None, arms=(128, 128)),
    ]


@NOTIFICATIONS
def magna_kartoffel():
    return [
        indoors(),
        at(0, -30, scroll(), s=2.5),
        at(0, -126, spud(GOLD), s=0.4),
        actor("leader_White", -260, held=weapons.quill()),
        actor("leader_Purple", 260, held=weapons.quill()),
    ]


@NOTIFICATIONS
def revenge_of_the_russets():
    return [
        outdoors("war"),
        fires("-110 30 110 30 0 -30", 2.6),
        actor("troop_Infantry", -310, s=1.05, mood="yell", held=weapons.torch()),
        actor("troop_Infantry", 310, s=1.05, held=weapons.basic_spear()),
        actor("leader_Russet", 0, 172, 1.4, mood="yell", held=weapons.masher(), arms=(120, 110)),
    ]


@NOTIFICATIONS
def the_anomaly():
    tentacle = rod("M60 20C130 30 120 -50 180 -40C204 -34 200 -6 180 -10", TEAL, 14)
    return [
        outdoors("night", -360),
        distant(landmarks.portal(), 60, 1.85, 150),
        at(30, 0, tentacle),
        at(250, -110, spud(), s=0.5, r=40),
        at(340, -10, crate(), s=0.5, r=25),
        actor("visitor_Research", -250, mood="scared", arms=(128, 65)),
    ]


@NOTIFICATIONS
def finger_rebellion():
    barricade = [
        prop(crate(), -340, 90, 180),
        prop(barrel(), -250, 84, 182),
        wheel(260, 140, 42),
        prop(crate(), 356, 84, 180),
    ]
    return [
        outdoors("dusk", 130),
        actor("rebel", -230, 130, 1.1, skin="Finger3", outfit=None, held=weapons.pitchfork()),
        actor("rebel", 270, 130, 1.1, skin="Finger4", outfit=None),
        barricade,
        actor("leader_Fingerling", -20, 172, 1.35, mood="yell", arms=(128, 80)),
    ]


@NOTIFICATIONS
def arguing():
    return [
        indoors(),
        actor("Russet2", -190, s=1.35, mood="yell", hat=hats.flat_cap(), arms=(32, 115)),
        actor("Yellow2", 190, s=1.35, mood="yell", hat=hats.top_hat(), arms=(128, 100)),
        table(170),
        prop(spud(), 0, 70, 90),
        speech(-58, -120, "lightning"),
        speech(62, -84, "skull", True),
    ]


@NOTIFICATIONS
def red_and_purple_war():
    return [
        outdoors("war"),
        banner("Red", -360),
        banner("Purple", 360),
        at(0, -20, burst(), s=1.7),
        actor("leader_Red", -180, mood="yell", arms=(35, 100), tilt=30),
        actor("leader_Purple", 180, mood="angry", held=weapons.rapier(), arms=(110, 100), tilt=40),
    ]


@NOTIFICATIONS
def tuberian_wedding():
    blossoms = [
        at(x * 1.25, y + 60, around(5, disc(0, -11, 9, PINK if i % 2 else WHITE)), disc(0, 0, 6, YELLOW))
        for i, (x, y) in enumerate(polar(220, turn) for turn in range(-100, 101, 20))
    ]
    veil = [
        mirrored(shape("M10 -14C60 -20 70 50 72 104L50 96Q52 30 30 2Z", WHITE)),
        at(0, -4, hats.triangle_crown(STEEL), s=0.7),
    ]
    return [
        outdoors("day", 370),
        rod("M-268 150C-330 -262 330 -262 268 150", GREEN, 9),
        blossoms,
        actor("Russet1", -100, mood="glee", hat=hats.top_hat(), outfit=[coat(COAL), bow_tie(RED)], arms=(35, 75)),
        actor("Yellow1", 100, mood="serene", hat=veil, outfit=tunic(WHITE), arms=(35, 75)),
        at(0, -70, heart(), s=0.66),
    ]


@NOTIFICATIONS
def forgotten_eye():
    vines = [
        rod("M-140 -130Q-170 -60 -136 10M150 -100Q120 -30 156 50", PINE, 5),
        scatter("-152 -80 -148 -20 138 -50 144 20", at(0, 0, leaf(), r=60), s=0.5),
    ]
    return [
        indoors("#4d5566", "#3b3f4c", None),
        poly("-150 140 -140 -130 0 -176 150 -120 160 140", IRON),
        glow(4, -20, 126, VIOLET),
        at(4, -20, eye(PURPLE), s=2.1),
        vines,
        actor("colonist", -310, s=1.15, mood="awed", held=weapons.torch()),
        prop(props.lamiiad_stages()[2], 300, 150),
    ]


@NOTIFICATIONS
def green_civil_war():
    return [
        outdoors("storm"),
        fires("-50 -100 56 -84", 0.9),
        distant(cities.green_city(), 0, 1.4, 112),
        flat(poly("-10 114 14 114 -6 140 30 160 10 193 -30 193 -8 164 -34 140", WELL)),
        actor("leader_Green", -260, mood="yell"),
        actor("rebel", 260, skin="Green2", hat=hats.bandana(GOLD), held=weapons.basic_spear(), tilt=30),
    ]


@NOTIFICATIONS
def great_blight():
    return [
        outdoors("blight"),
        woods(scenery.dead_tree(COAL)),
        at(-10, -70, effects.blight_cloud(), s=0.8),
        scatter("-180 -130 150 -140 130 20", spore(), s=0.45),
        fallen("Blighted", 10, 166, 0.9),
        actor("Blighted", 270, mood="hurt"),
        actor("farmer", -260, mood="scared", held=None, arms=(128, 128)),
    ]


@NOTIFICATIONS
def supplies():
    return [
        outdoors("day", -340),
        distant(scenery.tent(0, 0), 320, 3, 116),
        prop(crate(), 40, 110),
        prop(crate(), 152, 110),
        prop(crate(), 96, 96, 50),
        prop(barrel(), 260, 104, 172),
        prop(sack(), -50, 96, 178),
        prop("potatoes", 360, 80, 178),
        actor("troop_Infantry", -250, mood="happy", held=at(0, -24, sheet(), s=0.6)),
    ]


@NOTIFICATIONS
def blight_king():
    return [
        outdoors("blight", -340),
        distant(cities.blighted_city(), 310, 1.3, 110),
        glow(0, 0, 180, TOXIC),
        actor("Blighted", -300, s=0.95, mood="angry", held=weapons.basic_spear()),
        actor("leader_Blighted", -20, 176, 1.6, arms=(110, 75)),
    ]


@NOTIFICATIONS
def blight_cure():
    return [
        indoors("#cfe3dc", "#8fb0a8"),
        glow(0, -10, 130, YELLOW),
        table(180),
        prop(flask(), 0, 170, 90),
        sign("hospital", 0, -132, 56),
        sparkle(-90, -70, 18),
        sparkle(96, -40, 14),
        actor("doctor_1", -240, held=weapons.syringe(), arms=(128, 80)),
        actor("Russet3", 240, mood="glee", arms=(128, 128), outfit=at(28, 38, icon("bandage"), s=0.3)),
    ]


def siege():
    """The guide's page on sieges: a wave goes against a city's walls."""
    volley = [at(x, y, ball(0, 0, 9, COAL), s=1) for x, y in ((60, -120), (130, -150))]
    return [
        outdoors("war", -330),
        distant(cities.red_city(), 250, 2.1, 150),
        fires("190 -40 320 -120", 0.55),
        scatter("170 -80 300 -160", flat(puff(COAL), 0.7), s=0.9),
        at(230, -60, burst(), s=0.7),
        volley,
        line("M-70 60Q0 -180 130 -150", PAPER, 3),
        prop(cannon(), -120, 150),
        at(-42, 64, burst(), s=0.45),
        actor("general", -300, s=1.2, mood="yell", held=weapons.standard(RUSSET), arms=(128, 80)),
        actor("troop_Infantry", 40, s=1.05, mood="yell", held=weapons.basic_spear(), flip=False, tilt=20),
    ]


def pictures():
    yield from catalogued("notifications", NOTIFICATIONS)
    yield framed("guide/Siege", siege())
