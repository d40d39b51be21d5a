#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops into assets/sounds/.

Standard library only, with a fixed random seed, so the same files come out on every run:
    python3 tools/make_sounds.py [output-folder]
Writes 16-bit mono WAV at 22050 Hz. Effects peak at about -6 dBFS, music lower, and every clip
starts and ends on a short fade so nothing clicks.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi
EFFECT_PEAK = 0.5    # -6 dBFS
SOFT_PEAK = 0.35     # ticks, sizzles and other background effects
DENSE_PEAK = 0.4     # pure tones and buzzes, which sound louder at the same peak
MUSIC_PEAK = 0.28    # about -11 dBFS

rnd = random.Random(20240611)


# ---------------------------------------------------------------- building blocks

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(dst, src, start=0.0, gain=1.0, wrap=False):
    """Adds src into dst at start seconds; with wrap, a tail past the end continues at the start."""
    off = int(start * RATE)
    n = len(dst)
    for i, v in enumerate(src):
        j = off + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += v * gain
    return dst


def env_adsr(n, a=0.005, d=0.05, s=0.6, r=0.1):
    """Attack, decay, sustain level and release, over n samples."""
    na, nd, nr = int(a * RATE), int(d * RATE), int(r * RATE)
    out = []
    for i in range(n):
        if i < na:
            e = i / max(na, 1)
        elif i < na + nd:
            e = 1.0 - (1.0 - s) * (i - na) / max(nd, 1)
        else:
            e = s
        left = n - i
        if left < nr:
            e *= left / max(nr, 1)
        out.append(e)
    return out


def env_perc(n, a=0.003, decay=0.2):
    """Quick attack, exponential decay (decay = seconds to fall to about 1/e)."""
    na = max(int(a * RATE), 1)
    k = 1.0 / max(decay * RATE, 1.0)
    return [(i / na) if i < na else math.exp(-(i - na) * k) for i in range(n)]


def tone(freq, seconds, wave_kind='sine', env=None, freq_end=None, vibrato=0.0, vib_rate=5.0, harmonics=None):
    """One oscillator note; freq glides exponentially to freq_end when given."""
    n = int(seconds * RATE)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / RATE
        fq = freq if freq_end is None else freq * (freq_end / freq) ** (i / max(n - 1, 1))
        if vibrato:
            fq *= 1.0 + vibrato * math.sin(TAU * vib_rate * t)
        ph += fq / RATE
        x = ph % 1.0
        if harmonics:
            v = sum(a * math.sin(TAU * k * ph) for k, a in harmonics)
        elif wave_kind == 'sine':
            v = math.sin(TAU * ph)
        elif wave_kind == 'triangle':
            v = 4.0 * abs(x - 0.5) - 1.0
        elif wave_kind == 'square':
            v = 0.6 if x < 0.5 else -0.6
        else:  # saw
            v = 2.0 * x - 1.0
        out.append(v)
    if env is not None:
        out = [a * b for a, b in zip(out, env)]
    return out


