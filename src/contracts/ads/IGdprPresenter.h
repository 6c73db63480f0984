#pragma once

#include "engine/runtime/Task.h"

namespace Tolva::Ads {

/// The in-game consent step, which must finish before the banner goes up.
class IGdprPresenter {
public:
    virtual ~IGdprPresenter() = default;

    virtual Engine::Task<> Process() = 0;
};

} // namespace Tolva::Ads
