"""Dutch verbs whose perfect auxiliary a developer should judge by hand.

A verb is a candidate when the settings file lists it with zijn, or when
it ends in a verb listed so behind a separable first part or an
inseparable prefix (wegvaren, verdrogen, rondlopen): verbs of motion and
of change of state, whose auxiliary no spelling rule decides. Each
candidate is printed with the reason and the engine's perfect, so that
the list can be read against a dictionary and its judgments go into
[ZIJN] and [ZIJN_HEBBEN].

inherited_both tells which verbs show both auxiliaries only because their
verb does: a compound that no entry of [ZIJN_HEBBEN] names itself (a
verb with a particle, a prefix or her- before a verb listed with both).
Each such compound needs its own judgment: a particle of direction before
a verb of motion takes zijn alone unless the compound has a common
transitive use, a resultative first part with an object hebben alone.
"""

import os

# Particles that give a verb of motion a direction; before a verb listed
# with both auxiliaries they make the compound a candidate for zijn alone.
DIRECTIONAL = ("aan", "achterna", "achteruit", "af", "binnen", "buiten", "door", "heen", "in", "ineen",
               "langs", "neer", "om", "omhoog", "omlaag", "onder", "op", "over", "tegen", "terug", "toe",
               "uit", "uiteen", "vaneen", "voorbij", "vooruit", "weg")
PREFIXES = ("be", "er", "ge", "her", "ont", "ver")


def sections(path):
    """The entries of each section of a settings file."""
    out = {}
    current = None
    with open(path, encoding="latin-1") as f:
        for line in f:
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                current = out.setdefault(line[1:-1], [])
            elif current is not None and line and not line.startswith("//"):
                # "draaien, hebben": the verb before the comma.
                current.append(line.split(",")[0].strip())
    return out


def candidates(verbs, data_dir):
    """(verb, reason) of each verb to judge, in the order of verbs."""
    s = sections(os.path.join(data_dir, "flexoro_settings.dut"))
    zijn, both = set(s.get("ZIJN", [])), set(s.get("ZIJN_HEBBEN", []))
    bases = zijn | both
    out = []
    for v in verbs:
        if v in bases:
            out.append((v, "listed"))
            continue
        for n in range(2, len(v) - 3):
            rest = v[n:]
            if rest not in bases:
                continue
            first = v[:n]
            if first in PREFIXES:
                out.append((v, f"prefix {first}- + {rest}"))
            elif first in DIRECTIONAL:
                out.append((v, f"particle of direction {first} + {rest}"))
            else:
                out.append((v, f"first part {first} + {rest}"))
            break
    return out



def inherited_both(verbs, data_dir, perfect):
    """The verbs whose perfect (perfect: verb -> third person singular)
    shows both auxiliaries though [ZIJN_HEBBEN] does not name them; each
    with the listed verb it takes them from (its base), "" when none is
    found."""
    s = sections(os.path.join(data_dir, "flexoro_settings.dut"))
    both = set(s.get("ZIJN_HEBBEN", []))
    out = []
    for v in verbs:
        p = perfect.get(v, "")
        if v in both or not ("is " in p and "heeft " in p):
            continue
        base = next((v[n:] for n in range(2, len(v) - 3) if v[n:] in both), "")
        out.append((v, base))
    return out
