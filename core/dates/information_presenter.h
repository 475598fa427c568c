// The Information window only shows its facts: it has no handler but F1's.
#pragma once

#include <string_view>

#include "core/common/presenter.h"

namespace tempovex {

class InformationPresenter : public Presenter {
  public:
    using Presenter::Presenter;

    void Click(std::string_view control) override { AskedForHelp(control); }
};

}  // namespace tempovex
