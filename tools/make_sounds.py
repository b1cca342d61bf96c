#!/usr/bin/env python3
"""Writes the game's short sound effects and its background loop into data/Audio/.

Everything is synthesised (sine tones with simple envelopes), so the sounds are ours and small.
Run from the repository root: python3 tools/make_sounds.py
"""
import math
import os
import struct
import wave

OUT = os.path.join(os.path.dirname(__file__), "..", "data", "Audio")
RATE = 22050


def tone(freqs, seconds, volume=0.5, attack=0.005, decay=None, rate=RATE):
    """A chord or glide: freqs is a list of (start_hz, end_hz) pairs played together."""
    n = int(seconds * rate)
    decay = seconds if decay is None else decay
    out = []
    phases = [0.0] * len(freqs)
    for i in range(n):
        t = i / rate
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= max(0.0, 1.0 - t / decay) ** 2
        s = 0.0
        for k, (f0, f1) in enumerate(freqs):
            f = f0 + (f1 - f0) * (t / seconds)
            phases[k] += 2 * math.pi * f / rate
            s += math.sin(phases[k])
        out.append(volume * env * s / max(1, len(freqs)))
    return out


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def write(name, samples, rate=RATE, bits=16):
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(bits // 8)
        w.setframerate(rate)
        if bits == 16:
            data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
        else:
            data = bytes(int((max(-1.0, min(1.0, s)) * 0.5 + 0.5) * 255) for s in samples)
        w.writeframes(data)


def background_loop():
    """Eight seconds of a quiet, slow chord progression that loops cleanly."""
    rate = 11025
    chords = [(220.0, 277.2, 329.6), (196.0, 246.9, 293.7), (174.6, 220.0, 261.6), (196.0, 246.9, 293.7)]
    out = []
    for chord in chords:
        seg = tone([(f, f) for f in chord], 2.0, volume=0.35, attack=0.3, decay=2.6, rate=rate)
        out.extend(seg)
    return out, rate


def main():
    os.makedirs(OUT, exist_ok=True)
    effects = {
        "tap": tone([(880, 660)], 0.06, 0.5),
        "pick": tone([(660, 990)], 0.10, 0.5),
        "tab": tone([(520, 520)], 0.05, 0.4),
        "ticking": concat(tone([(1200, 1200)], 0.02, 0.4), [0.0] * int(0.08 * RATE), tone([(1000, 1000)], 0.02, 0.4)),
        "car": tone([(110, 90), (165, 140)], 0.45, 0.5, attack=0.05),
        "star": concat(tone([(784, 784)], 0.08), tone([(988, 988)], 0.08), tone([(1319, 1319)], 0.25)),
        "tip": tone([(1568, 1568), (2093, 2093)], 0.18, 0.4),
        "unlock": concat(tone([(523, 523)], 0.1), tone([(659, 659)], 0.1), tone([(784, 784), (1047, 1047)], 0.3)),
        "money": concat(tone([(1319, 1319)], 0.06, 0.45), tone([(1760, 1760)], 0.18, 0.45)),
        "show_icon": tone([(600, 900)], 0.12, 0.4),
        "show_ui": tone([(440, 660)], 0.12, 0.4),
        "close_ui": tone([(660, 440)], 0.12, 0.4),
        "select_ui": tone([(740, 740)], 0.07, 0.4),
        "bo": tone([(330, 220)], 0.15, 0.5),
        "Dcost": concat(tone([(1175, 1175)], 0.06, 0.4), tone([(880, 880)], 0.12, 0.4)),
    }
    for name, samples in effects.items():
        write(name, samples)
    loop, rate = background_loop()
    write("bgm", loop, rate=rate, bits=8)


if __name__ == "__main__":
    main()
