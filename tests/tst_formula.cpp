// SPDX-License-Identifier: GPL-3.0-or-later
// Reading numbers, the term values and their format. The same cases run on
// long double and on the software extended type and must give the same doubles.

#include "formula/floatingpoint.h"
#include "formula/formatdecimal.h"
#include "formula/readnumber.h"
#include "identity/catalogue.h"
#include "identity/tablevalues.h"

#include "textbridge/numbertext.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

// Feeds typed numbers through the same path a table takes: text to a double by ReadNumber, doubles
// to a row's value by tableValue, and that value to German text by FormatDecimal. Most checks come
// in pairs, a _data slot that registers columns and rows and a slot of the same name that fetches
// them, so column names and types must agree in both. Error cases compute rows from the top until
// a FloatingPointError arrives and compare how many rows came first. The cases share no state. The
// error's Kind is declared a metatype here because QTest columns hold only types known to
// QMetaType.
Q_DECLARE_METATYPE(FloatingPointError::Kind)

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// The default width of 1 adds no blanks, so most cases see the bare number at four decimals. Both
// int arguments are narrowed to eight bits: keep them within 0 to 255, or they wrap before
// FormatDecimal sees them.
QString formatted(double value, int width = 1, int decimals = 4)
{
    return toQString(FormatDecimal(std::uint8_t(width), std::uint8_t(decimals), value));
}

// Same value, and for zero the same sign.
bool sameDouble(double x, double y)
{
    // Plain == takes 0.0 and -0.0 for equal, so the sign bits are compared as well. A NaN equals
    // nothing, itself included, and can't be an expected value here.
    return x == y && std::signbit(x) == std::signbit(y);
}

double read(const QString &text)
{
    return ReadNumber(text);
}

// The values a table computes, top to bottom: the binomial's last row
// repeats the one above it and is not computed.
std::size_t computedRows(const Identity &identity)
{
    // Only the last row is looked at, and the identity must have at least one, since back() on an
    // empty list is undefined. The binomial's six rows give 5, the length of the lists in
    // termTable_data().
    return identity.rows.back().value == RowValue::SameAsAbove ? identity.rows.size() - 1 : identity.rows.size();
}

double binomialValue(std::size_t row, double a, double b)
{
    // The position in the array decides which summand is meant: a first, then b.
    const double summands[] = {a, b};
    return tableValue(binomialCube(), row, summands);
}

// The value of a row of a formula of a and b, such as (a−b)².
double formulaValue(const QString &formula, std::size_t row, double a, double b)
{
    // utf16() points into the QString's own buffer, and the view copies nothing, so it must not
    // outlive formula. The length is passed along, so the view doesn't depend on a terminating
    // zero.
    const Identity *identity = identityOfFormula(std::u16string_view(reinterpret_cast<const char16_t *>(formula.utf16()), std::size_t(formula.size())));
    // An unknown formula raises a different type from FloatingPointError on purpose of the checks:
    // the error cases catch only the latter, so a mistyped formula can't pass for an arithmetic
    // error.
    if (!identity)
        throw std::invalid_argument("no such formula");
    const double summands[] = {a, b};
    return tableValue(*identity, row, summands);
}

double trinomialValue(std::size_t row, double a, double b, double c)
{
    // Same rule as for two summands: the order a, b, c is what ties a value to its letter.
    const double summands[] = {a, b, c};
    return tableValue(trinomialCube(), row, summands);
}

// Rows of the trinomial's table.
constexpr std::size_t trinomialSum = 10;
// Rows count from zero: the ten terms are 0 to 9, their sum is 10 and the cube of the sum 11. A
// term added to or taken from the table moves both constants, and the lists in
// trinomialTable_data() with them.
constexpr std::size_t trinomialCubeOfSum = 11;

} // namespace

// QTest calls the private slots in the order declared. A slot ending in _data is not a test of its
// own: it runs before its namesake, which is then called once for each row registered.
class FormulaTest : public QObject
{
    Q_OBJECT

private slots:
    void extendedTypeRoundsTiesToEven();

    void readNumber_data();
    void readNumber();
    void readNumberOverflows_data();
    void readNumberOverflows();
    void readNumberTakesEightBitText();

    void formatDecimal_data();
    void formatDecimal();
    void formatDecimalWidthAndDecimals_data();
    void formatDecimalWidthAndDecimals();

    void termTable_data();
    void termTable();
    void termErrors_data();
    void termErrors();

    void trinomialTable_data();
    void trinomialTable();
    void trinomialErrors_data();
    void trinomialErrors();
    void trinomialSumIsTheCubeWhereExact();

    void binomialFormulasTable_data();
    void binomialFormulasTable();
    void binomialFormulasErrors_data();
    void binomialFormulasErrors();
    void binomialFormulasExactForWholeNumbers();
};

