// SPDX-License-Identifier: GPL-3.0-or-later
// Every label of a finished picture names the area or volume that its piece
// shows: the pieces of each identity's data laid over one another in their
// painting order, what stays in view of each measured, and its label worked
// out for the same a and b by a small reader of this test's own.

#include "geometry/lattice.h"
#include "identity/catalogue.h"

#include <QTest>

#include <array>
#include <optional>
#include <span>
#include <string>

Q_DECLARE_METATYPE(const Identity *)

class LabelledAreasTest : public QObject
{
    Q_OBJECT

private slots:
    void flatLabelsNameTheAreaInView_data();
    void flatLabelsNameTheAreaInView();
    void boxLabelsNameTheirVolume_data();
    void boxLabelsNameTheirVolume();
    void theBuildKeepsItsStory();
    void labelsAreReadAsWritten_data();
    void labelsAreReadAsWritten();
};

namespace {

// Whole numbers for the letters a to z.
using LetterValues = std::array<long, 26>;

// A label's value for whole numbers: a coefficient, then factors (letters or
// a bracketed sum, each with an optional power ² or ³), and a division by a
// whole number that leaves nothing over. "b(a−b)" at a = 5, b = 2 is 6,
// "px/2" at p = 4, x = 3 is 6. Anything else ("2×") has no value.
class LabelValue
{
public:
    LabelValue(std::u16string_view text, const LetterValues &values)
        : m_text(text)
        , m_values(values)
    {
    }

    std::optional<long> value()
    {
        const std::optional<long> result = sum();
        if (!result || m_at != m_text.size())
            return std::nullopt;
        return result;
    }

private:
    std::optional<long> sum()
    {
        std::optional<long> total = product();
        while (total && m_at < m_text.size() && (m_text[m_at] == u'+' || m_text[m_at] == u'−')) {
            const bool minus = m_text[m_at++] == u'−';
            const std::optional<long> next = product();
            if (!next)
                return std::nullopt;
            *total += minus ? -*next : *next;
        }
        return total;
    }

    std::optional<long> product()
    {
        long result = 1;
        bool any = false;
        if (m_at < m_text.size() && m_text[m_at] >= u'0' && m_text[m_at] <= u'9') {
            result = 0;
            while (m_at < m_text.size() && m_text[m_at] >= u'0' && m_text[m_at] <= u'9')
                result = result * 10 + (m_text[m_at++] - u'0');
            any = true;
        }
        while (m_at < m_text.size()) {
            std::optional<long> factor;
            const char16_t next = m_text[m_at];
            if (next >= u'a' && next <= u'z') {
                factor = m_values[next - u'a'];
                ++m_at;
            } else if (next == u'(') {
                ++m_at;
                factor = sum();
                if (!factor || m_at >= m_text.size() || m_text[m_at] != u')')
                    return std::nullopt;
                ++m_at;
            } else {
                break;
            }
            long power = 1;
            if (m_at < m_text.size() && (m_text[m_at] == u'²' || m_text[m_at] == u'³'))
                power = m_text[m_at++] == u'²' ? 2 : 3;
            for (long i = 0; i < power; ++i)
                result *= *factor;
            any = true;
        }
        if (any && m_at < m_text.size() && m_text[m_at] == u'/') {
            ++m_at;
            long divisor = 0;
            while (m_at < m_text.size() && m_text[m_at] >= u'0' && m_text[m_at] <= u'9')
                divisor = divisor * 10 + (m_text[m_at++] - u'0');
            if (divisor == 0 || result % divisor != 0)
                return std::nullopt;
            result /= divisor;
        }
        return any ? std::optional(result) : std::nullopt;
    }

    std::u16string_view m_text;
    std::size_t m_at = 0;
    LetterValues m_values;
};

std::optional<long> labelValue(std::u16string_view label, const LetterValues &values)
{
    return LabelValue(label, values).value();
}

// The identity's summands' letters with these values, in the summands' order.
LetterValues lettersOf(const Identity &identity, std::span<const long> values)
{
    LetterValues letters{};
    for (std::size_t summand = 0; summand < identity.summands.size() && summand < values.size(); ++summand)
        letters[std::size_t(identity.summands[summand].name.front() - u'a')] = values[summand];
    return letters;
}

QString text(std::u16string_view label)
{
    return QString::fromStdU16String(std::u16string(label));
}

// A flat picture in quarter units: whole summands make every edge a whole
// number of cells (halves of them too), and a cell belongs to the last
// piece painted over it.
struct QuarterCells
{
    std::array<long, mostSummands> summands{};

