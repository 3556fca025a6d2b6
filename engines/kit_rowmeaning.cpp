#include "engines/kit_rowmeaning.h"

#include "engines/enginekit.h"
#include "engines/langmodule.h"

#include <QSet>

#include <array>

namespace kit {

namespace {

// An entry as it is compared: its words one blank apart, case folded.
QString comparable(QStringView entry) { return entry.toString().simplified().toCaseFolded(); }

// The two lists of a language as sets of comparable entries, built again
// when a list was loaded or replaced since (a replaced list no longer shares
// its data with the copy kept here).
struct MeaningLists {
    QStringList noImperative, thirdOnly;
    QSet<QString> noImperativeSet, thirdOnlySet;
    bool built = false;
};

const MeaningLists& meaningLists(TLanguage lang)
{
    static std::array<MeaningLists, LanguageCount> all;
    // Where the two lists stand among the language's sections, found once.
    static const std::array<std::array<int, 2>, LanguageCount> at = [] {
        std::array<std::array<int, 2>, LanguageCount> a{};
        for (TLanguage l : AllLanguages) {
            const QStringList& headers = settingsSectionHeaders(l);
            a[l] = {int(headers.indexOf(noImperativeHeader(l))), int(headers.indexOf(thirdPersonOnlyHeader(l)))};
        }
        return a;
    }();
    MeaningLists& m = all[lang];
    const QStringList& noImperative = sectionList(lang, at[lang][0]);
    const QStringList& thirdOnly = sectionList(lang, at[lang][1]);
    if (m.built && m.noImperative.isSharedWith(noImperative) && m.thirdOnly.isSharedWith(thirdOnly)) return m;
    m.noImperative = noImperative;
    m.thirdOnly = thirdOnly;
    m.noImperativeSet.clear();
    m.thirdOnlySet.clear();
    for (const QString& e : noImperative) m.noImperativeSet.insert(comparable(e));
    for (const QString& e : thirdOnly) m.thirdOnlySet.insert(comparable(e));
    m.built = true;
    return m;
}
} // namespace

TPersonsOfMeaning personsOfMeaning(TLanguage lang, QStringView verb)
{
    if (lang < 0 || lang >= LanguageCount) return TPersonsOfMeaning::All;
    const MeaningLists& m = meaningLists(lang);
    if (m.noImperativeSet.isEmpty() && m.thirdOnlySet.isEmpty()) return TPersonsOfMeaning::All;
    const QString typed = comparable(verb);
    if (typed.isEmpty()) return TPersonsOfMeaning::All;
    if (m.thirdOnlySet.contains(typed)) return TPersonsOfMeaning::ThirdOnly;
    if (m.noImperativeSet.contains(typed)) return TPersonsOfMeaning::NoImperative;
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
