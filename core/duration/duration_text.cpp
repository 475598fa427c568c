#include "core/duration/duration_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/common/hours_limit.h"
#include "core/common/numbers.h"
#include "core/common/texts.h"

namespace tempovex {

namespace {

// The text is read exactly, digit by digit, rather than through a double:
// "1.1h" is 1:06:00 and not a hair above it, and a rounding tie in the
// eighth decimal of the seconds is a true tie.

constexpr std::uint64_t kSecondsLimit = static_cast<std::uint64_t>(kDurationHoursLimit) * 3600;
// Whole parts of 10^13 and more are refused at once: far beyond the limit,
// and small enough that the sums below never leave 64 bits.
constexpr std::size_t kMostWholeDigits = 13;
// A number below 10^-40 of any unit is far below half of the seconds' last
// decimal; it is kept as a tiny stand-in that rounds the same way.
constexpr int kSmallestPlace = -40;

// Units by rank; a later term must have a lower rank.
enum Unit { kSeconds, kMinutes, kHours, kDays, kNoUnit };
constexpr std::array<std::uint64_t, 4> kUnitSeconds = {1, 60, 3600, 86400};
// A term after a larger one is below its place, as on a clock.
constexpr std::array<std::uint64_t, 4> kPlaceLimit = {60, 60, 24, 0};

constexpr std::string_view kColons[] = {"\xEF\xBC\x9A", "\xE2\x88\xB6"};  // U+FF1A, U+2236
// The full-width digits U+FF10 to U+FF19 are these three bytes with the
// last from 0x90 to 0x99; the full-width full stop (U+FF0E) ends in 0x8E.
constexpr std::string_view kFullWidthLead = "\xEF\xBC";
constexpr unsigned char kFullWidthZero = 0x90;
constexpr unsigned char kFullWidthStop = 0x8E;
// Spaces, tabs, no-break spaces (U+00A0, U+202F) and the ideographic space.
constexpr std::string_view kBlanks[] = {" ", "\t", "\xC2\xA0", "\xE2\x80\xAF", "\xE3\x80\x80"};

std::size_t BlankAt(std::string_view s, std::size_t i) {
    for (std::string_view blank : kBlanks) {
        if (s.substr(i, blank.size()) == blank) return blank.size();
    }
    return 0;
}

std::size_t BlankBefore(std::string_view s, std::size_t end) {
    for (std::string_view blank : kBlanks) {
        if (end >= blank.size() && s.substr(end - blank.size(), blank.size()) == blank) {
            return blank.size();
        }
    }
    return 0;
}

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

std::string_view Trimmed(std::string_view text) {
    std::size_t from = 0;
    std::size_t to = text.size();
    while (from < to) {
        if (IsLineBreak(text[from])) {
            ++from;
        } else if (const std::size_t blank = BlankAt(text, from)) {
            from += blank;
        } else {
            break;
        }
    }
    while (to > from) {
        if (IsLineBreak(text[to - 1])) {
            --to;
        } else if (const std::size_t blank = BlankBefore(text, to); blank && to - blank >= from) {
            to -= blank;
        } else {
            break;
        }
    }
    return text.substr(from, to - from);
}

// Full-width digits, colons and full stops, as an East Asian input method
// types them, become their plain forms.
std::string WithPlainCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, kFullWidthLead.size()) == kFullWidthLead && i + 2 < text.size()) {
            const auto last = static_cast<unsigned char>(text[i + 2]);
            if (last >= kFullWidthZero && last <= kFullWidthZero + 9) {
                out += static_cast<char>('0' + (last - kFullWidthZero));
                i += 3;
                continue;
            }
            if (last == kFullWidthStop) {
                out += '.';
                i += 3;
                continue;
            }
        }
        bool colon = false;
        for (std::string_view wide : kColons) {
            if (text.substr(i, wide.size()) == wide) {
                out += ':';
                i += wide.size();
                colon = true;
                break;
            }
        }
        if (!colon) out += text[i++];
    }
    return out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string Lower(std::string_view word) {
    std::string out(word);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

Unit UnitNamed(std::string_view word) {
    const std::string w = Lower(word);
    if (w == "d" || w == "day" || w == "days") return kDays;
    if (w == "h" || w == "hr" || w == "hrs" || w == "hour" || w == "hours") return kHours;
    if (w == "m" || w == "min" || w == "mins" || w == "minute" || w == "minutes") return kMinutes;
    if (w == "s" || w == "sec" || w == "secs" || w == "second" || w == "seconds") return kSeconds;
    return kNoUnit;
}

// Digits to a whole number; nothing beyond kMostWholeDigits significant
// digits.
std::optional<std::uint64_t> WholeOf(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return 0;
    if (digits.size() - first > kMostWholeDigits) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits.substr(first)) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

// A number as written: its whole part and the exact digits of its fraction
// (no trailing zeros).
struct Number {
    std::uint64_t whole = 0;
    std::string fraction;
};

class Reader {
  public:
    Reader(std::string_view text, std::string_view separator)
        : text_(text), separator_(separator) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }

    void SkipBlanks() {
        while (const std::size_t blank = BlankAt(text_, pos_)) pos_ += blank;
    }

    std::string_view Digits() {
        const std::size_t from = pos_;
        while (IsDigit(Peek())) ++pos_;
        return text_.substr(from, pos_ - from);
    }

    std::string_view Letters() {
        const std::size_t from = pos_;
        while (IsLetter(Peek())) ++pos_;
        return text_.substr(from, pos_ - from);
    }

    bool Take(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }

    // The locale's decimal separator or a point.
    bool Separator() {
        if (!separator_.empty() && text_.substr(pos_, separator_.size()) == separator_) {
            pos_ += separator_.size();
            return true;
        }
        return Take('.');
    }

    // Digits straight followed by a colon: the hours of a clock.
    bool ClockAhead() const {
        std::size_t i = pos_;
        while (i < text_.size() && IsDigit(text_[i])) ++i;
        return i > pos_ && i < text_.size() && text_[i] == ':';
    }

  private:
    std::string_view text_;
    std::string_view separator_;
    std::size_t pos_ = 0;
};

