/*
 * Turns the text of a duration expression into an exact fraction and then into the printed forms.
 * EvaluateExpression runs the stages in order: Decode makes code points, Lexer makes tokens,
 * Evaluate parses and calculates in one pass, and the number and clock printers write the outcome.
 * Durations are held as seconds throughout, with a flag that separates them from plain numbers.
 * The arithmetic functions return nothing when a result cannot be kept, and the lexer and the
 * evaluator turn that into an error with a position. The first error found ends the work.
 */
#include "core/duration/expression.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "core/common/texts.h"

namespace tempovex {

namespace {

// Every value is a fraction of two 128-bit integers, kept in lowest terms
// with a positive denominator. An operation whose exact result would not be
// kept is an error, never a rounded value. What is kept: a denominator up
// to 10^33, small enough that the printing below multiplies a remainder of
// one times 3600 by ten without overflow; a value of at most 10^30 either
// way, so that any number printed with its six decimals reads back; and a
// numerator below 2^126, so that nothing overflows on its way.
__extension__ typedef __int128 Int;
// Unsigned, so that the long division in NearestDouble can shift and set bits without touching a
// sign bit. The __extension__ mark keeps pedantic builds quiet about a type that is not in the
// standard.
__extension__ typedef unsigned __int128 UInt;

// Fits in an Int up to n = 38. The largest power asked for here is kMaxDecimals.
constexpr Int Power10(int n) {
    Int p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// Serves both as the most decimals a written number may have and as the exponent of the
// denominator bound, so a decimal that can be read has a denominator that can be kept. Raising it
// to 34 would break RoundToMillionths: a remainder near 3.6 * 10^37, times ten, is past the Int
// maximum of about 1.7 * 10^38.
constexpr int kMaxDecimals = 33;
constexpr Int kDenominatorBound = Power10(kMaxDecimals);
constexpr Int kMagnitudeBound = Power10(30);
constexpr Int kNumeratorBound = static_cast<Int>(1) << 126;
// In seconds, because that is how durations are held: 100,000,000 hours are 360,000,000,000
// seconds.
constexpr Int kSecondsLimit = static_cast<Int>(kExpressionHoursLimit) * 3600;

// The rest of the code relies on den > 0 and lowest terms. Results of arithmetic get both from
// Make; a Rational written out by hand, such as the unit table's, must already have them.
struct Rational {
    Int num = 0;
    Int den = 1;
};

Int Abs(Int v) {
    return v < 0 ? -v : v;
}

// Euclid's algorithm on the absolute values. With one argument zero the result is the other one;
// both must not be zero, because callers divide by the result.
Int Gcd(Int a, Int b) {
    a = Abs(a);
    b = Abs(b);
    // Most values fit in 64 bits, where division is many times faster.
    constexpr Int kWord = static_cast<Int>(UINT64_MAX);
    if (a <= kWord && b <= kWord) {
        auto x = static_cast<std::uint64_t>(a);
        auto y = static_cast<std::uint64_t>(b);
        while (y != 0) {
            const std::uint64_t t = x % y;
            x = y;
            y = t;
        }
        return static_cast<Int>(x);
    }
    while (b != 0) {
        const Int t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// num/den in lowest terms (den != 0), or nothing beyond the bound.
std::optional<Rational> Make(Int num, Int den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Zero takes the single form 0/1, so that a sum such as 1/3 - 1/3 does not carry its old
    // denominator into later operations.
    if (num == 0) return Rational{0, 1};
    if (den != 1) {
        const Int g = Gcd(num, den);
        num /= g;
        den /= g;
    }
    if (num > kNumeratorBound || num < -kNumeratorBound || den > kDenominatorBound)
        return std::nullopt;
    const Int whole = Abs(num) / den;
    // The division drops the fraction, so a whole part equal to the bound needs a second look:
    // 10^30 itself is kept, while 10^30 + 1/2 still has den 2 here and is refused.
    if (whole > kMagnitudeBound || (whole == kMagnitudeBound && den != 1)) return std::nullopt;
    return Rational{num, den};
}

// Divides the common factor g out before multiplying, which keeps the products small. For 1/6 +
// 3/10, g is 2, x is 1 * 5 and y is 3 * 3, so t is 14; the only factor t can still share with the
// denominator lies in g, so g2 is 2 and the result is 7/15.
std::optional<Rational> Add(const Rational& a, const Rational& b) {
    if (a.den == b.den) {
        Int t = 0;
        if (__builtin_add_overflow(a.num, b.num, &t)) return std::nullopt;
        return Make(t, a.den);
    }
    const Int g = Gcd(a.den, b.den);
    Int x = 0;
    Int y = 0;
    Int t = 0;
    if (__builtin_mul_overflow(a.num, b.den / g, &x) ||
        __builtin_mul_overflow(b.num, a.den / g, &y) || __builtin_add_overflow(x, y, &t))
        return std::nullopt;
    const Int g2 = t == 0 ? g : Gcd(t, g);
    Int den = 0;
    if (__builtin_mul_overflow(a.den / g, b.den / g2, &den)) return std::nullopt;
    return Make(t / g2, den);
}

// Cancels crosswise before multiplying. For 2/3 * 9/4, g1 is 2 and g2 is 3, which leaves 1 * 3
// over 1 * 2. As both operands are in lowest terms, so is the product, and an overflow therefore
// means that the exact result itself is too large to keep.
std::optional<Rational> Multiply(const Rational& a, const Rational& b) {
    const Int g1 = a.num == 0 ? 1 : Gcd(a.num, b.den);
    const Int g2 = b.num == 0 ? 1 : Gcd(b.num, a.den);
    Int num = 0;
    Int den = 0;
    if (__builtin_mul_overflow(a.num / g1, b.num / g2, &num) ||
        __builtin_mul_overflow(a.den / g2, b.den / g1, &den))
        return std::nullopt;
    return Make(num, den);
}

// b must not be zero.
std::optional<Rational> Divide(const Rational& a, const Rational& b) {
    // Multiplies by the reciprocal. The sign moves to the new numerator, so that the flipped
    // fraction has a positive denominator too: dividing by -2/5 multiplies by -5/2.
    return Multiply(a, b.num < 0 ? Rational{-b.den, -b.num} : Rational{b.den, b.num});
}

Rational Negate(const Rational& a) {
    return Rational{-a.num, a.den};
}

// The limit itself is allowed and anything past it is not, even by a fraction of a second: with
// the whole part at the limit, only den == 1 means that nothing is left over.
bool WithinHours(const Rational& seconds) {
    const Int whole = Abs(seconds.num) / seconds.den;
    return whole < kSecondsLimit || (whole == kSecondsLimit && seconds.den == 1);
}

// ---- Printing ---------------------------------------------------------

struct Millionths {
    bool negative = false;
    Int whole = 0;
    std::int64_t fraction = 0;  // 0 to 999,999
};

// num/den to six decimals, halves away from zero; den may be up to
// kDenominatorBound * 3600.
Millionths RoundToMillionths(Int num, Int den) {
    Millionths out;
    const Int a = Abs(num);
    out.whole = a / den;
    Int rem = a % den;
    // Long division, one decimal digit a turn. For 3600/7 the whole part is 514 and the remainder
    // 2, and the six turns give 2, 8, 5, 7, 1, 4.
    for (int i = 0; i < 6; ++i) {
        rem *= 10;
        out.fraction = out.fraction * 10 + static_cast<std::int64_t>(rem / den);
        rem %= den;
    }
    // The same test as 2 * rem >= den, so an exact half goes up. The sign was set aside above,
    // which makes up mean away from zero.
    if (rem >= den - rem) ++out.fraction;
    // Rounding 0.9999995 gives a fraction of 1,000,000, which must carry into the whole part.
    // Doing it here, before ClockText splits off the minutes, makes 59.9999996 seconds print as
    // 0:01:00 and not with a seconds field of 60.
    if (out.fraction == 1000000) {
        out.fraction = 0;
        ++out.whole;
    }
    // Decided after rounding, so that a tiny negative value such as -0.0000001 prints as "0" and
    // not as "-0".
    out.negative = num < 0 && (out.whole != 0 || out.fraction != 0);
    return out;
}

// Takes v >= 0. The digits come out last first and are copied in reverse; the do loop runs at
// least once, so zero prints as "0". An Int has at most 39 digits, which fit the buffer.
void AppendWhole(std::string& out, Int v) {
    char digits[48];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + static_cast<int>(v % 10));
        v /= 10;
    } while (v != 0);
    while (n > 0) out.push_back(digits[--n]);
}

void AppendFraction(std::string& out, std::int64_t fraction) {
    // Besides leaving out the point for a whole value, this guarantees a digit other than zero
    // below, which is what stops the loop that drops trailing zeros.
    if (fraction == 0) return;
    char digits[6];
    // Fills all six places so that leading zeros survive: 5 becomes ".000005", while 500000
    // becomes ".5" once the trailing zeros are gone.
    for (int i = 5; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    int n = 6;
    while (digits[n - 1] == '0') --n;
    out.push_back('.');
    out.append(digits, static_cast<std::size_t>(n));
}

// Does not need lowest terms, so a caller can change the unit by scaling den alone: 5400 seconds
// over 3600 print as "1.5".
std::string NumberText(Int num, Int den) {
    const Millionths m = RoundToMillionths(num, den);
    std::string out;
    if (m.negative) out.push_back('-');
    AppendWhole(out, m.whole);
    AppendFraction(out, m.fraction);
    return out;
}

std::string ClockText(const Rational& seconds) {
    const Millionths m = RoundToMillionths(seconds.num, seconds.den);
    std::string out;
    if (m.negative) out.push_back('-');
    // The hours take the rest of the whole part and are not wrapped at a day. Only minutes and
    // seconds are padded to two digits.
    AppendWhole(out, m.whole / 3600);
    const int minutes = static_cast<int>(m.whole % 3600 / 60);
    const int secs = static_cast<int>(m.whole % 60);
    out.push_back(':');
    out.push_back(static_cast<char>('0' + minutes / 10));
    out.push_back(static_cast<char>('0' + minutes % 10));
    out.push_back(':');
    out.push_back(static_cast<char>('0' + secs / 10));
    out.push_back(static_cast<char>('0' + secs % 10));
    AppendFraction(out, m.fraction);
    return out;
}

// The double nearest num/den (den > 0), ties to even: 55 bits of the
// quotient by long division, then one rounding.
double NearestDouble(Int num, Int den) {
    const bool negative = num < 0;
    const UInt d = static_cast<UInt>(den);
    const UInt a = static_cast<UInt>(Abs(num));
    UInt q = a / d;
    UInt rem = a % d;
    constexpr UInt kTop = static_cast<UInt>(1) << 55;
    int exponent = 0;
    bool sticky = false;
    if (q >= kTop) {
        // A quotient of more than 55 bits is shifted down, with exponent counting the shifts.
        // sticky remembers whether a set bit was dropped, since that decides between an exact tie
        // and just above one.
        while (q >= kTop) {
            sticky = sticky || (q & 1) != 0;
            q >>= 1;
            ++exponent;
        }
        sticky = sticky || rem != 0;
    } else {
        // A short quotient is extended by one binary digit of the remainder a turn until bit 54 is
        // set. The value 1 takes 54 turns: q is 2^54 and exponent -54, then the mantissa is 2^52
        // and e is -52, which gives 1 again.
        while (q < kTop / 2) {
            rem <<= 1;
            q <<= 1;
            if (rem >= d) {
                rem -= d;
                q |= 1;
            }
            --exponent;
            // With a numerator of zero no bit ever appears, so this is the way out of the loop.
            if (q == 0 && exponent < -1100) return 0;
        }
        sticky = rem != 0;
    }
    // q holds 55 bits: 53 to keep, a half bit and one more.
    std::uint64_t mantissa = static_cast<std::uint64_t>(q >> 2);
    const bool half = (q & 2) != 0;
    const bool rest = (q & 1) != 0 || sticky;
    // Above the half always rounds up; exactly on it, only an odd mantissa does, which makes it
    // even. A carry to 2^53 does no harm, because a double holds that number exactly.
    if (half && (rest || (mantissa & 1) != 0)) ++mantissa;
    double v = static_cast<double>(mantissa);
    int e = exponent + 2;
    while (e > 0) {
        v *= 2;
        --e;
    }
    while (e < 0) {
        v /= 2;
        ++e;
    }
    return negative ? -v : v;
}

// ---- Reading ----------------------------------------------------------

constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// The text as code points, a byte that is not UTF-8 standing for itself;
// at most `limit` of them.
std::vector<char32_t> Decode(std::string_view text, std::size_t limit) {
    // May hold limit + 1 entries on return, and that extra entry is how EvaluateExpression learns
    // that the text is too long.
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size() && out.size() < limit) {
        const auto b = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (b < 0x80) {
            length = 1;
            c = b;
        } else if (b >= 0xC2 && b < 0xE0) {
            length = 2;
            c = b & 0x1F;
            least = 0x80;
        } else if (b >= 0xE0 && b < 0xF0) {
            length = 3;
            c = b & 0x0F;
            least = 0x800;
        } else if (b >= 0xF0 && b < 0xF5) {
            length = 4;
            c = b & 0x07;
            least = 0x10000;
        }
        // The length check comes first, so that the loop below does not read past the end when the
        // text stops in the middle of a sequence.
        bool ok = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (next & 0x3F);
        }
        // least refuses a character written in more bytes than it needs: E0 80 80 would give 0,
        // which is below 0x800. Surrogates and values past 0x10FFFF are no code points either.
        if (ok && (c < least || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))) ok = false;
        if (ok) {
            out.push_back(c);
            i += static_cast<std::size_t>(length);
        } else {
            out.push_back(kNotUtf8);
            // Only one byte is skipped, and reading starts afresh at the next. The three bytes E0
            // 80 80 therefore count as three characters.
            ++i;
        }
    }
    if (i < text.size()) out.push_back(kNotUtf8);  // one more: the text is too long
    return out;
}

enum class Kind { Number, Unit, Clock, Plus, Minus, Times, Divide, Open, Close, To, End, Bad };

// A finished token list ends with End or Bad, and neither occurs earlier. Evaluate depends on this
// when it looks at the tokens after the current one.
struct Token {
    Token(Kind k, std::size_t p, Rational v = {}, int r = 0)
        : kind(k), position(p), value(v), rank(r) {}
    Kind kind = Kind::End;
    std::size_t position = 0;                     // from 1
    Rational value;                               // a number, a clock's seconds, a unit's seconds
    int rank = 0;                                 // a unit's: 0 for days to 4 for milliseconds
    TextId error = TextId::ExprUnknownCharacter;  // Bad: what is wrong
};

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsColon(char32_t c) {
    return c == ':' || c == 0xFF1A || c == 0x2236;
}

bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || c == 0x202F;
}

