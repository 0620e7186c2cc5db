"""Turns vocalised Arabic into espeak-ng's phoneme input.

Given Arabic letters, espeak-ng misreads shadda, tanween, ta marbuta, the sun letters and hamzat
wasl, so the reading is done here. A sound is a phoneme name; a long vowel ends in ":".
"""

import re
import unicodedata
from typing import NamedTuple

from .project import AssetError

# fmt: off
CONSONANTS = {
    "ء": "?", "أ": "?", "إ": "?", "ؤ": "?", "ئ": "?", "ب": "b", "ت": "t", "ة": "t", "ث": "T",
    "ج": "dZ", "ح": "H", "خ": "X", "د": "d", "ذ": "D", "ر": "R", "ز": "z", "س": "s", "ش": "S",
    "ص": "s[", "ض": "dH", "ط": "t[", "ظ": "Z", "ع": "A", "غ": "Q", "ف": "f", "ق": "q", "ك": "k",
    "ل": "l", "م": "m", "ن": "n", "ه": "h", "و": "w", "ي": "j",
    "پ": "p", "چ": "tS", "ڤ": "v", "گ": "g",
}
# fmt: on
EMPHATICS = {"s[", "dH", "t[", "Z"}
ALEFS = {"ا", "ٱ", "ى"}
MADDA = "آ"
LONG_VOWEL_LETTERS = {"و": "u", "ي": "i"}

VOWELS = {"\N{ARABIC FATHA}": "a", "\N{ARABIC KASRA}": "i", "\N{ARABIC DAMMA}": "u"}
TANWEEN = {"\N{ARABIC FATHATAN}": "a", "\N{ARABIC KASRATAN}": "i", "\N{ARABIC DAMMATAN}": "u"}
SHADDA = "\N{ARABIC SHADDA}"
SUKUN = "\N{ARABIC SUKUN}"
DAGGER_ALEF = "\N{ARABIC LETTER SUPERSCRIPT ALEF}"
MARKS = "".join([*VOWELS, *TANWEEN, SHADDA, SUKUN, DAGGER_ALEF])

# One-letter words that are written joined to the next, with their vowels.
PREFIXES = {("و", "a"), ("ف", "a"), ("ك", "a"), ("ب", "i"), ("ل", "i")}

# Words that are not said as they are written, by their bare letters. They may take prefixes. A
# last letter left unmarked here keeps the ending that the line gives it.
RESPELLINGS = {
    "الله": "اللَّاه",
    "لله": "لِلَّاه",
    "اللهم": "اللَّاهُمَّ",
    "إله": "إِلَاه",
    "الرحمن": "الرَّحْمَان",
    "هذا": "هَاذَا",
    "هذه": "هَاذِه",
    "هذان": "هَاذَان",
    "هذين": "هَاذَيْن",
    "هكذا": "هَاكَذَا",
    "هؤلاء": "هَاؤُلَاء",
    "ذلك": "ذَالِك",
    "أولئك": "أُلَائِك",
    "لكن": "لَاكِن",
    "لكنه": "لَاكِنَّه",
    "لكنها": "لَاكِنَّهَا",
    "لكنك": "لَاكِنَّك",
    "لكني": "لَاكِنِّي",
    "لكنني": "لَاكِنَّنِي",
    "لكننا": "لَاكِنَّنَا",
}

PAUSES = {".": ".", "…": ".", "!": "!", "؟": "?", "?": "?", "،": ",", ",": ",", "؛": ",", ":": ","}
UNSPOKEN = re.compile('[\N{ARABIC TATWEEL}\u200c-\u200f«»"“”()]')


class Letter(NamedTuple):
    base: str = ""
    marks: str = ""

    @property
    def vowel(self):
        return next((VOWELS[mark] for mark in self.marks if mark in VOWELS), "")

    @property
    def tanween(self):
        return next((TANWEEN[mark] for mark in self.marks if mark in TANWEEN), "")

    @property
    def is_bare(self):
        """Whether nothing says which vowel, if any, follows the letter."""
        return not self.marks.replace(SHADDA, "")

    @property
    def is_prefix(self):
        return (self.base, self.vowel) in PREFIXES


def letters_of(text):
    return [Letter(*found) for found in re.findall(f"([^{MARKS}])([{MARKS}]*)", text)]


def is_vowel(sound):
    return sound[0] in "aiu"


def respelled(letters):
    for start, letter in enumerate(letters):
        spelling = RESPELLINGS.get("".join(each.base for each in letters[start:]))
        if spelling:
            *stem, last = letters_of(spelling)
            return [*letters[:start], *stem, last if last.marks else letters[-1]]
        if not letter.is_prefix:
            break
    return letters


