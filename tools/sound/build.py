#!/usr/bin/env python3
"""Renders assets/audio/ from effects.py and scores/, then measures every clip as the game will hear it.

The clips are committed, so only someone who changes a sound needs this, and with it the Debian packages
python3-numpy, abcmidi, fluidsynth, fluid-soundfont-gm and vorbis-tools.
"""
import pathlib
import re
import subprocess
import sys
import tempfile

import numpy as np

import effects
from synth import RATE, looped, reseed

HERE = pathlib.Path(__file__).resolve().parent
AUDIO = HERE.parent.parent / "assets" / "audio"
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# The level of a clip's loudest moment, in decibels below full scale. Rain lies in the background.
LEVELS = {"interface": -19, "world": -18, "music": -20, "rain": -29}


def run(*command, data=None):
    return subprocess.run([str(word) for word in command], input=data, check=True, capture_output=True).stdout


def decibels(level):
    return 20 * np.log10(max(level, 1e-9))


def loudness(sound, group):
    window = min(len(sound), int(RATE * (1 if group == "music" else 0.05)))
    energy = np.concatenate([[0], np.cumsum((sound.reshape(len(sound), -1) ** 2).mean(axis=1))])
    return decibels(np.sqrt((energy[window:] - energy[:-window]).max() / window))


def play_score(path):
    """A score's `% loop N` line gives its length in quarter notes."""
    text = path.read_text()
    beats, tempo = (int(re.search(pattern, text)[1]) for pattern in (r"% loop (\d+)", r"Q:1/4=(\d+)"))
    with tempfile.TemporaryDirectory() as folder:
        remarks = run("abc2midi", path, "-o", f"{folder}/score.mid").decode()
        if re.search("Error|Warning", remarks):
            sys.exit(f"{path}:\n{remarks}")
        run("fluidsynth", "-ni", "-r", RATE, "-T", "raw", "-O", "float", "-F", f"{folder}/score.raw", SOUNDFONT,
            f"{folder}/score.mid")
        sound = np.fromfile(f"{folder}/score.raw", dtype=np.float32).reshape(-1, 2)
    return looped(sound, round(beats * 60 / tempo * RATE))


def write(group, name, sound):
    level = LEVELS.get(name, LEVELS[group])
    samples = sound * 10 ** ((level - loudness(sound, group)) / 20)
    path = AUDIO / group / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    run("oggenc", "-Q", "-r", "-C", sound.ndim, "-R", RATE, "-q", 2, "-s", 1, "-o", path, "-",
        data=(np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes())
    return measure(path, sound.ndim, level, loops=group == "music" or name == "rain")


def measure(path, channels, level, loops):
    sound = np.frombuffer(run("oggdec", "-Q", "-R", "-o", "-", path), dtype="<i2").reshape(-1, channels) / 32768
    peak, loud = decibels(np.abs(sound).max()), loudness(sound, path.parent.name)
    # A loop's seam must be no steeper than the sound around it; anything else must begin and end near silence.
    seam = np.abs(sound[0] - sound[-1]).max() if loops else np.abs(sound[[0, -1]]).max()
    allowed = np.abs(np.diff(sound[-2000:], axis=0)).max() + 0.01 if loops else 0.02
    good = peak < -1 and abs(loud - level) < 1.5 and seam <= allowed
    print(f"{path.parent.name + '/' + path.stem:30}{len(sound) / RATE:6.1f} s  peak {peak:5.1f} dB  "
          f"level {loud:5.1f} dB  seam {seam:.4f}  {'' if good else 'BAD'}")
    return good


def main():
    results = []
    for group, makers in (("interface", effects.INTERFACE), ("world", effects.WORLD)):
        for make in makers:
            reseed(make.__name__)
            results.append(write(group, make.__name__, make()))
    for score in sorted((HERE / "scores").glob("*.abc")):
        results.append(write("music", score.stem, play_score(score)))
    sys.exit(0 if all(results) else 1)


if __name__ == "__main__":
    main()