// The results need more bits than a double's 53, so they are compared as Extended. Converting them
// first would round a second time and hide how the multiplication rounded.
void FormulaTest::extendedTypeRoundsTiesToEven()
{
    // (2^32 + 1)² = 2^64 + 2^33 + 1 needs 65 bits: the 1 is a tie, which goes to even.
    const Extended x = 4294967297.0;
    const Extended square = x * x;
    // Subtracting 2^64 cancels the leading bit exactly. What is left is 2^33 = 8589934592: the tie
    // went down, as the neighbour 2^64 + 2^33 + 2 has an odd last bit.
    QVERIFY(square - Extended(18446744073709551616.0) == Extended(8589934592.0));
    // (2^32 + 3)² = 2^64 + 3·2^33 + 9: the 1 left over after 8 rounds down.
    const Extended y = 4294967299.0;
    // Here 9 lies halfway between 8 and 10, and 8 has the even last bit. The difference is 3·2^33
    // + 8 = 25769803776 + 8. A double could not hold the square itself, which takes 62 bits.
    QVERIFY(y * y - Extended(18446744073709551616.0) == Extended(25769803784.0));

    // Rounding to double: halfway between 1 and 1 + 2^-52 goes to 1; just above goes up.
    QVERIFY(checked::toDouble(Extended(1) + Extended(0x1p-53)) == 1.0);
    // 2^-63 is the last bit a 64-bit significand has beside 1. It alone lifts the sum above
    // halfway, so it must survive the addition for the result to go up.
    QVERIFY(checked::toDouble(Extended(1) + Extended(0x1p-53) + Extended(0x1p-63)) == 1.0 + 0x1p-52);
    // 1 + 3·2^-53 is halfway between 1 + 2^-52 and 1 + 2^-51. The even neighbour is the upper one
    // this time, so a conversion that merely cut off ties would fail.
    QVERIFY(checked::toDouble(Extended(1) + Extended(3 * 0x1p-53)) == 1.0 + 0x1p-51);
}

// Well-formed numbers come first, then the exponent limits, then text that stops being a number
// partway. None of these raise an error; the texts that do are in readNumberOverflows_data().
void FormulaTest::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("whole number") << "3" << 3.0;
    QTest::newRow("leading blanks") << "  3" << 3.0;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("trailing point") << "3." << 3.0;
    QTest::newRow("no integer digits") << ".5" << 0.5;
    QTest::newRow("leading zeros") << "00012" << 12.0;
    QTest::newRow("exponent") << "1E2" << 100.0;
    QTest::newRow("lower-case exponent") << "1e2" << 100.0;
    QTest::newRow("decimals and exponent") << "1.5E1" << 15.0;
    QTest::newRow("negative exponent") << "1E-2" << 0.01;
    QTest::newRow("point before exponent") << "1.E5" << 100000.0;
    QTest::newRow("one tenth") << "0.1" << 0.1;
    QTest::newRow("many decimals") << "3.14159265358979323846" << 3.141592653589793;
    QTest::newRow("minus") << "-2" << -2.0;
    // The sign of a zero counts, and sameDouble() is what notices it.
    QTest::newRow("negative zero") << "-0" << -0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("minus point") << "-." << -0.0;
    QTest::newRow("exponent without digits before") << "E5" << 0.0;
    QTest::newRow("largest double") << "1.7976931348623157E308" << 1.7976931348623157e308;
    QTest::newRow("smallest subnormal") << "4.9406564584124654E-324" << 4.9406564584124654e-324;
    // An exponent that reaches 5120 is answered with infinity and no error, whereas 1E5000 is
    // scaled and overflows. Later cases rely on this to type an infinity into a summand.
    QTest::newRow("exponent limit gives infinity") << "1E5120" << infinity;
    // The limit wins over the digits: even 0 becomes infinity here, while 0E5000 below stays 0.
    QTest::newRow("exponent limit with zero digits") << "0E5120" << infinity;
    QTest::newRow("negative exponent limit") << "-1E5120" << -infinity;
    QTest::newRow("small exponent limit gives zero") << "1E-5120" << 0.0;
    QTest::newRow("below double range gives zero") << "1E-5000" << 0.0;
    QTest::newRow("zero with a huge exponent") << "0E5000" << 0.0;
    // Three decimals lower the exponent by three: 5123 − 3 = 5120, which just reaches the limit.
    QTest::newRow("decimals count into the limit") << "0.001E5123" << infinity;
    QTest::newRow("decimals count into the small limit") << "10E-5121" << 0.0;

    // Malformed text reads as its longest well-formed beginning.
    QTest::newRow("trailing blank after whole number") << "3 " << 3.0;
    QTest::newRow("decimal comma ends the number") << "3,5" << 3.0;
    QTest::newRow("trailing blank after decimals") << "0.5 " << 0.5;
    // The digits are 25 with one decimal. Were the blank to end the reading before the decimal is
    // accounted for, 25 would come back instead of 2.5.
    QTest::newRow("stray blank keeps the scaling") << "2.5 " << 2.5;
    QTest::newRow("second point") << "1.5.2" << 1.5;
    QTest::newRow("letter after point") << "1.X" << 1.0;
    QTest::newRow("letter keeps the sign") << "-5X" << -5.0;
    QTest::newRow("exponent letter without digits") << "1E" << 1.0;
    QTest::newRow("exponent sign without digits") << "1E-" << 1.0;
    QTest::newRow("letter after exponent") << "1E2X" << 100.0;
    // Only blanks may stand before a number. A tab ends it before the first digit, which leaves 0.
    QTest::newRow("tab is no blank") << "\t3" << 0.0;
    QTest::newRow("letters") << "ABC" << 0.0;
    // With no digit and no point after it the minus is dropped and the zero is positive, unlike
    // "-." above, which gives -0.
    QTest::newRow("minus alone") << "-" << 0.0;
    QTest::newRow("minus then letter") << "-X" << 0.0;
    QTest::newRow("blank alone") << " " << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void FormulaTest::readNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);

    const double result = read(text);
    // QCOMPARE lets two doubles differ by a small relative amount, which would accept a
    // neighbouring double, so the exact comparison is wrapped in QVERIFY2. Seventeen significant
    // digits in the message are enough to tell any two doubles apart.
    QVERIFY2(sameDouble(result, value), qPrintable(QString::number(result, 'g', 17)));
}

