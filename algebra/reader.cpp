// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/reader.h"

#include "wording/wording.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace algebra {

namespace {

// Turns typed algebra into an expression and its polynomial, or into an error and a sentence about
// it for the pupil. readAlgebra runs a Reader over the text: whole calls sum, sum calls product,
// product calls power and power calls primary, which goes back to sum for a bracket, so the depth
// of the calls gives the precedence. These methods share the position m_at, which only moves
// forward. The first mistake throws a Failure, which readAlgebra catches and returns as a
// ReadError; germanMessage words it.
constexpr int deepestBrackets = 100;

bool isBlank(char16_t c)
{
    // Line breaks count as blanks, as do the no-break, thin and narrow no-break spaces that come
    // with pasted text.
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u00a0' || c == u'\u2009' || c == u'\u202f';
}
bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}
bool isLetter(char16_t c)
{
    return c >= u'a' && c <= u'z';
}
bool isCapital(char16_t c)
{
    return c >= u'A' && c <= u'Z';
}
bool isMinus(char16_t c)
{
    return c == u'-' || c == u'−' || c == u'–';
}
bool isSign(char16_t c)
{
    return c == u'+' || isMinus(c);
}
bool isTimes(char16_t c)
{
    return c == u'*' || c == u'·' || c == u'×' || c == u'⋅' || c == u'∙';
}
bool isDivide(char16_t c)
{
    return c == u'/' || c == u':' || c == u'÷';
}
bool isDecimalSeparator(char16_t c)
{
    return c == u',' || c == u'.';
}
// 0..9 for a superscript digit, −1 otherwise.
int superscriptDigit(char16_t c)
{
    // Unicode keeps ¹, ² and ³ apart from the other superscripts, so only ⁴ to ⁹ can be worked out
    // by distance: ⁷ lies 3 past ⁴ and gives 7.
    switch (c) {
    case u'⁰':
        return 0;
    case u'¹':
        return 1;
    case u'²':
        return 2;
    case u'³':
        return 3;
    default:
        return c >= u'⁴' && c <= u'⁹' ? int(c - u'⁴') + 4 : -1;
    }
}

// Carries the error out of however many nested calls are open. It is no std::exception, so a
// handler for those would miss it.
struct Failure
{
    ReadError error;
};

// Keeps a view of the text, not a copy, so the text must outlive the reader. The position is never
// set back: one object serves one reading.
class Reader
{
public:
    explicit Reader(std::u16string_view text)
        : m_text(text)
    {
    }

