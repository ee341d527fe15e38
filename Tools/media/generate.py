#!/usr/bin/env python3
"""Writes the game's placeholder media into Resources/: sprites (PNG), sounds (WAV) and the battle's
object templates (JSON). Run from anywhere: python3 Tools/media/generate.py [--only sprites|sounds|templates]."""
import argparse
import glob
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import art        # noqa: E402
import equip      # noqa: E402
import pages      # noqa: E402
import templates  # noqa: E402
import widgets    # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, '..', '..', 'Resources'))


def caller_script(depth):
    """The media script whose code called the writer, as the repository names it."""
    return 'Tools/media/' + os.path.basename(sys._getframe(depth + 1).f_code.co_filename)


def mark_generator(text, script):
    """Names the script that wrote a JSON file in its first key; the game's loaders skip keys they do
    not know."""
    if not text.startswith('{') or text.startswith('{}'):
        return text
    entry = '"generator": ' + json.dumps(script)
    if text.startswith('{\n'):
        indent = text[2:len(text) - len(text[2:].lstrip(' '))]
        return '{\n' + indent + entry + ',' + text[1:]
    return '{' + entry + ', ' + text[1:]


def save(relative, data):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = 'wb' if isinstance(data, bytes) else 'w'
    with open(path, mode, **({} if mode == 'wb' else {'encoding': 'utf-8'})) as f:
        f.write(data)


def write(relative, data, script=None):
    if isinstance(data, str) and relative.endswith(('.json', '.meta')):
        data = mark_generator(data, script or caller_script(1))
    save(relative, data)


def write_png(relative, canvas):
    write(relative + '.png', canvas.png_bytes())


def tidy(value):
    """Floats to four places, so the files read as authored numbers."""
    if isinstance(value, float):
        return round(value, 4)
    if isinstance(value, dict):
        return {k: tidy(v) for k, v in value.items()}
    if isinstance(value, list):
        return [tidy(v) for v in value]
    return value


def write_template(relative, tree, script=None):
    write(relative + '.json', json.dumps(tidy(tree), ensure_ascii=False, indent=1) + '\n', script or caller_script(1))


def configs(folder):
    for path in sorted(glob.glob(os.path.join(ROOT, 'Config', folder, '*.json'))):
        with open(path, encoding='utf-8') as f:
            yield os.path.splitext(os.path.basename(path))[0], json.load(f)['fields']


def fighter_art():
    icons, borders = set(), set()
    for _, fields in configs('角色'):
        icons.add(fields['icon'])
        borders.add(fields['border'])
    for icon in sorted(icons):
        owner, _, side = icon.partition('-')
        picture = art.hand(owner, side == '右手') if side else art.portrait(owner)
        write_png('Icon/Actor/' + icon, picture)
    for kind in sorted(borders):
        write_png('Icon/边框/' + kind, art.border(kind))
    write_png('Sprites/Card/back', art.card_back())
    write_png('Sprites/Card/back_fill', art.back_fill())


def card_art():
    for skill, fields in configs('SKill'):
        write_png('Icon/Card/' + skill, art.card_icon(skill, fields.get('type', 0)))
    for index, name in enumerate(('实招', '防御', '虚招')):
        write_png('Icon/CardType/' + name, art.card_type(index))
    for level in range(1, 5):
        write_png('Icon/CardRank/%d' % level, art.card_rank(level))


def buff_art():
    """One icon per buff the HUD's buff list shows; the list names each icon."""
    with open(os.path.join(ROOT, 'Config', 'Buff图标.json'), encoding='utf-8') as f:
        table = json.load(f)
    rows = []
    for record in table['fields']['list']:
        write_png('Icon/Buff/' + record['id'], art.buff_icon(record['id']))
        record['icon'] = 'Icon/Buff/' + record['id']
        rows.append('      ' + json.dumps(record, ensure_ascii=False))
    write('Config/Buff图标.json', '{\n  "type": "BuffListAsset",\n  "fields": {\n    "list": [\n' +
          ',\n'.join(rows) + '\n    ]\n  }\n}\n')


def effect_art():
    for name, canvas in art.fx_sprites().items():
        write_png('Sprites/Fx/' + name, canvas)
    for name in art.ENVIRONMENTS:
        write_png('Sprites/Env/' + name, art.environment(name))


def write_from_templates(relative, tree):
    """A battle template: built by templates.py, written here."""
    write_template(relative, tree, 'Tools/media/templates.py')


def battle_templates():
    write_from_templates('Prefabs/Character/CharacterObj', templates.character_carrier())
    write_from_templates('Prefabs/Character/身躯', templates.fighter_look('身躯', 1.25))
    write_from_templates('Prefabs/Character/肢体', templates.fighter_look('肢体', 1.0))
    write_from_templates('Prefabs/Bullet/BulletObj', templates.moving_carrier('BulletObj', 'BulletState'))
    write_from_templates('Prefabs/Aoe/AoeObj', templates.moving_carrier('AoeObj', 'AoeState'))
    for name, build in templates.BULLET_LOOKS.items():
        write_from_templates('Prefabs/Bullet/' + name, build())
    write_from_templates('Prefabs/Aoe/w_血流成河', templates.aoe_blood_mist())
    for path, build in templates.EFFECTS.items():
        write_from_templates('Prefabs/' + path, build(path.rsplit('/', 1)[1]))
    write_from_templates('Prefabs/Back', templates.back())
    for name in art.ENVIRONMENTS:
        write_from_templates('Prefabs/environment/' + name, templates.environment(name))
    write_from_templates('Prefabs/UI/Toast', templates.toast())


def equip_art():
    for relative, canvas in equip.equipment(ROOT):
        write_png(relative, canvas)


def sounds():
    import sounds as synth
    for relative, samples in synth.all_clips():
        write(relative + '.wav', synth.wav_bytes(samples))


def page_media():
    pages.build(write_template)


def menu_media():
    import menu
    menu.write_art(write_png, write)
    menu.write_templates(write_template, write)


def widget_media():
    widgets.build(ROOT, write, write_png, write_template)


STEPS = {'sprites': [fighter_art, card_art, effect_art, buff_art], 'templates': [battle_templates], 'sounds': [sounds],
         'widgets': [widget_media], 'menu': [menu_media], 'pages': [equip_art, page_media]}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--only', choices=sorted(STEPS), action='append')
    chosen = parser.parse_args().only or sorted(STEPS)
    for step in chosen:
        for build in STEPS[step]:
            build()
            print('wrote', build.__name__)


if __name__ == '__main__':
    main()
