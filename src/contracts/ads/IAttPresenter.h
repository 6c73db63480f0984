#pragma once

#include "engine/runtime/Task.h"

namespace Tolva::Ads {

/// The start-up step for tracking authorisation, which follows the consent check.
class IAttPresenter {
public:
    virtual ~IAttPresenter() = default;

    virtual Engine::Task<> Process() = 0;
};

} // namespace Tolva::Ads
