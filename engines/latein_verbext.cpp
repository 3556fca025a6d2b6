// Latin engine: the pattern object. After the regular forms of the class are
// built, every form is split into the verb's stem and its ending; after the
// irregular passes, an irregular verb's full forms are stored beside them.
#include "engines/latein.h"
#include "engines/latein_internal.h"

#include "platform/uitext.h"
#include "language/verbext.h"

// The cells of the pattern object and where their forms come from; the
// perfect passive participle (3,2) is handled by the callers.
template <typename F>
void TLatinEngine::forEachCell(F&& visit) const
{
    static const int finite[][3] = {{0, 0, slPresLat},     {0, 1, slImpfLat},     {0, 2, slFut1Lat},
                                    {0, 4, slPerfLat},     {0, 5, slPlupLat},     {0, 6, slFut2Lat},
                                    {1, 0, slSubjPresLat}, {1, 1, slSubjImpfLat}, {1, 2, slSubjPerfLat},
                                    {1, 3, slSubjPlupLat}, {5, 0, slImp1Lat},     {5, 1, slImp2Lat}};
    for (const auto& c : finite)
        for (int p = 0; p < PersonCount; ++p) visit(c[0], c[1], p, FormsLat[c[2]][p]);
    const std::pair<std::pair<int, int>, const QString*> single[] = {
        {{3, 0}, &m_result.presentParticiple}, {{3, 1}, &m_result.latin.futureParticiple}, {{4, 0}, &m_result.gerund},
        {{4, 1}, &m_result.latin.gerundive},         {{6, 0}, &m_result.latin.supineI},          {{6, 1}, &m_result.latin.supineII}};
    for (const auto& [cell, value] : single)
        for (int p = 0; p < PersonCount; ++p) visit(cell.first, cell.second, p, *value);
}

namespace {

bool isClassText(const QString& c)
{
    static const char* const classes[] = {"are", "ari", "ere", "eri", "ire", "iri"};
    for (const char* k : classes)
        if (c == QLatin1String(k)) return true;
    return c == latin::ShortIText() || c == latin::ConsonantText();
}

} // namespace

void TLatinEngine::procFillVerbExtensionLat(const QString& Stem, const QString& Verb)
{
    TVerbExtension& x = m_pattern;
    x.clearTables();
    const QString& cls = x.EndingClass;
    if (m_result.latin.deponent && (cls == latin::ShortIText() || cls == latin::ConsonantText()))
        x.Stem = Verb.endsWith(QLatin1Char('i')) ? Verb.left(Verb.size() - 1) : Verb;
    else
        x.Stem = Stem;
    if (isClassText(cls)) {
        const qsizetype n = x.Stem.size();
        forEachCell([&x, n](int m, int t, int p, const QString& form) { x.Endings[m][t][p] = form.mid(n); });
        for (int p = 0; p < PersonCount; ++p) x.Endings[3][2][p] = PerfectParticipleLat[p < 3 ? 0 : 1].mid(n);
    } else if (cls == QLatin1String("irreg")) {
        forEachCell([&x](int m, int t, int p, const QString&) { x.Endings[m][t][p] = kit::dash(); });
    }
}

void TLatinEngine::procFillVerbExtensionFormsLat()
{
    TVerbExtension& x = m_pattern;
    if (m_result.irregularModel != kit::dash()) {
        x.Description = uiText("unregelmäßiges Verb", "irregular verb");
    } else {
        QString text = RegularVerbLat ? uiText("regelmäßiges", "regular") : uiText("unregelmäßiges", "irregular");
        const QString& l = ClassLabelLat;
        if (l == QLatin1String("ARE") || l == QLatin1String("ARI"))
            text += uiText(" are-Verb (a-Konjugation)", " are verb (model I conjugation)");
        else if (l == QLatin1String("ERE") || l == QLatin1String("ERI"))
            text += uiText(" ere-Verb (e-Konjugation)", " ere verb (model II conjugation)");
        else if (l == latin::ShortIText())
            text += uiText(" ere-Verb (kurzvokalische i-Konjugation)", " ere verb (model III io-conjugation)");
        else if (l == latin::ConsonantText())
            text += uiText(" ere-Verb (konsonantische Konjugation)", " ere verb (model III conjugation)");
        else if (l == QLatin1String("IRE") || l == QLatin1String("IRI"))
            text += uiText(" ire-Verb (langvokalische i-Konjugation)", " ire verb (model IV conjugation)");
        x.Description = text;
        return;
    }
    forEachCell([&x](int m, int t, int p, const QString& form) { x.IrregularForms[m][t][p] = form; });
    for (int p = 0; p < PersonCount; ++p) x.IrregularForms[3][2][p] = PerfectParticipleLat[0];
}