// Each stage of reading can overflow. 1E309 fits the extended type, which reaches about 1.2E4932,
// but not a double; 1E5000 is too large for either although its exponent is under the limit of
// 5120; 5000 nines are too large with no exponent at all.
void FormulaTest::readNumberOverflows_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("beyond a double") << "1E309";
    QTest::newRow("negative beyond a double") << "-2E308";
    QTest::newRow("beyond the extended type while scaling") << "1E5000";
    QTest::newRow("digits beyond the extended type") << QString(5000, QLatin1Char('9'));
}

void FormulaTest::readNumberOverflows()
{
    QFETCH(QString, text);

    // QFAIL returns from the slot if reading succeeds. An exception of another type is not caught
    // here and doesn't count as the expected error.
    try {
        read(text);
        QFAIL("no error");
    } catch (const FloatingPointError &error) {
        QCOMPARE(error.kind(), FloatingPointError::Kind::Overflow);
        // what() gives UTF-8 bytes, so the ü has to be decoded before it is compared.
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Gleitkommaüberlauf"));
    }
}

void FormulaTest::readNumberTakesEightBitText()
{
    // The overload for bytes follows the same rules: 1.5E1 is 15, and the blank after it ends the
    // number.
    QCOMPARE(ReadNumber(std::string_view("1.5E1 ")), 15.0);
    // The literal is in two parts because a hex escape takes in every hex digit that follows:
    // written as one, the 5 would join \xb2. That byte lies outside ASCII and is no digit, so the
    // number ends before the 5 and reads 0.
    QCOMPARE(ReadNumber(std::string_view("\xb2" "5")), 0.0);
}

