"""Synthesized sounds: effect clips chosen by name, interface sounds and two looping tunes."""
import glob
import io
import math
import os
import random
import re
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.normpath(os.path.join(HERE, '..', '..', 'Script'))
FIGHTERS = os.path.normpath(os.path.join(HERE, '..', '..', 'Resources', 'Config', '角色'))


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def envelope(n, attack=0.005, release=None):
    """Fast attack, exponential-ish decay over the whole clip."""
    a = max(1, int(RATE * attack))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            t = (i - a) / max(1, n - a)
            out.append((1.0 - t) ** 2 if release is None else math.exp(-t * release))
    return out


def tone(freq, seconds, shape='sine', glide=None, vibrato=0.0):
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        f = freq if glide is None else freq + (glide - freq) * i / n
        f *= 1.0 + vibrato * math.sin(2 * math.pi * 5.5 * i / RATE)
        phase += 2 * math.pi * f / RATE
        if shape == 'sine':
            v = math.sin(phase)
        elif shape == 'square':
            v = 0.6 if math.sin(phase) >= 0 else -0.6
        elif shape == 'saw':
            v = ((phase / math.pi) % 2.0) - 1.0
        else:  # triangle
            v = 2.0 * abs(((phase / math.pi) % 2.0) - 1.0) - 1.0
        out.append(v)
    return out


def noise(seconds, seed, colour=0.0):
    """White noise, low-passed by `colour` (0 white .. 0.99 dull)."""
    rng = random.Random(seed)
    out, last = [], 0.0
    for _ in range(int(RATE * seconds)):
        last = last * colour + rng.uniform(-1.0, 1.0) * (1.0 - colour)
        out.append(last)
    peak = max(1e-6, max(abs(v) for v in out))
    return [v / peak for v in out]


def shaped(samples, env):
    return [s * e for s, e in zip(samples, env)]


def add(*layers, gains=None):
    n = max(len(layer) for layer in layers)
    out = [0.0] * n
    for k, layer in enumerate(layers):
        g = gains[k] if gains else 1.0
        for i, v in enumerate(layer):
            out[i] += v * g
    return out


def delayed(samples, seconds):
    return silence(seconds) + samples


def normalised(samples, peak=0.8):
    top = max(1e-6, max(abs(v) for v in samples))
    return [v * peak / top for v in samples]


# ---------------------------------------------------------------- effect recipes

def whoosh(seconds, seed, bright=0.5):
    n = noise(seconds, seed, 0.9 - bright * 0.5)
    env = [math.sin(math.pi * i / len(n)) ** 2 for i in range(len(n))]
    return normalised(shaped(n, env), 0.6)


def hit(seconds, seed, pitch=110.0):
    thump = shaped(tone(pitch, seconds, glide=pitch * 0.5), envelope(int(RATE * seconds), release=6))
    crack = shaped(noise(seconds, seed, 0.3), envelope(int(RATE * seconds), release=18))
    return normalised(add(thump, crack, gains=(1.0, 0.7)))


def clang(seconds, pitch):
    partials = [add(*[tone(pitch * r, seconds) for r in (1.0, 2.76, 5.4)], gains=(1.0, 0.5, 0.25))]
    return normalised(shaped(partials[0], envelope(int(RATE * seconds), release=5)), 0.7)


def charge(seconds, low, high):
    body = tone(low, seconds, 'saw', glide=high)
    env = [min(1.0, 3.0 * i / (RATE * seconds)) * (1.0 if i < RATE * seconds * 0.9 else 0.3) for i in range(len(body))]
    return normalised(add(shaped(body, env), shaped(noise(seconds, 7, 0.8), env), gains=(0.5, 0.4)), 0.6)


def chime(notes, step=0.09, length=0.5):
    layers = [delayed(shaped(tone(f, length, 'sine'), envelope(int(RATE * length), release=4)), k * step)
              for k, f in enumerate(notes)]
    return normalised(add(*layers), 0.6)


def roar(seconds, seed):
    """A boss's entrance: a low growl under a rumble."""
    growl = tone(70.0, seconds, 'saw', glide=48.0, vibrato=0.03)
    rumble = noise(seconds, seed, 0.97)
    env = [min(1.0, 4.0 * i / (RATE * seconds)) * (1.0 - i / (RATE * seconds)) ** 0.7 for i in range(len(growl))]
    return normalised(shaped(add(growl, rumble, gains=(0.6, 0.8)), env), 0.8)