struct UnitWord {
    std::string_view word;
    int rank;
    Rational seconds;
};

constexpr UnitWord kUnits[] = {
    {"d", 0, {86400, 1}}, {"h", 1, {3600, 1}}, {"m", 2, {60, 1}},
    {"min", 2, {60, 1}},  {"s", 3, {1, 1}},    {"ms", 4, {1, 1000}},
};

// Expects lower case, which ReadWord provides. The pointer leads into the constant table, so it
// stays valid.
const UnitWord* FindUnit(std::string_view word) {
    for (const UnitWord& unit : kUnits)
        if (unit.word == word) return &unit;
    return nullptr;
}

// Splits the text into tokens, stopping after the first that is wrong.
class Lexer {
  public:
    // Keeps a reference, so the code points must outlive the lexer.
    explicit Lexer(const std::vector<char32_t>& text) : text_(text) {}

    std::vector<Token> Run() {
        std::vector<Token> out;
        while (true) {
            while (i_ < text_.size() && IsBlank(text_[i_])) ++i_;
            if (i_ == text_.size()) {
                // End stands one past the last character, trailing blanks included, which is the
                // place reported for an expression that stops too early.
                out.push_back(Token{Kind::End, i_ + 1});
                return out;
            }
            const std::size_t before = out.size();
            Next(out);
            if (out.size() > before && out.back().kind == Kind::Bad) return out;
        }
    }