// Shown with formatted()'s defaults. Zeros at the end of the decimals go, and the comma with them
// when nothing is left after it.
void FormulaTest::formatDecimal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 27.0 << "27";
    // Only zeros after the comma may go; dropping these would turn 100 into 1.
    QTest::newRow("zeros of the integer part stay") << 100.0 << "100";
    QTest::newRow("decimal comma") << 2.5 << "2,5";
    QTest::newRow("three decimals") << 0.125 << "0,125";
    QTest::newRow("third") << 1.0 / 3 << "0,3333";
    QTest::newRow("two thirds round up") << 2.0 / 3 << "0,6667";
    QTest::newRow("pi") << 3.14159265 << "3,1416";
    QTest::newRow("negative") << -1.5 << "-1,5";
    // 0.28125 is 9/32, which a double holds exactly, so this is a true tie at the fourth decimal.
    // Rounding to even would give 0,2812.
    QTest::newRow("exact tie goes away from zero") << 0.28125 << "0,2813";
    QTest::newRow("negative exact tie") << -0.03125 << "-0,0313";
    QTest::newRow("tie in a small value") << 0.09375 << "0,0938";
    // The carry runs through every nine and adds a digit in front: 10,0000, which then loses its
    // decimals.
    QTest::newRow("carry into a new digit") << 9.99995 << "10";
    QTest::newRow("smallest shown") << 0.00005 << "0,0001";
    QTest::newRow("rounds to zero") << 0.00004 << "0";
    // The minus goes when the rounded digits are all zero, so no "-0" is shown.
    QTest::newRow("negative rounds to zero") << -0.00004 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("zeros beyond 18 digits") << 1e18 << "1000000000000000000";
    // The nearest double is 123456789012345683968. Its first 18 digits round to
    // 123456789012345684, and zeros fill the three places left.
    QTest::newRow("18 digits rounded, then zeros") << 123456789012345678901.0 << "123456789012345684000";
    // Doubles just under 2^120 are 2^67 apart, so this is the last one before the exponent form
    // begins.
    QTest::newRow("just below exponent form") << 0x1p120 - 0x1p67 << "1329227995784915730000000000000000000";
    // At width 1 the exponent form still shows one decimal and a four-digit exponent. The leading
    // blank stands where a negative number has its minus.
    QTest::newRow("exponent form from 2^120") << 0x1p120 << " 1,3E+0036";
    QTest::newRow("exponent form") << 2e36 << " 2,0E+0036";
    QTest::newRow("exponent keeps its zeros") << 1e40 << " 1,0E+0040";
    QTest::newRow("exponent form rounds half up") << 1.06e37 << " 1,1E+0037";
    // 9,96 rounds to 10,0, so the mantissa goes back to 1,0 and the exponent rises from 37 to 38.
    QTest::newRow("exponent form carries") << 9.96e37 << " 1,0E+0038";
    QTest::newRow("negative exponent form") << -2e36 << "-2,0E+0036";
    QTest::newRow("largest double") << 1.7976931348623157e308 << " 1,8E+0308";
    QTest::newRow("plus infinity") << infinity << "+Inf";
    QTest::newRow("minus infinity") << -infinity << "-Inf";
    QTest::newRow("not a number") << std::nan("") << "Nan";
}

void FormulaTest::formatDecimal()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(formatted(value), text);
}

void FormulaTest::formatDecimalWidthAndDecimals_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // Padding comes before the zeros are dropped: "2,5000" takes six places, two blanks fill it to
    // eight, then three zeros go and the blanks stay. The result is therefore shorter than the
    // width.
    QTest::newRow("blanks up to the width") << 8 << 4 << 2.5 << "  2,5";
    QTest::newRow("blanks count before the zeros go") << 8 << 4 << 27.0 << " 27";
    QTest::newRow("no decimals rounds half away") << 1 << 0 << 27.5 << "28";
    QTest::newRow("no decimals keeps zeros") << 1 << 0 << 100.0 << "100";
    QTest::newRow("no decimals negative zero") << 1 << 0 << -0.3 << "0";
    // 0.125 is exact, hence a tie at two decimals, and goes away from zero; to even it would be
    // 0,12.
    QTest::newRow("two decimals") << 1 << 2 << 0.125 << "0,13";
    QTest::newRow("infinity padded") << 6 << 4 << infinity << "  +Inf";
    // In exponent form the width, not the number of decimals asked for, sets the digits: the
    // sign's place, "2,", three decimals and "E+0036" make up the 12.
    QTest::newRow("exponent form with more digits") << 12 << 4 << 2e36 << " 2,000E+0036";
    // The width would leave room for more, but the mantissa stops at 18 digits and blanks fill the
    // rest. The final 3 is no rounding slip: the double nearest 1e40 is about
    // 1.00000000000000003038E40.
    QTest::newRow("exponent form at most 18 digits") << 40 << 4 << 1e40
                                                      << "               1,00000000000000003E+0040";
}

void FormulaTest::formatDecimalWidthAndDecimals()
{
    QFETCH(int, width);
    QFETCH(int, decimals);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(formatted(value, width, decimals), text);
}