    Expression whole()
    {
        skipBlanks();
        if (atEnd())
            fail(ReadError::Kind::Empty);
        Expression expression = sum(0);
        skipBlanks();
        // sum simply stops at a character it cannot use. Only here, outside all brackets, is it
        // certain that nobody else will take it, as with the bracket in "x)".
        if (!atEnd())
            failAtLeftover(true);
        return expression;
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    // The null character at the end passes none of the character tests above, so loops such as the
    // one over digits stop there without a check of their own.
    char16_t peek() const { return atEnd() ? u'\0' : m_text[m_at]; }
    void skipBlanks()
    {
        while (!atEnd() && isBlank(m_text[m_at]))
            ++m_at;
    }

    [[noreturn]] void fail(ReadError::Kind kind, std::size_t at, std::u16string found) const
    {
        // Blanks at the end are cut, so "x + " is quoted as "x +". Text with only blanks before
        // the mistake gives an empty string, which germanMessage takes as the start.
        std::u16string before(m_text.substr(0, at));
        while (!before.empty() && isBlank(before.back()))
            before.pop_back();
        throw Failure{{kind, at, std::move(found), std::move(before)}};
    }
    // At the character where the reading stands (a surrogate pair whole).
    [[noreturn]] void fail(ReadError::Kind kind) const
    {
        std::u16string found;
        if (!atEnd()) {
            found = m_text.substr(m_at, 1);
            if (found[0] >= 0xd800 && found[0] < 0xdc00 && m_at + 1 < m_text.size())
                found += m_text[m_at + 1];
        }
        fail(kind, m_at, std::move(found));
    }
    // What cannot continue a term where it stands.
    [[noreturn]] void failAtLeftover(bool outsideBrackets) const
    {
        const char16_t c = peek();
        // Within a bracket a ")" is taken by primary, so it is unopened only at the outermost
        // level.
        if (c == u')' && outsideBrackets)
            fail(ReadError::Kind::UnopenedBracket);
        if (isCapital(c))
            fail(ReadError::Kind::CapitalLetter);
        fail(ReadError::Kind::UnexpectedCharacter);
    }

    // Terms added and subtracted; a sign may open the first.
    Expression sum(int depth)
    {
        std::vector<Expression> parts;
        for (;;) {
            skipBlanks();
            bool negative = false;
            // One sign a term: in "x − −2" the second sign reaches primary, which reports a
            // missing term.
            if (isSign(peek())) {
                negative = isMinus(peek());
                ++m_at;
            } else if (!parts.empty()) {
                break;
            }
            Expression term = product(depth);
            // The sign is put round the whole product, after its powers are read, so −3² is −9 and
            // not 9.
            parts.push_back(negative ? Expression::negated(std::move(term)) : std::move(term));
            skipBlanks();
            if (!isSign(peek()))
                break;
        }
        // A single term is handed on as it is; a sum has at least two parts.
        if (parts.size() == 1)
            return std::move(parts.front());
        return Expression::sum(std::move(parts));
    }

    // Factors multiplied or divided from the left; side by side is a product.
    Expression product(int depth)
    {
        std::vector<Expression> factors;
        factors.push_back(power(depth));
        for (;;) {
            skipBlanks();
            const char16_t c = peek();
            if (isTimes(c) || isDivide(c)) {
                ++m_at;
                skipBlanks();
                const std::size_t start = m_at;
                bool negative = false;
                // Directly after an operator a sign is allowed without brackets. It covers the
                // next power only: 2 · −3² is 2 · (−9) = −18.
                if (isSign(peek())) {
                    negative = isMinus(peek());
                    ++m_at;
                }
                Expression next = power(depth);
                if (negative)
                    next = Expression::negated(std::move(next));
                if (isDivide(c)) {
                    checkDivisor(next, start);
                    // Everything read so far becomes the dividend, which makes division work from
                    // the left: 12 : 2 · 3 first becomes the one factor 12 : 2, then takes 3 as a
                    // second, and gives 18.
                    Expression dividend = factors.size() == 1 ? std::move(factors.front())
                                                              : Expression::product(std::move(factors));
                    // The factors have been moved from, so the list is emptied before the quotient
                    // becomes its only entry.
                    factors.clear();
                    factors.push_back(Expression::quotient(std::move(dividend), std::move(next)));
                } else {
                    factors.push_back(std::move(next));
                }
            } else if (isLetter(c) || c == u'(') {
                // Side by side binds no tighter than a written sign: 6/2x is (6/2) · x = 3x.
                factors.push_back(power(depth));
            } else if (isDigit(c)) {
                // "x2", "2 3": the pupil decides what was meant.
                std::size_t end = m_at;
                // The whole number is collected for the message, so that "x 2,5" names "2,5" and
                // not just "2".
                while (end < m_text.size() && (isDigit(m_text[end]) || isDecimalSeparator(m_text[end])))
                    ++end;
                fail(ReadError::Kind::MissingOperator, m_at, std::u16string(m_text.substr(m_at, end - m_at)));
            } else {
                break;
            }
        }
        if (factors.size() == 1)
            return std::move(factors.front());
        return Expression::product(std::move(factors));
    }

    void checkDivisor(const Expression &divisor, std::size_t start) const
    {
        // The divisor is judged by its value, not by its look: (x − x + 2) passes as 2, and (1 −
        // 1) is reported as zero.
        const Polynomial value = divisor.polynomial();
        if (!value.isConstant())
            fail(ReadError::Kind::DivisionByVariable, start, std::u16string(m_text.substr(start, m_at - start)));
        if (value.isZero())
            fail(ReadError::Kind::DivisionByZero, start, std::u16string(m_text.substr(start, m_at - start)));
    }

    // A primary with its exponents: "x²", "(x + 1)^2", "2^3^2" (2⁹).
    Expression power(int depth)
    {
        Expression base = primary(depth);
        // Each further exponent applies to all before it: "x²³" is one run and means 23, but "x²
        // ³" with a blank is (x²)³.
        for (;;) {
            skipBlanks();
            if (superscriptDigit(peek()) >= 0) {
                const std::size_t start = m_at;
                unsigned exponent = 0;
                while (!atEnd() && superscriptDigit(peek()) >= 0) {
                    exponent = exponent * 10 + unsigned(superscriptDigit(peek()));
                    ++m_at;
                    // Checked after each digit, so the value stays at 609 or less and cannot
                    // overflow, however many digits follow.
                    if (exponent > unsigned(Polynomial::maxExponent))
                        fail(ReadError::Kind::ExponentTooLarge, start, std::u16string(m_text.substr(start, m_at - start)));
                }
                base = Expression::powerOf(std::move(base), exponent);
            } else if (peek() == u'^') {
                base = Expression::powerOf(std::move(base), caretExponent());
            } else {
                return base;
            }
        }
    }

    // The whole number after "^", with the powers after it: 2^3^2 is 2^(3²).
    unsigned caretExponent()
    {
        std::vector<unsigned> exponents;
        const std::size_t start = m_at;
        while (peek() == u'^') {
            ++m_at;
            skipBlanks();
            if (!isDigit(peek()))
                fail(ReadError::Kind::MissingExponent);
            unsigned exponent = 0;
            while (isDigit(peek())) {
                // The cap keeps a long row of digits from overflowing and changes no result:
                // anything above 60 is refused as an exponent, and a base of 0 or 1 gives the same
                // power for 1000 as for more.
                exponent = std::min(exponent * 10 + unsigned(peek() - u'0'), 1000u);
                ++m_at;
            }
            exponents.push_back(exponent);
            skipBlanks();
        }
        // From the right, each power worked out only while it stays small.
        unsigned value = exponents.back();
        // The last exponent is already in value, so the loop starts at the one before it. After x,
        // "^2^3^2" gives 3² = 9, then 2⁹, which stops growing at 64 and is cut to 61, the mark for
        // too large.
        for (std::size_t i = exponents.size() - 1; i-- > 0;) {
            unsigned raised = 1;
            // raised is at most 60 before a multiplication by at most 1000, so it cannot overflow.
            // An exponent of 0 leaves it at 1.
            for (unsigned k = 0; k < value && raised <= unsigned(Polynomial::maxExponent); ++k)
                raised *= exponents[i];
            value = std::min(raised, unsigned(Polynomial::maxExponent) + 1);
        }
        if (value > unsigned(Polynomial::maxExponent))
            fail(ReadError::Kind::ExponentTooLarge, start, std::u16string(m_text.substr(start, m_at - start)));
        return value;
    }

    Expression primary(int depth)
    {
        skipBlanks();
        const char16_t c = peek();
        if (isDigit(c))
            return number();
        if (isLetter(c)) {
            ++m_at;
            return Expression::ofVariable(c);
        }
        if (c == u'(') {
            // Only brackets make these methods call themselves again, so this limit bounds the
            // call stack. The outermost bracket is met at depth 0; the 101st one open at once
            // fails.
            if (depth >= deepestBrackets)
                fail(ReadError::Kind::NestedTooDeep);
            ++m_at;
            Expression inner = sum(depth + 1);
            skipBlanks();
            // At the end of the text the bracket was left open; any other character here is itself
            // the mistake, since sum would have read on if it could.
            if (atEnd())
                fail(ReadError::Kind::MissingClosingBracket);
            if (peek() != u')')
                failAtLeftover(false);
            ++m_at;
            return inner;
        }
        // These characters belong to algebra but cannot begin a factor, so what is wrong is the
        // gap before them, as in "()", "· 2" or "x + ".
        if (atEnd() || c == u')' || isSign(c) || isTimes(c) || isDivide(c) || c == u'^' || superscriptDigit(c) >= 0)
            fail(ReadError::Kind::MissingTerm);
        failAtLeftover(false);
    }

    // Digits, with decimals after a comma or a point: whatever the digits
    // without the comma make, up to 2⁶³ − 1, with up to 18 decimals.
    Expression number()
    {
        const std::size_t start = m_at;
        std::int64_t digits = 0;
        std::int64_t scale = 1;
        const auto tooLarge = [&] {
            // Runs to the end of the number first, so that the message quotes all of it. fail
            // throws, so the callers below need no return.
            while (isDigit(peek()) || isDecimalSeparator(peek()))
                ++m_at;
            fail(ReadError::Kind::TooLarge, start, std::u16string(m_text.substr(start, m_at - start)));
        };
        // The separator is left out of digits and counted in scale: "0,125" gives 125 and 1000,
        // which Rational reduces to 1/8.
        const auto take = [&](bool decimal) {
            if (__builtin_mul_overflow(digits, 10, &digits) || __builtin_add_overflow(digits, peek() - u'0', &digits))
                tooLarge();
            // 10¹⁹ does not fit into 64 bits, so a nineteenth decimal ends here, even if it is a
            // 0.
            if (decimal && __builtin_mul_overflow(scale, 10, &scale))
                tooLarge();
            ++m_at;
        };
        while (isDigit(peek()))
            take(false);
        // One separator is taken at most. In "1,5,2" the second comma is left over and is reported
        // as an unexpected character.
        if (isDecimalSeparator(peek())) {
            ++m_at;
            if (!isDigit(peek()))
                fail(ReadError::Kind::DecimalWithoutDigits, m_at, {});
            while (isDigit(peek()))
                take(true);
        }
        if (scale > 1000000000000000000LL)
            tooLarge();
        return Expression::ofNumber(Rational(digits, scale));
    }

    std::u16string_view m_text;
    std::size_t m_at = 0;
};

// What the message shows of a piece of the typed text; the quotes around
// it are the message's own, so that each language sets its own.
std::u16string shownPiece(const std::u16string &text)
{
    // The end of a long text is what the pupil is looking at.
    constexpr std::size_t longest = 24;
    if (text.size() <= longest)
        return text;
    std::size_t from = text.size() - 20;
    // A cut between the two halves of a surrogate pair would leave a broken character, so the
    // second half is dropped as well.
    if (text[from] >= 0xdc00 && text[from] < 0xe000)
        ++from;
    return u"…" + text.substr(from);
}

} // namespace

