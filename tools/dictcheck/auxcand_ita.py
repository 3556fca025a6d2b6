"""Italian verbs whose perfect auxiliary a developer should judge by hand.

A verb is a candidate when it or the verb it ends in (a compound: risalire,
sopraggiungere, riaffondare) is listed in [ESSERE] or [ESSERE_AVERE] of the
settings file, or is one of the intransitive verbs of motion, of change or
of weather that dictionaries give with essere beside avere (BOTH below;
Treccani).
"""

import os

BOTH = {
    "sedere", "vivere", "scivolare", "atterrare", "appartenere", "mancare", "affondare", "passare", "correre",
    "volare", "saltare", "fuggire", "evadere", "salire", "scendere", "crescere", "invecchiare", "ingrassare",
    "precipitare", "esplodere", "derivare", "sbarcare", "piombare", "giacere", "fallire", "guarire", "durare",
    "emigrare", "immigrare", "naufragare", "decollare", "approdare", "salpare", "rotolare", "ruzzolare",
    "scorrere", "fiorire", "sfiorire", "evaporare", "lievitare", "campare", "convivere", "sopravvivere",
}


def _sections(data_dir):
    path = os.path.join(data_dir, "flexoro_settings.ita")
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
        self.essere = set(s.get("ESSERE", []))
        self.both = set(s.get("ESSERE_AVERE", []))
        self.bases = {v for v in self.essere | self.both | BOTH if " " not in v and len(v) >= 6}

    def why(self, verb):
        """A short reason when the verb is a candidate, else None."""
        if verb in self.essere or verb in self.both:
            return "listed"
        if verb in BOTH:
            return "essere or avere"
        for base in sorted(self.bases, key=len, reverse=True):
            if verb.endswith(base) and len(verb) > len(base):
                return f"base {base}"
        return None


def candidates(verbs, data_dir):
    """The candidates among verbs, each with the reason it is one."""
    rules = Candidates(data_dir)
    return [(v, why) for v in verbs if (why := rules.why(v))]
