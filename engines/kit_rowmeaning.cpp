#include "engines/kit_rowmeaning.h"

#include "engines/enginekit.h"
#include "engines/langmodule.h"

#include <array>

namespace kit {

namespace {
enum TMeaningList { NoImperativeList, ThirdOnlyList };

bool listsWhole(TLanguage lang, TMeaningList which, const QString& verb)
{
    // Where the two lists stand among the language's sections, found once.
    static const std::array<std::array<int, 2>, LanguageCount> at = [] {
        std::array<std::array<int, 2>, LanguageCount> a{};
        for (TLanguage l : AllLanguages) {
            const QStringList& headers = settingsSectionHeaders(l);
            a[l] = {int(headers.indexOf(noImperativeHeader(l))), int(headers.indexOf(thirdPersonOnlyHeader(l)))};
        }
        return a;
    }();
    const QStringList& list = sectionList(lang, at[lang][which]);
    for (const QString& entry : list)
        if (entry.compare(verb, Qt::CaseInsensitive) == 0 ||
            ((entry.contains(QLatin1String("  ")) || entry.contains(QLatin1Char('\t'))) &&
             entry.simplified().compare(verb, Qt::CaseInsensitive) == 0))
            return true;
    return false;
}
} // namespace

TPersonsOfMeaning personsOfMeaning(TLanguage lang, QStringView verb)
{
    if (lang < 0 || lang >= LanguageCount) return TPersonsOfMeaning::All;
    const QString typed = verb.toString().simplified();
    if (typed.isEmpty()) return TPersonsOfMeaning::All;
    if (listsWhole(lang, ThirdOnlyList, typed)) return TPersonsOfMeaning::ThirdOnly;
    if (listsWhole(lang, NoImperativeList, typed)) return TPersonsOfMeaning::NoImperative;
    return TPersonsOfMeaning::All;
}

void keepThirdPersons(TPersonForms& forms, std::array<bool, PersonCount>* marks)
{
    for (int p : {0, 1, 3, 4}) {
        set(forms[size_t(p)], {dash()});
        if (marks) (*marks)[size_t(p)] = false;
    }
}

} // namespace kit
