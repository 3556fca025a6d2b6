#pragma once
// Forms that hold two alternatives, "A / B", written out as two whole forms.
#include <QString>
#include <QStringView>

namespace kit {

// "A / B" as two whole forms joined by ", ". The words before A's last word
// are shared by both alternatives; B is everything after the slash, so a
// one-word A may stand against a phrase. sharedTail is text the caller
// appended to the form after the alternatives (a pronoun, a complement); it
// follows each alternative when the form ends with it.
//   "learnt / learned"              -> "learnt, learned"
//   "will have gotten / got"        -> "will have gotten, will have got"
//   "can / am able to"              -> "can, am able to"
//   "have learnt / learned by heart", tail " by heart"
//                                   -> "have learnt by heart, have learned by heart"
// A form without "/" comes back unchanged.
QString expandAlternatives(const QString& form, QStringView sharedTail = {});

} // namespace kit