  private:
    // Past the end this gives 0, which is no digit, colon or point, so the number reader can look
    // ahead without checking bounds.
    char32_t At(std::size_t i) const { return i < text_.size() ? text_[i] : 0; }

    static Token Bad(std::size_t index, TextId error) {
        Token t{Kind::Bad, index + 1};
        t.error = error;
        return t;
    }

    void Next(std::vector<Token>& out) {
        const std::size_t start = i_;
        const char32_t c = text_[i_];
        // A leading point starts a number as well: ReadDigits then finds no digits and yields 0,
        // and the decimals are added to that.
        if (IsDigit(c) || c == '.') {
            out.push_back(ReadNumberOrClock());
            return;
        }
        if (IsLetter(c)) {
            ReadWord(out);
            return;
        }
        Kind kind = Kind::Bad;
        switch (c) {
            case '+':
                kind = Kind::Plus;
                break;
            case '-':
            case 0x2212:
                kind = Kind::Minus;
                break;
            case '*':
            case 0xD7:
                kind = Kind::Times;
                break;
            case '/':
            case 0xF7:
                kind = Kind::Divide;
                break;
            case '(':
                kind = Kind::Open;
                break;
            case ')':
                kind = Kind::Close;
                break;
            default:
                break;
        }
        ++i_;
        if (kind == Kind::Bad) {
            out.push_back(Bad(start, TextId::ExprUnknownCharacter));
        } else {
            out.push_back(Token{kind, start + 1});
        }
    }

