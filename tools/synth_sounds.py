#!/usr/bin/env python3
"""Writes the game's placeholder sound clips into resources/Sounds/.

Each clip is a short synthesised tone (8 kHz, 8-bit mono WAV, a few kB), so the sound manager has
real files to play until the designers replace them. The output is deterministic: running the
script again rewrites the same bytes.

    python3 tools/synth_sounds.py [--out resources/Sounds]
"""
import argparse
import math
import pathlib
import random
import wave

RATE = 8000

# name: list of (frequency Hz, seconds) notes; frequency 0 is noise. The shapes only need to
# sound different from one another.
CLIPS = {
    "snd_button_click": [(1800, 0.04)],
    "snd_noti": [(880, 0.08), (1320, 0.12)],
    "snd_use_chips": [(700, 0.05), (900, 0.05), (1100, 0.06)],
    "snd_collect_coin": [(1320, 0.05), (1760, 0.10)],
    "purchase_success": [(660, 0.08), (880, 0.08), (1100, 0.14)],
    "HistoricalAntiquesCashRegisterOpenDing": [(0, 0.06), (1568, 0.30)],
    "ev_shop_pop_up_unlock": [(523, 0.07), (784, 0.12)],
    "unlockfeature": [(392, 0.08), (523, 0.08), (659, 0.08), (784, 0.16)],
    "Levelup": [(523, 0.08), (659, 0.08), (784, 0.08), (1046, 0.20)],
    "VIPLevelUp": [(659, 0.08), (784, 0.08), (988, 0.08), (1318, 0.22)],
    "spectator_applause_1": [(0, 0.45)],
    "spectator_lose": [(392, 0.15), (330, 0.15), (262, 0.25)],
    "rewards": [(988, 0.06), (1318, 0.06), (1568, 0.12)],
    "snd_matching": [(440, 0.10), (0, 0.02), (440, 0.10)],
    "snd_match_found": [(587, 0.08), (880, 0.16)],
    "ev_conitinue_timer": [(1000, 0.03), (0, 0.01)],
    "snd_wheel": [(600, 0.03), (0, 0.02), (600, 0.03), (0, 0.02)],
    "snd_wheel_stop": [(784, 0.06), (523, 0.14)],
    "BoxOpen": [(0, 0.05), (330, 0.06), (660, 0.10)],
    "ev_shop_select_locked_item": [(220, 0.10)],
    "PlaceNew": [(500, 0.05), (750, 0.05)],
    "PotDissappear": [(900, 0.05), (600, 0.05), (300, 0.06)],
    "select_fail": [(200, 0.08), (150, 0.10)],
    "BusLeave": [(300, 0.10), (400, 0.10), (500, 0.10)],
    "GetIn": [(1200, 0.04)],
    "BusFullSeat": [(660, 0.06), (660, 0.06)],
    "ClickBus": [(1000, 0.04), (1400, 0.04)],
    "BusEngine": [(90, 0.40)],
    # The background music: a short phrase that loops.
    "bgm_main": [(262, 0.2), (330, 0.2), (392, 0.2), (523, 0.2), (392, 0.2), (330, 0.2), (294, 0.2), (262, 0.2)],
}


def samples(notes, seed):
    noise = random.Random(seed)
    out = bytearray()
    for frequency, seconds in notes:
        count = int(RATE * seconds)
        for i in range(count):
            # A quick attack and release keep the joins between notes from clicking.
            envelope = min(1.0, i / 40.0, (count - i) / 80.0)
            if frequency == 0:
                value = noise.uniform(-1.0, 1.0)
            else:
                value = math.sin(2 * math.pi * frequency * i / RATE)
            out.append(128 + int(round(90 * envelope * value)))
    return bytes(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_out = pathlib.Path(__file__).resolve().parent.parent / "resources" / "Sounds"
    parser.add_argument("--out", type=pathlib.Path, default=default_out)
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    for seed, (name, notes) in enumerate(sorted(CLIPS.items())):
        with wave.open(str(args.out / f"{name}.wav"), "wb") as clip:
            clip.setnchannels(1)
            clip.setsampwidth(1)
            clip.setframerate(RATE)
            clip.writeframes(samples(notes, seed))


if __name__ == "__main__":
    main()
