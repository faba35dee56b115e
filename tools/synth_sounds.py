#!/usr/bin/env python3
"""Synthesises the game's sound clips into assets/Sounds/.

    python3 -m tools.synth_sounds [--out assets/Sounds]

Writes mono 16-bit PCM WAV files at 22050 Hz:
  CLICK/click.wav              a soft button click
  COLORIZE/bloop_1..5.wav      liquid "bloop" variants for a colouring move
  BACKGROUND/calm_waters.wav   a calm music loop of exactly 60 seconds (20 bars at 80 bpm)
  OTHER/.gitkeep               the folder exists but holds no clips

Standard library only, no randomness from the system: the same run gives the same bytes.
The music is rendered into a ring buffer, so the tails of the last notes sound over the
start and the loop has no seam.
"""

import argparse
import array
import math
import os
import struct
import wave

RATE = 22050
TWO_PI = 2.0 * math.pi


class Lcg:
    """A small linear congruential generator: deterministic on every Python version."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def choice(self, items):
        return items[int(self.next() * len(items)) % len(items)]


def buffer(seconds):
    return array.array("d", bytes(8 * int(round(seconds * RATE))))


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def write_wav(path, samples, peak_db):
    """Scales `samples` so the loudest one sits at `peak_db` dBFS and writes 16-bit PCM."""
    peak = max(1e-9, max(abs(s) for s in samples))
    gain = (10.0 ** (peak_db / 20.0)) / peak
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = bytearray()
    for s in samples:
        v = int(round(s * gain * 32767.0))
        frames += struct.pack("<h", max(-32767, min(32767, v)))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


def fade_edges(samples, attack_s=0.002, release_s=0.01):
    """Short fades so a clip never starts or stops on a jump (which would click)."""
    n = len(samples)
    a = max(1, int(attack_s * RATE))
    r = max(1, int(release_s * RATE))
    for i in range(min(a, n)):
        samples[i] *= i / a
    for i in range(min(r, n)):
        samples[n - 1 - i] *= i / r


# --- sound effects -----------------------------------------------------------------------

def click():
    """A soft, rounded tick: a short sine blip with a touch of filtered noise."""
    out = buffer(0.09)
    rng = Lcg(7)
    noise_lp = 0.0
    for i in range(len(out)):
        t = i / RATE
        body = math.sin(TWO_PI * (1150.0 * t + 900.0 * t * t)) * math.exp(-t * 70.0)
        thump = math.sin(TWO_PI * 190.0 * t) * math.exp(-t * 55.0) * 0.5
        noise_lp += 0.25 * ((rng.next() * 2.0 - 1.0) - noise_lp)
        air = noise_lp * math.exp(-t * 180.0) * 0.35
        out[i] = body + thump + air
    fade_edges(out, 0.0015, 0.02)
    return out


def bloop(base_hz, rise, length_s, wobble_hz, seed):
    """A drop falling into liquid: a sine whose pitch glides up quickly (the bubble's
    resonance as it closes), with a slight wobble and a soft low body."""
    out = buffer(length_s)
    rng = Lcg(seed)
    phase = 0.0
    body_phase = 0.0
    jitter = 1.0 + (rng.next() - 0.5) * 0.02
    for i in range(len(out)):
        t = i / RATE
        glide = 1.0 - math.exp(-t / 0.035)
        hz = base_hz * jitter * (1.0 + rise * glide) * (1.0 + 0.015 * math.sin(TWO_PI * wobble_hz * t))
        phase += TWO_PI * hz / RATE
        body_phase += TWO_PI * base_hz * 0.5 / RATE
        env = (1.0 - math.exp(-t / 0.004)) * math.exp(-t / (length_s * 0.28))
        tone = math.sin(phase) + 0.18 * math.sin(2.0 * phase + 0.3)
        body = 0.35 * math.sin(body_phase) * math.exp(-t / 0.05)
        out[i] = (tone + body) * env
    fade_edges(out, 0.002, 0.03)
    return out


# --- music ---------------------------------------------------------------------------------

BPM = 80.0
BEAT = 60.0 / BPM
BAR = 4 * BEAT
BARS = 20

# Chords as MIDI notes (root position voicings around middle C), calm and open.
CHORDS = {
    "C": [48, 55, 60, 64, 71],   # C maj7 (add the 7th on top)
    "Am": [45, 52, 57, 60, 67],  # A m7
    "F": [41, 53, 57, 60, 64],   # F maj7
    "G": [43, 50, 55, 62, 69],   # G add9 / sus feel
    "Dm": [38, 50, 57, 60, 65],  # D m7
    "Em": [40, 52, 55, 59, 62],  # E m7
}
PROGRESSION = (
    ["C", "Am", "F", "G"]
    + ["C", "Am", "F", "G"]
    + ["F", "C", "Dm", "G"]
    + ["Am", "Em", "F", "G"]
    + ["C", "Am", "Dm", "G"]
)
PENTATONIC = [72, 74, 76, 79, 81, 84, 86]  # C major pentatonic, C5 upwards


def wavetable(partials, size=4096):
    table = array.array("d", bytes(8 * size))
    for k, amp in partials:
        for i in range(size):
            table[i] += amp * math.sin(TWO_PI * k * i / size)
    return table


PAD_TABLE = wavetable([(1, 1.0), (2, 0.22), (3, 0.08), (4, 0.03)])
PLUCK_TABLE = wavetable([(1, 1.0), (2, 0.35), (3, 0.12), (5, 0.05)])


def add_ring(ring, start_s, samples):
    n = len(ring)
    s0 = int(round(start_s * RATE))
    for i, v in enumerate(samples):
        ring[(s0 + i) % n] += v


def tone(table, hz, length_s, attack_s, release_s, amp, detune_cents=0.0):
    """A wavetable voice with a linear attack, a sustain and an exponential release tail."""
    total = length_s + release_s * 4.0
    out = buffer(total)
    size = len(table)
    step = size * hz * 2.0 ** (detune_cents / 1200.0) / RATE
    pos = 0.0
    sustain_end = int(length_s * RATE)
    for i in range(len(out)):
        t = i / RATE
        if i < sustain_end:
            env = min(1.0, t / attack_s) if attack_s > 0 else 1.0
        else:
            env = math.exp(-(t - length_s) / release_s)
        out[i] = amp * env * table[int(pos) % size]
        pos += step
    return out


def pluck(hz, amp, decay_s):
    """A soft kalimba-like note: quick attack, long gentle decay, upper partials fade first."""
    out = buffer(decay_s * 5.0)
    size = len(PLUCK_TABLE)
    step = size * hz / RATE
    pos = 0.0
    for i in range(len(out)):
        t = i / RATE
        env = (1.0 - math.exp(-t / 0.006)) * math.exp(-t / decay_s)
        bright = math.exp(-t / (decay_s * 0.3))
        idx = int(pos) % size
        out[i] = amp * env * (PLUCK_TABLE[idx] * (0.6 + 0.4 * bright))
        pos += step
    return out


def droplet(hz, amp):
    """A tiny high water drop for sparkle: an upward glide that dies quickly."""
    out = buffer(0.25)
    phase = 0.0
    for i in range(len(out)):
        t = i / RATE
        f = hz * (1.0 + 0.6 * (1.0 - math.exp(-t / 0.02)))
        phase += TWO_PI * f / RATE
        out[i] = amp * math.sin(phase) * (1.0 - math.exp(-t / 0.003)) * math.exp(-t / 0.05)
    return out


def lowpass(samples, cutoff_hz):
    a = 1.0 - math.exp(-TWO_PI * cutoff_hz / RATE)
    # A first pass round the ring only warms the filter up, so its state at the seam is the
    # one the loop's end leaves behind.
    y = 0.0
    for v in samples:
        y += a * (v - y)
    for i in range(len(samples)):
        y += a * (samples[i] - y)
        samples[i] = y


def music():
    ring = buffer(BARS * BAR)
    rng = Lcg(20240611)

    for bar, name in enumerate(PROGRESSION):
        start = bar * BAR
        notes = CHORDS[name]
        # Pad: the upper chord tones, two slightly detuned voices each.
        for note in notes[1:]:
            for cents in (-6.0, 6.0):
                add_ring(ring, start, tone(PAD_TABLE, midi_hz(note), BAR, 0.9, 0.8, 0.055, cents))
        # Bass: the root on beats one and three.
        for beat in (0, 2):
            add_ring(ring, start + beat * BEAT, tone(PAD_TABLE, midi_hz(notes[0]), BEAT * 1.7, 0.04, 0.35, 0.16))

    # Melody: pentatonic eighth notes with rests, moving mostly by step, a phrase per two bars.
    index = 2
    for bar in range(BARS):
        chord = CHORDS[PROGRESSION[bar]]
        chord_classes = {n % 12 for n in chord}
        for eighth in range(8):
            rest = rng.next()
            on_beat = eighth % 2 == 0
            if (on_beat and rest < 0.35) or (not on_beat and rest < 0.75):
                continue
            move = rng.choice([-1, -1, 0, 1, 1, 2, -2])
            index = max(0, min(len(PENTATONIC) - 1, index + move))
            note = PENTATONIC[index]
            # Lean on chord tones at the start of a beat.
            if on_beat and note % 12 not in chord_classes and index + 1 < len(PENTATONIC):
                index += 1
                note = PENTATONIC[index]
            velocity = 0.12 + 0.05 * rng.next() + (0.03 if eighth == 0 else 0.0)
            add_ring(ring, bar * BAR + eighth * BEAT / 2.0, pluck(midi_hz(note), velocity, 0.55))
        # Now and then a droplet between the notes.
        if bar % 2 == 1:
            at = bar * BAR + BEAT * (1.5 + 2.0 * rng.next())
            add_ring(ring, at, droplet(midi_hz(rng.choice([91, 93, 96])), 0.05))

    lowpass(ring, 5200.0)
    return ring


# --- main ----------------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "assets", "Sounds"))
    out = os.path.normpath(parser.parse_args().out)

    write_wav(os.path.join(out, "CLICK", "click.wav"), click(), -6.0)
    variants = [
        (420.0, 0.85, 0.20, 9.0),
        (360.0, 1.00, 0.24, 7.0),
        (500.0, 0.70, 0.18, 11.0),
        (300.0, 1.10, 0.26, 6.0),
        (460.0, 0.95, 0.21, 8.0),
    ]
    for number, (base, rise, length, wobble) in enumerate(variants, start=1):
        write_wav(os.path.join(out, "COLORIZE", "bloop_%d.wav" % number), bloop(base, rise, length, wobble, number), -3.0)
    write_wav(os.path.join(out, "BACKGROUND", "calm_waters.wav"), music(), -4.0)
    os.makedirs(os.path.join(out, "OTHER"), exist_ok=True)
    open(os.path.join(out, "OTHER", ".gitkeep"), "w").close()


if __name__ == "__main__":
    main()