    // Takes the whole run of letters as one word, so "1h30m" splits at the digits, but two units
    // written together, as in "hm", are an unknown word.
    void ReadWord(std::vector<Token>& out) {
        const std::size_t start = i_;
        std::string word;
        while (i_ < text_.size() && IsLetter(text_[i_])) {
            char32_t c = text_[i_++];
            if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
            word.push_back(static_cast<char>(c));
        }
        if (word == "x") {
            out.push_back(Token{Kind::Times, start + 1});
            return;
        }
        if (word == "to") {
            out.push_back(Token{Kind::To, start + 1});
            return;
        }
        const UnitWord* unit = FindUnit(word);
        // "2hx3": a unit with the times sign written against it.
        const bool timesAfter =
            !unit && word.size() > 1 && word.back() == 'x' &&
            (unit = FindUnit(std::string_view(word).substr(0, word.size() - 1)));
        if (!unit) {
            out.push_back(Bad(start, TextId::ExprUnknownWord));
            return;
        }
        Token t{Kind::Unit, start + 1, unit->seconds, unit->rank};
        out.push_back(t);
        // i_ is now the index just past the 'x', which equals the place of the 'x' counted from 1.
        // In "2hx3" that is 3.
        if (timesAfter) out.push_back(Token{Kind::Times, i_});
    }

