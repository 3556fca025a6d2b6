#!/usr/bin/env python3
"""The shipped verb file's entries of one language, for judging by hand.

  shipped.py LANG entries           the entries of the language's column
  shipped.py LANG forms [ENTRY...]  every cell of every entry (or of the entries
                                    named), active, feminine, passive and feminine
                                    passive, one line a tense, for reading
  shipped.py LANG table             the table of judged entries the engine tests
                                    read (tests/engines/fixtures/judged/shipped_LANG.tsv)
  shipped.py LANG changed           the entries whose forms differ from that table,
                                    with their forms: each must be judged again

The table holds, for each entry and voice, a digest of all its cells as the forms
tool prints them ("mode TAB tense TAB person TAB form", one a line; "ERROR" when
the entry is refused). The voice is a (active), f (active, feminine), p (passive)
or pf (passive, feminine); f and pf stand only where they differ from a and p.
Write it only after every cell of the changed entries was judged right.
"""

import argparse
import hashlib
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
COLUMNS = ("ger", "dut", "eng", "fra", "ita", "por", "spa", "lat")
VOICES = (("a", []), ("f", ["--feminine"]), ("p", ["--passive"]), ("pf", ["--passive", "--feminine"]))


def entries(lang, verbfile):
    """The entries of the language's column, each once, in code point order."""
    column = COLUMNS.index(lang)
    found = set()
    section = ""
    with open(verbfile, encoding="cp1252") as f:
        for line in f:
            line = line.strip()
            if line.startswith("["):
                section = line
                continue
            if not line or section == "[Options]" or line.startswith(";"):
                continue
            fields = [x.strip() for x in line.split("=")]
            if len(fields) == len(COLUMNS) and fields[column]:
                found.add(fields[column])
    return sorted(found)


def cells(args, verbs, options):
    """{verb: [(mode, tense, person, form)] or None when refused}."""
    out = subprocess.run([args.forms, args.lang, "--data", args.data] + options,
                         input="\n".join(verbs) + "\n", capture_output=True, text=True, check=True).stdout
    result = {v: [] for v in verbs}
    for line in out.splitlines():
        f = line.split("\t")
        if len(f) == 2 and f[1] == "ERROR":
            result[f[0]] = None
        elif len(f) == 5:
            result[f[0]].append((f[1], f[2], f[3], f[4]))
    return result


def text(c):
    if c is None:
        return "ERROR\n"
    return "".join("%s\t%s\t%s\t%s\n" % x for x in c)


def digest(c):
    return hashlib.sha1(text(c).encode("utf-8")).hexdigest()[:16]


def voices(args, verbs):
    """[(verb, voice, cells)] with f and pf only where they differ."""
    by_voice = {name: cells(args, verbs, opts) for name, opts in VOICES}
    rows = []
    for v in verbs:
        for name, _ in VOICES:
            c = by_voice[name][v]
            base = {"f": "a", "pf": "p"}.get(name)
            if base and text(c) == text(by_voice[base][v]):
                continue
            rows.append((v, name, c))
    return rows


def show(rows):
    for verb, voice, c in rows:
        print("== %s [%s]" % (verb, voice))
        if c is None:
            print("   ERROR")
            continue
        tenses = {}
        for m, t, p, form in c:
            tenses.setdefault((m, t), []).append(form)
        for (m, t), forms in tenses.items():
            print("   %s.%s  %s" % (m, t, " | ".join(forms)))


def table_path(lang):
    return os.path.join(ROOT, "tests", "engines", "fixtures", "judged", "shipped_%s.tsv" % lang)


def read_table(lang):
    judged = {}
    with open(table_path(lang), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            verb, voice, d = line.rstrip("\n").split("\t")
            judged[(verb, voice)] = d
    return judged


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("lang", choices=COLUMNS)
    ap.add_argument("command", choices=("entries", "forms", "table", "changed"))
    ap.add_argument("names", nargs="*")
    ap.add_argument("--forms", default=os.path.join(ROOT, "build", "tools", "flexoro-forms"))
    ap.add_argument("--data", default=os.path.join(ROOT, "data"))
    ap.add_argument("--verbfile", default=os.path.join(ROOT, "data", "flexoro_verbs.ini"))
    args = ap.parse_args()
    verbs = entries(args.lang, args.verbfile)
    if args.command == "entries":
        print("\n".join(verbs))
    elif args.command == "forms":
        show(voices(args, args.names or verbs))
    elif args.command == "table":
        print("# Entries of the %s column of the shipped verb file whose every cell was judged right" % args.lang)
        print("# (all persons, the feminine, the passive): entry, voice, digest of its cells.")
        print("# Written by tools/dictcheck/shipped.py; rewrite it only after judging what `changed` lists.")
        for verb, voice, c in voices(args, verbs):
            print("%s\t%s\t%s" % (verb, voice, digest(c)))
    else:
        judged = read_table(args.lang)
        rows = [r for r in voices(args, verbs) if judged.get((r[0], r[1])) != digest(r[2])]
        show(rows)
        print("%d entries/voices differ from the judged table" % len(rows), file=sys.stderr)


if __name__ == "__main__":
    main()