AlgebraReading readAlgebra(std::u16string_view typed)
{
    AlgebraReading reading;
    try {
        Expression expression = Reader(typed).whole();
        // Worked out within the try, as a text can be well formed and still exceed a limit: x⁴⁰ ·
        // x⁴⁰ would need the exponent 80. The expression is stored only after that, so a failure
        // here leaves it unset.
        reading.polynomial = expression.polynomial();
        reading.expression = std::move(expression);
    } catch (const Failure &failure) {
        reading.error = failure.error;
    } catch (const Rational::TooLarge &) {
        // No single place in the text is to blame, so found stays empty, and germanMessage then
        // speaks of the whole term.
        reading.error = ReadError{ReadError::Kind::TooLarge, 0, {}, {}};
    } catch (const Polynomial::TooLarge &) {
        reading.error = ReadError{ReadError::Kind::TooLarge, 0, {}, {}};
    }
    return reading;
}

std::u16string germanMessage(const ReadError &error)
{
    using Kind = ReadError::Kind;
    const std::u16string before = shownPiece(error.before);
    const std::u16string found = shownPiece(error.found);
    // The two flags come from the pieces alone. For a missing term both cannot be set, because a
    // text of nothing but blanks was already reported as Empty.
    const bool atStart = error.before.empty();
    const bool atEnd = error.found.empty();
    // Each message is one sentence with the pieces of the typed text in it,
    // so that a language can put them where its sentence needs them.
    const auto told = [](const char *pattern, std::initializer_list<std::u16string_view> pieces = {}) {
        // QT_TRANSLATE_NOOP only marks a sentence for the translation tools and yields it
        // unchanged; the lookup happens here, under the same context name. The pieces go in
        // afterwards, in the order %1, %2.
        return wording::filled(wording::translate("AlgebraReader", pattern), pieces);
    };
    switch (error.kind) {
    case Kind::Empty:
        return told(QT_TRANSLATE_NOOP("AlgebraReader", "Es steht noch kein Term da."));
    case Kind::MissingTerm:
        if (atStart)
            return told(QT_TRANSLATE_NOOP("AlgebraReader", "Vor „%1“ fehlt ein Term."), {found});
        if (atEnd)
            return told(QT_TRANSLATE_NOOP("AlgebraReader", "Nach „%1“ fehlt ein Term."), {before});
        return told(QT_TRANSLATE_NOOP("AlgebraReader", "Nach „%1“ fehlt vor „%2“ ein Term."), {before, found});
    case Kind::UnexpectedCharacter:
        // From here on the order of the pieces varies: where the wrong character leads the
        // sentence, found is %1 and before is %2.
        if (atStart)
            return told(QT_TRANSLATE_NOOP("AlgebraReader", "„%1“ gehört nicht in einen Term."), {found});
        return told(QT_TRANSLATE_NOOP("AlgebraReader", "„%1“ nach „%2“ gehört nicht in einen Term."), {found, before});
    case Kind::CapitalLetter:
        if (atStart)
            return told(QT_TRANSLATE_NOOP("AlgebraReader",
                                          "Variablen sind kleine Buchstaben: „%1“ gehört nicht in einen Term."),
                        {found});
        return told(QT_TRANSLATE_NOOP("AlgebraReader",
                                      "Variablen sind kleine Buchstaben: „%1“ nach „%2“ gehört nicht in einen Term."),
                    {found, before});
    case Kind::MissingClosingBracket:
        return told(QT_TRANSLATE_NOOP("AlgebraReader", "Nach „%1“ fehlt die Klammer „)“."), {before});
    case Kind::UnopenedBracket:
        return told(QT_TRANSLATE_NOOP("AlgebraReader", "Zur Klammer „)“ nach „%1“ fehlt die Klammer „(“."), {before});
    case Kind::MissingExponent:
        return told(QT_TRANSLATE_NOOP("AlgebraReader", "Nach „%1“ fehlt der Exponent, eine ganze Zahl."), {before});
    case Kind::ExponentTooLarge:
        if (atStart)
            return told(QT_TRANSLATE_NOOP("AlgebraReader", "Der Exponent „%1“ ist zu groß."), {found});
        return told(QT_TRANSLATE_NOOP("AlgebraReader", "Der Exponent „%1“ nach „%2“ ist zu groß."), {found, before});
    case Kind::MissingOperator:
        return told(QT_TRANSLATE_NOOP("AlgebraReader", "Zwischen „%1“ und „%2“ fehlt ein Rechenzeichen."),
                    {before, found});
    case Kind::DecimalWithoutDigits:
        return told(QT_TRANSLATE_NOOP("AlgebraReader", "Nach „%1“ fehlen die Ziffern hinter dem Komma."), {before});
    case Kind::DivisionByZero:
        return told(QT_TRANSLATE_NOOP("AlgebraReader", "Nach „%1“ wird durch 0 geteilt."), {before});
    case Kind::DivisionByVariable:
        return told(QT_TRANSLATE_NOOP("AlgebraReader",
                                      "Nach „%1“ wird durch „%2“ geteilt: Teilen kann man hier nur durch Zahlen."),
                    {before, found});
    case Kind::NestedTooDeep:
        return told(QT_TRANSLATE_NOOP("AlgebraReader", "Nach „%1“ stehen zu viele Klammern ineinander."), {before});
    case Kind::TooLarge:
        // An empty found means that the result grew too large, otherwise it was a typed number.
        if (atEnd)
            return told(QT_TRANSLATE_NOOP("AlgebraReader", "Der Term wird zu groß, um ihn auszurechnen."));
        return told(QT_TRANSLATE_NOOP("AlgebraReader", "Die Zahl „%1“ ist zu groß."), {found});
    }
    return {};
}

} // namespace algebra
