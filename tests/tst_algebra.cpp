// SPDX-License-Identifier: GPL-3.0-or-later
// The exact algebra core: what pupils type read into the expression as
// written and its polynomial, each fault named at its place, the school
// notation, and random products of sums against values this test works
// out on its own (Boost's rationals).

// moc cannot read every header of the standard library and Boost, and needs
// nothing of them.
#ifndef Q_MOC_RUN
#include "algebra/notation.h"
#include "algebra/reader.h"

#include <boost/multiprecision/cpp_int.hpp>
#endif

#include <QTest>

#include <random>

// Gives typed text to readAlgebra() and checks the expression, its form and its polynomial, or
// else the kind, place and German message of the error. Tables of rows cover notation, faults and
// spoken text, while single checks cover equality and the limits of Rational. What was read is in
// most tests written out and read again, so that reader and writer check each other. The random
// test compares the core with values worked out in Boost's rationals. Declared as a metatype, Form
// can be a column type in the tables.
Q_DECLARE_METATYPE(algebra::Form)
Q_DECLARE_METATYPE(algebra::ReadError::Kind)

using namespace algebra;

// Has no fields, so the tests share no state and do not depend on their order. QtTest calls each
// function ending in _data first, to fill the table for the test of the same name.
class AlgebraTest : public QObject
{
    Q_OBJECT

private slots:
    void readAsWritten_data();
    void readAsWritten();
    void faultsAreNamedAtTheirPlace_data();
    void faultsAreNamedAtTheirPlace();
    void spokenForScreenReaders_data();
    void spokenForScreenReaders();
    void polynomialsInSchoolNotation_data();
    void polynomialsInSchoolNotation();
    void samePolynomialNotSameForm();
    void rationalsStayExactOrSaySo();
    void randomProductsOfSumsExpandExactly();
};

namespace {

// QString on both sides of a QCOMPARE lets a failure print the texts readably.
QString text(const std::u16string &written)
{
    return QString::fromStdU16String(written);
}

// Some tests fetch a column that is also called typed, which hides this function; they call it as
// ::typed().
std::u16string typed(const QString &text)
{
    return text.toStdU16String();
}

} // namespace