// a and b are kept as typed text, so each case covers reading, computing and formatting at once.
void FormulaTest::termTable_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QStringList>("values"); // a³, 3a²b, 3ab², b³, (a+b)³

    QTest::newRow("defaults") << "3" << "4" << QStringList{"27", "108", "144", "64", "343"};
    QTest::newRow("halves") << "1.5" << "2.5" << QStringList{"3,375", "16,875", "28,125", "15,625", "64"};
    QTest::newRow("tenths") << "0.1" << "0.2" << QStringList{"0,001", "0,006", "0,012", "0,008", "0,027"};
    QTest::newRow("inexact tenths") << "1.1" << "2.2" << QStringList{"1,331", "7,986", "15,972", "10,648", "35,937"};
    // 3a²b = 3 · 0.25 · 0.375 = 0.28125, the same tie as in formatDecimal_data(), reached by
    // computing this time.
    QTest::newRow("exact tie") << "0.5" << "0.375" << QStringList{"0,125", "0,2813", "0,2109", "0,0527", "0,6699"};
    QTest::newRow("negative a") << "-2" << "3" << QStringList{"-8", "36", "-54", "27", "1"};
    QTest::newRow("negative b") << "3" << "-2" << QStringList{"27", "-54", "36", "-8", "1"};
    // The comma ends the number, so a is 1 and the last value is (1+2)³ = 27.
    QTest::newRow("decimal comma") << "1,5" << "2" << QStringList{"1", "6", "12", "8", "27"};
    QTest::newRow("stray blank") << "2.5 " << "1" << QStringList{"15,625", "18,75", "7,5", "1", "42,875"};
    QTest::newRow("letter after number") << "-5X" << "1" << QStringList{"-125", "75", "-15", "1", "-64"};
    QTest::newRow("empty a") << "" << "4" << QStringList{"0", "0", "0", "64", "64"};
    // The cube of -0 is -0 too; the table must show it without a minus.
    QTest::newRow("negative zero a") << "-0" << "4" << QStringList{"0", "0", "0", "64", "64"};
    QTest::newRow("too small to show") << "0.01" << "0.02" << QStringList{"0", "0", "0", "0", "0"};
    QTest::newRow("exponent") << "1E-2" << "1" << QStringList{"0", "0,0003", "0,03", "1", "1,0303"};
    // An infinity that was typed is carried through the terms and is no error by itself; b³
    // doesn't depend on a and stays 64.
    QTest::newRow("infinity") << "1E5120" << "4" << QStringList{"+Inf", "+Inf", "+Inf", "64", "+Inf"};
    QTest::newRow("large but within a double") << "1E100" << "1" << QStringList{" 1,0E+0300", " 3,0E+0200",
                                                                              " 3,0E+0100", "1", " 1,0E+0300"};
}

void FormulaTest::termTable()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QStringList, values);

    QStringList shown;
    for (std::size_t row = 0; row < computedRows(binomialCube()); ++row)
        shown << formatted(binomialValue(row, read(a), read(b)));
    // Comparing the whole lists checks the number of rows along with their texts.
    QCOMPARE(shown, values);
}

// valuesBeforeError is also the zero-based index of the row that fails, so these cases fix the
// order of the rows and not just the kind of error.
void FormulaTest::termErrors_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("valuesBeforeError");
    QTest::addColumn<FloatingPointError::Kind>("kind");
    QTest::addColumn<QString>("message");

    const QString overflow = QStringLiteral("Gleitkommaüberlauf");
    const QString invalid = QStringLiteral("Ungültige Gleitkommaoperation");
    // a³ = 1E300 and 3a²b = 3E305 still fit; 3ab² = 3E310 is the first that doesn't, so two values
    // come before it.
    QTest::newRow("3ab² beyond a double") << "1E100" << "1E105" << 2 << FloatingPointError::Kind::Overflow << overflow;
    QTest::newRow("cube beyond a double") << "1E103" << "1" << 0 << FloatingPointError::Kind::Overflow << overflow;
    QTest::newRow("zero times infinity") << "0" << "1E5120" << 1 << FloatingPointError::Kind::InvalidOperation
                                         << invalid;
    // Each of the four terms is a product and gives plus or minus infinity without an error. Only
    // a+b in the last row has no value.
    QTest::newRow("infinity minus infinity") << "1E5120" << "-1E5120" << 4
                                             << FloatingPointError::Kind::InvalidOperation << invalid;
}

void FormulaTest::termErrors()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, valuesBeforeError);
    QFETCH(FloatingPointError::Kind, kind);
    QFETCH(QString, message);

    int computed = 0;
    // Kept outside the try block so that the checks after the loop can look at the error; empty
    // means that no row raised one.
    std::optional<FloatingPointError> error;
    try {
        for (std::size_t row = 0; row < computedRows(binomialCube()); ++row) {
            binomialValue(row, read(a), read(b));
            ++computed;
        }
    } catch (const FloatingPointError &raised) {
        error = raised;
    }
    // Must come before the lines that use error->, since reading an empty optional is undefined.
    QVERIFY(error.has_value());
    QCOMPARE(computed, valuesBeforeError);
    QCOMPARE(error->kind(), kind);
    QCOMPARE(QString::fromUtf8(error->what()), message);
}

