#!/usr/bin/env python3
"""Measures an engine over every verb of a hunspell dictionary.

    dictcheck.py LANG [--forms PATH] [--data DIR] [--out DIR] [--dict PATH]
                      [--verbs FILE] [--set NAME=VALUE]... [--passive]
                      [--skip MODE:TENSE[:PERSON]]... [--aux-candidates]

LANG is a language as flexoro-forms takes it (ger dut eng fra ita por spa).
The infinitives are taken from the language's hunspell dictionary (the
Debian packages hunspell-de-de, -nl, -en-us, -fr, -it, -pt-pt, -es; by
default from /usr/share/hunspell) by the affix flags or morphological
fields that mark a verb there; --verbs reads them from a file instead, one
a line (a line that begins with # is a comment). Every infinitive is
conjugated with flexoro-forms, every word of every form is checked with
`hunspell -l`, and the results go to --out:

    summary.txt   verbs tried, refused by the engine, with a rejected form
    verbs.txt     the infinitives tried
    refused.txt   the infinitives the engine refused
    rejected.tsv  verb, mode, tense, person, form, the rejected words

--aux-both writes aux-both.tsv instead (German, Dutch): the verbs whose perfect
shows both auxiliaries though the settings lists do not name them, each
with the listed base it takes them from and its perfect: the compounds to
judge one by one.

--sample N:SEED writes sample.tsv instead: N infinitives drawn at random
(Python's random.Random(SEED)), each with its perfect (third person
singular), for a reader to judge blind.

--aux-candidates writes, for the languages that have a file
auxcand_LANG.py beside this one, aux-candidates.tsv instead: the verbs
whose perfect auxiliary a rule marks for judging by hand, each with the
reason and the perfect the engine gives (third person singular).

A rejected word is not always an engine error: dictionaries lack rare
forms and spell variants differently; the list is for a developer to judge
verb by verb. The dictionaries are a development aid only: nothing of
them is shipped, and no test needs them.
"""

import argparse
import collections
import os
import re
import subprocess
import sys

HUNSPELL_DIR = "/usr/share/hunspell"

# Dictionary of each language, as Debian installs it.
DICTS = {
    "ger": "de_DE",
    "dut": "nl",
    "eng": "en_US",
    "fra": "fr",
    "ita": "it_IT",
    "por": "pt_PT",
    "spa": "es_ES",
}


class Affixes:
    """The suffix rules of an .aff file: flag -> [(strip, add, condition, morph)]."""

    def __init__(self, path):
        self.flag_type = "char"
        self.suffixes = collections.defaultdict(list)
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                parts = line.split()
                if not parts:
                    continue
                if parts[0] == "FLAG" and len(parts) > 1:
                    self.flag_type = parts[1]
                elif parts[0] == "SFX" and len(parts) >= 5:
                    flag, strip, add, cond = parts[1], parts[2], parts[3], parts[4]
                    if strip == "0":
                        strip = ""
                    add = add.split("/")[0]
                    if add == "0":
                        add = ""
                    morph = " ".join(parts[5:])
                    self.suffixes[flag].append((strip, add, self._condition(cond), morph))

    @staticmethod
    def _condition(cond):
        if cond == ".":
            return None
        try:
            return re.compile("(?:" + cond + ")$")
        except re.error:
            return None

    def split_flags(self, flags):
        if self.flag_type == "long":
            return [flags[i:i + 2] for i in range(0, len(flags) - 1, 2)]
        if self.flag_type == "num":
            return flags.split(",")
        return list(flags)

    def rules(self, word, flags):
        """The suffix rules of the word's flags whose condition the word meets."""
        for flag in self.split_flags(flags):
            for strip, add, cond, morph in self.suffixes.get(flag, ()):
                if strip and not word.endswith(strip):
                    continue
                if cond is not None and not cond.search(word):
                    continue
                yield flag, strip, add, morph


