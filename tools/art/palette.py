"""The game's colours."""

INK = "#3a2618"
SOIL = "#4b3222"
WELL = "#2f1f14"
PAPER = "#f8edd3"
SAND = "#e9d3a4"
RUSSET = "#b5651d"
GOLD = "#f2b632"
GREEN = "#5fa544"
RED = "#d8433a"
SEA = "#3d9cc4"

WHITE = "#ffffff"
SKIN = "#d39a56"
FLESH = "#fbe6a2"
WOOD = "#a8703c"
BARK = "#7a4c2a"
EARTH = "#8d5d36"
STRAW = "#eccb6b"
STEEL = "#c9d2da"
IRON = "#7f8b97"
COAL = "#4a4a55"
STONE = "#b4b1a9"
PLASTER = "#efe4cb"
BRICK = "#cf7040"
ORANGE = "#f07f24"
YELLOW = "#ffdf5e"
LIME = "#a5cd5b"
PINE = "#2f7d4a"
TEAL = "#45b5a0"
SKY = "#bfe4ee"
ICE = "#8fd6ea"
BLUE = "#3f7fc8"
NAVY = "#34467a"
PURPLE = "#8760ab"
VIOLET = "#c08cf0"
PLUM = "#573a66"
PINK = "#f29bb0"
WINE = "#93283a"
OLIVE = "#74823f"
TOXIC = "#b6e33a"
ROT = "#6d5a68"

FACTION_COLOURS = {
    "Red": "#e73e30",
    "White": "#f7f7f4",
    "Yellow": "#ffbf00",
    "Purple": PURPLE,
    "Green": "#2b8040",
    "Fingerling": "#d9834e",
    "Russet": RUSSET,
    "Blighted": PLUM,
}


def mix(first, second, share):
    """The colour that lies `share` of the way from `first` to `second`."""
    channels = [(int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def darker(colour, share=0.18):
    return mix(colour, "#3a2030", share)


def lighter(colour, share=0.35):
    return mix(colour, WHITE, share)