// Each row holds the text typed, the polynomial as the core orders it, the expression as it was
// put, and the form. The form belongs to the expression: two rows with the same polynomial can
// differ in it.
void AlgebraTest::readAsWritten_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("polynomial");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<Form>("form");

    QTest::newRow("a sum of terms") << "4x² − 12xy + 9y²" << "4x² − 12xy + 9y²" << "4x² − 12xy + 9y²" << Form::SumOfTerms;
    // The polynomial is sorted, the expression keeps the order that was typed.
    QTest::newRow("any order of the terms") << "9y² − 12xy + 4x²" << "4x² − 12xy + 9y²" << "9y² − 12xy + 4x²"
                                            << Form::SumOfTerms;
    QTest::newRow("caret and hyphen") << "4x^2-12xy+9y^2" << "4x² − 12xy + 9y²" << "4x² − 12xy + 9y²" << Form::SumOfTerms;
    QTest::newRow("multiplication signs") << "4·x²−12·x·y+9*y²" << "4x² − 12xy + 9y²" << "4x² − 12xy + 9y²"
                                          << Form::SumOfTerms;
    QTest::newRow("times sign") << "a × b" << "ab" << "ab" << Form::Term;
    QTest::newRow("power of a sum") << "(2x − 3y)²" << "4x² − 12xy + 9y²" << "(2x − 3y)²" << Form::PowerOfSum;
    QTest::newRow("a number before a bracket") << "2(x+1)" << "2x + 2" << "2(x + 1)" << Form::ProductOfSums;
    QTest::newRow("two brackets side by side") << "(x+1)(x−1)" << "x² − 1" << "(x + 1)(x − 1)" << Form::ProductOfSums;
    QTest::newRow("a variable before a bracket") << "x(x+2)" << "x² + 2x" << "x(x + 2)" << Form::ProductOfSums;
    QTest::newRow("each letter a variable") << "3ab" << "3ab" << "3ab" << Form::Term;
    QTest::newRow("decimal comma") << "0,5a + 4" << "0,5a + 4" << "0,5a + 4" << Form::SumOfTerms;
    QTest::newRow("decimal point") << "0.5a+4" << "0,5a + 4" << "0,5a + 4" << Form::SumOfTerms;
    // Read as (3/4)·x and not as 3/(4x). The polynomial shows the decimal 0,75, while the
    // expression keeps the fraction and sets a blank before the variable.
    QTest::newRow("a fraction before its variable") << "3/4x" << "0,75x" << "3/4 x" << Form::Term;
    QTest::newRow("a fraction that is no decimal") << "1/3 a" << "1/3 a" << "1/3 a" << Form::Term;
    // Division takes only the next factor: x/2y is (x/2)·y, so y stays in the numerator. Written
    // out, a bracket makes this plain.
    QTest::newRow("division from the left") << "x/2y" << "0,5xy" << "(x/2)y" << Form::Term;
    QTest::newRow("colon divides") << "12:3x" << "4x" << "12/3 x" << Form::Term;
    // The power binds before the sign, so this is −(3²) = −9. The next row needs its brackets to
    // give 9.
    QTest::newRow("the power before the sign") << "−3²" << "−9" << "−3²" << Form::Number;
    QTest::newRow("a bracketed negative number") << "(−3)²" << "9" << "(−3)²" << Form::Number;
    QTest::newRow("a sign after a multiplication sign") << "2·−3" << "−6" << "2(−3)" << Form::Number;
    QTest::newRow("the cube of a sum") << "(a+b)³" << "a³ + 3a²b + 3ab² + b³" << "(a + b)³" << Form::PowerOfSum;
    QTest::newRow("brackets inside brackets") << "((x))" << "x" << "x" << Form::Term;
    // Worked out from the right: 3² = 9, then 2⁹ = 512. From the left it would be 8² = 64. The
    // exponent is kept already worked out, hence "2⁹".
    QTest::newRow("a tower of powers from the right") << "2^3^2" << "512" << "2⁹" << Form::Number;
    QTest::newRow("blanks around the caret") << "x ^ 2" << "x²" << "x²" << Form::Term;
    QTest::newRow("a power of a power") << "(x²)³" << "x⁶" << "(x²)³" << Form::Other;
    // The form is judged on what was typed, so this is still a sum of terms although its
    // polynomial is 0.
    QTest::newRow("everything cancels") << "x−x" << "0" << "x − x" << Form::SumOfTerms;
    // A number in front leaves it a power of a sum. Something added behind does not: the vertex
    // form below counts as Other.
    QTest::newRow("a number before a power of a sum") << "0,5(x + 2)²" << "0,5x² + 2x + 2" << "0,5(x + 2)²"
                                                      << Form::PowerOfSum;
    QTest::newRow("a power of a term") << "(3x)²" << "9x²" << "(3x)²" << Form::Other;
    QTest::newRow("the vertex form") << "(x + 3)² − 7" << "x² + 6x + 2" << "(x + 3)² − 7" << Form::Other;
    QTest::newRow("en dash and no-break spaces") << "x\u00a0–\u00a01" << "x − 1" << "x − 1" << Form::SumOfTerms;
    QTest::newRow("a subtracted bracket") << "a − (b − c)" << "a − b + c" << "a − (b − c)" << Form::Other;
    QTest::newRow("a tenth power") << "a^10" << "a¹⁰" << "a¹⁰" << Form::Term;
}

