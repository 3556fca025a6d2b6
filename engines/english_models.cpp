// English engine: the auxiliaries and modal verbs, whose present forms no
// rule produces, and the description of the last verb for the
// conjugation-pattern window.
#include "engines/english.h"

#include "language/verbext.h"

namespace {

using kit::dash;
using kit::set;

constexpr int presentRow = markRowEng(slPresentEng);
constexpr int pastRow = markRowEng(slPastEng);

} // namespace

void TEnglishEngine::writePresent(int person, QStringView form)
{
    set(FormsEng[slPresentEng][person], {form});
    m_result.irregularMarks[presentRow][person] = true;
}

void TEnglishEngine::writePast(int person, QStringView form)
{
    set(FormsEng[slPastEng][person], {form});
    m_result.irregularMarks[pastRow][person] = true;
}

// may, must, shall, will, ought: no -ing form and no imperative.
void TEnglishEngine::noNonFinite()
{
    m_result.presentParticiple = dash();
    m_result.imperative = dash();
    m_result.irregularMarksNonFinite[0] = m_result.irregularMarksNonFinite[2] = false;
}

QString TEnglishEngine::irregularForms(QString& Verb)
{
    if (Verb == QLatin1String("be")) {
        static const char16_t* const present[PersonCount] = {u"am", u"are", u"is", u"are", u"are", u"are"};
        for (int p = 0; p < PersonCount; ++p) writePresent(p, present[p]);
        for (int p : {1, 3, 4, 5}) writePast(p, u"were");
        set(m_result.presentParticiple, {u"being"});
        m_result.irregularMarksNonFinite[0] = false;
        return QStringLiteral("to be");
    }
    if (Verb == QLatin1String("can")) {
        static const char16_t* const present[PersonCount] = {u"can / am able to",  u"can / are able to",
                                                              u"can / is able to",  u"can / are able to",
                                                              u"can / are able to", u"can / are able to"};
        static const char16_t* const past[PersonCount] = {u"could / was able to",  u"could / were able to",
                                                          u"could / was able to",  u"could / were able to",
                                                          u"could / were able to", u"could / were able to"};
        for (int p = 0; p < PersonCount; ++p) {
            writePresent(p, present[p]);
            writePast(p, past[p]);
        }
        // No imperative: a modal verb gives no order of its own.
        set(m_result.presentParticiple, {u"being able to"});
        m_result.imperative = dash();
        m_result.irregularMarksNonFinite[0] = true;
        m_result.irregularMarksNonFinite[2] = false;
        Verb = QStringLiteral("be able to");
        return QStringLiteral("to can");
    }
    if (Verb == QLatin1String("have")) {
        writePresent(2, u"has");
        return QStringLiteral("to have");
    }
    if (Verb == QLatin1String("may") || Verb == QLatin1String("shall")) {
        writePresent(2, Verb);
        noNonFinite();
        return QStringLiteral("to ") + Verb;
    }
    if (Verb == QLatin1String("must") || Verb == QLatin1String("ought")) {
        // he must, he ought (to): no -s
        for (int p = 0; p < PersonCount; ++p) set(FormsEng[slPresentEng][p], {Verb});
        m_result.irregularMarks[presentRow][2] = true;
        noNonFinite();
        if (Verb == QLatin1String("ought")) {
            m_result.pastParticiple = dash();
            m_result.irregularMarksNonFinite[1] = false;
        } else {
            // must: the participle of have to, as can takes been able to.
            set(m_result.presentParticiple, {u"having to"});
            set(m_result.pastParticiple, {u"had to"});
            m_result.irregularMarksNonFinite[0] = m_result.irregularMarksNonFinite[1] = true;
        }
        return QStringLiteral("to ") + Verb;
    }
    if (Verb == QLatin1String("will")) {
        writePresent(2, u"will");
        noNonFinite();
        m_result.pastParticiple = dash();
        m_result.irregularMarksNonFinite[1] = false;
        return QStringLiteral("to will");
    }
    return dash();
}

// ---- Verb extension ----------------------------------------------------------------

void TEnglishEngine::fillPattern(const QString& Verb)
{
    using Cell = kit::TTableCell;
    static constexpr Cell cells[] = {
        {0, 0, slPresentEng},     {0, 1, slPastEng},           {0, 2, slFuture1Eng},
        {0, 4, slPresentPerfectEng}, {0, 5, slPastPerfectEng}, {0, 6, slFuture2Eng},
        {2, 0, slConditional1Eng}, {2, 1, slConditional2Eng},  {2, 2, slConditional1ContEng},
        {2, 3, slConditional2ContEng}, {6, 0, slPresentContEng}, {6, 1, slPastContEng},
        {6, 2, slFuture1ContEng}, {6, 4, slPresentPerfectContEng}, {6, 5, slPastPerfectContEng},
        {6, 6, slFuture2ContEng}};
    // The cells written below; every other cell is emptied.
    static const auto used = [] {
        std::array<std::array<bool, TenseCount>, ModeCount> u{};
        for (const Cell& c : cells) u[c.mode][c.tense] = true;
        u[3][0] = u[3][1] = u[4][0] = u[5][0] = true;
        return u;
    }();

    TVerbExtension& ve = m_pattern;
    for (int m = 0; m < ModeCount; ++m)
        for (int t = 0; t < TenseCount; ++t)
            for (int p = 0; p < PersonCount; ++p) {
                if (!used[m][t]) kit::empty(ve.Endings[m][t][p]);
                kit::empty(ve.IrregularForms[m][t][p]);
            }
    ve.Stem = Verb;
    ve.Description = kit::patternDescription(m_result);
    for (const Cell& c : cells)
        for (int p = 0; p < PersonCount; ++p) set(ve.Endings[c.mode][c.tense][p], {FormsEng[c.slot][p]});
    for (int p = 0; p < PersonCount; ++p) {
        set(ve.Endings[3][0][p], {m_result.presentParticiple});
        set(ve.Endings[4][0][p], {m_result.presentParticiple});
        set(ve.Endings[3][1][p], {m_result.pastParticiple});
        set(ve.Endings[5][0][p], {m_result.imperative});
    }
}
