// What Ctrl+Z brings back in a fraction tool, the converter's or the
// creator's: its four fields (the inputs, then the result), the unit chosen
// and the result's own unit and value.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/view.h"

namespace tempovex {

template <typename Unit>
struct FractionStep {
    std::array<std::string, 4> fields;
    Unit unit = Unit::None;
    Unit resultUnit = Unit::None;
    std::optional<double> result;
};

// The tool as it is now, with `unit` as the unit chosen; nothing when its
// fields hold nothing to lose. The first `Inputs` fields are the inputs. A
// result is kept only beside the inputs it was made of (resultInputs), in
// its unit; one that stood beside inputs changed since is not.
template <typename Unit, std::size_t Inputs>
std::optional<FractionStep<Unit>> TakeStep(const View& view,
                                           const std::array<std::string_view, 4>& fields, Unit unit,
                                           Unit resultUnit, std::optional<double> result,
                                           const std::array<std::string, Inputs>& resultInputs) {
    static_assert(Inputs < 4, "the last field is the result");
    FractionStep<Unit> step{.fields = {}, .unit = unit, .resultUnit = resultUnit, .result = result};
    bool loses = false;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        step.fields[k] = view.Text(fields[k]);
        loses = loses || !step.fields[k].empty();
    }
    if (!loses) return std::nullopt;
    bool belongs = resultUnit != Unit::None && unit == resultUnit;
    for (std::size_t k = 0; k < Inputs; ++k) belongs = belongs && step.fields[k] == resultInputs[k];
    if (!belongs) {
        for (std::size_t k = Inputs; k < fields.size(); ++k) step.fields[k].clear();
        step.resultUnit = Unit::None;
        step.result.reset();
    }
    return step;
}

}  // namespace tempovex
