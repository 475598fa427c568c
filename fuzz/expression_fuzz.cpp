// Fuzz target for the duration expression language: EvaluateExpression on
// any text.
//
// Input: one byte choosing what the rest is: with an even byte, one
// expression; with an odd one, three expressions, each after a byte of its
// length.
//
// Properties: nothing crashes or hangs; an error names a place inside the
// text or just after it, with a message; a result's texts are written as
// the language writes them (a clock "[-]H:MM:SS[.ffffff]", numbers with up
// to six decimals, no trailing zeros, no "-0"), its seconds within the
// limit and its double the seconds' nearest; every text printed reads back
// to itself, and the seconds with the unit "s" to the same clock text; for
// durations a and b, a + b - b gives a again; and a sum of three terms of a
// kind is the same in another order. A step beyond the limit, or beyond
// what is kept exactly, may refuse a sum that the other order gives.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "core/common/texts.h"
#include "core/duration/expression.h"
#include "fuzz/fuzz_check.h"

namespace {

using tempovex::EvaluateExpression;
using tempovex::Evaluation;
using tempovex::ExpressionError;
using tempovex::fuzz::Shown;

constexpr double kSecondsLimit = static_cast<double>(tempovex::kExpressionHoursLimit) * 3600;

std::string Describe(const std::variant<Evaluation, ExpressionError>& v) {
    if (const auto* e = std::get_if<ExpressionError>(&v)) return tempovex::ErrorLine(*e);
    const Evaluation& r = std::get<Evaluation>(v);
    return (r.isDuration ? "duration " : "number ") + Shown(r.text) + " " + Shown(r.hours) + " " +
           Shown(r.minutes) + " " + Shown(r.seconds) + " " + Shown(r.totalSeconds);
}

std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80) ++n;
    }
    return n;
}

bool Digits(std::string_view text, std::size_t least, std::size_t most) {
    if (text.size() < least || text.size() > most) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// "[-]digits[.decimals]": no leading zero, one to six decimals without a
// trailing zero, no minus before a zero.
bool IsNumberText(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    if (!Digits(whole, 1, 64) || (whole.size() > 1 && whole[0] == '0')) return false;
    if (point != std::string_view::npos) {
        const std::string_view decimals = text.substr(point + 1);
        if (!Digits(decimals, 1, 6) || decimals.back() == '0') return false;
    }
    return !negative || text != "0";
}

bool IsClockText(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || text.size() < colon + 6) return false;
    const std::string_view hours = text.substr(0, colon);
    const std::string_view minutes = text.substr(colon + 1, 2);
    const std::string_view seconds = text.substr(colon + 4, 2);
    if (!Digits(hours, 1, 9) || (hours.size() > 1 && hours[0] == '0')) return false;
    if (!Digits(minutes, 2, 2) || minutes[0] > '5' || text[colon + 3] != ':') return false;
    if (!Digits(seconds, 2, 2) || seconds[0] > '5') return false;
    const std::string_view rest = text.substr(colon + 6);
    if (!rest.empty()) {
        if (rest[0] != '.' || !Digits(rest.substr(1), 1, 6) || rest.back() == '0') return false;
    }
    return !negative || text != "0:00:00";
}

