"""The icon sets that follow an enumeration: modifiers, policies, skills, spy missions, modes and special events."""

import hats
import heraldry
import scenery
import weapons
from anatomy import bust
from buildings import FAMILIES
from icons import icon, icon_picture
from icons_state import badge, slanted
from icons_war import tile
from kit import *
from motifs import *
from palette import *


def drawn(thing):
    """A drawing, given as itself or by the name of an icon."""
    return icon(thing) if isinstance(thing, str) else thing


def pair(main, corner):
    return badge(drawn(main), drawn(corner))


def land(fill, *things):
    return [tile(fill), things]


def gavel():
    return [
        box(-46, 36, 56, 14, BARK, 4),
        at(
            34,
            24,
            weapons.shaft(-58, 16, WOOD, 8),
            box(-28, -80, 56, 30, WOOD, 7),
            mirrored(box(12, -80, 7, 30, GOLD)),
            r=-55,
        ),
    ]


def pistol():
    return [
        box(14, -27, 44, 17, IRON, 4),
        line("M-12 -6Q4 12 -18 12", INK, 4),
        shape("M-48 -30H20V-8H-16L-24 36H-52L-42 -10Z", COAL, SIDE),
        line("M-36 -22H10", STEEL, 3),
    ]


def lyre():
    return [
        line("M-12 -32V30M0 -32V34M12 -32V30", PAPER, 3),
        rod("M-38 -48C-16 -36 -50 -4 -32 26Q0 56 32 26C50 -4 16 -36 38 -48", GOLD, 9),
        rod("M-30 -32H30", WOOD, 5),
        box(-22, 42, 44, 11, WOOD, 4),
    ]


def signpost():
    return [
        rod("M0 -50V52", BARK, 8),
        at(0, -26, poly("-30 -13 30 -13 48 0 30 13 -30 13", STRAW), r=-12),
        at(0, 10, poly("30 -13 -30 -13 -48 0 -30 13 30 13", WOOD), r=-14),
    ]


def battle_plan():
    return [
        box(-50, -44, 100, 88, WOOD, 6),
        box(-41, -35, 82, 70, PINE, 2, None),
        line("M-30 12L-16 26M-16 12L-30 26M-10 12Q16 14 20 -12M11 -6L20 -16L29 -5", WHITE, 4.5),
        ring(-20, -17, 8, YELLOW, 4.5),
    ]


def tuning_fork():
    return [
        welded(rod("M-13 -48V-4Q-13 12 0 12Q13 12 13 -4V-48", STEEL, 8), rod("M0 12V50", STEEL, 8)),
        mirrored(rod("M30 -40Q38 -26 30 -12M44 -48Q58 -26 44 -4", GOLD, 3)),
    ]


