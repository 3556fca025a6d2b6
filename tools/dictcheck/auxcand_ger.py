"""German verbs whose perfect auxiliary a developer should judge by hand.

A verb is a candidate when what is left of it behind its particles and
prefixes is a verb of motion or of change of state (it takes sein in
[SEIN] or [SEIN_HABEN] of the settings file, or is one of MOTION_CHANGE
below), or when an inchoative first part (auf-, ein-, er-, ver-, ent-)
stands before an intransitive verb of state (aufblühen, einschlafen).
"""

import os

# Verbs of motion and of change of state that take haben as well, or whose
# sein a list may still lack.
MOTION_CHANGE = {
    "stürzen", "reifen", "trocknen", "verderben", "starten", "sausen", "frieren", "brausen", "jagen", "rasen",
    "schweben", "treiben", "rollen", "kullern", "fliegen", "segeln", "rudern", "paddeln", "reiten", "schwimmen",
    "tauchen", "fahren", "ziehen", "stoßen", "brechen", "reißen", "schmelzen", "tauen", "heilen", "kippen",
    "biegen", "wenden", "drehen", "schwenken", "klettern", "wandern", "tanzen", "hinken", "humpeln", "torkeln",
    "taumeln", "wanken", "stapfen", "spritzen", "tropfen", "laufen", "rinnen", "fließen", "strömen", "sickern",
    "platzen", "knallen", "prallen", "rücken", "rutschen", "gleiten", "schießen", "spritzen", "stieben", "fluten",
    "schwappen", "rauschen", "dampfen", "qualmen", "keimen", "sprossen", "wachsen", "welken", "faulen", "rosten",
    "schimmeln", "gären", "säuern", "kühlen", "wärmen", "heizen", "frosten", "eisen", "schwellen", "quellen",
    "schrumpfen", "dehnen", "weichen", "härten", "splittern", "bröckeln", "bröseln", "krachen", "sacken",
    "landen", "wassern", "stranden", "joggen", "surfen", "skaten", "rodeln", "bummeln", "irren", "steuern",
    "trudeln", "kreiseln", "schaukeln", "wackeln", "flattern", "hüpfen", "tappen", "schlingern",
    "driften", "kurven", "pendeln", "holpern", "rumpeln", "poltern", "rattern", "knattern", "sprudeln",
}

# Intransitive verbs of state or of a sound or a light that an inchoative
# first part turns into a beginning or an end (aufblühen, erklingen).
STATE = {
    "blühen", "schlafen", "wachen", "glühen", "leuchten", "keimen", "klingen", "tönen", "schallen", "flammen",
    "lodern", "grünen", "dämmern", "welken", "blitzen", "brausen", "schäumen", "strahlen", "glänzen", "heulen",
    "kochen", "brennen", "glimmen", "rosten", "trocknen", "frieren", "kalten", "blassen", "starren", "stummen",
    "lahmen", "kranken", "röten", "grauen", "blinden", "matten", "schlaffen", "dorren", "kümmern",
}
INCHOATIVE = ("auf", "ein", "er", "ver", "ent")


def _sections(data_dir):
    path = os.path.join(data_dir, "flexoro_settings.ger")
    out, name = {}, None
    with open(path, encoding="latin-1") as f:
        for line in f:
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                name = line[1:-1]
                out[name] = []
            elif name and line and "//" not in line:
                # "ziehen, haben": the verb, and the auxiliary that comes first
                out[name].append(line.split(",")[0].strip())
    return out


class Candidates:
    def __init__(self, data_dir):
        s = _sections(data_dir)
        self.particles = sorted((p.lower() for p in s.get("PRÄPOSITIONEN", [])), key=len, reverse=True)
        self.prefixes = sorted(s.get("VERB_PREFIXE", []), key=len, reverse=True)
        self.bases = set(s.get("SEIN", [])) | set(s.get("SEIN_HABEN", [])) | MOTION_CHANGE

    def _tails(self, verb):
        """The verb behind each of its first parts, the nearest first."""
        rest = verb
        while True:
            cut = next((p for p in self.particles + self.prefixes
                        if rest.startswith(p) and len(rest) - len(p) >= 4), None)
            if cut is None:
                return
            yield cut, rest[len(cut):]
            rest = rest[len(cut):]

    def why(self, verb):
        """A short reason when the verb is a candidate, else None."""
        if verb in self.bases:
            return "listed or base"
        for first, tail in self._tails(verb):
            if first in INCHOATIVE and tail in STATE:
                return f"inchoative {first}-{tail}"
            if tail in self.bases:
                return f"base {tail}"
        return None


def candidates(verbs, data_dir):
    """The candidates among verbs, each with the reason it is one."""
    rules = Candidates(data_dir)
    return [(v, why) for v in verbs if (why := rules.why(v))]


def _both(perfect):
    """Whether a perfect shows both auxiliaries (ist ..., hat ... or hat ..., ist ...)."""
    parts = [p.strip().split(" ")[0] for p in perfect.split(",")]
    return "ist" in parts and "hat" in parts


def inherited_both(verbs, data_dir, perfect):
    """The verbs whose perfect shows both auxiliaries though the lists name
    neither the verb nor a verb behind its particles as a whole; each with
    the listed verb it takes them from (its base)."""
    s = _sections(data_dir)
    listed = set(s.get("SEIN", [])) | set(s.get("SEIN_HABEN", []))
    rules = Candidates(data_dir)
    out = []
    for v in verbs:
        if v in listed or not _both(perfect.get(v, "")):
            continue
        base = next((tail for _, tail in rules._tails(v) if tail in listed), "")
        out.append((v, base))
    return out