void FormulaTest::trinomialTable_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    // a³, b³, c³, 3a²b, 3ab², 3a²c, 3ac², 3b²c, 3bc², 6abc, Summe, (a+b+c)³
    QTest::addColumn<QStringList>("values");

    QTest::newRow("defaults") << "3" << "4" << "2"
                              << QStringList{"27", "64", "8", "108", "144", "54", "36", "96", "48", "144", "729", "729"};
    QTest::newRow("halves") << "0.5" << "1.5" << "1"
                            << QStringList{"0,125", "3,375", "1", "1,125", "3,375", "0,75", "1,5", "6,75", "4,5", "4,5",
                                           "27", "27"};
    QTest::newRow("inexact tenths") << "0.1" << "0.2" << "0.3"
                                    << QStringList{"0,001", "0,008", "0,027", "0,006", "0,012", "0,009", "0,027",
                                                   "0,036", "0,054", "0,036", "0,216", "0,216"};
    QTest::newRow("zero c is the binomial") << "3" << "4" << "0"
                                            << QStringList{"27", "64", "0", "108", "144", "0", "0", "0", "0", "0", "343",
                                                           "343"};
    // The summands add up to 0, so the ten terms must cancel completely, and the 0 is shown
    // without a sign.
    QTest::newRow("negative c") << "2" << "1" << "-3"
                                << QStringList{"8", "1", "-27", "12", "6", "-36", "54", "-9", "27", "-36", "0", "0"};
    QTest::newRow("empty field reads 0") << "" << "" << "2"
                                         << QStringList{"0", "0", "8", "0", "0", "0", "0", "0", "0", "0", "8", "8"};
    QTest::newRow("infinity") << "1" << "1" << "1E5120"
                              << QStringList{"1", "1", "+Inf", "3", "3", "+Inf", "+Inf", "+Inf", "+Inf", "+Inf", "+Inf",
                                             "+Inf"};
    QTest::newRow("large but within a double") << "1E100" << "1" << "1"
                                               << QStringList{" 1,0E+0300", "1", "1", " 3,0E+0200", " 3,0E+0100",
                                                              " 3,0E+0200", " 3,0E+0100", "3", "3", " 6,0E+0100",
                                                              " 1,0E+0300", " 1,0E+0300"};
}

void FormulaTest::trinomialTable()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QStringList, values);

    QStringList shown;
    // Both the sum of the terms and the cube of the sum are computed rows here, which makes twelve
    // values.
    for (std::size_t row = 0; row < computedRows(trinomialCube()); ++row)
        shown << formatted(trinomialValue(row, read(a), read(b), read(c)));
    QCOMPARE(shown, values);
}

void FormulaTest::trinomialErrors_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<int>("valuesBeforeError");
    QTest::addColumn<FloatingPointError::Kind>("kind");

    QTest::newRow("c³ beyond a double") << "1" << "1" << "1E103" << 2 << FloatingPointError::Kind::Overflow;
    QTest::newRow("6abc beyond a double") << "1E103" << "1E103" << "1E103" << 0 << FloatingPointError::Kind::Overflow;
    QTest::newRow("3bc² beyond a double, not before")
        << "1" << "1E200" << "1E60" << 1 << FloatingPointError::Kind::Overflow;
    // The five rows a³, b³, c³, 3a²b and 3ab² never multiply 0 by infinity. 3a²c is the first that
    // does.
    QTest::newRow("zero times infinity") << "0" << "1" << "1E5120" << 5 << FloatingPointError::Kind::InvalidOperation;
    // The ten terms are each infinite or finite but valid. Adding infinities of both signs is what
    // fails, so the error comes at trinomialSum.
    QTest::newRow("the sum: infinity minus infinity")
        << "1E5120" << "1" << "-1E5120" << 10 << FloatingPointError::Kind::InvalidOperation;
}

// Counts as termErrors() does, but leaves out the message, which is checked there for both kinds
// used here.
void FormulaTest::trinomialErrors()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(int, valuesBeforeError);
    QFETCH(FloatingPointError::Kind, kind);

    int computed = 0;
    std::optional<FloatingPointError> error;
    try {
        for (std::size_t row = 0; row < computedRows(trinomialCube()); ++row) {
            trinomialValue(row, read(a), read(b), read(c));
            ++computed;
        }
    } catch (const FloatingPointError &raised) {
        error = raised;
    }
    QVERIFY(error.has_value());
    QCOMPARE(computed, valuesBeforeError);
    QCOMPARE(error->kind(), kind);
}

// Whole numbers whose cube a double holds exactly: the ten terms add up to
// the cube of the sum to the last digit.
void FormulaTest::trinomialSumIsTheCubeWhereExact()
{
    // Choose new samples with 2^53, about 9.007E15, in mind. The one case beyond it is -70000
    // three times: 210000³ = 9.261E15, still exact in a double because it is a multiple of 4096.
    const double samples[] = {-70000, -1234, -7, -1, 0, 1, 2, 9, 55, 999, 40000, 65535};
    for (double a : samples)
        for (double b : samples)
            for (double c : samples) {
                const double sum = trinomialValue(trinomialSum, a, b, c);
                const double cube = trinomialValue(trinomialCubeOfSum, a, b, c);
                // Compared with != because QCOMPARE would let the two differ slightly, and the
                // claim is equality to the last bit.
                if (sum != cube)
                    QFAIL(qPrintable(QStringLiteral("a=%1 b=%2 c=%3: %4 != %5").arg(a).arg(b).arg(c).arg(sum).arg(cube)));
            }
    // Quarters: every value a short binary fraction.
    for (int a = -8; a <= 8; ++a)
        for (int b = -8; b <= 8; ++b)
            for (int c = -8; c <= 8; ++c)
                QCOMPARE(trinomialValue(trinomialSum, a / 4.0, b / 4.0, c / 4.0),
                         trinomialValue(trinomialCubeOfSum, a / 4.0, b / 4.0, c / 4.0));
}


