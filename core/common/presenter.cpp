#include "core/common/presenter.h"

namespace tempovex {

void Presenter::ShowRefusal(const Refusal& refusal) {
    view_.ShowBox(BoxIcon::Warning, refusal.title, refusal.message);
}

}  // namespace tempovex