    // The digits from i_ and how many there are; their value, or nothing
    // beyond what a value may be.
    std::optional<Int> ReadDigits(std::size_t& count) {
        Int v = 0;
        bool over = false;
        count = 0;
        while (i_ < text_.size() && IsDigit(text_[i_])) {
            // After the bound is passed v stops growing, so a number of any length cannot overflow
            // it. The digits are still consumed and counted, because the clock fields check the
            // count.
            if (!over) {
                v = v * 10 + static_cast<Int>(text_[i_] - '0');
                over = v > kMagnitudeBound;
            }
            ++i_;
            ++count;
        }
        if (over) return std::nullopt;
        return v;
    }

    // The digits after a point as a fraction; trailing zeros do not count.
    std::optional<Rational> ReadDecimals() {
        const std::size_t start = i_;
        while (i_ < text_.size() && IsDigit(text_[i_])) ++i_;
        std::size_t end = i_;
        while (end > start && text_[end - 1] == '0') --end;
        // Measured without the trailing zeros: "1.50" has one decimal, giving 5/10 and then 1/2.
        // With zeros only, end equals start and the result is 0/1.
        if (end - start > static_cast<std::size_t>(kMaxDecimals)) return std::nullopt;
        Int v = 0;
        for (std::size_t k = start; k < end; ++k) v = v * 10 + static_cast<Int>(text_[k] - '0');
        return Make(v, Power10(static_cast<int>(end - start)));
    }