// Checks one evaluation on its own; gives the result when there is one.
const Evaluation* CheckOne(std::string_view text,
                           const std::variant<Evaluation, ExpressionError>& outcome) {
    const std::string detail = "expression " + Shown(text) + " gave " + Describe(outcome);
    if (const auto* error = std::get_if<ExpressionError>(&outcome)) {
        const std::size_t length = CodePoints(text);
        const std::size_t last = length < tempovex::kExpressionLengthLimit
                                     ? length + 1
                                     : tempovex::kExpressionLengthLimit + 1;
        FUZZ_CHECK(error->position >= 1 && error->position <= last, detail);
        FUZZ_CHECK(!error->message.empty(), detail);
        return nullptr;
    }
    const Evaluation& e = std::get<Evaluation>(outcome);
    if (!e.isDuration) {
        FUZZ_CHECK(IsNumberText(e.text), detail);
        FUZZ_CHECK(e.hours.empty() && e.minutes.empty() && e.seconds.empty(), detail);
        FUZZ_CHECK(e.totalSeconds == 0, detail);
    } else {
        FUZZ_CHECK(IsClockText(e.text), detail);
        FUZZ_CHECK(IsNumberText(e.hours) && IsNumberText(e.minutes) && IsNumberText(e.seconds),
                   detail);
        FUZZ_CHECK(std::isfinite(e.totalSeconds) && std::fabs(e.totalSeconds) <= kSecondsLimit,
                   detail);
        // The seconds' text is the double to six decimals.
        const double written = std::strtod(e.seconds.c_str(), nullptr);
        FUZZ_CHECK(std::fabs(written - e.totalSeconds) <= 5e-7 + std::fabs(written) * 1e-15,
                   detail);
        // The seconds' text, as seconds, is the same clock text.
        const auto again = EvaluateExpression(e.seconds + "s");
        const auto* seconds = std::get_if<Evaluation>(&again);
        FUZZ_CHECK(seconds && seconds->text == e.text,
                   detail + "; its seconds as \"s\" gave " + Describe(again));
    }
    // The text printed reads back to itself.
    const auto back = EvaluateExpression(e.text);
    const auto* read = std::get_if<Evaluation>(&back);
    FUZZ_CHECK(read && read->isDuration == e.isDuration && read->text == e.text,
               detail + "; its text gave " + Describe(back));
    return &e;
}

// Whether an outcome is a refusal that one order of steps may meet and
// another not: a step beyond the hours or beyond what is kept exactly.
bool IsStepRefusal(const std::variant<Evaluation, ExpressionError>& outcome) {
    const auto* error = std::get_if<ExpressionError>(&outcome);
    return error && (error->message == tempovex::Text(tempovex::TextId::ExprHoursLimit) ||
                     error->message == tempovex::Text(tempovex::TextId::ExprNotExact));
}

std::string Group(std::string_view text) {
    std::string out = "(";
    out.append(text);
    out.push_back(')');
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tempovex::fuzz::Bytes bytes(data, size);
    if ((bytes.Byte() & 1) == 0) {
        const std::string_view text = bytes.Rest();
        CheckOne(text, EvaluateExpression(text));
        return 0;
    }
    const std::string_view texts[] = {bytes.Text(48), bytes.Text(48), bytes.Text(48)};
    const std::variant<Evaluation, ExpressionError> outcomes[] = {
        EvaluateExpression(texts[0]), EvaluateExpression(texts[1]), EvaluateExpression(texts[2])};
    const Evaluation* values[3] = {};
    for (int i = 0; i < 3; ++i) {
        values[i] = CheckOne(texts[i], outcomes[i]);
        if (!values[i]) return 0;
    }
    const std::string a = Group(texts[0]);
    const std::string b = Group(texts[1]);
    const std::string c = Group(texts[2]);
    const std::string terms = "terms " + a + " " + b + " " + c;

    if (values[0]->isDuration && values[1]->isDuration) {
        const auto back = EvaluateExpression(a + " + " + b + " - " + b);
        const auto* got = std::get_if<Evaluation>(&back);
        FUZZ_CHECK(got ? *got == *values[0] : IsStepRefusal(back),
                   terms + ": a + b - b gave " + Describe(back) + " for " + Shown(values[0]->text));
    }
    if (values[0]->isDuration == values[1]->isDuration &&
        values[1]->isDuration == values[2]->isDuration) {
        const auto one = EvaluateExpression(a + " + " + b + " + " + c);
        const auto other = EvaluateExpression(c + " + " + a + " + " + b);
        const auto* first = std::get_if<Evaluation>(&one);
        const auto* second = std::get_if<Evaluation>(&other);
        FUZZ_CHECK(
            (first && second) ? *first == *second
                              : (first || IsStepRefusal(one)) && (second || IsStepRefusal(other)),
            terms + ": a + b + c gave " + Describe(one) + ", c + a + b gave " + Describe(other));
    }
    return 0;
}