// Checks one row in two passes: first what was read against the expected texts and form, then the
// way back. Polynomial and expression are written out separately, and each must be read as itself
// again.
void AlgebraTest::readAsWritten()
{
    QFETCH(QString, typed);
    QFETCH(QString, polynomial);
    QFETCH(QString, expression);
    QFETCH(Form, form);
    const AlgebraReading reading = readAlgebra(::typed(typed));
    // The message for a failure looks at the error only where there is one, since a reading that
    // succeeded has none to dereference.
    QVERIFY2(reading.isRead(), reading.error ? qPrintable(text(germanMessage(*reading.error))) : "");
    QCOMPARE(text(written(reading.polynomial)), polynomial);
    QCOMPARE(text(written(*reading.expression)), expression);
    QCOMPARE(formOf(*reading.expression), form);
    // Written out, it reads back as the same expression and polynomial.
    const AlgebraReading again = readAlgebra(written(*reading.expression));
    QVERIFY(again.isRead());
    QVERIFY(*again.expression == *reading.expression);
    // The polynomial's own notation has to be readable too, for instance "1/3 a" with its blank or
    // a decimal comma.
    QVERIFY(readAlgebra(written(reading.polynomial)).polynomial == reading.polynomial);
}

// The place counts characters of the typed text from 0, blanks included. Something missing at the
// end is placed just behind the last character: "2x +" has four characters, so its fault is at 4.
void AlgebraTest::faultsAreNamedAtTheirPlace_data()
{
    using Kind = ReadError::Kind;
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("message");

    QTest::newRow("nothing") << "  " << Kind::Empty << 2 << "Es steht noch kein Term da.";
    QTest::newRow("a sign at the end") << "2x +" << Kind::MissingTerm << 4 << "Nach „2x +“ fehlt ein Term.";
    QTest::newRow("a sign at the start") << "* 3" << Kind::MissingTerm << 0 << "Vor „*“ fehlt ein Term.";
    // The fault is at the second sign, index 5, and the message names both neighbours of the gap.
    QTest::newRow("two signs") << "2x + * 3" << Kind::MissingTerm << 5 << "Nach „2x +“ fehlt vor „*“ ein Term.";
    QTest::newRow("empty brackets") << "()" << Kind::MissingTerm << 1 << "Nach „(“ fehlt vor „)“ ein Term.";
    QTest::newRow("an open bracket") << "(x + 1" << Kind::MissingClosingBracket << 6
                                     << "Nach „(x + 1“ fehlt die Klammer „)“.";
    QTest::newRow("a closing bracket too many") << "x + 1)" << Kind::UnopenedBracket << 5
                                                << "Zur Klammer „)“ nach „x + 1“ fehlt die Klammer „(“.";
    QTest::newRow("a caret without exponent") << "x^" << Kind::MissingExponent << 2
                                              << "Nach „x^“ fehlt der Exponent, eine ganze Zahl.";
    QTest::newRow("a negative exponent") << "x^-1" << Kind::MissingExponent << 2
                                         << "Nach „x^“ fehlt der Exponent, eine ganze Zahl.";
    // The place is that of the caret, not of the number, as the message quotes "^100" as a whole.
    QTest::newRow("an exponent too large") << "x^100" << Kind::ExponentTooLarge << 1
                                           << "Der Exponent „^100“ nach „x“ ist zu groß.";
    QTest::newRow("a number after a variable") << "x2" << Kind::MissingOperator << 1
                                               << "Zwischen „x“ und „2“ fehlt ein Rechenzeichen.";
    QTest::newRow("two numbers side by side") << "2 3,5" << Kind::MissingOperator << 2
                                              << "Zwischen „2“ und „3,5“ fehlt ein Rechenzeichen.";
    QTest::newRow("a comma without decimals") << "2, + x" << Kind::DecimalWithoutDigits << 2
                                              << "Nach „2,“ fehlen die Ziffern hinter dem Komma.";
    QTest::newRow("division by zero") << "x/(1 − 1)" << Kind::DivisionByZero << 2 << "Nach „x/“ wird durch 0 geteilt.";
    QTest::newRow("division by a variable") << "1/x" << Kind::DivisionByVariable << 2
                                            << "Nach „1/“ wird durch „x“ geteilt: Teilen kann man hier nur durch Zahlen.";
    QTest::newRow("a capital letter") << "2X" << Kind::CapitalLetter << 1
                                      << "Variablen sind kleine Buchstaben: „X“ nach „2“ gehört nicht in einen Term.";
    QTest::newRow("a stray character") << "2x # 3" << Kind::UnexpectedCharacter << 3
                                       << "„#“ nach „2x“ gehört nicht in einen Term.";
    QTest::newRow("a stray character in brackets") << "(x ; 1)" << Kind::UnexpectedCharacter << 3
                                                   << "„;“ nach „(x“ gehört nicht in einen Term.";
    // 32 characters, of which the message quotes only the last 20 behind an ellipsis: eight b, ten
    // c, the blank and the sign.
    QTest::newRow("a long text shows its end") << "aaaaaaaaaabbbbbbbbbbcccccccccc +" << Kind::MissingTerm << 32
                                               << "Nach „…bbbbbbbbcccccccccc +“ fehlt ein Term.";
    // Index 100 is the 101st opening bracket, the first that goes too deep.
    QTest::newRow("brackets too deep") << QString(101, u'(') + u'x' + QString(101, u')') << Kind::NestedTooDeep << 100
                                       << "Nach „…((((((((((((((((((((“ stehen zu viele Klammern ineinander.";
    // About 1.2·10¹⁹, above the largest signed 64-bit number of about 9.2·10¹⁸.
    QTest::newRow("a number too long") << "12345678901234567890x" << Kind::TooLarge << 0
                                       << "Die Zahl „12345678901234567890“ ist zu groß.";
    // 19 decimals need the denominator 10¹⁹, which no longer fits into 64 bits and does not cancel
    // here. 18 decimals still fit, as "the longest decimal" in the notation table shows.
    QTest::newRow("too many decimals") << "0,1234567890123456789" << Kind::TooLarge << 0
                                       << "Die Zahl „0,1234567890123456789“ ist zu groß.";
    // Multiplied out, ten variables to the power 40 would give more than two thousand million
    // terms. The reader has to refuse this instead of working it out.
    QTest::newRow("a power too large to multiply out") << "(a+b+c+d+e+f+g+h+i+j)^40" << Kind::TooLarge << 0
                                                       << "Der Term wird zu groß, um ihn auszurechnen.";
    // Both factors can be read on their own; only their product, with the exponent 61, goes too
    // far. The fault then concerns the whole term and is placed at 0.
    QTest::newRow("an exponent beyond the largest") << "x^60·x" << Kind::TooLarge << 0
                                                    << "Der Term wird zu groß, um ihn auszurechnen.";
}