class Word:
    """Reads one word of a phrase into `sounds`."""

    def __init__(self, text, opens_phrase, ends_phrase):
        self.text = text
        self.sounds = []
        self._opens_phrase = opens_phrase
        self._ends_phrase = ends_phrase
        self._letters = respelled(letters_of(text))
        self._check_letters()
        for index, letter in enumerate(self._letters):
            if letter.base == MADDA:
                self.sounds += ["?", "a:"]
            elif letter.base in ALEFS:
                self._read_alef(index)
            else:
                self._read_consonant(index)
        if not any(map(is_vowel, self.sounds)):
            raise self._unvocalised()

    @property
    def opens_with_wasl(self):
        return self._at(0).base in ALEFS

    def join(self, following):
        """Runs this word into one whose opening hamzat wasl is not said."""
        if is_vowel(self.sounds[-1]):
            self.sounds[-1] = self.sounds[-1][0]
        elif self.sounds[-3:] == ["m", "i", "n"] and following.has_article:
            self.sounds.append("a")
        else:
            self.sounds.append("u" if self.sounds[-2:] == ["u", "m"] else "i")

    @property
    def has_article(self):
        return self.opens_with_wasl and self._at(1).base == "ل"

    def _at(self, index):
        return self._letters[index] if index < len(self._letters) else Letter()

    def _last_sound(self):
        return self.sounds[-1] if self.sounds else ""

    def _unvocalised(self):
        return AssetError(f"'{self.text}' is not vocalised; write its vowels and sukuns")

    def _check_letters(self):
        for base, _ in self._letters:
            if base.isdigit():
                raise AssetError(f"'{self.text}' has digits; write numbers as vocalised words")
            if base not in CONSONANTS and base not in ALEFS and base != MADDA:
                raise AssetError(f"cannot say '{base}' in '{self.text}'; use Arabic letters only")
        if len(self._letters) > 2 and not any(letter.marks for letter in self._letters):
            raise self._unvocalised()

    def _read_alef(self, index):
        letter = self._at(index)
        if index == 0:
            if self._opens_phrase:
                usual = "a" if self.has_article else "u" if self._at(2).vowel == "u" else "i"
                self.sounds += ["?", letter.vowel or usual]
        elif letter.tanween:
            self.sounds += ["n"] if self._last_sound() == "a" else ["a", "n"]
        elif self._last_sound() == "a" and not self._is_wasl_after_prefix(index):
            self.sounds[-1] = "a:"

    def _is_wasl_after_prefix(self, index):
        following = self._at(index + 1)
        starts_cluster = (
            SUKUN in following.marks or SHADDA in following.marks or following == Letter("ل")
        )
        return self._at(index).base == "ٱ" or (
            starts_cluster
            and index + 2 < len(self._letters)
            and all(letter.is_prefix for letter in self._letters[:index])
        )

    def _read_consonant(self, index):
        letter, following = self._at(index), self._at(index + 1)
        if letter == Letter("ل") and SHADDA in following.marks:
            return  # The article merges into a sun letter.
        lengthened = LONG_VOWEL_LETTERS.get(letter.base)
        if self._last_sound() == lengthened and letter.marks in ("", SUKUN):
            self.sounds[-1] += ":"
            return
        if letter.base == "ة" and (self._ends_phrase or not (letter.vowel or letter.tanween)):
            self.sounds.append("h")
            return

        ending = self._ending(index)
        self.sounds += [CONSONANTS[letter.base]] * (2 if SHADDA in letter.marks else 1) + ending

    def _ending(self, index):
        """The sounds after a consonant, including a vowel that ordinary spelling leaves out."""
        letter, following = self._at(index), self._at(index + 1)
        if DAGGER_ALEF in letter.marks:
            return ["a:"]
        if letter.tanween:
            return [letter.tanween, "n"]
        if letter.vowel:
            return [letter.vowel]
        if not letter.is_bare or not following.base:
            return []
        if letter.base == "إ":
            return ["i"]
        if following.base in ALEFS or following.base == "ة":
            return ["a"]
        if following.base in LONG_VOWEL_LETTERS and not following.marks:
            return [LONG_VOWEL_LETTERS[following.base]]
        # A missing sukun is plain only where the letter closes a syllable.
        follows_vowel = is_vowel(self.sounds[-1]) if self.sounds else index > 0
        if follows_vowel and (letter.base == "ل" or not following.is_bare):
            return []
        raise self._unvocalised()


def stressed_vowel(sounds):
    """Stress falls on a superheavy last syllable, else a heavy last but one, else before that."""
    vowels = [index for index, sound in enumerate(sounds) if is_vowel(sound)]
    last = vowels[-1]
    closing_consonants = len(sounds) - 1 - last
    if len(vowels) == 1 or closing_consonants + sounds[last].endswith(":") >= 2:
        return last
    previous = vowels[-2]
    if len(vowels) == 2 or sounds[previous].endswith(":") or last - previous > 2:
        return previous
    return vowels[-3]


def notation(sounds):
    """A word as espeak-ng wants it: "'" marks the stress, "." a vowel after an emphatic."""
    names = [
        f"{sound[0]}.{sound[1:]}" if is_vowel(sound) and before in EMPHATICS else sound
        for before, sound in zip(["", *sounds], sounds)
    ]
    stress = stressed_vowel(sounds)
    names[stress] = "'" + names[stress]
    return "|".join(names)


def read_phrase(text):
    """The sounds of each word of a phrase that is said in one breath."""
    texts = text.split()
    words = [Word(each, index == 0, index == len(texts) - 1) for index, each in enumerate(texts)]
    for word, following in zip(words, words[1:]):
        if following.opens_with_wasl:
            word.join(following)
    return [word.sounds for word in words]


def convert(text):
    text = re.sub("[-–—]", "،", UNSPOKEN.sub("", unicodedata.normalize("NFC", text)))
    pauses = "".join(PAUSES)
    phrases = [
        f"[[{' '.join(map(notation, read_phrase(phrase)))} ]]{PAUSES.get(pause, '')}"
        for phrase, pause in re.findall(f"([^{pauses}]+)([{pauses}]?)", text)
        if phrase.strip()
    ]
    if not phrases:
        raise AssetError("there is nothing to say; write the Arabic line")
    return " ".join(phrases)
