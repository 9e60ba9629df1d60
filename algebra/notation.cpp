// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/notation.h"

#include "wording/wording.h"

#include <algorithm>
#include <limits>
#include <string>

namespace algebra {

namespace {

// Writes numbers, polynomials and expression trees as text, and turns such text into words to be
// spoken. A polynomial is written term by term from its coefficients. An expression goes through
// writtenAt(), which calls itself for the children, directly or by way of writtenSum() and
// writtenProduct(), and tells each where it stands so that it can set its brackets. Numbers all
// pass through unsignedNumber(), which leaves the sign to its callers. No state is kept between
// calls; the Notation handed down decides the decimal separator and the blanks around signs.
constexpr char16_t minus = u'−';

std::u16string digitsOf(std::uint64_t value)
{
    // The digits are plain ASCII, so each char can be widened to a char16_t as it is.
    const std::string text = std::to_string(value);
    return std::u16string(text.begin(), text.end());
}

std::uint64_t magnitude(std::int64_t value)
{
    // The smallest value, −2⁶³, has no positive counterpart in 64 signed bits, so −value would
    // overflow. Adding 1 first gives 2⁶³ − 1 after the change of sign, and the 1 is put back once
    // the number is unsigned.
    return value < 0 ? std::uint64_t(-(value + 1)) + 1 : std::uint64_t(value);
}

// The decimal places of a fraction whose denominator has no prime factor
// but 2 and 5 (8 has three: 1/8 is 0,125); −1 for any other (1/3).
int decimalPlaces(std::int64_t denominator)
{
    // Ten is 2 · 5, so the factor that occurs more often sets the number of places: 40 = 2³ · 5
    // needs three, 1/40 = 0,025. The denominator must not be 0, which the first loop could divide
    // by 2 without end.
    int twos = 0, fives = 0;
    for (; denominator % 2 == 0; denominator /= 2)
        ++twos;
    for (; denominator % 5 == 0; denominator /= 5)
        ++fives;
    // What is left over is 1 only if there was no other prime factor; for 6 a 3 remains and the
    // answer is −1.
    return denominator == 1 ? std::max(twos, fives) : -1;
}

// |number| without its sign, and whether it needs a blank before a variable.
std::u16string unsignedNumber(const Rational &number, const Notation &notation, bool *slash = nullptr)
{
    const std::uint64_t numerator = magnitude(number.numerator());
    const std::uint64_t denominator = std::uint64_t(number.denominator());
    if (slash)
        *slash = false;
    if (denominator == 1)
        return digitsOf(numerator);
    // A decimal only where the reader takes it back: its digits without the
    // comma at most 2⁶³ − 1, at most 18 decimals.
    int places = decimalPlaces(number.denominator());
    if (places > 18)
        places = -1;
    if (places >= 0) {
        __extension__ typedef unsigned __int128 Wide;
        Wide scale = 1;
        for (int i = 0; i < places; ++i)
            scale *= 10;
        // The scale is a multiple of the denominator, so the division is exact and the product is
        // the number's digits without the comma: 3/8 has three places, 1000/8 = 125 and 3 · 125 =
        // 375. The product can exceed 64 bits, hence the wide type.
        if (Wide(numerator) * (scale / denominator) > Wide(std::numeric_limits<std::int64_t>::max()))
            places = -1;
    }
    if (places < 0) {
        if (slash)
            *slash = true;
        return digitsOf(numerator) + u'/' + digitsOf(denominator);
    }
    // Long division, place by place; the remainder times ten needs more
    // than 64 bits where the denominator is large.
    std::u16string text = digitsOf(numerator / denominator) + notation.decimalSeparator;
    __extension__ typedef unsigned __int128 Wide;
    Wide remainder = numerator % denominator;
    for (int place = 0; place < places; ++place) {
        // For 3/8 the remainders 3, 6 and 4 give 30/8 = 3, 60/8 = 7 and 40/8 = 5, so the places
        // are 375. The number of places was chosen so that nothing remains after the last.
        remainder *= 10;
        text += char16_t(u'0' + int(remainder / denominator));
        remainder %= denominator;
    }
    return text;
}

std::u16string powersOf(const PowerProduct &powers)
{
    std::u16string text;
    // The index is the letter, 0 for a, so letters come out in alphabetical order. An exponent of
    // 0 leaves its letter out and an exponent of 1 is not written: 2 for a and 1 for b gives a²b.
    for (std::size_t letter = 0; letter < powers.exponents.size(); ++letter) {
        if (powers.exponents[letter] == 0)
            continue;
        text += char16_t(u'a' + letter);
        if (powers.exponents[letter] > 1)
            text += superscript(powers.exponents[letter]);
    }
    return text;
}

// A term without its sign: "3a²b", "x", "1/3 a", "7".
std::u16string unsignedTerm(const Rational &coefficient, const PowerProduct &powers, const Notation &notation)
{
    // The constant term must be dealt with first: the test below drops a coefficient of 1, which
    // would leave the term 1 without any text.
    if (powers.isOne())
        return unsignedNumber(coefficient, notation);
    // This covers −1 as well, since the caller writes the sign: both x and −x come out here as
    // "x".
    if (coefficient.abs() == Rational(1))
        return powersOf(powers);
    bool slash = false;
    std::u16string number = unsignedNumber(coefficient, notation, &slash);
    if (slash)
        number += u' ';
    return number + powersOf(powers);
}

// The sign between two terms.
std::u16string between(bool minusSign, const Notation &notation)
{
    const char16_t sign = minusSign ? minus : u'+';
    return notation.blanksAroundSigns ? std::u16string{u' ', sign, u' '} : std::u16string(1, sign);
}

// Where a piece of text will stand. Alone adds no outer brackets, either because none are needed
// or because the caller adds them. Factor and Base put brackets around sums of two or more parts,
// products, quotients, negations, negative numbers and fractions; they differ in one case, a
// power, which is bare as a Factor and bracketed as a Base.
enum class Place { Alone, Factor, Base };

bool startsWithDigit(const std::u16string &text)
{
    return !text.empty() && text.front() >= u'0' && text.front() <= u'9';
}

std::u16string bracketed(const std::u16string &text)
{
    return u'(' + text + u')';
}

std::u16string writtenAt(const Expression &e, Place place, const Notation &notation);

std::u16string writtenSum(const Expression &e, const Notation &notation)
{
    std::u16string text;
    for (std::size_t i = 0; i < e.parts.size(); ++i) {
        const Expression &part = e.parts[i];
        // A subtraction is stored as an added negation. The sign is taken off here and written
        // between the parts, so a and −b give a − b instead of a + (−b).
        const bool subtracted = part.kind == Expression::Kind::Negation;
        const Expression &shown = subtracted ? part.parts[0] : part;
        // The first part gets a minus without blanks, or nothing: −a + b.
        if (i == 0)
            text += subtracted ? std::u16string(1, minus) : std::u16string();
        else
            text += between(subtracted, notation);
        // A part that is itself a sum or starts with a sign keeps its
        // brackets: a − (b + c), a + (b + c), a + (−3).
        const bool needsBrackets = shown.kind == Expression::Kind::Sum
                                   || shown.kind == Expression::Kind::Negation
                                   || (shown.kind == Expression::Kind::Number && shown.number.isNegative());
        // The part is written as if alone because the brackets are decided here. As a Factor, the
        // 2x in 2x + 1 would get brackets it does not need.
        const std::u16string inner = writtenAt(shown, Place::Alone, notation);
        text += needsBrackets ? bracketed(inner) : inner;
    }
    return text;
}

// A fraction of whole numbers, 3/4.
bool isFractionOfNumbers(const Expression &e)
{
    // A negative or decimal number does not count, so such a quotient is bracketed like other
    // factors.
    const auto wholeNumber = [](const Expression &part) {
        return part.kind == Expression::Kind::Number && part.number.isWhole() && !part.number.isNegative();
    };
    return e.kind == Expression::Kind::Quotient && wholeNumber(e.parts[0]) && wholeNumber(e.parts[1]);
}

std::u16string writtenProduct(const Expression &e, const Notation &notation)
{
    std::u16string text;
    for (std::size_t i = 0; i < e.parts.size(); ++i) {
        const Expression &part = e.parts[i];
        // A leading fraction is the coefficient, "3/4 x": the reader takes
        // what follows it as the next factor.
        const bool leadingFraction = i == 0 && isFractionOfNumbers(part);
        std::u16string factor = leadingFraction ? writtenAt(part, Place::Alone, notation)
                                                : writtenAt(part, Place::Factor, notation);
        // Looks at how the new factor begins. 2 and x give 2x, x and 2 give x·2, and 3/4 and x
        // give 3/4 x with a blank. After 3/4 a 2 still gets the sign, 3/4·2, because the digit
        // test comes first. A factor in brackets starts with "(" and needs no sign.
        if (i > 0) {
            // A number after another factor needs the sign, "x·2", "2·3";
            // elsewhere factors stand side by side as the class writes them.
            if (startsWithDigit(factor))
                text += u'·';
            else if (isFractionOfNumbers(e.parts[0]) && i == 1)
                text += u' ';
        }
        text += factor;
    }
    return text;
}

// The heart of writing an expression: each kind writes its children with the place they take and
// then decides, from its own place, whether it needs brackets. Taking (x + 1)² as an example, the
// power asks for its sum as a Base, the sum answers with brackets, and the exponent is put behind
// them.
std::u16string writtenAt(const Expression &e, Place place, const Notation &notation)
{
    using Kind = Expression::Kind;
    switch (e.kind) {
    case Kind::Number: {
        const std::u16string text = unsignedNumber(e.number, notation);
        // unsignedNumber() chooses between a decimal and a fraction, so the text is searched for
        // the slash. A third as a base becomes (1/3)², where the exponent would otherwise seem to
        // belong to the 3; 0,5² needs no brackets.
        const bool fraction = text.find(u'/') != std::u16string::npos;
        if (e.number.isNegative())
            return place == Place::Alone ? minus + text : bracketed(minus + text);
        return place != Place::Alone && fraction ? bracketed(text) : text;
    }
    case Kind::Variable:
        return std::u16string(1, e.letter);
    case Kind::Sum: {
        const std::u16string text = writtenSum(e, notation);
        return place == Place::Alone || e.parts.size() < 2 ? text : bracketed(text);
    }
    case Kind::Product: {
        // A product inside a product keeps the brackets it was typed with:
        // (x + 1)(6z) is not (x + 1)·6·z as written.
        const std::u16string text = writtenProduct(e, notation);
        return place == Place::Alone ? text : bracketed(text);
    }
    case Kind::Quotient: {
        const Expression &dividend = e.parts[0];
        const Expression &divisor = e.parts[1];
        // A power as dividend is written as a Factor and stays bare, x²/4; as a Base it would
        // become (x²)/4. A product gets its brackets either way: (2x)/3.
        const bool plainDividend = dividend.kind == Kind::Number || dividend.kind == Kind::Variable
                                   || dividend.kind == Kind::Power || dividend.kind == Kind::Product;
        // Whatever is not a whole number or a single variable goes in brackets, as in x/(2y),
        // because without them the division would seem to end at the 2.
        const bool plainDivisor = (divisor.kind == Kind::Number && !divisor.number.isNegative()
                                   && divisor.number.isWhole())
                                  || divisor.kind == Kind::Variable;
        std::u16string text = writtenAt(dividend, plainDividend ? Place::Factor : Place::Base, notation);
        text += u'/';
        // Written as if alone, since the next line adds the brackets; any other place could double
        // them.
        const std::u16string under = writtenAt(divisor, Place::Alone, notation);
        text += plainDivisor ? under : bracketed(under);
        return place == Place::Alone ? text : bracketed(text);
    }
    case Kind::Power: {
        // A power of a power keeps its brackets: (x²)³ is not x²³.
        const std::u16string text = writtenAt(e.parts[0], Place::Base, notation) + superscript(e.exponent);
        return place == Place::Base ? bracketed(text) : text;
    }
    case Kind::Negation: {
        const Expression &inner = e.parts[0];
        // A minus must not stand directly before another sign, and before a sum it must reach all
        // parts: −(−3), −(a + b). A product needs nothing, −2x.
        const bool innerNeedsBrackets = inner.kind == Kind::Sum || inner.kind == Kind::Negation
                                        || (inner.kind == Kind::Number && inner.number.isNegative());
        const std::u16string innerText = writtenAt(inner, Place::Alone, notation);
        const std::u16string text = minus + (innerNeedsBrackets ? bracketed(innerText) : innerText);
        // Beside another factor or under an exponent the sign would be read differently, so the
        // whole goes in brackets: 2(−x), (−x)².
        return place == Place::Alone ? text : bracketed(text);
    }
    }
    return {};
}

} // namespace

std::u16string superscript(unsigned exponent)
{
    // A table and not a calculation, because ¹, ² and ³ do not lie in one row with the other
    // superscripts in Unicode. Its index is the digit, so 12 becomes ¹².
    static constexpr char16_t digits[] = {u'⁰', u'¹', u'²', u'³', u'⁴', u'⁵', u'⁶', u'⁷', u'⁸', u'⁹'};
    std::u16string text;
    const std::u16string plain = digitsOf(exponent);
    for (const char16_t digit : plain)
        text += digits[digit - u'0'];
    return text;
}

std::u16string written(const Rational &number, const Notation &notation)
{
    return (number.isNegative() ? std::u16string(1, minus) : std::u16string()) + unsignedNumber(number, notation);
}

std::u16string written(const Polynomial &polynomial, const Notation &notation)
{
    // Without this, a polynomial with no terms would pass the loop untouched and be written as
    // nothing.
    if (polynomial.isZero())
        return u"0";
    std::u16string text;
    bool first = true;
    // Each sign is written before its term and the term without one. The coefficients 1, −10 and
    // 25 give x², then − 10x, then + 25, in the order in which terms() has them.
    for (const auto &[powers, coefficient] : polynomial.terms()) {
        if (first)
            text += coefficient.isNegative() ? std::u16string(1, minus) : std::u16string();
        else
            text += between(coefficient.isNegative(), notation);
        text += unsignedTerm(coefficient, powers, notation);
        first = false;
    }
    return text;
}

// Goes through the text character by character, replacing signs with words and copying the rest.
// "2x² − 1" is spoken as "2x hoch 2 minus 1".
std::u16string spokenGerman(std::u16string_view written)
{
    static constexpr std::u16string_view superscripts = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    std::u16string spoken;
    // Sets a word off by one blank on each side. The blank before it is left out at the start or
    // where one is there already, so two words in a row are not separated by two.
    const auto word = [&spoken](std::u16string_view text) {
        if (!spoken.empty() && spoken.back() != u' ')
            spoken += u' ';
        spoken += text;
        spoken += u' ';
    };
    for (std::size_t i = 0; i < written.size(); ++i) {
        const char16_t c = written[i];
        // The table is in the order of the digits, so the position found is the digit itself.
        const std::size_t digit = superscripts.find(c);
        if (digit != std::u16string_view::npos) {
            // "hoch 10": the digits of one exponent together.
            std::u16string exponent;
            for (; i < written.size() && superscripts.find(written[i]) != std::u16string_view::npos; ++i)
                exponent += char16_t(u'0' + superscripts.find(written[i]));
            // The loop stops behind the last digit and the outer loop counts on once more. Without
            // this step back, the y in x²y would be lost.
            --i;
            word(wording::filled(wording::translate("AlgebraSpoken", "hoch %1"), {exponent}));
            continue;
        }
        if (c == u'□') {
            // "Lücke 1": a gap of a line, its number in subscript.
            static constexpr std::u16string_view subscripts = u"₀₁₂₃₄₅₆₇₈₉";
            std::u16string number;
            // Looks one character ahead and so stops on the last digit used, which is why no step
            // back is needed here.
            for (; i + 1 < written.size() && subscripts.find(written[i + 1]) != std::u16string_view::npos; ++i)
                number += char16_t(u'0' + subscripts.find(written[i + 1]));
            word(number.empty() ? wording::translate("AlgebraSpoken", "Lücke")
                                : wording::filled(wording::translate("AlgebraSpoken", "Lücke %1"), {number}));
            continue;
        }
        switch (c) {
        case u'(':
            word(wording::translate("AlgebraSpoken", "Klammer auf"));
            break;
        case u')':
            word(wording::translate("AlgebraSpoken", "Klammer zu"));
            break;
        // Both the minus sign that is written here and the hyphen of the keyboard are spoken.
        case u'−':
        case u'-':
            word(wording::translate("AlgebraSpoken", "minus"));
            break;
        case u'+':
            word(wording::translate("AlgebraSpoken", "plus"));
            break;
        case u'·':
            word(wording::translate("AlgebraSpoken", "mal"));
            break;
        case u'/':
            word(wording::translate("AlgebraSpoken", "durch"));
            break;
        case u' ':
            // A blank next to a word is dropped, since word() has already set one.
            if (!spoken.empty() && spoken.back() != u' ')
                spoken += u' ';
            break;
        default:
            // Letters, digits and the decimal separator are copied without blanks, so 0,5x stays
            // together.
            spoken += c;
        }
    }
    // word() leaves a blank behind the last word, for instance after a closing bracket.
    while (!spoken.empty() && spoken.back() == u' ')
        spoken.pop_back();
    return spoken;
}

std::u16string written(const Expression &expression, const Notation &notation)
{
    // The outermost expression stands alone, so it gets no brackets around the whole.
    return writtenAt(expression, Place::Alone, notation);
}

} // namespace algebra
