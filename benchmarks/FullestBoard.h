#pragma once

#include "driver/Driver.h"
#include "support/TemporaryDirectory.h"

#include <string>

namespace Tolva::Gameplay {
class ILevelsController;
}

namespace Tolva::Benchmarks {

/// The real composition, at rest on the first of the levels with the most rings and columns, with every skin unlocked.
class FullestBoard {
public:
    explicit FullestBoard(const App::Settings& settings = {});

    Gameplay::ILevelsController& Levels() const;
    void Wear(const std::string& skinId);
    /// Such as "15 columns, 48 rings".
    std::string Describe() const;

    Tests::TemporaryDirectory directory;
    Tools::Driver game;

private:
    int FindFullestLevel();
};

} // namespace Tolva::Benchmarks
