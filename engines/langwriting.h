#pragma once
// How a language writes its words, beside its description
// (engines/langdescription.h): the letters its forms can hold and how its
// participles agree, the pronouns it joins by a hyphen.
#include "engines/langdescription.h"
#include "language/languages.h"

#include <vector>

// The letters beyond a to z that the language's words are written with,
// lower-case (German "äöüß"): what a form of the language can hold.
const char16_t* languageLetters(TLanguage lang);

// How a past participle agrees with its noun in gender and number (elle
// est allée, li ho fatti, las cartas escritas, facta est): a participle of
// one of cells that ends in ending (Italian "o", French none) takes each of
// endings in its place; an ending "s" is not written after a letter of
// noPluralSAfter (French pris, clos); a last letter of markedLast becomes the
// letter of unmarkedLast at its place before an ending (French dû: due, dus,
// dues; crû: crue). No cells: the language's participles do not agree.
struct TParticipleAgreement {
    std::vector<TCellRef> cells;
    const char16_t* ending = u"";
    std::vector<const char16_t*> endings;
    const char16_t* noPluralSAfter = u"";
    const char16_t* markedLast = u"";
    const char16_t* unmarkedLast = u"";
};
const TParticipleAgreement& participleAgreement(TLanguage lang);

// The pronouns the language joins to a verb's form by a hyphen (Portuguese
// lava-se, lavar-se-ia; French lève-toi, allez-vous-en); empty for none.
const std::vector<const char16_t*>& hyphenatedPronouns(TLanguage lang);