    long at(Length length) const
    {
        double sum = 0;
        for (std::size_t summand = 0; summand < summands.size(); ++summand)
            sum += length.of[summand] * double(summands[summand]);
        return std::lround(4 * sum);
    }
    bool contains(const FlatArea &area, long x, long y) const
    {
        return at(area.left) <= x && x < at(area.right) && at(area.top) <= y && y < at(area.bottom);
    }
    long cellsOf(const FlatArea &area) const
    {
        return (at(area.right) - at(area.left)) * (at(area.bottom) - at(area.top));
    }
};

} // namespace

void LabelledAreasTest::flatLabelsNameTheAreaInView_data()
{
    QTest::addColumn<const Identity *>("identity");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("d");
    for (const Identity *identity : catalogue()) {
        if (!identity->isFlat())
            continue;
        const QByteArray name = text(identity->title).toUtf8();
        // Also b close to a, and a more than twice b, where the rest is small or large.
        QTest::addRow("%s, a = 5, b = 2", name.constData()) << identity << 5 << 2 << 3 << 1;
        QTest::addRow("%s, a = 7, b = 6", name.constData()) << identity << 7 << 6 << 2 << 5;
        QTest::addRow("%s, a = 9, b = 2", name.constData()) << identity << 9 << 2 << 4 << 4;
    }
}

void LabelledAreasTest::flatLabelsNameTheAreaInView()
{
    QFETCH(const Identity *, identity);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, d);
    const QuarterCells cells{{a, b, c, d}};
    const std::vector<Piece> &pieces = identity->pieces;
    long right = 0, bottom = 0;
    for (const Piece &piece : pieces) {
        right = std::max(right, cells.at(piece.area.right));
        bottom = std::max(bottom, cells.at(piece.area.bottom));
    }
    // The cells each piece keeps in view, and how many of them lie where its label goes.
    std::vector<long> inView(pieces.size(), 0);
    std::vector<long> inViewWithinLabelArea(pieces.size(), 0);
    for (long y = 0; y < bottom; ++y)
        for (long x = 0; x < right; ++x)
            for (std::size_t piece = pieces.size(); piece-- > 0;)
                if (cells.contains(pieces[piece].area, x, y)) {
                    ++inView[piece];
                    const FlatArea &labelArea = pieces[piece].labelArea.isEmpty() ? pieces[piece].area
                                                                                  : pieces[piece].labelArea;
                    inViewWithinLabelArea[piece] += cells.contains(labelArea, x, y) ? 1 : 0;
                    break;
                }
    int labelled = 0;
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        const TermGroup &group = identity->groups[std::size_t(identity->groupOf(int(piece) + 1))];
        if (inView[piece] == 0 || group.labelInView().empty())
            continue;
        const FlatArea &labelArea = pieces[piece].labelArea.isEmpty() ? pieces[piece].area : pieces[piece].labelArea;
        const QString what = QStringLiteral("piece %1, \"%2\"").arg(piece + 1).arg(text(group.labelInView()));
        // What is in view is one rectangle, the one the label sits in.
        QVERIFY2(inViewWithinLabelArea[piece] == inView[piece] && inView[piece] == cells.cellsOf(labelArea),
                 qPrintable(what + QStringLiteral(": in view is not its label's rectangle")));
        const long values[] = {a, b, c, d};
        const std::optional<long> value = labelValue(group.labelInView(), lettersOf(*identity, values));
        QVERIFY2(value, qPrintable(what + QStringLiteral(": not an area")));
        QVERIFY2(*value * 16 == inView[piece],
                 qPrintable(what + QStringLiteral(" is %1, in view are %2").arg(*value).arg(inView[piece] / 16.0)));
        ++labelled;
    }
    QVERIFY(labelled >= 3);
}