    Token ReadNumberOrClock() {
        const std::size_t start = i_;
        std::size_t count = 0;
        const std::optional<Int> whole = ReadDigits(count);
        // An empty value is not reported yet: a colon may still follow, and then the digits are a
        // clock's hours, with a limit and an error of their own.
        std::optional<Rational> value = whole ? Make(*whole, 1) : std::nullopt;
        std::size_t point = text_.size();
        if (At(i_) == '.') {
            point = i_;
            ++i_;
            if (!IsDigit(At(i_))) return Bad(i_, TextId::ExprPointDigits);
            const std::optional<Rational> decimals = ReadDecimals();
            value = value && decimals ? Add(*value, *decimals) : std::nullopt;
        }
        if (!IsColon(At(i_))) {
            if (!value) return Bad(start, TextId::ExprNotExact);
            return Token{Kind::Number, start + 1, *value};
        }
        // point still holds the text's size unless a decimal point was read, so this catches
        // "1.5:30" and names its point.
        if (point != text_.size()) return Bad(point, TextId::ExprClockDecimals);
        // A clock: hours, then one or two fields of one or two digits.
        Int seconds = 0;
        // Only noted here and reported after the fields are read, so a malformed field wins over
        // hours past the limit. Leaving out the multiplication also keeps an empty whole from
        // being used.
        const bool overHours = !whole || *whole > static_cast<Int>(kExpressionHoursLimit);
        if (!overHours) seconds = *whole * 3600;
        std::optional<Rational> decimals = Rational{};
        // Counts the hours as the first field. For "1:30:05.5" seconds goes from 3600 to 5400 at
        // field 2 and to 5405 at field 3, and with the decimals the total is 10811/2.
        int fields = 1;
        while (IsColon(At(i_))) {
            if (fields == 3) return Bad(i_, TextId::ExprClockFields);
            ++i_;
            const std::size_t fieldStart = i_;
            std::size_t digits = 0;
            const Int field = ReadDigits(digits).value_or(0);
            if (digits == 0) return Bad(fieldStart, TextId::ExprClockDigits);
            // Comes before the range check and names the third digit: in "1:100" that is place 5.
            if (digits > 2) return Bad(fieldStart + 2, TextId::ExprClockDigits);
            if (field >= 60) return Bad(fieldStart, TextId::ExprClockRange);
            ++fields;
            seconds += field * (fields == 2 ? 60 : 1);
            if (At(i_) == '.') {
                if (fields == 2) return Bad(i_, TextId::ExprClockDecimals);
                ++i_;
                if (!IsDigit(At(i_))) return Bad(i_, TextId::ExprPointDigits);
                decimals = ReadDecimals();
                if (IsColon(At(i_))) return Bad(i_, TextId::ExprClockFields);
            }
        }
        if (overHours) return Bad(start, TextId::ExprHoursLimit);
        const std::optional<Rational> total =
            decimals ? Add(Rational{seconds, 1}, *decimals) : std::nullopt;
        if (!total) return Bad(start, TextId::ExprNotExact);
        // Needed besides the hours check, because 100000000:00:01 has allowed hours but is a
        // second too long.
        if (!WithinHours(*total)) return Bad(start, TextId::ExprHoursLimit);
        return Token{Kind::Clock, start + 1, *total};
    }

    const std::vector<char32_t>& text_;
    std::size_t i_ = 0;
};

// r counts seconds when duration is set and is a bare number otherwise.
struct Value {
    Rational r;
    bool duration = false;
};

// Open is not an operator to work out but a marker on the stack, which keeps a reduction inside
// its parentheses.
enum class Op { Add, Subtract, Multiply, Divide, Negate, Open };

struct PendingOp {
    Op op;
    std::size_t position;
};

// A higher number binds tighter. Negate is above Multiply, so "-2 * 3" negates the 2 first.
int Precedence(Op op) {
    switch (op) {
        case Op::Add:
        case Op::Subtract:
            return 1;
        case Op::Multiply:
        case Op::Divide:
            return 2;
        case Op::Negate:
            return 3;
        case Op::Open:
            return 0;
    }
    return 0;
}

struct Failure {
    std::size_t position;
    TextId error;
};

// Works out one operator on the values on top of the stack.
std::optional<Failure> Apply(std::vector<Value>& values, const PendingOp& pending) {
    const std::size_t at = pending.position;
    if (pending.op == Op::Negate) {
        values.back().r = Negate(values.back().r);
        return std::nullopt;
    }
    // The right operand was pushed last, so it comes off first; the order matters for subtraction
    // and division.
    const Value b = values.back();
    values.pop_back();
    const Value a = values.back();
    values.pop_back();
    std::optional<Rational> r;
    bool duration = false;
    switch (pending.op) {
        case Op::Add:
        case Op::Subtract: {
            const bool add = pending.op == Op::Add;
            if (a.duration != b.duration) {
                if (a.duration)
                    return Failure{at, add ? TextId::ExprAddNumber : TextId::ExprSubtractNumber};
                return Failure{at, add ? TextId::ExprAddDuration : TextId::ExprSubtractDuration};
            }
            duration = a.duration;
            r = Add(a.r, add ? b.r : Negate(b.r));
            break;
        }
        case Op::Multiply:
            if (a.duration && b.duration) return Failure{at, TextId::ExprMultiplyDurations};
            duration = a.duration || b.duration;
            r = Multiply(a.r, b.r);
            break;
        case Op::Divide:
            if (b.duration && !a.duration) return Failure{at, TextId::ExprDivideByDuration};
            if (b.r.num == 0) return Failure{at, TextId::ExprDivideByZero};
            // Two durations cancel their unit: 1:30 / 4:00 is 5400/14400, which is 3/8, a plain
            // number.
            duration = a.duration && !b.duration;
            r = Divide(a.r, b.r);
            break;
        case Op::Negate:
        case Op::Open:
            break;
    }
    if (!r) return Failure{at, TextId::ExprNotExact};
    // Intermediate results are held to the limit too: 100000000:00 + 1:00 - 1:00 fails at the
    // plus, although the end result would fit.
    if (duration && !WithinHours(*r)) return Failure{at, TextId::ExprHoursLimit};
    values.push_back(Value{*r, duration});
    return std::nullopt;
}