void AlgebraTest::faultsAreNamedAtTheirPlace()
{
    QFETCH(QString, typed);
    QFETCH(ReadError::Kind, kind);
    QFETCH(int, at);
    QFETCH(QString, message);
    const AlgebraReading reading = readAlgebra(::typed(typed));
    QVERIFY(!reading.isRead());
    // A text that was not read must carry an error; the lines below dereference it.
    QVERIFY(reading.error);
    QCOMPARE(text(germanMessage(*reading.error)), message);
    QCOMPARE(reading.error->kind, kind);
    QCOMPARE(int(reading.error->at), at);
}

// The text is typed with a comma or as a fraction, and the separator column sets only how the
// polynomial is written.
void AlgebraTest::polynomialsInSchoolNotation_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("written");
    QTest::newRow("coefficient 1 left out") << "1x²" << QChar(u',') << "x²";
    QTest::newRow("coefficient −1 as a sign") << "-1ab" << QChar(u',') << "−ab";
    QTest::newRow("a term with its sign, no blanks") << "-2ab" << QChar(u',') << "−2ab";
    QTest::newRow("a constant") << "1" << QChar(u',') << "1";
    QTest::newRow("nothing left is 0") << "2x - 2x" << QChar(u',') << "0";
    // First the terms of degree 2, then those of degree 1, the constant last. Within one degree x
    // comes before y, so xy stands between x² and y².
    QTest::newRow("highest degree first, then letter by letter") << "1 + y + x + y² + xy + x²" << QChar(u',')
                                                                 << "x² + xy + y² + x + y + 1";
    // 1/8 = 0,125 and 1/32 = 0,03125 end as decimals and are written so; 1/3 in the next row does
    // not end and stays a fraction.
    QTest::newRow("a decimal as a decimal") << "x/8 - 1/32" << QChar(u',') << "0,125x − 0,03125";
    QTest::newRow("a fraction that is no decimal") << "x/3" << QChar(u',') << "1/3 x";
    QTest::newRow("the longest decimal") << "0,000000000000000001x" << QChar(u',') << "0,000000000000000001x";
    // 1/2⁶⁰ does end as a decimal, but only after 60 places, so the fraction is written.
    QTest::newRow("a decimal too long as a fraction") << "x/2^60" << QChar(u',') << "1/1152921504606846976 x";
    // 2⁶³ − 1, the top of the signed 64-bit range; it must pass through reading and writing
    // unchanged.
    QTest::newRow("the largest whole number") << "9223372036854775807" << QChar(u',') << "9223372036854775807";
    QTest::newRow("a negative fraction") << "-2/7 xy" << QChar(u',') << "−2/7 xy";
    QTest::newRow("a decimal point where the language writes one") << "0,5a + 1,25" << QChar(u'.') << "0.5a + 1.25";
    QTest::newRow("exponents above 9") << "a^12 b^3" << QChar(u',') << "a¹²b³";
}

