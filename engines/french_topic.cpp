// Which page of the French verb-table help explains the pattern of a verb.
#include "engines/french.h"

#include "engines/topickit.h"

// Takes a base page name from the shared Romance helper, then turns it into a French page name. A
// base of "croître" returns early and gives two pages: "croitre2" when patternKey is itself
// "croître", "croitre" for any other key.
QString funcPatternPageFra(const TTopicFacts& f)
{
    QString page = topic::romanceBase(f, {{"ER", "er"}, {"RE", "re"}, {"IR", "ir"}, {"IR (finir)", "ir2"}});
    if (page == QStringLiteral("croître"))
        return f.patternKey == QStringLiteral("croître") ? QStringLiteral("croitre2") : QStringLiteral("croitre");
    // Besides replacing accented names with plain ones, the table sends some verbs to another
    // verb's page, so "redevoir" ends up at "devoir". "croître" needs no entry, having returned
    // above.
    topic::rewriteEquals(page, {{u"e..er", u"eer"}, {u"é..er", u"eer2"}, {u"aître", u"aitre"}, {u"être", u"etre"},
                         {u"gésir", u"gesir"}, {u"haïr", u"hair"}, {u"naître", u"naitre"}, {u"prévoir", u"prevoir"},
                         {u"quérir", u"querir"}, {u"redevoir", u"devoir"}, {u"repleuvoir", u"pleuvoir"},
                         {u"resavoir", u"savoir"}, {u"vêtir", u"vetir"}});
    return page;
}
