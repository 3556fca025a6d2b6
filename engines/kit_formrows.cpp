#include "engines/kit_formrows.h"

namespace iberian {

// ---- Data tables ---------------------------------------------------------------------

FormRows::FormRows(std::initializer_list<TRowData> rows)
{
    m_rows.reserve(rows.size());
    for (const TRowData& d : rows) {
        Row r;
        r.slot = d.slot;
        for (int p = 0; p < PersonCount; ++p) {
            const QString cell = QString::fromUtf8(d.cells[size_t(p)]);
            if (cell == QStringLiteral("·")) r.keep |= std::uint8_t(1u << p);
            else r.cells[size_t(p)] = cell;
        }
        m_rows.push_back(std::move(r));
    }
}

void FormRows::apply(TIrregularMarks& marks, TPersonForms* forms, const int* markRowOf) const
{
    for (const Row& r : m_rows) {
        TPersonForms& row = forms[r.slot];
        for (int p = 0; p < PersonCount; ++p) {
            if (r.keep & (1u << p)) continue;
            row[size_t(p)] = r.cells[size_t(p)];
            if (r.cells[size_t(p)] != kit::dash()) marks[markRowOf[r.slot]][p] = true;
        }
    }
}

// ---- Passive participles ---------------------------------------------------------------

void agreeParticiple(QString& out, QStringView participle, QStringView ending)
{
    const QStringView all = participle;
    const qsizetype slash = all.indexOf(u'/');
    const QStringView p1 = kit::trimmed(slash < 0 ? all : all.left(slash));
    const QStringView p2 = slash < 0 ? QStringView() : kit::trimmed(all.mid(slash + 1));
    const QStringView a = p1.isEmpty() ? p1 : p1.left(p1.size() - 1);
    if (p2.isEmpty()) kit::set(out, {a, ending});
    else kit::set(out, {a, ending, u" / ", p2.left(p2.size() - 1), ending});
}

} // namespace iberian