void AlgebraTest::polynomialsInSchoolNotation()
{
    QFETCH(QString, typed);
    QFETCH(QChar, separator);
    QFETCH(QString, written);
    const AlgebraReading reading = readAlgebra(::typed(typed));
    QVERIFY(reading.isRead());
    // Written as algebra::written because the fetched column of that name hides the function.
    const std::u16string shown = algebra::written(reading.polynomial, Notation{separator.unicode()});
    QCOMPARE(text(shown), written);
    // Holds for both separators: the reader takes a decimal point as well as a comma.
    QVERIFY(readAlgebra(shown).polynomial == reading.polynomial);
}

// Two answers can be equal as polynomials and still differ as expressions. A check for "factorise"
// or "expand" needs both comparisons, so each is tested on the same pair.
void AlgebraTest::samePolynomialNotSameForm()
{
    const AlgebraReading factored = readAlgebra(u"(x − 5)²");
    const AlgebraReading expanded = readAlgebra(u"x² − 10x + 25");
    QVERIFY(factored.polynomial == expanded.polynomial);
    QVERIFY(!(*factored.expression == *expanded.expression));
    QCOMPARE(formOf(*factored.expression), Form::PowerOfSum);
    QCOMPARE(formOf(*expanded.expression), Form::SumOfTerms);
    // The freshman's dream is another polynomial.
    QVERIFY(!(readAlgebra(u"x² + 25").polynomial == factored.polynomial));
    // (a + b)² has the middle term 2ab, which a² + b² lacks. In (a + b)(a − b) the middle terms
    // cancel, so there the polynomials are equal.
    QVERIFY(!(readAlgebra(u"(a+b)²").polynomial == readAlgebra(u"a² + b²").polynomial));
    QVERIFY(readAlgebra(u"(a+b)(a−b)").polynomial == readAlgebra(u"a² − b²").polynomial);
}

void AlgebraTest::rationalsStayExactOrSaySo()
{
    // A fraction equals its reduced form, and a minus sign below counts like one above: 6/−4 is
    // −3/2.
    QCOMPARE(Rational(6, -4), Rational(-3, 2));
    QVERIFY(Rational(1, 3) + Rational(1, 6) == Rational(1, 2));
    QVERIFY(Rational(-1, 2) < Rational(1, 3));
    QCOMPARE(power(Rational(2, 3), 3), Rational(8, 27));
    // 0 to the power 0 is taken as 1, the empty product.
    QCOMPARE(power(Rational(0), 0), Rational(1));
    // A product that cancels down fits, one that does not is too large.
    const Rational large(std::int64_t(1) << 40, 3);
    // 2⁴⁰/3 · 3/2⁴⁰ cancels to 1. The square in the next line is 2⁸⁰/9, where nothing cancels and
    // 2⁸⁰ is far beyond 64 bits, so it has to throw instead of wrapping round.
    QCOMPARE(large * Rational(3, std::int64_t(1) << 40), Rational(1));
    QVERIFY_THROWS_EXCEPTION(Rational::TooLarge, large * large);
    // Dividing by zero and building a fraction with the denominator 0 are two separate ways to the
    // same error.
    QVERIFY_THROWS_EXCEPTION(std::domain_error, Rational(1) / Rational(0));
    QVERIFY_THROWS_EXCEPTION(std::domain_error, Rational(1, 0));
}