// The operator-precedence parse, with stacks of its own rather than
// recursion, so that no depth of parentheses can exhaust the call stack.
std::variant<Value, Failure> Evaluate(const std::vector<Token>& tokens) {
    std::vector<Value> values;
    std::vector<PendingOp> ops;
    // True where a value must come next, false where an operator or an end must. This is also what
    // tells a leading minus from a subtraction.
    bool expectValue = true;
    std::size_t i = 0;
    const auto reduceWhile = [&](auto keepGoing) -> std::optional<Failure> {
        // Stops at an Open even when keepGoing would accept everything, so what stands outside the
        // current parentheses waits.
        while (!ops.empty() && ops.back().op != Op::Open && keepGoing(ops.back().op)) {
            const PendingOp top = ops.back();
            ops.pop_back();
            if (std::optional<Failure> f = Apply(values, top)) return f;
        }
        return std::nullopt;
    };
    while (true) {
        const Token& t = tokens[i];
        // A bad token counts only when the parse reaches it, so an error found further left is
        // reported first.
        if (t.kind == Kind::Bad) return Failure{t.position, t.error};
        const bool groupStart = i == 0 || tokens[i - 1].kind == Kind::Open;
        if (expectValue) {
            switch (t.kind) {
                case Kind::Number: {
                    // Looking one ahead is within bounds, because a Number is not the last token.
                    if (tokens[i + 1].kind != Kind::Unit) {
                        values.push_back(Value{t.value, false});
                        ++i;
                        break;
                    }
                    // A number with units, "1h 30m 5s": one value.
                    std::optional<Rational> total = Rational{};
                    int rank = -1;
                    while (tokens[i].kind == Kind::Number && tokens[i + 1].kind == Kind::Unit) {
                        const Token& unit = tokens[i + 1];
                        // Ranks must strictly rise, which refuses both "30m 1h" and "1h 1h". The
                        // check goes on after total has become empty, so a unit out of order is
                        // reported before a value that cannot be kept.
                        if (unit.rank <= rank) return Failure{unit.position, TextId::ExprUnitOrder};
                        rank = unit.rank;
                        const std::optional<Rational> part = Multiply(tokens[i].value, unit.value);
                        total = total && part ? Add(*total, *part) : std::nullopt;
                        i += 2;
                    }
                    if (!total) return Failure{t.position, TextId::ExprNotExact};
                    if (!WithinHours(*total)) return Failure{t.position, TextId::ExprHoursLimit};
                    values.push_back(Value{*total, true});
                    break;
                }
                case Kind::Clock: {
                    // Only a clock at the start of the text or just after '(' can open a span.
                    // Elsewhere it is an ordinary value, and the 'to' after it is refused in the
                    // operator switch below.
                    if (!groupStart || tokens[i + 1].kind != Kind::To) {
                        values.push_back(Value{t.value, true});
                        ++i;
                        break;
                    }
                    // A span between two times of day.
                    const Token& to = tokens[i + 2];
                    if (to.kind == Kind::Bad) return Failure{to.position, to.error};
                    if (to.kind != Kind::Clock) return Failure{to.position, TextId::ExprSpanTimes};
                    constexpr Int kDay = 86400;
                    for (const Token* time : {&t, &to})
                        if (time->value.num >= kDay * time->value.den)
                            return Failure{time->position, TextId::ExprTimeOfDay};
                    std::optional<Rational> span = Add(to.value, Negate(t.value));
                    // An earlier end means the next day: 22:00 to 6:30 is 23400 - 79200 = -55800,
                    // plus 86400 gives 30600, or 8:30:00. Equal times give zero, not a full day.
                    if (span && span->num < 0) span = Add(*span, Rational{kDay, 1});
                    if (!span) return Failure{to.position, TextId::ExprNotExact};
                    const Token& after = tokens[i + 3];
                    // A Bad token is let through here so that the top of the loop reports its own
                    // error.
                    if (after.kind != Kind::Close && after.kind != Kind::End &&
                        after.kind != Kind::Bad)
                        return Failure{after.position, TextId::ExprSpanAlone};
                    values.push_back(Value{*span, true});
                    i += 3;
                    break;
                }
                case Kind::Minus:
                    // Pushed without reducing anything, because its operand is still to come. The
                    // continue leaves expectValue true, so "2 * -3" and "--3" both work.
                    ops.push_back(PendingOp{Op::Negate, t.position});
                    ++i;
                    continue;
                case Kind::Open:
                    ops.push_back(PendingOp{Op::Open, t.position});
                    ++i;
                    continue;
                case Kind::Unit:
                    return Failure{t.position, TextId::ExprUnitAlone};
                case Kind::End:
                    if (i == 0) return Failure{1, TextId::ExprEmpty};
                    return Failure{t.position, TextId::ExprEndsEarly};
                default:
                    return Failure{t.position, TextId::ExprValueMissing};
            }
            expectValue = false;
            continue;
        }
        switch (t.kind) {
            case Kind::Plus:
            case Kind::Minus:
            case Kind::Times:
            case Kind::Divide: {
                const Op op = t.kind == Kind::Plus    ? Op::Add
                              : t.kind == Kind::Minus ? Op::Subtract
                              : t.kind == Kind::Times ? Op::Multiply
                                                      : Op::Divide;
                if (std::optional<Failure> f =
                        reduceWhile([&](Op top) { return Precedence(top) >= Precedence(op); }))
                    return *f;
                ops.push_back(PendingOp{op, t.position});
                expectValue = true;
                ++i;
                break;
            }
            case Kind::Close: {
                if (std::optional<Failure> f = reduceWhile([](Op) { return true; })) return *f;
                // The reduction stops either at the matching Open or on an empty stack, and the
                // empty stack means there was no '('. Otherwise the marker is dropped and the
                // group's value stays, so an operator is still expected next.
                if (ops.empty()) return Failure{t.position, TextId::ExprNotOpened};
                ops.pop_back();
                ++i;
                break;
            }
            case Kind::End: {
                if (std::optional<Failure> f = reduceWhile([](Op) { return true; })) return *f;
                // Anything left after the reduction must have an Open on top, that is, a '(' that
                // was not closed.
                if (!ops.empty()) return Failure{t.position, TextId::ExprNotClosed};
                return values.back();
            }
            case Kind::To:
                // After a clock the fault is where the span stands, as in "1 + 1:00 to 2:00".
                // After anything else, as in "3 to 5", it is that the sides are not clock times.
                return Failure{t.position, tokens[i - 1].kind == Kind::Clock
                                               ? TextId::ExprSpanAlone
                                               : TextId::ExprSpanTimes};
            case Kind::Unit:
                return Failure{t.position, TextId::ExprUnitAlone};
            default:
                return Failure{t.position, TextId::ExprOperatorMissing};
        }
    }
}

}  // namespace

