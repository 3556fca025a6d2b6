"""French verbs whose perfect auxiliary a developer should judge by hand.

A verb is a candidate when it or the verb it ends in (a compound: revenir,
surmonter, ressortir) is listed in [ÊTRE] or [ÊTRE_AVOIR] of the settings
file, or is one of the verbs grammars name with être beside avoir for the
state a change leads to (BOTH below; Bescherelle, Grevisse).
"""

import os

# Intransitive verbs of change the grammars give with avoir for the action
# and être for the state, and verbs of motion whose être a list may lack.
BOTH = {
    "aborder", "accourir", "accroître", "alunir", "amerrir", "apparaître", "atterrir", "baisser", "camper",
    "cesser", "changer", "croître", "déborder", "décamper", "déchoir", "décroître", "dégeler", "déménager",
    "demeurer", "descendre", "diminuer", "disparaître", "divorcer", "échapper", "échouer", "éclater", "éclore",
    "embellir", "émigrer", "empirer", "enlaidir", "expirer", "grandir", "grossir", "maigrir", "monter",
    "paraître", "passer", "pourrir", "rajeunir", "ressusciter", "sonner", "trépasser", "vieillir", "convenir",
    "échoir", "entrer", "tomber", "retourner", "sortir", "rentrer", "partir", "crever", "apparoir", "résulter",
    "périr", "stationner", "atterrer", "grimper", "chavirer", "sombrer", "couler", "arriver", "repartir",
}


def _sections(data_dir):
    path = os.path.join(data_dir, "flexoro_settings.fra")
    out, name = {}, None
    with open(path, encoding="cp1252") as f:
        for line in f:
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                name = line[1:-1]
                out[name] = []
            elif name and line and "//" not in line:
                out[name].append(line)
    return out


class Candidates:
    def __init__(self, data_dir):
        s = _sections(data_dir)
        self.etre = set(s.get("ÊTRE", []))
        self.both = set(s.get("ÊTRE_AVOIR", []))
        self.bases = {v for v in self.etre | self.both | BOTH if " " not in v}

    def why(self, verb):
        """A short reason when the verb is a candidate, else None."""
        if verb in self.etre or verb in self.both:
            return "listed"
        if verb in BOTH:
            return "être or avoir"
        for base in sorted(self.bases, key=len, reverse=True):
            if verb.endswith(base) and len(verb) > len(base):
                return f"base {base}"
        return None


def candidates(verbs, data_dir):
    """The candidates among verbs, each with the reason it is one."""
    rules = Candidates(data_dir)
    return [(v, why) for v in verbs if (why := rules.why(v))]
