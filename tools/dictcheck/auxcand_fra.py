"""French verbs whose perfect auxiliary a developer should judge by hand.

A verb is a candidate when it or the verb it ends in (a compound: revenir,
surmonter, ressortir) is listed in [ÊTRE] or [ÊTRE_AVOIR] of the settings
file, or is one of the verbs grammars name with être beside avoir for the
state a change leads to (BOTH below; Bescherelle, Grevisse).
"""

from settings_sections import ListedOrBase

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


def candidates(verbs, data_dir):
    """The candidates among verbs, each with the reason it is one."""
    rules = ListedOrBase(data_dir, "flexoro_settings.fra", "ÊTRE", "ÊTRE_AVOIR", BOTH, "être or avoir", min_base=1)
    return rules.candidates(verbs)