def dictionary_entries(dic_path):
    """(word, flags, morphology) of each entry of a .dic file."""
    with open(dic_path, encoding="utf-8", errors="replace") as f:
        first = True
        for line in f:
            line = line.rstrip("\n")
            if first:
                first = False
                if line.strip().isdigit():
                    continue
            if not line or line[0] in "\t/#":
                continue
            head, _, morph = line.partition("\t")
            if not morph and " " in head:
                head, _, morph = head.partition(" ")
            word, _, flags = head.partition("/")
            word = word.replace("\\/", "/")
            yield word, flags, morph


# Cells no dictionary lists, left out unless --skip says otherwise: the
# Spanish present participle (tomante) exists for few verbs; hunspell's
# German dictionary lacks the subjunctive I in -est and -et (lenkest,
# lenket) of nearly every verb.
DEFAULT_SKIP = {
    "spa": ["3:0"],
    "ger": ["1:0:1", "1:0:4"],
}

# Standard forms a dictionary lacks, counted as known: the German
# subjunctive I of sein and werden.
DEFAULT_ACCEPT = {
    "ger": {"werdest", "werdet", "seiest", "seist", "seiet", "wärest", "wäret"},
}

# Letters a dictionary writes as one character: the Dutch ij.
WRITTEN_AS = {
    "dut": {"ĳ": "ij", "Ĳ": "IJ"},
}


# Whether a dictionary entry is an infinitive, per language. Each test uses
# what its dictionary marks: a morphological field where there is one, else
# the suffix rules that only verbs carry.
def is_verb_spa(word, flags, morph, aff):
    if not re.search(r"(ar|er|ir|ír)$", word) or not word.islower():
        return False
    return any(strip.endswith("r") and add for _, strip, add, _ in aff.rules(word, flags))


def is_verb_ita(word, flags, morph, aff):
    if not re.search(r"(are|ere|ire|rre)$", word) or not word.islower():
        return False
    return any(strip.endswith("re") for _, strip, add, _ in aff.rules(word, flags))


def is_verb_por(word, flags, morph, aff):
    # "[CAT=v,T=inf" heads the entry of an infinitive; "[$comedir$CAT=v..."
    # marks a form derived from one.
    return morph.startswith("[CAT=v,") and "T=inf" in morph and word.islower()


def is_verb_fra(word, flags, morph, aff):
    return re.search(r"po:v[0-3]", morph) is not None and re.search(r"(er|ir|re|ïr)$", word) is not None \
        and word.islower()


def is_verb_ger(word, flags, morph, aff):
    if not word[:1].islower() or not re.search(r"(en|ern|eln|n)$", word):
        return False
    return any(strip.endswith("n") and add in ("t", "st", "te", "est", "et") for _, strip, add, _ in aff.rules(word, flags))


def is_verb_dut(word, flags, morph, aff):
    if not word[:1].islower() or not word.endswith("n"):
        return False
    return any(add in ("d", "de") and "ts:PP" in m for _, strip, add, m in aff.rules(word, flags))


def is_verb_eng(word, flags, morph, aff):
    if not word.islower() or "'" in word:
        return False
    return any(add.endswith("ing") for _, strip, add, _ in aff.rules(word, flags))


VERB_TESTS = {
    "ger": is_verb_ger,
    "dut": is_verb_dut,
    "eng": is_verb_eng,
    "fra": is_verb_fra,
    "ita": is_verb_ita,
    "por": is_verb_por,
    "spa": is_verb_spa,
}


def infinitives(lang, dict_base):
    aff = Affixes(dict_base + ".aff")
    test = VERB_TESTS[lang]
    seen = set()
    out = []
    for word, flags, morph in dictionary_entries(dict_base + ".dic"):
        if word in seen or not word or " " in word:
            continue
        for a, b in WRITTEN_AS.get(lang, {}).items():
            word = word.replace(a, b)
        if word in seen:
            continue
        if test(word, flags, morph, aff):
            seen.add(word)
            out.append(word)
    return out


WORD_SPLIT = re.compile(r"[\s/(),;!?¡¿.]+")