namespace {

using Exact = boost::multiprecision::cpp_rational;

// A linear sum of this test's own: coefficients of x, y, z and a constant.
struct LinearSum
{
    // Index 0 to 2 belong to x, y and z, index 3 to the constant.
    std::array<Exact, 4> coefficients;
    // Kept beside the coefficients because a fraction is typed unreduced: 2 and 4 give the text
    // "2/4x", while the coefficient is 1/2.
    std::array<std::pair<int, int>, 4> fractions; // as typed: numerator, denominator
};

// Works with Boost's numbers alone and takes nothing from the core, so an error there cannot hide
// in the expected value as well.
Exact valueOf(const LinearSum &sum, const std::array<Exact, 3> &point)
{
    return sum.coefficients[0] * point[0] + sum.coefficients[1] * point[1] + sum.coefficients[2] * point[2]
           + sum.coefficients[3];
}

// "(3/4x − 2y + 1)", as a pupil would type it.
QString typedSum(const LinearSum &sum)
{
    // The brackets are always written, even round a single term, so that sums can be set side by
    // side as factors and carry an exponent.
    QString text = QStringLiteral("(");
    bool first = true;
    const char *const names[] = {"x", "y", "z", ""};
    for (std::size_t part = 0; part < 4; ++part) {
        const auto [numerator, denominator] = sum.fractions[part];
        // A part with the coefficient 0 is left out, as a pupil would leave it out; first stays
        // true until a part is really written.
        if (numerator == 0)
            continue;
        // A minus is written even before the first part, a plus only between parts. The number
        // behind it is therefore written without its sign.
        text += numerator < 0 ? QStringLiteral(" - ") : first ? QString() : QStringLiteral(" + ");
        text += QString::number(std::abs(numerator));
        // The denominator comes before the letter: "3/4x" is read as three quarters of x. The
        // constant has an empty name and ends with its number.
        if (denominator != 1)
            text += QStringLiteral("/%1").arg(denominator);
        text += QString::fromLatin1(names[part]);
        first = false;
    }
    // All four coefficients can be 0. Empty brackets would be a fault to the reader, so the sum is
    // typed as "(0)".
    if (first)
        text += QLatin1Char('0');
    return text + QLatin1Char(')');
}

// Nothing is rounded on the way, so the result can be compared with ==.
Exact exactOf(const Rational &value)
{
    return Exact(value.numerator()) / Exact(value.denominator());
}

} // namespace

