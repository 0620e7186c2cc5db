import unittest

from assets import phonemes
from assets.project import AssetError


def said(text):
    return " ".join("".join(sounds) for sounds in phonemes.read_phrase(text))


class PhonemesTest(unittest.TestCase):
    def test_reads_what_the_letters_do_not_spell_out(self):
        cases = [
            ("shadda and ta marbuta", "قِطَّةٌ صَغِيرَةٌ", "qit[t[atun s[aQi:Rah"),
            ("tanween, before or on its alef", "شُكْرًا جِدّاً", "SukRan dZiddan"),
            ("sun and moon letters", "الشَّمْسُ وَالْقَمَرُ", "?aSSamsu walqamaRu"),
            ("stacked prefixes", "وَبِاللَّوْنِ لِلشَّمْسِ", "wabillawni liSSamsi"),
            ("wasl shortens a long vowel", "فِي الْبَيْتِ", "fi lbajti"),
            ("wasl after a consonant", "ضَعْ الْكُرَةَ", "dHaAi lkuRah"),
            ("wasl after min", "مِنْ الْبَيْتِ", "mina lbajti"),
            ("wasl of imperatives", "انْظُرْ وَاسْمَعْ", "?unZuR wasmaA"),
            ("alef that only looks like wasl", "فَازْ وَالِدِي", "fa:z wa:lidi:"),
            ("silent alef and madda", "اِلْعَبُوا الْآنَ", "?ilAabu l?a:na"),
            ("respellings keep prefix and ending", "وَهَذِهِ بِاللَّهِ", "waha:Dihi billa:hi"),
            ("a word that resembles one", "اللَّهَبُ", "?allahabu"),
            ("unmarked long vowels", "يا صَديقي إِلى السّوقِ", "ja: s[adi:qi: ?ila ssu:qi"),
            ("unmarked sukun", "المَدرَسَة", "?almadRasah"),
        ]
        for what, text, expected in cases:
            with self.subTest(what):
                self.assertEqual(said(text), expected)

    def test_marks_stress_emphasis_and_pauses(self):
        self.assertEqual(
            phonemes.convert("طَارَ، «كِتَابْ» كَتَبَ؟"),
            "[[t[|'a.:|R|a ]], [[k|i|t|'a:|b k|'a|t|a|b|a ]]?",
        )

    def test_refuses_what_it_would_have_to_guess(self):
        cases = [
            ("هَذَا بيت", "'بيت' is not vocalised"),
            ("كَتب", "not vocalised"),
            ("عِنْدِي ٣", "digits"),
            ("هَيَّا go", "Arabic letters only"),
            ("!", "nothing to say"),
        ]
        for text, message in cases:
            with self.subTest(text), self.assertRaisesRegex(AssetError, message):
                phonemes.convert(text)
