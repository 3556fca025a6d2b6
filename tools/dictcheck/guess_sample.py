#!/usr/bin/env python3
"""Draws the unknown regular verbs the search's guessing is tested with.

    guess_sample.py LANG [--count N] [--seed S] [--data DIR] [--exclude FILE] > verbs

Takes the infinitives of LANG's hunspell dictionary (as dictcheck.py does)
of the regular classes whose guesses the search undoes by rule, leaves out
every word the settings file and the shipped verb file name (the verbs the
program knows), and prints N of them drawn with Python's random.Random(S),
sorted. --exclude names verbs (one a line) to leave out as well (guess_exclude.txt
beside this script): those the
engine conjugates after an irregular model (advenir, contribuir), which
are no regular verbs. The test (tests/verbfiles/fixtures/guess_LANG.txt)
holds the result;
the dictionaries are a development aid only and no test reads them.
"""

import argparse
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dictcheck  # noqa: E402

# The classes drawn from, per language: the endings whose regular paradigm
# changes the stem's spelling (c/ç, g/gu, z/c, doubled letters, a dropped e)
# or has forms the guessing long missed (the Spanish -ra subjunctive, the
# German -ieren participle without ge-).
CLASSES = {
    "spa": r"(ar|er|ir)$",
    "por": r"(ar|er|ir)$",
    "ger": r"ieren$",
    "eng": r"[^e]e$",
    "fra": r"(iser|cer|ger)$",
    "ita": r"(ciare|giare|care|gare)$",
    # doubled consonants (zappen), long vowels written once or twice
    # (praten: praat), ë (creëren), f/v and s/z (leven, razen)
    "dut": r"(([bdfgklmnprst])\2en|[^aeiou][aeiou][^aeiouj]en|ëren|[aeiou][vz]en)$",
}

SUFFIX = {"ger": "ger", "dut": "dut", "eng": "eng", "fra": "fra", "ita": "ita", "por": "por", "spa": "spa"}


def known_words(data_dir, lang):
    words = set()
    for name in ("flexoro_settings." + SUFFIX[lang], "flexoro_verbs.ini"):
        with open(os.path.join(data_dir, name), encoding="cp1252", errors="replace") as f:
            for w in re.findall(r"[^\W\d_]+", f.read().lower()):
                words.add(w)
    return words


def main():
    p = argparse.ArgumentParser()
    p.add_argument("lang", choices=sorted(CLASSES))
    p.add_argument("--count", type=int, default=200)
    p.add_argument("--seed", type=int, default=101)
    p.add_argument("--data", default=os.path.join(os.path.dirname(__file__), "..", "..", "data"))
    p.add_argument("--exclude")
    args = p.parse_args()
    known = known_words(args.data, args.lang)
    if args.exclude:
        with open(args.exclude, encoding="utf-8") as f:
            known |= {line.strip() for line in f if line.strip()}
    pattern = re.compile(CLASSES[args.lang])
    verbs = [v for v in dictcheck.infinitives(args.lang, os.path.join(dictcheck.HUNSPELL_DIR, dictcheck.DICTS[args.lang]))
             if pattern.search(v) and v.isalpha()]
    verbs = sorted(set(verbs))
    # (Shuffled whole first: a verb left out gives way to the next one drawn.)
    random.Random(args.seed).shuffle(verbs)
    chosen = [v for v in verbs if v not in known][:args.count]
    sys.stdout.write("".join(v + "\n" for v in sorted(chosen)))


if __name__ == "__main__":
    main()
