"""The media generators take content they have no entry for, and mark the JSON files they write."""
import contextlib
import io
import json
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, '..', '..'))
sys.path.insert(0, os.path.join(REPO, 'Tools', 'media'))
sys.dont_write_bytecode = True

import art       # noqa: E402
import generate  # noqa: E402


def drawn(build, *args):
    """The picture's PNG bytes and what the builder warned on stderr."""
    err = io.StringIO()
    with contextlib.redirect_stderr(err):
        picture = build(*args)
    return picture.png_bytes(), err.getvalue()


class NewContentTest(unittest.TestCase):
    CASES = [  # builder, arguments for a name without an entry, the same for another such name
        (art.portrait, ('新来的剑客',), ('雪女',)),
        (art.hand, ('新来的剑客', True), ('雪女', True)),
        (art.border, ('精英',), ('传说',)),
        (art.card_icon, ('新招式', 0), ('另一招', 0)),
        (art.buff_icon, ('新状态',), ('另一状态',)),
    ]

    def test_unknown_names_get_a_look_of_their_own_with_a_warning(self):
        for build, first, second in self.CASES:
            with self.subTest(build=build.__name__):
                picture, warning = drawn(build, *first)
                self.assertIn('warning', warning)
                self.assertIn(first[0], warning)
                self.assertEqual(drawn(build, *first)[0], picture, 'the same name draws the same look')
                self.assertNotEqual(drawn(build, *second)[0], picture, 'two names draw two looks')

    def test_known_names_draw_without_a_warning(self):
        for build, args in ((art.portrait, ('山贼',)), (art.hand, ('主角', False)), (art.border, ('首领',)),
                            (art.card_icon, ('劈砍', 0)), (art.buff_icon, ('流血',))):
            with self.subTest(build=build.__name__):
                self.assertEqual(drawn(build, *args)[1], '')


class GeneratorMarkTest(unittest.TestCase):
    def test_the_mark_is_the_first_key_and_the_text_stays_json(self):
        for text in ('{\n "name": "Back"\n}\n', '{\n  "type": "MoneyConfig",\n  "fields": {}\n}\n',
                     '{"border": [4, 4, 4, 4]}\n'):
            with self.subTest(text=text):
                marked = json.loads(generate.mark_generator(text, 'Tools/media/menu.py'))
                self.assertEqual(list(marked)[0], 'generator')
                self.assertEqual(marked['generator'], 'Tools/media/menu.py')
                self.assertEqual({k: v for k, v in marked.items() if k != 'generator'}, json.loads(text))

    def test_the_committed_templates_are_what_the_generators_write(self):
        import menu
        written = {}
        saved = generate.save
        generate.save = lambda relative, data: written.__setitem__(relative, data)
        try:
            generate.battle_templates()
            generate.page_media()
            menu.write_templates(generate.write_template, generate.write)
        finally:
            generate.save = saved
        self.assertGreater(len(written), 0)
        for relative, data in written.items():
            with self.subTest(path=relative):
                script = json.loads(data)['generator']
                self.assertTrue(os.path.isfile(os.path.join(REPO, script)), script)
                with open(os.path.join(generate.ROOT, relative), encoding='utf-8') as f:
                    self.assertEqual(f.read(), data, 'run Tools/media/generate.py')

if __name__ == '__main__':
    unittest.main()