// A random product of sums, typed as a pupil types it, expanded by the core:
// its value at random rational points is the product of the sums' values
// that this test works out itself. Written out, polynomial and expression
// read back as themselves.
void AlgebraTest::randomProductsOfSumsExpandExactly()
{
    // The fixed seed makes a failure come back on the next run. Another standard library may draw
    // other numbers from it, because the distributions are not laid down exactly.
    std::mt19937 random(20270101);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 500; ++round) {
        std::vector<std::pair<LinearSum, int>> factors; // a sum and its power
        QString typed;
        // Small enough for the 64-bit rationals at every point below.
        const int count = between(1, 3);
        for (int factor = 0; factor < count; ++factor) {
            LinearSum sum;
            for (std::size_t part = 0; part < 4; ++part) {
                // A bit more than a third of the coefficients are 0, since −9 to 9 contains it
                // too. That brings in sums with missing letters and sums of a single term.
                const int numerator = between(0, 2) == 0 ? 0 : between(-9, 9);
                const int denominator = between(1, 4);
                sum.fractions[part] = {numerator, denominator};
                // The numerator is made exact first; dividing the two int values would cut off the
                // fraction.
                sum.coefficients[part] = Exact(numerator) / denominator;
            }
            const int exponent = between(1, 2);
            // The exponent 1 is not typed, so plain brackets side by side occur as well as powers.
            typed += typedSum(sum) + (exponent > 1 ? QStringLiteral("^%1").arg(exponent) : QString());
            factors.emplace_back(sum, exponent);
        }
        const AlgebraReading reading = readAlgebra(typed.toStdU16String());
        QVERIFY2(reading.isRead(), qPrintable(typed));
        for (int point = 0; point < 5; ++point) {
            std::array<Exact, 3> values;
            // valueAt() gets one value for each variable the core knows. Only x, y and z are set
            // below, as no other letter is typed.
            std::vector<Rational> at(variableCount);
            for (std::size_t letter = 0; letter < 3; ++letter) {
                const int numerator = between(-5, 5);
                const int denominator = between(1, 3);
                values[letter] = Exact(numerator) / denominator;
                // The same fraction goes to both sides, once as Exact and once as Rational;
                // variableIndex() finds the slot of the letter.
                at[std::size_t(variableIndex(char16_t(u'x' + letter)))] = Rational(numerator, denominator);
            }
            // Starts at 1 and multiplies each sum's value in as often as its exponent says. For
            // (2x − 1)² at x = 3 that is 1·5·5 = 25, without multiplying out a polynomial.
            Exact expected = 1;
            for (const auto &[sum, exponent] : factors)
                for (int times = 0; times < exponent; ++times)
                    expected *= valueOf(sum, values);
            // Exact equality, with no tolerance. On failure the typed text is printed, which is
            // enough to repeat the case.
            QVERIFY2(exactOf(reading.polynomial.valueAt(at)) == expected, qPrintable(typed));
        }
        const AlgebraReading polynomialAgain = readAlgebra(written(reading.polynomial));
        QVERIFY2(polynomialAgain.isRead() && polynomialAgain.polynomial == reading.polynomial,
                 qPrintable(text(written(reading.polynomial))));
        const AlgebraReading expressionAgain = readAlgebra(written(*reading.expression));
        // The expression is dereferenced only after isRead() has held; the order of the two
        // conditions matters.
        QVERIFY2(expressionAgain.isRead() && *expressionAgain.expression == *reading.expression,
                 qPrintable(text(written(*reading.expression))));
    }
}

// Signs become words, while numbers and letters side by side such as "2x" stay together.
void AlgebraTest::spokenForScreenReaders_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("a square of a difference") << "(2x − 3y)²" << "Klammer auf 2x minus 3y Klammer zu hoch 2";
    QTest::newRow("terms") << "4x² − 12xy + 9y²" << "4x hoch 2 minus 12xy plus 9y hoch 2";
    // Both raised digits belong to one number: "hoch 10", not a word for each digit.
    QTest::newRow("an exponent of two digits") << "a¹⁰" << "a hoch 10";
    QTest::newRow("a product and a fraction") << "21 · 19 + 1/3 a" << "21 mal 19 plus 1 durch 3 a";
    // A whole line of a task can be given, not just a term. Its words, numbers and colons come
    // through unchanged, although the reader takes a colon between numbers for a division.
    QTest::newRow("words stay") << "Aufgabe 1 von 2: Faktorisiere: x² − 16"
                                << "Aufgabe 1 von 2: Faktorisiere: x hoch 2 minus 16";
    // A minus with nothing before it is spoken too, outside the brackets as well as inside.
    QTest::newRow("a sign first") << "−(−3)²" << "minus Klammer auf minus 3 Klammer zu hoch 2";
}

void AlgebraTest::spokenForScreenReaders()
{
    QFETCH(QString, written);
    QFETCH(QString, spoken);
    QCOMPARE(QString::fromStdU16String(algebra::spokenGerman(written.toStdU16String())), spoken);
}

// Creates no GUI application, as nothing here needs a widget or a screen.
QTEST_GUILESS_MAIN(AlgebraTest)
#include "tst_algebra.moc"