// The binomial formulas' tables, as the exact rational values of the typed
// decimals show at four places: terms with their signs, "Summe", the product.
void FormulaTest::binomialFormulasTable_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("(a+b)² defaults") << QStringLiteral("(a+b)²") << "3" << "4"
        << QStringList{"9", "24", "16", "49", "49"};
    QTest::newRow("(a+b)² tenths") << QStringLiteral("(a+b)²") << "0.1" << "0.2"
        << QStringList{"0,01", "0,04", "0,04", "0,09", "0,09"};
    QTest::newRow("(a+b)² negative a") << QStringLiteral("(a+b)²") << "-3" << "4"
        << QStringList{"9", "-24", "16", "1", "1"};
    QTest::newRow("(a+b)² zero a") << QStringLiteral("(a+b)²") << "0" << "5"
        << QStringList{"0", "0", "25", "25", "25"};
    QTest::newRow("(a+b)² quarters") << QStringLiteral("(a+b)²") << "2.25" << "0.75"
        << QStringList{"5,0625", "3,375", "0,5625", "9", "9"};
    // The formula is written with the minus sign U+2212, the expected values with the hyphen that
    // FormatDecimal puts out. They look alike but are different characters.
    QTest::newRow("(a−b)² defaults") << QStringLiteral("(a−b)²") << "5" << "2"
        << QStringList{"25", "-20", "4", "9", "9"};
    QTest::newRow("(a−b)² a below b") << QStringLiteral("(a−b)²") << "2" << "5"
        << QStringList{"4", "-20", "25", "9", "9"};
    QTest::newRow("(a−b)² tenths") << QStringLiteral("(a−b)²") << "0.3" << "0.1"
        << QStringList{"0,09", "-0,06", "0,01", "0,04", "0,04"};
    QTest::newRow("(a−b)² negative b") << QStringLiteral("(a−b)²") << "2" << "-3"
        << QStringList{"4", "12", "9", "25", "25"};
    QTest::newRow("(a−b)² equal") << QStringLiteral("(a−b)²") << "7" << "7"
        << QStringList{"49", "-98", "49", "0", "0"};
    QTest::newRow("(a+b)(a−b) defaults") << QStringLiteral("(a+b)(a−b)") << "5" << "2"
        << QStringList{"25", "-4", "21", "21"};
    QTest::newRow("(a+b)(a−b) a below b") << QStringLiteral("(a+b)(a−b)") << "2" << "5"
        << QStringList{"4", "-25", "-21", "-21"};
    QTest::newRow("(a+b)(a−b) halves") << QStringLiteral("(a+b)(a−b)") << "1.5" << "0.5"
        << QStringList{"2,25", "-0,25", "2", "2"};
    // −b² is a zero with a minus in front, and is shown as plain 0.
    QTest::newRow("(a+b)(a−b) zero b") << QStringLiteral("(a+b)(a−b)") << "4" << "0"
        << QStringList{"16", "0", "16", "16"};
    QTest::newRow("(a+b)(a−b) negative a") << QStringLiteral("(a+b)(a−b)") << "-6" << "1.2"
        << QStringList{"36", "-1,44", "34,56", "34,56"};
    QTest::newRow("(a−b)³ defaults") << QStringLiteral("(a−b)³") << "5" << "2"
        << QStringList{"125", "-150", "60", "-8", "27", "27"};
    QTest::newRow("(a−b)³ a below b") << QStringLiteral("(a−b)³") << "2" << "5"
        << QStringList{"8", "-60", "150", "-125", "-27", "-27"};
    QTest::newRow("(a−b)³ tenths") << QStringLiteral("(a−b)³") << "0.7" << "0.2"
        << QStringList{"0,343", "-0,294", "0,084", "-0,008", "0,125", "0,125"};
    QTest::newRow("(a−b)³ negative") << QStringLiteral("(a−b)³") << "-1" << "2"
        << QStringList{"-1", "-6", "-12", "-8", "-27", "-27"};
    QTest::newRow("(a−b)³ zero a") << QStringLiteral("(a−b)³") << "0" << "3"
        << QStringList{"0", "0", "0", "-27", "-27", "-27"};
}