def effect_clip(name):
    seed = sum(ord(c) for c in name)
    if name == 'box_in':
        return normalised(add(whoosh(0.12, seed, 0.8), delayed(hit(0.08, seed, 300.0), 0.08)), 0.5)
    if name.endswith('-登场'):
        return roar(1.4, seed)
    if name == 'zhiliao':
        return chime([523.3, 659.3, 784.0, 1046.5])
    if name == '时空转移魔法':
        return normalised(add(chime([880, 1174.7, 1568, 2093], 0.06, 0.4), whoosh(0.6, seed, 0.9)), 0.6)
    if name == '气流声':
        return whoosh(0.6, seed, 0.2)
    if name == 'physics_hit' or name.endswith('-hit') or name.endswith('破甲') or name == '技能/陷阱-触发':
        heavy = '鬼斩' in name or '破甲' in name
        return hit(0.3 if heavy else 0.18, seed, 70.0 if heavy else 140.0)
    if '格挡' in name:
        return clang(0.35, {'1': 660.0, '2': 520.0, '3': 780.0}.get(name[-1], 600.0))
    if '蓄力' in name or '聚气' in name:
        return charge(0.8, 90.0, 360.0)
    if name.endswith('拔刀斩'):
        return normalised(add(whoosh(0.35, seed, 0.7), delayed(clang(0.4, 880.0), 0.15)), 0.7)
    if name.endswith('盾甲') or name.endswith('识破'):
        return chime([660.0, 990.0] if name.endswith('识破') else [392.0, 587.3, 784.0], 0.07, 0.6)
    if name.endswith('禁忌力量') or name.endswith('鬼神之力') or name.endswith('舍身'):
        low = {'禁忌力量': 65.0, '鬼神之力': 98.0, '舍身': 55.0}[name.split('/')[-1]]
        return charge(0.8, low, low * 1.6)
    if name.endswith('燕返'):
        return normalised(add(whoosh(0.25, seed, 0.7), delayed(whoosh(0.25, seed + 1, 0.8), 0.18)), 0.6)
    if re.search(r'猛击(\d)$', name):
        return whoosh(0.22 + 0.04 * int(name[-1]), seed, 0.5 + 0.1 * int(name[-1]))
    if name.endswith('手里剑') or name.endswith('苦无') or name.endswith('飞针'):
        return normalised(add(whoosh(0.2, seed, 0.9), tone(1200.0, 0.2, 'triangle', glide=700.0)), 0.5)
    return whoosh(0.3, seed, 0.6)


def effect_names():
    """Every clip name the game's sources play as an effect sound."""
    patterns = [r'PlayAudio", Args\(\{Str\("([^"]+)"', r'(?<![A-Za-z])Effect\("[^"]*", "([^"]+)"\)', r'FireAudio", Args\(\{Str\("([^"]+)"',
                r'PlayEffect\("([^"]+)"\)', r'SoundType::Effect,\s*"([^"]+)"\s*[,)]']
    names = {'box_in'}
    for path in glob.glob(os.path.join(SCRIPT, '**', '*.*'), recursive=True):
        if not path.endswith(('.cpp', '.h')):
            continue
        with open(path, encoding='utf-8') as f:
            text = f.read()
        for pattern in patterns:
            names.update(re.findall(pattern, text))
        # Area-effect rows name their trigger sound last in the fighter-enter parameters.
        names.update(re.findall(r'Str\("(技能/[^"]+)"\)\}\)', text))
    for path in glob.glob(os.path.join(FIGHTERS, '*.json')):
        with open(path, encoding='utf-8') as f:
            names.update(re.findall(r'"(?:hurtAudio|startAudio|changeAudio)": "([^"]+)"', f.read()))
    return sorted(n for n in names if n)


# ---------------------------------------------------------------- interface and music

def ui_clip(name):
    if name == 'button':
        return normalised(shaped(tone(1500.0, 0.05, 'triangle', glide=900.0), envelope(int(RATE * 0.05))), 0.5)
    if name == '胜利':
        notes = [(523.3, 0.15), (659.3, 0.15), (784.0, 0.15), (1046.5, 0.6)]
    else:
        notes = [(392.0, 0.3), (349.2, 0.3), (311.1, 0.3), (261.6, 0.8)]
    out = []
    for f, d in notes:
        out += shaped(add(tone(f, d, 'square'), tone(f * 2, d), gains=(0.5, 0.3)), envelope(int(RATE * d), release=3))
    return normalised(out, 0.6)


PENTATONIC = [293.7, 329.6, 392.0, 440.0, 493.9, 587.3, 659.3]  # D minor-ish yo scale


def pluck(freq, seconds):
    return shaped(add(tone(freq, seconds, 'triangle'), tone(freq * 2, seconds), gains=(0.7, 0.2)),
                  envelope(int(RATE * seconds), release=5))


def drum(seconds, pitch):
    return shaped(add(tone(pitch, seconds, glide=pitch * 0.6), noise(seconds, int(pitch), 0.95), gains=(1.0, 0.3)),
                  envelope(int(RATE * seconds), release=7))


def music(name):
    """An eight-second loop: koto-like plucks for the menu, drums and a flute line for battle."""
    beat = 0.25 if name == 'battle' else 0.5
    bars = 32 if name == 'battle' else 16
    total = int(RATE * beat * bars)
    out = [0.0] * total
    rng = random.Random(name)
    melody = [rng.choice(PENTATONIC) for _ in range(bars)]
    for k in range(bars):
        start = int(RATE * beat * k)
        if name == 'battle':
            voice = shaped(tone(melody[k] * 2, beat, 'sine', vibrato=0.004), envelope(int(RATE * beat), 0.03, 2.0))
            layers = [(voice, 0.35)]
            if k % 4 == 0:
                layers.append((drum(0.35, 70.0), 0.9))
            elif k % 4 == 2:
                layers.append((drum(0.2, 140.0), 0.5))
        else:
            layers = [(pluck(melody[k], beat * 1.8), 0.5)]
            if k % 4 == 0:
                layers.append((pluck(melody[k] / 2, beat * 3), 0.3))
        for samples, gain in layers:
            for i, v in enumerate(samples):
                out[(start + i) % total] += v * gain  # the tail wraps round so the loop is seamless
    return normalised(out, 0.55)


def all_clips():
    for name in effect_names():
        yield 'Audio/Effect/' + name, effect_clip(name)
    for name in ('button', '胜利', '失败'):
        yield 'Audio/UI/' + name, ui_clip(name)
    for name in ('battle', 'main'):
        yield 'Audio/BGM/' + name, music(name)


def wav_bytes(samples):
    buffer = io.BytesIO()
    with wave.open(buffer, 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b''.join(struct.pack('<h', int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))
    return buffer.getvalue()
