"""The recipe and score formats of tools/bake."""
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from bake.audio import music, ogg, recipes, sounds
from bake.audio.signals import RATE
from bake.errors import BakeError
from bake.recorder import Recorder

SCORE = "X:1\n%%sound Tune loop\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\nV:1\n%%play harp\nCE | Gc |\n"


def rms(signal):
    return np.sqrt(np.mean(signal**2))


class AudioTest(unittest.TestCase):
    def recorder(self, name, text):
        data = Path(self.enterContext(tempfile.TemporaryDirectory()), "data")
        data.mkdir()
        (data / name).write_text(text)
        return Recorder(data / name, data, None, None)

    def sound(self, text, name="A"):
        recorder = self.recorder("a.sounds", text)
        return sounds.render(recipes.read(recorder, recorder.source), name)

    def tune(self, text):
        return music.render(music.read(self.recorder("a.abc", text))[0])

    def test_a_sound_depends_only_on_its_own_recipe_and_name(self):
        recipe = "sound A[1-2]\n 3: noise .1 | band 500~900 | at k*.1\n"
        first = ogg.encode(self.sound(recipe, "A1"))
        self.assertEqual(first, ogg.encode(self.sound("sound B\n noise 1\n" + recipe, "A1")))
        self.assertNotEqual(first, ogg.encode(self.sound(recipe, "A2")))

    def test_variants_and_parts_take_their_arguments(self):
        recipe = "part note f=100\n tone 1 f\nsound A[0-1]Snd\n n==0: note\n n==1: note f=[0,440][n]*2\n"
        for name, pitch in (("A0Snd", 100), ("A1Snd", 880)):
            self.assertEqual(np.argmax(abs(np.fft.rfft(self.sound(recipe, name)[:, 0], RATE))), pitch)

    def test_sounds_are_levelled_and_never_clip(self):
        faint, strong = (self.sound(f"sound A level=-20\n tone 1 500 | gain {gain}\n") for gain in (0.001, 50))
        self.assertAlmostEqual(rms(faint), 0.1, delta=0.01)
        self.assertAlmostEqual(rms(faint), rms(strong), places=4)
        self.assertLess(abs(self.sound("sound A level=0\n crackle 1 300\n")).max(), 0.9)

    def test_a_loop_has_its_length_and_rings_over_its_start(self):
        for loop in (self.sound("sound A loop=2\n modes 300 .2 1,2 | at 1.9\n"), self.tune(SCORE.replace("CE", "z2"))):
            self.assertEqual(len(loop), 2 * RATE)
            self.assertGreater(rms(loop[:200]), 0.5 * rms(loop[-200:]))
            self.assertGreater(rms(loop[:200]), 0.01)

    def test_faults_name_their_line(self):
        cases = [
            (self.sound, "sound A\n noise 1\n noise 1 | wobble 3\n", "a.sounds:3: .*wobble"),
            (self.sound, "part p f=1\n tone 1 g\nsound A\n p\n", "a.sounds:2: .*'g'"),
            (self.sound, "part p f=1\n tone 1 f\nsound A\n p g=2\n", "a.sounds:4: .*takes only f="),
            (self.sound, "\nuse nothing\n", "a.sounds:2: "),
            (self.sound, "sound A\n noise 1 | gain 0\n", "a.sounds:1: .*silent"),
            (self.tune, SCORE + "CEG | c2 |\n", "a.abc:10: "),
            (self.tune, SCORE + "V:2\n%%play kazoo\n", "a.abc:11: .*kazoo"),
            (self.tune, SCORE + "V:2\nC2 |\n", "a.abc:11: .*quarter notes long"),
        ]
        for bake, text, message in cases:
            with self.subTest(text), self.assertRaisesRegex(BakeError, message):
                bake(text)


unittest.main()
