// The Information window only shows its facts: it has no handler.
#pragma once

#include <string_view>

#include "core/common/presenter.h"

namespace tempovex {

class InformationPresenter : public Presenter {
  public:
    using Presenter::Presenter;

    void Click(std::string_view) override {}
};

}  // namespace tempovex