def words_of(form):
    for w in WORD_SPLIT.split(form):
        w = w.strip("-'’")
        if w and any(c.isalpha() for c in w):
            yield w


def spell_check(words, dict_base):
    """The words hunspell rejects."""
    text = "\n".join(sorted(words)) + "\n"
    res = subprocess.run(["hunspell", "-i", "UTF-8", "-d", dict_base, "-l"], input=text.encode("utf-8"),
                         stdout=subprocess.PIPE, check=True)
    return set(res.stdout.decode("utf-8", errors="replace").split("\n")) - {""}


def aux_candidates(args, verbs, out):
    """Writes aux-candidates.tsv: verb, reason, the engine's perfect."""
    import importlib
    try:
        cand = importlib.import_module(f"auxcand_{args.lang}")
    except ImportError:
        print(f"no auxiliary candidates for {args.lang}", file=sys.stderr)
        return 1
    found = cand.candidates(verbs, args.data)
    res = subprocess.run([args.forms, args.lang, "--data", args.data],
                         input=("\n".join(v for v, _ in found) + "\n").encode("utf-8"), stdout=subprocess.PIPE)
    perfect = {}
    for line in res.stdout.decode("utf-8", errors="replace").split("\n"):
        cols = line.split("\t")
        if len(cols) >= 5 and cols[1:4] == ["0", "4", "2"]:
            perfect[cols[0]] = cols[4]
    with open(os.path.join(out, "aux-candidates.tsv"), "w", encoding="utf-8") as f:
        for v, reason in found:
            f.write(f"{v}\t{reason}\t{perfect.get(v, '')}\n")
    print(f"{args.lang}: {len(found)} auxiliary candidates of {len(verbs)} verbs")
    return 0


def perfects(args, verbs):
    """The engine's perfect (third person singular) of each verb."""
    res = subprocess.run([args.forms, args.lang, "--data", args.data],
                         input=("\n".join(verbs) + "\n").encode("utf-8"), stdout=subprocess.PIPE)
    perfect = {}
    for line in res.stdout.decode("utf-8", errors="replace").split("\n"):
        cols = line.split("\t")
        if len(cols) >= 5 and cols[1:4] == ["0", "4", "2"]:
            perfect[cols[0]] = cols[4]
    return perfect


def aux_both(args, verbs, out):
    """Writes aux-both.tsv: verb, the listed base, the engine's perfect."""
    import importlib
    cand = importlib.import_module(f"auxcand_{args.lang}")
    perfect = perfects(args, verbs)
    found = cand.inherited_both(verbs, args.data, perfect)
    with open(os.path.join(out, "aux-both.tsv"), "w", encoding="utf-8") as f:
        for v, base in found:
            f.write(f"{v}\t{base}\t{perfect[v]}\n")
    print(f"{args.lang}: {len(found)} verbs take both auxiliaries from a listed base")
    return 0