std::variant<Evaluation, ExpressionError> EvaluateExpression(std::string_view text) {
    const std::vector<char32_t> points = Decode(text, kExpressionLengthLimit);
    if (points.size() > kExpressionLengthLimit)
        return ExpressionError{kExpressionLengthLimit + 1, std::string(Text(TextId::ExprTooLong))};
    const std::vector<Token> tokens = Lexer(points).Run();
    const std::variant<Value, Failure> outcome = Evaluate(tokens);
    if (const Failure* f = std::get_if<Failure>(&outcome))
        return ExpressionError{f->position, std::string(Text(f->error))};
    // v refers into outcome, which stays in scope until the result is built.
    const Value& v = std::get<Value>(outcome);
    Evaluation e;
    e.isDuration = v.duration;
    if (!v.duration) {
        // A plain number fills only text; the other fields keep their defaults.
        e.text = NumberText(v.r.num, v.r.den);
        return e;
    }
    e.text = ClockText(v.r);
    // The scaled denominator is not reduced again and is at most 3.6 * 10^36, the range
    // RoundToMillionths is made for.
    e.hours = NumberText(v.r.num, v.r.den * 3600);
    e.minutes = NumberText(v.r.num, v.r.den * 60);
    e.seconds = NumberText(v.r.num, v.r.den);
    // Taken from the exact fraction and not from the printed seconds, so the rounding to six
    // decimals does not enter into it.
    e.totalSeconds = NearestDouble(v.r.num, v.r.den);
    return e;
}

// The wording comes from the ExprErrorLine text; the place goes in first and the message second.
std::string ErrorLine(const ExpressionError& error) {
    const std::string place = std::to_string(error.position);
    return Format(TextId::ExprErrorLine, {place, error.message});
}

}  // namespace tempovex