// "[digits][sep digits][(e|E)[sign]digits]", at least one digit before the
// exponent, the point moved by the exponent.
std::optional<Number> ReadNumber(Reader& r) {
    const std::string_view wholeDigits = r.Digits();
    std::string_view fractionDigits;
    if (r.Separator()) {
        fractionDigits = r.Digits();
        if (fractionDigits.empty()) return std::nullopt;
    }
    if (wholeDigits.empty() && fractionDigits.empty()) return std::nullopt;
    long exponent = 0;
    const char e = r.Peek();
    const char next = r.Peek(1);
    if ((e == 'e' || e == 'E') &&
        (IsDigit(next) || ((next == '+' || next == '-') && IsDigit(r.Peek(2))))) {
        r.Take(e);
        const bool negative = r.Take('-');
        if (!negative) r.Take('+');
        for (char c : r.Digits()) {
            // Saturates far beyond any place that matters.
            if (exponent < 100000) exponent = exponent * 10 + (c - '0');
        }
        if (negative) exponent = -exponent;
    }

    std::string digits = std::string(wholeDigits) + std::string(fractionDigits);
    long point = static_cast<long>(wholeDigits.size()) + exponent;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return Number{};
    digits.erase(0, first);
    point -= static_cast<long>(first);
    digits.erase(digits.find_last_not_of('0') + 1);

    Number n;
    if (point > static_cast<long>(kMostWholeDigits)) return std::nullopt;
    if (point < kSmallestPlace) {
        n.fraction = std::string(static_cast<std::size_t>(-kSmallestPlace), '0') + "1";
    } else if (point <= 0) {
        n.fraction = std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else {
        const auto wholeLength = static_cast<std::size_t>(point);
        std::string whole = digits.substr(0, wholeLength);
        whole.append(wholeLength - whole.size(), '0');
        n.whole = *WholeOf(whole);
        if (wholeLength < digits.size()) n.fraction = digits.substr(wholeLength);
    }
    return n;
}

// A duration being read: whole seconds and the exact digits of the
// fraction of a second.
struct Amount {
    std::uint64_t whole = 0;
    std::string fraction;

    // Only the last term has a fraction, so no two fractions are added.
    void Add(const Number& n, Unit unit) {
        const std::uint64_t size = kUnitSeconds[unit];
        std::string digits = n.fraction;
        std::uint64_t carry = 0;
        for (std::size_t i = digits.size(); i-- > 0;) {
            const std::uint64_t t = static_cast<std::uint64_t>(digits[i] - '0') * size + carry;
            digits[i] = static_cast<char>('0' + t % 10);
            carry = t / 10;
        }
        whole += n.whole * size + carry;
        fraction = digits;
    }
};

// "h:mm[:ss[.fraction]]" to the end of the text; the hours below
// hoursLimit when a number of days came first (0: no limit).
bool ReadClock(Reader& r, std::uint64_t hoursLimit, Amount& amount) {
    const std::optional<std::uint64_t> hours = WholeOf(r.Digits());
    if (!hours || !r.Take(':')) return false;
    if (hoursLimit != 0 && *hours >= hoursLimit) return false;
    const std::string_view minutes = r.Digits();
    if (minutes.empty() || minutes.size() > 2 || *WholeOf(minutes) >= 60) return false;
    Number seconds;
    if (r.Take(':')) {
        const std::string_view whole = r.Digits();
        if (whole.empty() || whole.size() > 2 || *WholeOf(whole) >= 60) return false;
        seconds.whole = *WholeOf(whole);
        if (r.Separator()) {
            const std::string_view fraction = r.Digits();
            if (fraction.empty()) return false;
            seconds.fraction = std::string(fraction);
        }
    }
    if (!r.AtEnd()) return false;
    amount.Add(Number{*hours, {}}, kHours);
    amount.Add(Number{*WholeOf(minutes), {}}, kMinutes);
    amount.Add(seconds, kSeconds);
    return true;
}

std::optional<Amount> ReadAmount(std::string_view text, std::string_view separator) {
    Reader r(text, separator);
    Amount amount;
    Unit previous = kNoUnit;
    bool previousFraction = false;
    while (true) {
        if (previous != kNoUnit) r.SkipBlanks();
        if (r.AtEnd()) break;
        // Only the last term may have a fraction.
        if (previousFraction) return std::nullopt;
        if (r.ClockAhead()) {
            if (previous != kNoUnit && previous != kDays) return std::nullopt;
            if (!ReadClock(r, previous == kDays ? kPlaceLimit[kHours] : 0, amount)) {
                return std::nullopt;
            }
            return amount;
        }
        const std::optional<Number> n = ReadNumber(r);
        if (!n) return std::nullopt;
        r.SkipBlanks();
        const std::string_view word = r.Letters();
        Unit unit = kNoUnit;
        if (word.empty()) {
            // "1h30": a number alone at the end counts in the next unit down.
            if (previous == kNoUnit || previous == kSeconds || !r.AtEnd()) return std::nullopt;
            unit = static_cast<Unit>(previous - 1);
        } else {
            unit = UnitNamed(word);
            if (unit == kNoUnit || (previous != kNoUnit && unit >= previous)) return std::nullopt;
        }
        if (previous != kNoUnit && n->whole >= kPlaceLimit[unit]) return std::nullopt;
        amount.Add(*n, unit);
        previousFraction = !n->fraction.empty();
        previous = unit;
    }
    if (previous == kNoUnit) return std::nullopt;
    return amount;
}

// A duration with its seconds rounded to places decimals: whole seconds
// and units of 10^-places.
struct Rounded {
    std::uint64_t whole = 0;
    std::uint64_t units = 0;
    int places = 0;
};

std::uint64_t PowerOfTen(int places) {
    std::uint64_t power = 1;
    for (int i = 0; i < places; ++i) power *= 10;
    return power;
}

// Halves to even, as the program rounds seconds everywhere, with the carry
// into the whole seconds (and so on into the minutes and hours).
Rounded RoundedTo(const Amount& amount, int places) {
    const auto kept = static_cast<std::size_t>(places);
    std::string digits = amount.fraction;
    if (digits.size() < kept) digits.append(kept - digits.size(), '0');
    Rounded r{amount.whole, *WholeOf(digits.substr(0, kept)), places};
    const std::string_view rest = std::string_view(digits).substr(kept);
    if (!rest.empty()) {
        const bool beyondHalf = rest.find_first_not_of('0', 1) != std::string_view::npos;
        const bool odd = (places == 0 ? r.whole : r.units) % 2 == 1;
        if (rest[0] > '5' || (rest[0] == '5' && (beyondHalf || odd))) ++r.units;
    }
    if (places == 0) {
        r.whole += r.units;
        r.units = 0;
    } else if (r.units == PowerOfTen(places)) {
        r.units = 0;
        ++r.whole;
    }
    return r;
}

// The whole seconds below 2^53 units, so the division is the one rounding
// of the total.
DurationFields FieldsOf(const Rounded& r, std::string_view decimalSeparator) {
    DurationFields fields;
    fields.hours = IntegerText(static_cast<std::int64_t>(r.whole / 3600));
    fields.minutes = IntegerText(static_cast<std::int64_t>(r.whole % 3600 / 60));
    fields.seconds = IntegerText(static_cast<std::int64_t>(r.whole % 60));
    if (r.units != 0) {
        std::string decimals = IntegerText(static_cast<std::int64_t>(r.units));
        decimals.insert(0, static_cast<std::size_t>(r.places) - decimals.size(), '0');
        decimals.erase(decimals.find_last_not_of('0') + 1);
        fields.seconds += decimalSeparator;
        fields.seconds += decimals;
    }
    const std::uint64_t scale = PowerOfTen(r.places);
    fields.totalSeconds =
        static_cast<double>(r.whole * scale + r.units) / static_cast<double>(scale);
    return fields;
}

// Characters as the fields count them: UTF-8 code points.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// A row of the Tape as its window lists it and its Copy writes it, the
// operation and then the result's forms in brackets: the result is the
// first form, its clock text.
std::optional<Amount> TapeLineResult(std::string_view text, std::string_view separator) {
    const std::string_view shape = Text(TextId::TapeEntryLine);
    const std::size_t operation = shape.find("{0}");
    const std::size_t forms = shape.find("{1}");
    if (operation == std::string_view::npos || forms == std::string_view::npos ||
        forms < operation) {
        return std::nullopt;
    }
    const std::string_view before = shape.substr(0, operation);
    const std::string_view between = shape.substr(operation + 3, forms - operation - 3);
    const std::string_view after = shape.substr(forms + 3);
    // Several rows, one a line, are no one result.
    if (text.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    if (between.empty() || !text.starts_with(before) || !text.ends_with(after)) {
        return std::nullopt;
    }
    const std::string_view inner = text.substr(0, text.size() - after.size());
    const std::size_t opened = inner.rfind(between);
    if (opened == std::string_view::npos || opened < before.size() + 1) return std::nullopt;
    std::string_view result = inner.substr(opened + between.size());
    result = result.substr(0, result.find("; "));
    return ReadAmount(result, separator);
}

bool IsAllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

bool ReadsAs(std::string_view text, FieldReads reads, std::string_view decimalSeparator) {
    switch (reads) {
        case FieldReads::Number:
            return IsPlainNumber(text, decimalSeparator);
        case FieldReads::Digits:
            return IsAllDigits(text);
        case FieldReads::Time: {
            const std::size_t colon = text.find(':');
            if (colon == std::string_view::npos) return IsAllDigits(text);
            return IsAllDigits(text.substr(0, colon)) && IsAllDigits(text.substr(colon + 1));
        }
    }
    return false;
}

}  // namespace

std::optional<DurationFields> ParseDuration(std::string_view text,
                                            std::string_view decimalSeparator) {
    const std::string plain = WithPlainCharacters(Trimmed(text));
    const std::optional<Amount> amount = ReadAmount(plain, decimalSeparator);
    if (!amount) return std::nullopt;
    const Rounded r = RoundedTo(*amount, kDurationSecondsPlaces);
    if (r.whole >= kSecondsLimit) return std::nullopt;
    return FieldsOf(r, decimalSeparator);
}

bool IsPlainNumber(std::string_view text, std::string_view decimalSeparator) {
    const std::string s = WithPlainCharacters(Trimmed(text));
    Reader r(s, decimalSeparator);
    if (!r.Take('-')) r.Take('+');
    const bool wholeDigits = !r.Digits().empty();
    const bool fractionDigits = r.Separator() && !r.Digits().empty();
    if (!wholeDigits && !fractionDigits) return false;
    if (r.Take('e') || r.Take('E')) {
        if (!r.Take('-')) r.Take('+');
        if (r.Digits().empty()) return false;
    }
    return r.AtEnd();
}

PasteOutcome ReadPaste(std::string_view text, std::string_view decimalSeparator,
                       const SetLengths& lengths) {
    if (Trimmed(text).empty() || IsPlainNumber(text, decimalSeparator)) return PasteAsTyped{};
    const std::string plain = WithPlainCharacters(Trimmed(text));
    std::optional<Amount> amount = ReadAmount(plain, decimalSeparator);
    if (!amount) amount = TapeLineResult(plain, decimalSeparator);
    if (!amount) return Refusal{NotADurationMessage(text), false};
    // As many decimals of the seconds as the seconds field holds, never a
    // cut: fewer places where the whole seconds take two digits, and a
    // rounding that reaches the next minute carries into it.
    for (int places = kDurationSecondsPlaces;; --places) {
        const Rounded r = RoundedTo(*amount, places);
        if (r.whole / 3600 > static_cast<std::uint64_t>(kHoursLimit)) {
            return Refusal{std::string(Text(TextId::ExcessHours)), false};
        }
        DurationFields fields = FieldsOf(r, decimalSeparator);
        if (places == 0 || (CharacterCount(fields.seconds) <= lengths.seconds &&
                            CharacterCount(fields.hours) <= lengths.hours &&
                            CharacterCount(fields.minutes) <= lengths.minutes)) {
            return fields;
        }
    }
}

NumberPasteOutcome ReadNumberPaste(std::string_view text, FieldReads reads, std::size_t room,
                                   std::string_view decimalSeparator) {
    if (Trimmed(text).empty()) return PasteAsTyped{};
    std::string plain = WithPlainCharacters(Trimmed(text));
    if (CharacterCount(plain) > room || !ReadsAs(plain, reads, decimalSeparator)) {
        return PasteRefused{};
    }
    return plain;
}

std::string NotADurationMessage(std::string_view text) {
    std::string shown;
    const std::string_view trimmed = Trimmed(text);
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        if (c == '\r' && i + 1 < trimmed.size() && trimmed[i + 1] == '\n') continue;
        shown += (IsLineBreak(c) || c == '\t') ? ' ' : c;
    }
    std::string cut = CutToLength(shown, kShownPasteLength);
    if (cut.size() < shown.size()) cut += "\xE2\x80\xA6";  // an ellipsis
    return Format(TextId::NotADuration, {cut});
}

}  // namespace tempovex