MODIFIERS = {
    f"{name}Icon": heraldry.shield(name) for name in ("Red", "White", "Yellow", "Purple", "Green", "Fingerling")
} | {
    "Empathy": [at(-16, -10, heart(PINK), s=0.8, r=-14), at(22, 18, heart(), s=0.62, r=14)],
    "Hate": [at(0, -18, flame(), s=1.05), at(0, 16, icon("angry"), s=0.72)],
    "GrandBetrayal": [
        at(-4, 10, heart(), s=0.95),
        at(30, -34, poly("-8 -18 -8 -56 8 -56 8 -18", STEEL), weapons.hilt(18), r=220),
    ],
    "Disorganized": [
        at(-22, -12, sheet(), s=0.62, r=-28),
        at(24, -16, sheet(), s=0.6, r=22),
        at(2, 24, sheet(), s=0.6, r=76),
    ],
    "Disliked": [
        shape("M-24 -42H28Q46 -40 44 -22Q50 -4 44 8Q42 16 14 14Q26 54 6 52Q-4 26 -24 8Z", SKIN),
        line("M26 -22H42M26 -4H44"),
        box(-50, -46, 26, 58, RED, 4),
    ],
    "Astray": signpost(),
    "Resonant": tuning_fork(),
    "Cultured": lyre(),
    "Faithful": "candle",
    "Allied": "diplomacy",
    "Forest": land("#6fae56", scatter("-20 22 22 22 0 40", scenery.pine(), s=0.92)),
    "Jungle": land("#4fae7a", at(-20, 30, scenery.palm(), s=1.1), at(18, 36, scenery.jungle_tree())),
    "Grasslands": land(
        LIME, scatter("-24 0 22 -10 20 32", scenery.tuft(PINE), s=1.5), at(-6, 32, scenery.flower(), s=2.2)
    ),
    "Desert": land("#ecd089", at(-8, 36, scenery.cactus(), s=1.35), disc(26, -20, 11, ORANGE)),
    "AP": "sword",
    "HP": pair("shield", "heart"),
    "ForceLimit": "force_limit",
    "TroopComposition": [
        fit(icon("ranged"), 62, -26, -24),
        fit(icon("infantry"), 62, 26, -24),
        fit(cannon(), 70, 0, 26),
    ],
    "Encyclopedia": "guide",
    "Dice": at(0, 0, icon("die_5"), r=14),
    "RangedUp": pair("ranged", "up"),
    "ArtilleryUp": pair("artillery", "up"),
    "Arid": [
        at(0, -16, sun(ORANGE), s=0.75),
        box(-52, 16, 104, 34, "#d9b06a", 6),
        line("M-30 17L-20 32L-32 48M-20 32L8 34L16 18M8 34L22 48M30 17L38 32H50"),
    ],
    "Arctic": snowflake(ICE),
    "Mountainous": at(0, 0, scenery.mountain(), squash=1.15),
    "River": land(LIME, shape("M-14 -47H14C-14 -20 44 4 12 47H-22C14 4 -44 -14 -14 -47Z", "#7ccbea", None)),
    "Volcanic": "volcano",
    "Legendary": [star(0, 0, 56, YELLOW, 12, 0.72), fit(icon("temple"), 62)],
    "Prestige": "prestige",
    "Gold": scatter("-25 24 25 24 0 -6", poly("-26 15 -18 -15 18 -15 26 15", GOLD), line("M-13 -7H4", WHITE, 3)),
    "Chains": "chains",
    "Tactic": battle_plan(),
    "HappyUp": pair("happiness_2", "up"),
    "HappyDown": pair("happiness_0", "down"),
    "Exploration": "compass",
    "SpyGun": pistol(),
    "Expansion": [around(4, at(0, -44, arrow(GOLD), s=0.36), start=45), tile(LIME, 30)],
    "Rebellion": "rebellion",
    "AttackResearch": "research_military",
    "StabilityResearch": "research_stability",
    "IntatergenceResearch": "research_intatergence",
    "AllResearch": [
        at(-28, -14, flask(RED), s=0.66),
        at(28, -14, flask(BLUE), s=0.66),
        at(0, 16, flask(GREEN), s=0.72),
    ],
    "Harvest": "farm",
    "Builder": "builder",
    "Development": "development",
    "Spy": "spy",
    "Chopping": pair("chop", scenery.logs()[1:]),
    "Radiation": [disc(0, 0, 50, YELLOW), at(0, 0, trefoil(), s=1.05)],
    "Potatoes": "potatoes",
    "Salt": "salt",
    "Hourglass": "hourglass",
    "Skeleton": [
        mirrored(
            at(
                0,
                12,
                union(
                    box(-50, -5, 100, 10, PAPER, shade=None), scatter("-52 -6 -52 6 52 -6 52 6", disc(0, 0, 7, PAPER))
                ),
                r=36,
            )
        ),
        at(0, -6, skull(), s=0.8),
    ],
    "Syringe": "syringe",
}

POLICIES = {
    "PublicHearings": pair("megaphone", "speech"),
    "FeudalSociety": pair("fort", "crown"),
    "Daimyo": bust("Red2", "proud", hats.samurai_helmet()),
    "BoldyGo": pair("ship", "compass"),
    "WitchcraftHunts": pair(hats.wizard_hat(PLUM), "sacrifice"),
    "BigStick": slanted([shape("M-6 30L-20 -64C-20 -98 22 -98 20 -64L6 30Z", WOOD), dots("-6 -66 8 -44", 4, BARK)], 40),
    "BanWarCrimes": [fit(skull(), 62), hoop(0, 0, 48, RED, 9), rod("M-33 -33L33 33", RED, 9)],
    "Mercenaries": pair("military", "coin"),
    "SoilTariffs": pair("compost", "coin"),
    "FarmlandTaxes": pair("farm", "coin"),
    "LegalUnionization": pair("rebellion", "builder"),
    "ProxyWars": pair("mask", "military"),
    "ForeignAid": pair(crate(), "heart"),
    "ChurchState": pair("temple", "candle"),
    "MilitaryIndustrialComplex": pair("factory", "artillery"),
    "AristocraticJudges": pair(gavel(), "crown"),
    "PublicWasteDisposal": pair("trash", "sprout"),
    "StandardizedTesting": pair("overview", "check"),
    "Garrisons": pair("fort", "shield"),
    "IncreasedAutonomy": pair("city", "unlock"),
    "StratifiedNutrients": [
        poly("-54 46 -37 14 37 14 54 46", EARTH),
        poly("-37 14 -20 -16 20 -16 37 14", GREEN),
        poly("-20 -16 0 -52 20 -16", GOLD),
    ],
    "SpheresOfInfluence": [
        at(0, 0, icon("world"), s=0.8),
        at(0, 0, rod("M-38 -10C-90 20 90 20 38 -10", GOLD, 5), ball(30, 11, 9, RED), r=-20),
    ],
    "ConstructionSubsidies": pair(hats.hard_hat(), "coin"),
    "DeepState": [poly("-54 46 0 -50 54 46", NAVY), at(0, 16, eye(), s=0.55)],
    "PowerProjection": pair("crown", "lightning"),
    "AgricultureMinistries": pair("temple", "farm"),
    "JudicialBranch": "scales",
    "Patronage": pair(lyre(), "loan"),
    "PreciseRecordPolicy": pair("guide", "quill"),
    "MandatoryService": pair("policy", "helmet"),
    "TuberosumBellum": [icon("military"), at(0, 0, bust(mood="yell", hat=hats.helmet()), s=0.46)],
    "FryHealthGuidelines": pair("fry", "hospital"),
    "BatterInspection": pair("fry", "search"),
    "LazzeFareFrying": pair("fry", "coin"),
    "MandatoryFrying": pair("fry", "policy"),
    "TechnologyTransfer": pair("bulb", "diplomacy"),
}


