"""Italian verbs whose perfect auxiliary a developer should judge by hand.

A verb is a candidate when it or the verb it ends in (a compound: risalire,
sopraggiungere, riaffondare) is listed in [ESSERE] or [ESSERE_AVERE] of the
settings file, or is one of the intransitive verbs of motion, of change or
of weather that dictionaries give with essere beside avere (BOTH below;
Treccani).
"""

from settings_sections import ListedOrBase

BOTH = {
    "sedere", "vivere", "scivolare", "atterrare", "appartenere", "mancare", "affondare", "passare", "correre",
    "volare", "saltare", "fuggire", "evadere", "salire", "scendere", "crescere", "invecchiare", "ingrassare",
    "precipitare", "esplodere", "derivare", "sbarcare", "piombare", "giacere", "fallire", "guarire", "durare",
    "emigrare", "immigrare", "naufragare", "decollare", "approdare", "salpare", "rotolare", "ruzzolare",
    "scorrere", "fiorire", "sfiorire", "evaporare", "lievitare", "campare", "convivere", "sopravvivere",
}


def candidates(verbs, data_dir):
    """The candidates among verbs, each with the reason it is one."""
    rules = ListedOrBase(data_dir, "flexoro_settings.ita", "ESSERE", "ESSERE_AVERE", BOTH, "essere or avere", min_base=6)
    return rules.candidates(verbs)
