// Which page of the English verb-table help explains the pattern of a verb.
#include "engines/english.h"

#include "engines/topickit.h"
#include "language/strutil.h"

namespace {

using topic::ModelName;

const char16_t* const EnglishModels[] = {
    u"awake",
    u"become",
    u"begin",
    u"bet",
    u"break",
    u"bring",
    u"build",
    u"burn",
    u"buy",
    u"catch",
    u"choose",
    u"come",
    u"cost",
    u"cut",
    u"do",
    u"draw",
    u"dream",
    u"drink",
    u"drive",
    u"eat",
    u"fall",
    u"feel",
    u"fight",
    u"find",
    u"forbid",
    u"forget",
    u"forgive",
    u"freeze",
    u"get",
    u"give",
    u"go",
    u"grow",
    u"hear",
    u"hide",
    u"hit",
    u"hold",
    u"hurt",
    u"keep",
    u"know",
    u"lay",
    u"learn",
    u"leave",
    u"let",
    u"lie",
    u"lose",
    u"make",
    u"mean",
    u"meet",
    u"pay",
    u"put",
    u"quit",
    u"read",
    u"ring",
    u"rise",
    u"run",
    u"say",
    u"see",
    u"sit",
    u"sleep",
    u"speak",
    u"stand",
    u"take",
    u"teach",
    u"tell",
    u"think",
    u"understand",
    u"wear",
    u"win",
    u"write",
};

} // namespace

QString funcPatternPageEng(const TTopicFacts& f)
{
    const QString& sp = f.specials;
    const QString& key = f.patternKey;
    if (topic::oneOf(key, {u"be", u"have", u"can", u"may", u"must", u"shall", u"will"})) return QStringLiteral("common_") + key;
    if (topic::listed(EnglishModels, key)) return key;
    if (sp == QLatin1String("strong verb") || sp == QLatin1String("starkes Verb")) return QStringLiteral("idx3");
    static const std::pair<const char*, const char*> rules[] = {
        {"cons x2", "rule6"}, {"(ise)", "rule5"}, {"(y,ie)", "rule4"}, {"(ie,y)", "rule3"}, {"~es", "rule2"}, {"~e", "rule1"}};
    for (const auto& [text, page] : rules)
        if (str::contains(sp, QLatin1String(text))) return QLatin1String(page);
    if (sp == QLatin1String("-")) return QStringLiteral("regular");
    return sp;
}