def sample(args, verbs, out):
    """Writes sample.tsv: N random verbs (seeded) with their perfect."""
    import random
    n, seed = (int(x) for x in args.sample.split(":"))
    chosen = random.Random(seed).sample(sorted(verbs), min(n, len(verbs)))
    perfect = perfects(args, chosen)
    with open(os.path.join(out, "sample.tsv"), "w", encoding="utf-8") as f:
        for v in chosen:
            f.write(f"{v}\t{perfect.get(v, 'ERROR')}\n")
    print(f"{args.lang}: {len(chosen)} verbs drawn with seed {seed}")
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("lang", choices=sorted(DICTS))
    ap.add_argument("--forms", default="build/tools/flexoro-forms")
    ap.add_argument("--data", default="data")
    ap.add_argument("--out", default=None)
    ap.add_argument("--dict", default=None, help="dictionary path without .dic/.aff")
    ap.add_argument("--verbs", default=None, help="infinitives to try, one a line")
    ap.add_argument("--set", action="append", default=[], metavar="NAME=VALUE")
    ap.add_argument("--passive", action="store_true")
    ap.add_argument("--skip", action="append", default=None, metavar="MODE:TENSE[:PERSON]",
                    help="leave out the cells of this mode and tense, or of one person of them (numbers as "
                         "flexoro-forms prints them); "
                         "given once or more, it replaces the language's default")
    ap.add_argument("--aux-candidates", action="store_true",
                    help="list the verbs whose perfect auxiliary to judge (aux-candidates.tsv)")
    ap.add_argument("--aux-both", action="store_true",
                    help="list the verbs that take both auxiliaries from a listed base (aux-both.tsv)")
    ap.add_argument("--sample", default=None, metavar="N:SEED",
                    help="draw N verbs at random with the seed SEED and write their perfect (sample.tsv)")
    args = ap.parse_args()

    dict_base = args.dict or os.path.join(HUNSPELL_DIR, DICTS[args.lang])
    out = args.out or f"/tmp/dictcheck-{args.lang}"
    os.makedirs(out, exist_ok=True)

    if args.verbs:
        with open(args.verbs, encoding="utf-8") as f:
            verbs = [l.strip() for l in f if l.strip() and not l.startswith("#")]
    else:
        verbs = infinitives(args.lang, dict_base)
    with open(os.path.join(out, "verbs.txt"), "w", encoding="utf-8") as f:
        f.write("".join(v + "\n" for v in verbs))

    if args.aux_candidates:
        sys.exit(aux_candidates(args, verbs, out))
    if args.aux_both:
        sys.exit(aux_both(args, verbs, out))
    if args.sample:
        sys.exit(sample(args, verbs, out))

    skip = set(args.skip if args.skip is not None else DEFAULT_SKIP.get(args.lang, []))
    cmd = [args.forms, args.lang, "--data", args.data]
    if args.passive:
        cmd.append("--passive")
    for s in args.set:
        cmd += ["--set", s]
    res = subprocess.run(cmd, input=("\n".join(verbs) + "\n").encode("utf-8"), stdout=subprocess.PIPE, check=False)
    if res.returncode not in (0,):
        print(f"flexoro-forms ended with {res.returncode}", file=sys.stderr)

    refused = []
    rows = []
    words = set()
    for line in res.stdout.decode("utf-8", errors="replace").split("\n"):
        if not line:
            continue
        cols = line.split("\t")
        if len(cols) == 2 and cols[1] == "ERROR":
            refused.append(cols[0])
            continue
        if len(cols) < 5:
            continue
        if f"{cols[1]}:{cols[2]}" in skip or f"{cols[1]}:{cols[2]}:{cols[3]}" in skip:
            continue
        rows.append(cols[:5])
        words.update(words_of(cols[4]))

    bad = spell_check(words, dict_base) - DEFAULT_ACCEPT.get(args.lang, set())
    rejected = collections.OrderedDict()
    with open(os.path.join(out, "rejected.tsv"), "w", encoding="utf-8") as f:
        for verb, mode, tense, person, form in rows:
            wrong = [w for w in words_of(form) if w in bad]
            if wrong:
                rejected.setdefault(verb, 0)
                rejected[verb] += 1
                f.write("\t".join([verb, mode, tense, person, form, " ".join(wrong)]) + "\n")
    with open(os.path.join(out, "refused.txt"), "w", encoding="utf-8") as f:
        f.write("".join(v + "\n" for v in refused))

    tried = len(verbs)
    summary = (f"{args.lang}: {tried} verbs tried, {len(refused)} refused "
               f"({100.0 * len(refused) / max(tried, 1):.2f} %), {len(rejected)} with a form the dictionary rejects "
               f"({100.0 * len(rejected) / max(tried, 1):.2f} %)\n")
    with open(os.path.join(out, "summary.txt"), "w", encoding="utf-8") as f:
        f.write(summary)
        for verb, n in sorted(rejected.items(), key=lambda kv: -kv[1]):
            f.write(f"{n}\t{verb}\n")
    sys.stdout.write(summary)


if __name__ == "__main__":
    main()
