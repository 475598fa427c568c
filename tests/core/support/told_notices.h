// Stands in for Main, which tells the user what the Tape book has to tell:
// notes every notice it is given, in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tape/tape_book.h"

namespace tempovex::testing {

struct ToldNotices : TapeListener {
    std::vector<std::string> told;

    void TapeChanged() override {}
    bool TellNotice(std::string_view notice) override {
        told.emplace_back(notice);
        return true;
    }
};

}  // namespace tempovex::testing