void LabelledAreasTest::boxLabelsNameTheirVolume_data()
{
    QTest::addColumn<const Identity *>("identity");
    for (const Identity *identity : catalogue())
        if (!identity->isFlat())
            QTest::newRow(text(identity->title).toUtf8().constData()) << identity;
}

// A box of a cube is in view whole once the cube is taken apart, and closed
// each face shows it: its label is its volume.
void LabelledAreasTest::boxLabelsNameTheirVolume()
{
    QFETCH(const Identity *, identity);
    const long summands[] = {7, 3, 2};
    const double numbers[] = {7, 3, 2};
    const std::vector<double> edge = identity->edgePiecesOf(numbers);
    QVERIFY(!edge.empty());
    const Lattice lattice(identity->cut.numbering, int(edge.size()));
    QCOMPARE(lattice.boxCount(), identity->boxCount());
    for (int box = 1; box <= identity->boxCount(); ++box) {
        const std::array<int, 3> pieces = lattice.piecesOf(box);
        const double volume = edge[std::size_t(pieces[0])] * edge[std::size_t(pieces[1])] * edge[std::size_t(pieces[2])];
        const std::u16string_view label = identity->groups[std::size_t(identity->groupOf(box))].labelInView();
        const std::optional<long> value = labelValue(label, lettersOf(*identity, summands));
        QVERIFY2(value && double(*value) == volume,
                 qPrintable(QStringLiteral("box %1, \"%2\": %3, the box is %4")
                                .arg(box)
                                .arg(text(label))
                                .arg(value ? QString::number(*value) : QStringLiteral("no volume"))
                                .arg(volume)));
    }
}

// The build brings each strip of (a−b)² whole and names it ab, and the
// slabs of (a−b)³ a²b: its story of what is taken away and given back.
void LabelledAreasTest::theBuildKeepsItsStory()
{
    QCOMPARE(text(squareOfDifference().groups[std::size_t(squareOfDifference().groupOf(2))].label), u"ab");
    QCOMPARE(text(squareOfDifference().groups[std::size_t(squareOfDifference().groupOf(2))].labelInView()), u"b(a−b)");
    QCOMPARE(text(cubeOfDifference().groups[std::size_t(cubeOfDifference().groupOf(2))].label), u"a²b");
    // Where a piece is in view whole, both pictures name it alike.
    for (const TermGroup &group : squareOfSum().groups)
        QCOMPARE(text(group.labelInView()), text(group.label));
}

void LabelledAreasTest::labelsAreReadAsWritten_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("value"); // −1: no value
    QTest::newRow("a power") << QStringLiteral("a²") << 25;
    QTest::newRow("a product") << QStringLiteral("ab") << 10;
    QTest::newRow("a coefficient") << QStringLiteral("3a²b") << 150;
    QTest::newRow("a bracket") << QStringLiteral("b(a−b)") << 6;
    QTest::newRow("a bracket's power") << QStringLiteral("(a−b)²b") << 18;
    QTest::newRow("a sum") << QStringLiteral("(a+b)(a−b)") << 21;
    QTest::newRow("a half") << QStringLiteral("px/2") << 6;
    QTest::newRow("a bracketed half's power") << QStringLiteral("(p/2)²") << 4;
    QTest::newRow("a division that leaves something over") << QStringLiteral("x/2") << -1;
    QTest::newRow("a count is no area") << QStringLiteral("2×") << -1;
    QTest::newRow("an open bracket") << QStringLiteral("(a−b") << -1;
}

void LabelledAreasTest::labelsAreReadAsWritten()
{
    QFETCH(QString, label);
    QFETCH(int, value);
    LetterValues letters{};
    letters[0] = 5;  // a
    letters[1] = 2;  // b
    letters[15] = 4; // p
    letters[23] = 3; // x
    const std::optional<long> read = labelValue(label.toStdU16String(), letters);
    QCOMPARE(read ? int(*read) : -1, value);
}

QTEST_GUILESS_MAIN(LabelledAreasTest)
#include "tst_labelledareas.moc"