def _ranks(name, count, drawing):
    """A skill that comes in ranks, told apart by their stars."""
    return {
        f"{name}{rank}": [fit(drawn(drawing), 104), [star(-42 + i * 24, -42, 14, YELLOW) for i in range(rank)]]
        for rank in range(1, count + 1)
    }


def _skills():
    skills = {
        "DevelopmentFromTappingChance": pair("development", "tap"),
        "HappinessFromTappingChance": pair("happiness_2", "tap"),
        "HappinessCap": pair("happiness_3", "up"),
        "StartingDevelopment": pair("development", "plus"),
        "StartingTroopMax": pair("force_limit", "plus"),
        "StartingInfantry": pair("infantry", "plus"),
        "StartingRanged": pair("ranged", "plus"),
        "StartingArtillery": pair("artillery", "plus"),
        "Survivors": "bandage",
        "FryChance": pair("fry", "die_6"),
        "AssassinationDevastation": pair("skull", "dagger"),
        "ExplorationMissionTime": pair("compass", "hourglass"),
        "ResearchEspionageMissionTime": pair("research", "hourglass"),
        "DiplomacyMissionTime": pair("diplomacy", "hourglass"),
    }
    for prefix, troop in (("Inf", "infantry"), ("Range", "ranged"), ("Art", "artillery")):
        skills |= _ranks(f"{prefix}HP", 2, pair(troop, "heart")) | _ranks(f"{prefix}AP", 2, pair(troop, burst()))
    for name, family in (
        ("Fort", 1),
        ("Regiment", 3),
        ("AdminCenter", 4),
        ("Manufactory", 5),
        ("MilitaryResearch", 6),
        ("StabilityResearch", 7),
        ("IntatergenceResearch", 8),
    ):
        skills[f"{name}BuildTime"] = pair(FAMILIES[family]()[0 if family > 5 else 1], "hourglass")
    for name, count, drawing in (
        ("PrestigeGain", 2, "prestige"),
        ("DeitySacrificeCooldown", 2, pair("sacrifice", "hourglass")),
        ("StartingPotatoes", 3, "potatoes"),
        ("Looting", 3, "loot"),
        ("TapOutput", 3, pair("potato", "tap")),
        ("TotalDevCapGainedFromTapping", 2, pair("development", "up")),
    ):
        skills |= _ranks(name, count, drawing)
    return skills


MISSIONS = (
    pair("research", "spy"),
    pair("spyglass", "helmet"),
    pair("dagger", "skull"),
    pair("map", "compass"),
    pair("diplomacy", "flag"),
    pair("megaphone", "angry"),
    pair(lyre(), "heart"),
    pair("syringe", "blight"),
)
MODES = {
    "Standard": "capital",
    "Tournament": "trophy",
    "Shortened": "hourglass",
    "Hectic": pair("clock", "lightning"),
    "Infinite": rod("M0 0C-20 -36 -50 -24 -50 0C-50 24 -20 36 0 0C20 -36 50 -24 50 0C50 24 20 36 0 0Z", TEAL, 13),
    "Custom": pair("settings", "builder"),
}
SPECIAL_EVENTS = {
    "VolcanicCrusade": "volcano",
    "MagnaKartoffel": pair("policy", "quill"),
    "RussetRevenge": [at(0, -16, flame(RED, ORANGE)), at(0, 22, icon("crown"), s=0.8)],
    "BlightFaction": heraldry.shield("Blighted"),
    "BlightCure": pair("research", "hospital"),
}


def pictures():
    sets = {
        "modifiers": MODIFIERS,
        "policies": POLICIES,
        "skills": _skills(),
        "missions": dict(enumerate(MISSIONS)),
        "modes": MODES,
        "special_events": SPECIAL_EVENTS,
    }
    for folder, members in sets.items():
        for name, thing in members.items():
            yield icon_picture(f"{folder}/{name}", drawn(thing))