def noise(seconds):
    return [rnd.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def lowpass(sig, cutoff):
    """One-pole low-pass; cutoff may be a number or a per-sample list."""
    out, y = [], 0.0
    for i, x in enumerate(sig):
        c = cutoff[i] if isinstance(cutoff, list) else cutoff
        a = 1.0 - math.exp(-TAU * c / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(sig, cutoff):
    low = lowpass(sig, cutoff)
    return [x - l for x, l in zip(sig, low)]


def bandpass(sig, freq, q):
    """Biquad band-pass (0 dB peak); freq may be a number or a per-sample list."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(sig):
        f0 = freq[i] if isinstance(freq, list) else freq
        w = TAU * min(f0, RATE * 0.45) / RATE
        alpha = math.sin(w) / (2.0 * q)
        b0, b2 = alpha, -alpha
        a0, a1, a2 = 1.0 + alpha, -2.0 * math.cos(w), 1.0 - alpha
        y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def scale(sig, k):
    return [v * k for v in sig]


def times(sig, env):
    return [a * b for a, b in zip(sig, env)]


def fade_edges(sig, fade_in=0.004, fade_out=0.012):
    n = len(sig)
    fi, fo = max(int(fade_in * RATE), 1), max(int(fade_out * RATE), 1)
    for i in range(min(fi, n)):
        sig[i] *= i / fi
    for i in range(min(fo, n)):
        sig[n - 1 - i] *= i / fo
    return sig


def normalise(sig, peak):
    m = max((abs(v) for v in sig), default=0.0)
    return sig if m == 0 else [v * peak / m for v in sig]


def midi(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def write_wav(folder, name, sig, peak=EFFECT_PEAK, edges=True):
    sig = normalise(sig, peak)
    if edges:
        sig = fade_edges(sig)
    path = os.path.join(folder, name + '.wav')
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b''.join(struct.pack('<h', int(max(-1.0, min(1.0, v)) * 32767)) for v in sig))
    return path


# ---------------------------------------------------------------- instruments

def bell(freq, seconds, decay=0.35, bright=1.0):
    n = int(seconds * RATE)
    partials = [(1, 1.0), (2, 0.45 * bright), (3, 0.2 * bright), (4.2, 0.12 * bright)]
    sig = tone(freq, seconds, harmonics=partials)
    return times(sig, env_perc(n, 0.002, decay))


def pluck(freq, seconds, decay=0.25):
    n = int(seconds * RATE)
    sig = tone(freq, seconds, harmonics=[(1, 1.0), (2, 0.3), (3, 0.12)])
    return times(sig, env_perc(n, 0.004, decay))


def marimba(freq, seconds=0.5):
    n = int(seconds * RATE)
    body = times(tone(freq, seconds), env_perc(n, 0.002, 0.22))
    click = times(tone(freq * 4.0, seconds), env_perc(n, 0.001, 0.03))
    return [a + 0.25 * b for a, b in zip(body, click)]


def epiano(freq, seconds, decay=0.9):
    n = int(seconds * RATE)
    sig = tone(freq, seconds, harmonics=[(1, 1.0), (2, 0.22), (3, 0.05)], vibrato=0.002, vib_rate=4.5)
    return times(sig, env_perc(n, 0.01, decay))


def soft_bass(freq, seconds):
    n = int(seconds * RATE)
    sig = tone(freq, seconds, harmonics=[(1, 1.0), (2, 0.25)])
    return times(sig, env_adsr(n, 0.01, 0.15, 0.5, 0.08))


def kick(seconds=0.25):
    n = int(seconds * RATE)
    return times(tone(110, seconds, freq_end=45), env_perc(n, 0.002, 0.07))


def shaker(seconds=0.07, level=1.0):
    n = int(seconds * RATE)
    return scale(times(highpass(noise(seconds), 5000), env_perc(n, 0.004, 0.018)), level)


def voice(f0_start, f0_end, seconds, formants, breath=0.05, vibrato=0.012, env=None):
    """A short voiced sound: a buzzing source through vowel resonances."""
    n = int(seconds * RATE)
    src = tone(f0_start, seconds, 'saw', freq_end=f0_end, vibrato=vibrato, vib_rate=6.0)
    src = [s + breath * rnd.uniform(-1, 1) for s in src]
    out = [0.0] * n
    for fq, gain, q in formants:
        band = bandpass(src, fq, q)
        for i in range(n):
            out[i] += band[i] * gain
    out = lowpass(out, 3500)
    return times(out, env if env is not None else env_adsr(n, 0.03, 0.08, 0.8, 0.12))


VOWEL = {
    'a': [(800, 1.0, 5), (1200, 0.6, 6), (2500, 0.25, 8)],
    'o': [(500, 1.0, 5), (900, 0.5, 6), (2400, 0.15, 8)],
    'e': [(450, 1.0, 5), (1900, 0.45, 7), (2600, 0.2, 8)],
    'm': [(280, 1.0, 3), (1000, 0.1, 5)],
    'u': [(350, 1.0, 5), (800, 0.35, 6), (2300, 0.1, 8)],
}


def vowel(v, scale_f=1.0):
    return [(f * scale_f, g, q) for f, g, q in VOWEL[v]]


# ---------------------------------------------------------------- effects

def fx_button():
    s = times(tone(900, 0.09, 'triangle', freq_end=1300), env_perc(int(0.09 * RATE), 0.002, 0.03))
    return s + silence(0.02)


def fx_pop(up=True):
    seconds = 0.16
    n = int(seconds * RATE)
    f0, f1 = (350, 900) if up else (800, 300)
    s = times(tone(f0, seconds, 'sine', freq_end=f1), env_adsr(n, 0.004, 0.06, 0.5, 0.06))
    return s + silence(0.03)


def fx_pop_order():
    out = silence(0.3)
    mix_into(out, fx_pop(True), 0.0)
    mix_into(out, times(tone(1400, 0.12), env_perc(int(0.12 * RATE), 0.002, 0.04)), 0.07, 0.5)
    return out


def fx_coins_add():
    out = silence(0.55)
    mix_into(out, bell(midi(83), 0.25, 0.06), 0.0, 0.8)
    mix_into(out, bell(midi(88), 0.5, 0.16), 0.07, 1.0)
    return out


def fx_coins_subtract():
    out = silence(0.5)
    mix_into(out, bell(midi(88), 0.25, 0.06), 0.0, 0.8)
    mix_into(out, bell(midi(81), 0.45, 0.14), 0.08, 1.0)
    return out


def fx_coins_count():
    return times(tone(midi(91), 0.06, harmonics=[(1, 1.0), (2.7, 0.3)]), env_perc(int(0.06 * RATE), 0.001, 0.015))


def fx_coins_through():
    out = silence(0.75)
    for k in range(7):
        mix_into(out, bell(midi(84 + (k % 3) * 4 + rnd.choice((0, 2))), 0.3, 0.07), 0.06 * k + rnd.uniform(0, 0.02), 0.6)
    return out


def fx_clock():
    out = silence(0.5)
    for k, fq in enumerate((2100, 1600)):
        mix_into(out, times(bandpass(noise(0.05), fq, 8), env_perc(int(0.05 * RATE), 0.001, 0.01)), 0.25 * k, 1.0)
    return out


def fx_door_bell(high=True):
    out = silence(0.9)
    a, b = (midi(84), midi(79)) if high else (midi(79), midi(76))
    mix_into(out, bell(a, 0.6, 0.25, 0.6), 0.0)
    mix_into(out, bell(b, 0.7, 0.3, 0.6), 0.18)
    return out


def fx_sparkles():
    out = silence(0.8)
    for k in range(12):
        fq = midi(rnd.choice((88, 91, 93, 95, 96, 98, 100)))
        mix_into(out, bell(fq, 0.3, 0.06, 0.4), 0.045 * k + rnd.uniform(0, 0.02), 0.35 + 0.05 * (k % 3))
    mix_into(out, times(highpass(noise(0.8), 6000), env_adsr(int(0.8 * RATE), 0.05, 0.2, 0.3, 0.4)), 0.0, 0.08)
    return out


def fx_voice(male, mood, variant=0):
    k = 1.0 if male else 1.18        # formant scale
    f0 = (118 if male else 215) * (1.0 + 0.05 * variant)
    out = silence(0.75)
    if mood == 'waiting':          # "hmm?"
        mix_into(out, voice(f0 * 0.95, f0 * 1.3, 0.45, vowel('m', k), breath=0.03), 0.02, 0.9)
    elif mood == 'happy':          # "ah-ha!" rising
        v = 'a' if variant == 0 else 'e'
        mix_into(out, voice(f0 * 1.1, f0 * 1.25, 0.16, vowel(v, k)), 0.0, 0.9)
        mix_into(out, voice(f0 * 1.35, f0 * 1.7, 0.26, vowel('a', k)), 0.2, 1.0)
    else:                          # "hmph" falling, with a breath
        mix_into(out, voice(f0 * 1.05, f0 * 0.75, 0.32, vowel('m' if variant == 0 else 'u', k), breath=0.12), 0.0, 1.0)
        n = int(0.22 * RATE)
        mix_into(out, times(bandpass(noise(0.22), 1200 * k, 1.5), env_perc(n, 0.01, 0.08)), 0.3, 0.5)
    return out


def fx_wrong_pick():
    out = silence(0.45)
    for k, note in enumerate((64, 59)):
        n = int(0.18 * RATE)
        mix_into(out, lowpass(times(tone(midi(note), 0.18, 'square'), env_adsr(n, 0.005, 0.05, 0.7, 0.05)), 1800), 0.17 * k)
    return out


def fx_whoosh(seconds=0.35, f0=500, f1=2500):
    n = int(seconds * RATE)
    sweep = [f0 * (f1 / f0) ** (i / n) for i in range(n)]
    return times(bandpass(noise(seconds), sweep, 1.2), env_adsr(n, 0.08, 0.1, 0.6, 0.15))


def fx_item_receive():
    out = silence(0.45)
    mix_into(out, bell(midi(79), 0.4, 0.12), 0.0, 0.8)
    mix_into(out, bell(midi(86), 0.4, 0.14), 0.06)
    return out


def fx_combo():
    out = silence(0.55)
    for k, note in enumerate((76, 81, 85, 88)):
        mix_into(out, bell(midi(note), 0.3, 0.1, 0.7), 0.06 * k, 0.8)
    return out


def fx_power_up():
    out = silence(0.9)
    n = int(0.6 * RATE)
    mix_into(out, times(tone(300, 0.6, 'triangle', freq_end=1500, vibrato=0.03, vib_rate=12), env_adsr(n, 0.02, 0.1, 0.7, 0.2)), 0.0, 0.6)
    mix_into(out, fx_sparkles()[:int(0.6 * RATE)], 0.25, 0.6)
    return out


def fx_arpeggio(notes, step=0.07, tail=0.45, decay=0.18):
    out = silence(step * len(notes) + tail)
    for k, note in enumerate(notes):
        mix_into(out, bell(midi(note), tail, decay, 0.8), step * k, 0.8)
    return out


def fx_item_unlock():
    out = silence(0.7)
    mix_into(out, bell(midi(84), 0.6, 0.22, 0.9), 0.0)
    mix_into(out, bell(midi(91), 0.6, 0.25, 0.7), 0.05, 0.6)
    return out


def fx_tap(freq=700, seconds=0.09):
    n = int(seconds * RATE)
    body = times(tone(freq, seconds, freq_end=freq * 0.7), env_perc(n, 0.001, 0.02))
    click = times(bandpass(noise(seconds), 2500, 2), env_perc(n, 0.001, 0.006))
    return [a + 0.6 * b for a, b in zip(body, click)]


def fx_type_blip():
    n = int(0.05 * RATE)
    return times(tone(1250, 0.05, 'triangle'), env_perc(n, 0.001, 0.012)) + silence(0.01)


def fx_trash():
    out = silence(0.55)
    n = int(0.25 * RATE)
    mix_into(out, times(tone(140, 0.25, freq_end=70), env_perc(n, 0.002, 0.06)), 0.0, 1.0)
    for k in range(4):
        m = int(0.06 * RATE)
        mix_into(out, times(bandpass(noise(0.06), rnd.uniform(1500, 3200), 5), env_perc(m, 0.001, 0.015)), 0.05 + 0.06 * k, 0.6)
    return out


def fx_clink(freq=2400):
    out = silence(0.3)
    n = int(0.25 * RATE)
    mix_into(out, times(tone(freq, 0.25, harmonics=[(1, 1.0), (2.76, 0.5), (5.4, 0.2)]), env_perc(n, 0.001, 0.05)), 0.0, 0.8)
    mix_into(out, fx_tap(500, 0.06), 0.0, 0.5)
    return out


def fx_cooked_ding():
    out = silence(0.95)
    mix_into(out, bell(midi(88), 0.9, 0.3, 0.8), 0.0)
    mix_into(out, bell(midi(88), 0.5, 0.1, 0.8), 0.0, 0.3)
    return out


def sizzle(seconds, density=90, level=1.0):
    n = int(seconds * RATE)
    base = scale(highpass(noise(seconds), 3000), 0.35)
    for _ in range(int(density * seconds)):
        pos = rnd.randrange(0, max(n - 200, 1))
        ln = rnd.randint(20, 120)
        amp = rnd.uniform(0.4, 1.0)
        for j in range(ln):
            base[pos + j] += amp * rnd.uniform(-1, 1) * math.exp(-j / 25.0)
    base = highpass(base, 1500)
    return scale(times(base, env_adsr(n, 0.06, 0.2, 0.8, 0.35)), level)


def fx_burnt():
    out = silence(1.0)
    mix_into(out, sizzle(0.9, 160), 0.0, 0.8)
    n = int(0.6 * RATE)
    mix_into(out, lowpass(times(tone(220, 0.6, 'saw', freq_end=110), env_adsr(n, 0.02, 0.2, 0.6, 0.2)), 900), 0.1, 0.7)
    return out


def fx_machine_done():
    out = silence(0.9)
    mix_into(out, bell(midi(81), 0.6, 0.2), 0.0)
    mix_into(out, bell(midi(85), 0.6, 0.2), 0.16)
    mix_into(out, bell(midi(88), 0.7, 0.28), 0.32)
    return out


def fx_pouring(seconds=1.2):
    n = int(seconds * RATE)
    gurgle = [900 + 350 * math.sin(TAU * 7.0 * i / RATE) + 200 * math.sin(TAU * 2.3 * i / RATE) for i in range(n)]
    wet = bandpass(noise(seconds), gurgle, 3.0)
    stream = scale(highpass(noise(seconds), 2500), 0.25)
    sig = [a + b for a, b in zip(wet, stream)]
    return times(sig, env_adsr(n, 0.1, 0.2, 0.8, 0.3))


def fx_level_complete():
    out = silence(2.0)
    for k, note in enumerate((72, 76, 79, 84)):
        mix_into(out, epiano(midi(note), 0.9, 0.5), 0.12 * k, 0.8)
        mix_into(out, bell(midi(note + 12), 0.5, 0.15, 0.5), 0.12 * k, 0.25)
    for note in (72, 76, 79, 84, 88):
        mix_into(out, epiano(midi(note), 1.4, 0.6), 0.55, 0.45)
    mix_into(out, fx_sparkles(), 0.6, 0.4)
    return out


def fx_level_fail():
    out = silence(1.9)
    for k, note in enumerate((67, 66, 65)):
        n = int(0.4 * RATE)
        mix_into(out, lowpass(times(tone(midi(note), 0.4, 'saw', vibrato=0.006), env_adsr(n, 0.02, 0.1, 0.7, 0.1)), 1400), 0.3 * k, 0.8)
    n = int(0.9 * RATE)
    mix_into(out, lowpass(times(tone(midi(64), 0.9, 'saw', freq_end=midi(62), vibrato=0.012, vib_rate=5), env_adsr(n, 0.02, 0.1, 0.7, 0.4)), 1200), 0.9, 0.9)
    return out


# ---------------------------------------------------------------- music

def render_loop(bpm, bars, chords, melody, bass_pattern, swing=0.0, lead=None, lead_gain=0.3):
    """Renders a loop whose note tails wrap onto its start, so the end joins the start seamlessly.

    chords: one list of MIDI notes per bar; melody: (beat, midi, beats) triples over the loop;
    lead: the melody's instrument, (frequency, seconds) -> samples (the marimba when not given).
    """
    lead = lead or marimba
    beat = 60.0 / bpm
    length = bars * 4 * beat
    out = silence(length)
    for bar, chord in enumerate(chords):
        t0 = bar * 4 * beat
        for k in (0, 2):   # soft chord stabs on beats 1 and 3
            for note in chord:
                mix_into(out, epiano(midi(note), beat * 2.2, 0.7), t0 + k * beat, 0.16, wrap=True)
        root = chord[0] - 12
        while root > 48:
            root -= 12
        for b, off, ln in bass_pattern:
            mix_into(out, soft_bass(midi(root + off), beat * ln), t0 + b * beat, 0.32, wrap=True)
        for b in range(4):
            mix_into(out, kick(), t0 + b * beat, 0.22 if b in (0, 2) else 0.1, wrap=True)
            for h in (0.0, 0.5):
                sw = swing * beat if h else 0.0
                mix_into(out, shaker(0.07, 1.0 if h else 0.6), t0 + (b + h) * beat + sw, 0.05, wrap=True)
    for b, note, ln in melody:
        mix_into(out, lead(midi(note), min(0.6, beat * ln + 0.3)), b * beat, lead_gain, wrap=True)
    return out


def kitchen_music():
    # F major, I - vi - IV - V, twice, the second round with a busier tune.
    F, Dm, Bb, C = [65, 69, 72], [62, 65, 69], [58, 62, 65], [60, 64, 67]
    chords = [F, Dm, Bb, C, F, Dm, Bb, C]
    bass = [(0, 0, 1.5), (1.5, 7, 0.5), (2, 0, 1.0), (3, 7, 1.0)]
    tune_a = [(0, 77, 1), (1, 76, 0.5), (1.5, 74, 0.5), (2, 72, 1), (3, 69, 1),
              (4, 74, 1), (5, 72, 0.5), (5.5, 69, 0.5), (6, 65, 2),
              (8, 70, 1), (9, 69, 0.5), (9.5, 70, 0.5), (10, 74, 1), (11, 72, 1),
              (12, 72, 0.5), (12.5, 74, 0.5), (13, 76, 1), (14, 79, 1), (15, 76, 1)]
    tune_b = [(b + 16, n, l) for b, n, l in tune_a[:14]] + [
        (28, 79, 0.5), (28.5, 77, 0.5), (29, 76, 0.5), (29.5, 74, 0.5), (30, 72, 1), (31, 67, 1)]
    return render_loop(100, 8, chords, tune_a + tune_b, bass, swing=0.08)


def menu_music():
    # C major, I - IV - vi - V, one gentle round.
    C, Fm, Am, G = [60, 64, 67], [65, 69, 72], [57, 60, 64], [55, 59, 62]
    bass = [(0, 0, 2), (2, 7, 1), (3, 12, 1)]
    tune = [(0, 76, 1), (1, 79, 1), (2, 84, 2),
            (4, 81, 1), (5, 77, 1), (6, 81, 1), (7, 79, 1),
            (8, 76, 1), (9, 72, 1), (10, 76, 1), (11, 79, 1),
            (12, 74, 1.5), (13.5, 72, 0.5), (14, 71, 1), (15, 74, 1)]
    return render_loop(92, 4, [C, Fm, Am, G], tune, bass, swing=0.1)


def steel_drum(freq, seconds):
    n = int(seconds * RATE)
    sig = tone(freq, seconds, harmonics=[(1, 1.0), (2, 0.5), (3.02, 0.18), (3.98, 0.3)])
    return times(sig, env_perc(n, 0.003, 0.16))


def kitchen1_music():
    # The grill house: G major two-step, plucked lead, I - IV - V - I, twice, 112 bpm.
    G, C, D, Em = [55, 59, 62], [60, 64, 67], [62, 66, 69], [64, 67, 71]
    chords = [G, C, D, G, G, C, Em, D]
    bass = [(0, 0, 1), (1, 7, 1), (2, 0, 1), (3, 7, 1)]
    tune_a = [(0, 74, 1), (1, 71, 0.5), (1.5, 74, 0.5), (2, 79, 1), (3, 78, 1),
              (4, 76, 1), (5, 72, 0.5), (5.5, 76, 0.5), (6, 79, 2),
              (8, 78, 1), (9, 74, 0.5), (9.5, 78, 0.5), (10, 81, 1), (11, 78, 1),
              (12, 79, 1.5), (13.5, 74, 0.5), (14, 71, 2)]
    tune_b = [(16, 74, 1), (17, 76, 0.5), (17.5, 78, 0.5), (18, 79, 1), (19, 74, 1),
              (20, 72, 1), (21, 76, 1), (22, 79, 1), (23, 84, 1),
              (24, 83, 1), (25, 79, 0.5), (25.5, 76, 0.5), (26, 79, 1), (27, 83, 1),
              (28, 81, 1), (29, 78, 0.5), (29.5, 74, 0.5), (30, 78, 1), (31, 81, 1)]
    return render_loop(112, 8, chords, tune_a + tune_b, bass, swing=0.12,
                       lead=lambda fq, s: pluck(fq, s, 0.22), lead_gain=0.34)


def kitchen2_music():
    # The seafood house: D major calypso, steel-drum lead, I - IV - V - I and vi - IV - V - I, 104 bpm.
    D, G, A, Bm = [62, 66, 69], [55, 59, 62], [57, 61, 64], [59, 62, 66]
    chords = [D, G, A, D, Bm, G, A, D]
    bass = [(0, 0, 0.75), (0.75, 0, 0.25), (1.5, 7, 0.5), (2, 0, 0.75), (2.75, 4, 0.25), (3.5, 7, 0.5)]
    tune_a = [(0, 78, 0.5), (0.5, 81, 0.5), (1, 83, 1), (2, 81, 0.5), (2.5, 78, 1), (3.5, 74, 0.5),
              (4, 79, 0.5), (4.5, 78, 0.5), (5, 76, 1), (6, 74, 1), (7, 71, 1),
              (8, 76, 0.5), (8.5, 78, 0.5), (9, 79, 1), (10, 81, 0.5), (10.5, 79, 1), (11.5, 76, 0.5),
              (12, 78, 1.5), (13.5, 74, 0.5), (14, 74, 2)]
    tune_b = [(16, 83, 0.5), (16.5, 81, 0.5), (17, 78, 1), (18, 81, 0.5), (18.5, 83, 1), (19.5, 86, 0.5),
              (20, 83, 1), (21, 79, 1), (22, 78, 0.5), (22.5, 79, 0.5), (23, 81, 1),
              (24, 76, 0.5), (24.5, 79, 0.5), (25, 81, 1), (26, 85, 0.5), (26.5, 83, 1), (27.5, 81, 0.5),
              (28, 78, 1), (29, 76, 0.5), (29.5, 74, 0.5), (30, 74, 2)]
    return render_loop(104, 8, chords, tune_a + tune_b, bass, swing=0.0, lead=steel_drum, lead_gain=0.32)


def fx_machine_press():
    # The vegetable-cup press: a short creak of the lever, then the thud and clank of the plate.
    out = silence(0.55)
    n = int(0.16 * RATE)
    creak = lowpass(times(tone(260, 0.16, 'saw', freq_end=170, vibrato=0.03, vib_rate=30), env_adsr(n, 0.01, 0.05, 0.6, 0.04)), 900)
    mix_into(out, creak, 0.0, 0.45)
    mix_into(out, kick(0.3), 0.15, 1.0)
    mix_into(out, bell(midi(76), 0.35, 0.08, 1.4), 0.16, 0.35)
    m = int(0.08 * RATE)
    mix_into(out, times(bandpass(noise(0.08), 1800, 3), env_perc(m, 0.001, 0.02)), 0.15, 0.5)
    return out


def fx_salad_mix():
    # One shake of cut vegetables in a cup; the press repeats it every 0.3 s while it mixes.
    out = silence(0.28)
    for k, t0 in enumerate((0.0, 0.12)):
        n = int(0.12 * RATE)
        swish = times(bandpass(noise(0.12), 2600 - 600 * k, 2.0), env_adsr(n, 0.02, 0.04, 0.5, 0.05))
        mix_into(out, swish, t0, 0.5)
        for _ in range(7):
            m = int(0.02 * RATE)
            tick = times(bandpass(noise(0.02), rnd.uniform(1400, 3800), 6), env_perc(m, 0.001, 0.004))
            mix_into(out, tick, t0 + rnd.uniform(0.0, 0.1), rnd.uniform(0.5, 1.0))
    return out


def fx_boiling(seconds=1.2):
    # Bubbling: low, rounded pops at random over a soft simmer (the fryer's oil, the soup pots).
    out = scale(lowpass(noise(seconds), 500), 0.25)
    for _ in range(int(26 * seconds)):
        t0 = rnd.uniform(0.0, seconds - 0.08)
        f0 = rnd.uniform(180, 520)
        n = int(0.06 * RATE)
        mix_into(out, times(tone(f0, 0.06, freq_end=f0 * 1.8), env_perc(n, 0.003, 0.015)), t0, rnd.uniform(0.3, 0.8))
    n = len(out)
    return times(out, env_adsr(n, 0.08, 0.2, 0.85, 0.3))


def fx_steamer(seconds=1.1):
    # The steamer closing on its batch: a soft lid knock, then a hiss of steam that swells and fades.
    out = silence(seconds)
    mix_into(out, fx_tap(320, 0.1), 0.0, 0.7)
    n = int((seconds - 0.08) * RATE)
    hiss = bandpass(noise(seconds - 0.08), [4000 + 1500 * math.sin(TAU * 0.7 * i / RATE) for i in range(n)], 1.2)
    mix_into(out, times(hiss, env_adsr(n, 0.25, 0.2, 0.7, 0.4)), 0.06, 0.8)
    return out


def fx_juice_making(seconds=1.2):
    # A blender: a motor buzz that spins up, with the churn of fruit.
    n = int(seconds * RATE)
    motor = lowpass(tone(70, seconds, 'saw', freq_end=140, vibrato=0.02, vib_rate=11), 1200)
    churn = bandpass(noise(seconds), [700 + 300 * math.sin(TAU * 5.0 * i / RATE) for i in range(n)], 2.0)
    sig = [0.7 * a + 0.5 * b for a, b in zip(motor, churn)]
    return times(sig, env_adsr(n, 0.15, 0.2, 0.8, 0.25))


def fx_oven(seconds=1.0):
    # An oven lighting: a soft whoosh of the flame, then a low warm hum.
    out = silence(seconds)
    n = int(0.35 * RATE)
    mix_into(out, times(bandpass(noise(0.35), [300 + 2500 * i / n for i in range(n)], 1.0), env_adsr(n, 0.05, 0.1, 0.6, 0.15)), 0.0, 0.8)
    m = int((seconds - 0.2) * RATE)
    hum = tone(98, seconds - 0.2, harmonics=[(1, 1.0), (2, 0.4), (3, 0.15)], vibrato=0.004, vib_rate=3)
    mix_into(out, times(hum, env_adsr(m, 0.2, 0.2, 0.6, 0.3)), 0.2, 0.45)
    return out


def fx_oven_door(opening):
    # The ice-cream oven's door: opening creaks up and unlatches; closing swings and shuts with a thunk.
    out = silence(0.5)
    n = int(0.25 * RATE)
    f0, f1 = (420, 620) if opening else (600, 380)
    creak = lowpass(times(tone(f0, 0.25, 'saw', freq_end=f1, vibrato=0.05, vib_rate=38), env_adsr(n, 0.02, 0.05, 0.6, 0.06)), 1600)
    mix_into(out, creak, 0.0 if opening else 0.02, 0.35)
    if opening:
        mix_into(out, fx_tap(1300, 0.06), 0.26, 0.8)
        mix_into(out, fx_tap(900, 0.06), 0.3, 0.5)
    else:
        mix_into(out, kick(0.22), 0.24, 0.9)
        mix_into(out, fx_tap(700, 0.08), 0.24, 0.6)
    return out


def kitchen3_music():
    # The cantina: A minor to C major, a bright cumbia-like shuffle with marimba and plucks, 118 bpm.
    Am, F, C, G, E = [57, 60, 64], [53, 57, 60], [60, 64, 67], [55, 59, 62], [52, 56, 59]
    chords = [Am, F, C, G, Am, F, E, Am]
    bass = [(0, 0, 0.5), (1, 7, 0.5), (1.5, 0, 0.5), (2, 0, 0.5), (3, 7, 0.5), (3.5, 12, 0.5)]
    tune_a = [(0, 76, 0.5), (0.5, 77, 0.5), (1, 76, 0.5), (1.5, 72, 0.5), (2, 69, 1), (3, 72, 1),
              (4, 77, 0.5), (4.5, 76, 0.5), (5, 74, 0.5), (5.5, 72, 0.5), (6, 69, 2),
              (8, 72, 0.5), (8.5, 74, 0.5), (9, 76, 1), (10, 79, 0.5), (10.5, 76, 0.5), (11, 72, 1),
              (12, 74, 0.5), (12.5, 71, 0.5), (13, 67, 1), (14, 71, 1), (15, 74, 1)]
    tune_b = [(16, 81, 0.5), (16.5, 79, 0.5), (17, 76, 1), (18, 72, 0.5), (18.5, 76, 0.5), (19, 81, 1),
              (20, 77, 0.5), (20.5, 76, 0.5), (21, 74, 1), (22, 72, 0.5), (22.5, 69, 0.5), (23, 72, 1),
              (24, 71, 0.5), (24.5, 68, 0.5), (25, 64, 1), (26, 68, 0.5), (26.5, 71, 0.5), (27, 76, 1),
              (28, 72, 0.5), (28.5, 71, 0.5), (29, 69, 1), (30, 69, 2)]
    return render_loop(118, 8, chords, tune_a + tune_b, bass, swing=0.05, lead_gain=0.34)


# ---------------------------------------------------------------- the list of files

EFFECTS = [
    # (file name, generator, peak)
    ('level_complete', fx_level_complete, EFFECT_PEAK),
    ('level_fail', fx_level_fail, DENSE_PEAK),
    ('pop_up_order', fx_pop_order, DENSE_PEAK),
    ('pop_up', lambda: fx_pop(True), DENSE_PEAK),
    ('pop_down', lambda: fx_pop(False), DENSE_PEAK),
    ('button_click', fx_button, EFFECT_PEAK),
    ('coins_add', fx_coins_add, EFFECT_PEAK),
    ('coins_subtract', fx_coins_subtract, EFFECT_PEAK),
    ('coins_count', fx_coins_count, SOFT_PEAK),
    ('coins_through', fx_coins_through, EFFECT_PEAK),
    ('clock_tick', fx_clock, SOFT_PEAK),
    ('customer_enter', lambda: fx_door_bell(True), SOFT_PEAK),
    ('customer_leave', lambda: fx_door_bell(False), SOFT_PEAK),
    ('sparkles', fx_sparkles, EFFECT_PEAK),
    ('male_waiting', lambda: fx_voice(True, 'waiting'), SOFT_PEAK),
    ('male_happy', lambda: fx_voice(True, 'happy'), EFFECT_PEAK),
    ('male_happy_2', lambda: fx_voice(True, 'happy', 1), EFFECT_PEAK),
    ('male_angry', lambda: fx_voice(True, 'angry'), EFFECT_PEAK),
    ('male_angry_2', lambda: fx_voice(True, 'angry', 1), EFFECT_PEAK),
    ('female_waiting', lambda: fx_voice(False, 'waiting'), SOFT_PEAK),
    ('female_happy', lambda: fx_voice(False, 'happy'), EFFECT_PEAK),
    ('female_happy_2', lambda: fx_voice(False, 'happy', 1), EFFECT_PEAK),
    ('female_angry', lambda: fx_voice(False, 'angry'), EFFECT_PEAK),
    ('female_angry_2', lambda: fx_voice(False, 'angry', 1), EFFECT_PEAK),
    ('wrong_pick', fx_wrong_pick, SOFT_PEAK),
    ('order_serve', lambda: fx_whoosh(0.3, 600, 3000), SOFT_PEAK),
    ('item_receive', fx_item_receive, EFFECT_PEAK),
    ('order_going', lambda: fx_whoosh(0.4, 2500, 500), SOFT_PEAK),
    ('combo_active', fx_combo, EFFECT_PEAK),
    ('power_up_active', fx_power_up, EFFECT_PEAK),
    ('upgrade_item', lambda: fx_arpeggio([72, 76, 79, 84, 88], 0.06, 0.45), EFFECT_PEAK),
    ('item_unlock', fx_item_unlock, EFFECT_PEAK),
    ('level_button_appear', lambda: fx_tap(1100, 0.08), SOFT_PEAK),
    ('item_tap', lambda: fx_tap(700, 0.09), EFFECT_PEAK),
    ('item_throw', fx_type_blip, SOFT_PEAK),
    ('trash', fx_trash, EFFECT_PEAK),
    ('place_plate', lambda: fx_clink(2400), EFFECT_PEAK),
    ('item_placed', lambda: fx_clink(1900), EFFECT_PEAK),
    ('item_pick', lambda: fx_tap(900, 0.08), EFFECT_PEAK),
    ('cake_or_pie_place', lambda: fx_tap(420, 0.12), EFFECT_PEAK),
    ('egg_cooked', fx_cooked_ding, EFFECT_PEAK),
    ('egg_burnt', fx_burnt, EFFECT_PEAK),
    ('egg_sizzle', lambda: sizzle(1.2, 90), SOFT_PEAK),
    ('frying', lambda: sizzle(1.0, 140), SOFT_PEAK),
    ('machine_done', fx_machine_done, EFFECT_PEAK),
    ('coffee_pouring', fx_pouring, SOFT_PEAK),
]

MUSIC = [
    ('kitchen_music', kitchen_music),
    ('menu_music', menu_music),
]


# Made after the lists above, in this order, so that each addition left every earlier file as it
# was (the clips share one seeded random stream): (file name, generator, peak, loops).
RESTAURANT_CLIPS = [
    ('kitchen1_music', kitchen1_music, MUSIC_PEAK, True),
    ('machine_press', fx_machine_press, EFFECT_PEAK, False),
    ('salad_mix', fx_salad_mix, SOFT_PEAK, False),
    ('kitchen2_music', kitchen2_music, MUSIC_PEAK, True),
    ('boiling', fx_boiling, SOFT_PEAK, False),
    ('steamer', fx_steamer, SOFT_PEAK, False),
    ('juice_making', fx_juice_making, SOFT_PEAK, False),
    ('oven', fx_oven, EFFECT_PEAK, False),
    ('oven_door_open', lambda: fx_oven_door(True), EFFECT_PEAK, False),
    ('oven_door_close', lambda: fx_oven_door(False), EFFECT_PEAK, False),
    ('kitchen3_music', kitchen3_music, MUSIC_PEAK, True),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'assets', 'sounds')
    os.makedirs(folder, exist_ok=True)
    for name, gen, peak in EFFECTS:
        print(write_wav(folder, name, gen(), peak))
    for name, gen in MUSIC:
        # loops keep their edges as rendered: the wrapped tails make end and start meet
        print(write_wav(folder, name, gen(), MUSIC_PEAK, edges=False))
    for name, gen, peak, loops in RESTAURANT_CLIPS:
        print(write_wav(folder, name, gen(), peak, edges=not loops))


if __name__ == '__main__':
    main()
