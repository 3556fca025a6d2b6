"""The sections of a settings file of the program (cp1252): name -> entries."""

import os


def sections(data_dir, file_name):
    """Each section's entries, comment lines left out."""
    out, name = {}, None
    with open(os.path.join(data_dir, file_name), encoding="cp1252") as f:
        for line in f:
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                name = line[1:-1]
                out[name] = []
            elif name and line and "//" not in line:
                out[name].append(line)
    return out


class ListedOrBase:
    """French and Italian auxiliary candidates: a verb listed in one of the
    two auxiliary sections, one of the verbs `both` names, or a compound
    ending in one of them (revenir, risalire)."""

    def __init__(self, data_dir, file_name, be_section, both_section, both, reason, min_base=1):
        s = sections(data_dir, file_name)
        self.listed = set(s.get(be_section, [])) | set(s.get(both_section, []))
        self.both = both
        self.reason = reason
        bases = {v for v in self.listed | both if " " not in v and len(v) >= min_base}
        self.bases = sorted(bases, key=len, reverse=True)

    def why(self, verb):
        """A short reason when the verb is a candidate, else None."""
        if verb in self.listed:
            return "listed"
        if verb in self.both:
            return self.reason
        for base in self.bases:
            if verb.endswith(base) and len(verb) > len(base):
                return f"base {base}"
        return None

    def candidates(self, verbs):
        """The candidates among verbs, each with the reason it is one."""
        return [(v, why) for v in verbs if (why := self.why(v))]