void FormulaTest::binomialFormulasTable()
{
    QFETCH(QString, formula);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QStringList, values);

    QStringList shown;
    // The expected list sets how many rows are computed, four to six depending on the formula. The
    // sum and the product are rows of their own, so their equal texts come from two calculations.
    for (qsizetype row = 0; row < values.size(); ++row)
        shown << formatted(formulaValue(formula, std::size_t(row), read(a), read(b)));
    QCOMPARE(shown, values);
}

void FormulaTest::binomialFormulasErrors_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("valuesBeforeError");
    QTest::addColumn<FloatingPointError::Kind>("kind");

    QTest::newRow("(a−b)²: a² beyond a double") << QStringLiteral("(a−b)²") << "1E200" << "1" << 0
                                                << FloatingPointError::Kind::Overflow;
    // a² = 1E308 is just within a double's range, 2ab = 2E309 is not, so one value comes first.
    QTest::newRow("(a+b)²: 2ab beyond, a² not") << QStringLiteral("(a+b)²") << "1E154" << "1E155" << 1
                                                 << FloatingPointError::Kind::Overflow;
    QTest::newRow("(a+b)(a−b): b² beyond, a² not") << QStringLiteral("(a+b)(a−b)") << "1" << "1E160" << 1
                                                    << FloatingPointError::Kind::Overflow;
    // The terms are +Inf, −Inf, +Inf and −1, four valid values. Their sum meets infinities of
    // opposite sign.
    QTest::newRow("(a−b)³: the sum infinity minus infinity") << QStringLiteral("(a−b)³") << "1E5120" << "1" << 4
                                                             << FloatingPointError::Kind::InvalidOperation;
    QTest::newRow("(a−b)²: zero times infinity") << QStringLiteral("(a−b)²") << "0" << "1E5120" << 1
                                                 << FloatingPointError::Kind::InvalidOperation;
}

void FormulaTest::binomialFormulasErrors()
{
    QFETCH(QString, formula);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, valuesBeforeError);
    QFETCH(FloatingPointError::Kind, kind);

    int computed = 0;
    std::optional<FloatingPointError> error;
    try {
        // The loop has no end of its own; only an exception leaves it. Each case in the data must
        // therefore raise a FloatingPointError within the table's rows.
        for (std::size_t row = 0;; ++row) {
            formulaValue(formula, row, read(a), read(b));
            ++computed;
        }
    } catch (const FloatingPointError &raised) {
        error = raised;
    }
    QVERIFY(error.has_value());
    QCOMPARE(computed, valuesBeforeError);
    QCOMPARE(error->kind(), kind);
}

// Whole numbers, whose terms a double holds exactly: every row is the exact
// integer, worked out here in 64-bit integers, also for a < b and negatives.
void FormulaTest::binomialFormulasExactForWholeNumbers()
{
    using Rows = std::vector<std::int64_t>;
    // Each formula is paired with its rows in table order: the signed terms, the sum, the product.
    // The lambdas capture nothing, which is what lets them convert to plain function pointers. No
    // value exceeds 240³ = 13824000, far from the limits of 64 bits and of a double's exact
    // integers.
    const std::pair<QString, Rows (*)(std::int64_t, std::int64_t)> formulas[] = {
        {QStringLiteral("(a+b)²"), [](std::int64_t a, std::int64_t b) { return Rows{a * a, 2 * a * b, b * b, (a + b) * (a + b), (a + b) * (a + b)}; }},
        {QStringLiteral("(a−b)²"), [](std::int64_t a, std::int64_t b) { return Rows{a * a, -2 * a * b, b * b, (a - b) * (a - b), (a - b) * (a - b)}; }},
        {QStringLiteral("(a+b)(a−b)"), [](std::int64_t a, std::int64_t b) { return Rows{a * a, -b * b, (a + b) * (a - b), (a + b) * (a - b)}; }},
        {QStringLiteral("(a−b)³"), [](std::int64_t a, std::int64_t b) {
             const std::int64_t d = a - b;
             return Rows{a * a * a, -3 * a * a * b, 3 * a * b * b, -b * b * b, d * d * d, d * d * d};
         }},
    };
    for (const auto &[formula, exact] : formulas)
        for (std::int64_t a = -120; a <= 120; a += 7)
            for (std::int64_t b = -120; b <= 120; b += 5) {
                const Rows rows = exact(a, b);
                // The comparison with != is exact except for the sign of a zero: at b = 0 a term
                // may come out as -0 and still equal the integer 0.
                for (std::size_t row = 0; row < rows.size(); ++row)
                    if (formulaValue(formula, row, double(a), double(b)) != double(rows[row]))
                        QFAIL(qPrintable(QStringLiteral("%1, a=%2 b=%3, row %4").arg(formula).arg(a).arg(b).arg(row)));
            }
}

// Runs without a GUI application, as nothing here opens a window. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(FormulaTest)
#include "tst_formula.moc"
