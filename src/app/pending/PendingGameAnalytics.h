/*
 * Takes the level tracking calls and does nothing with them, so the game can run with an
 * IGameAnalytics that counts and sends nothing.
 */
#pragma once

#include "contracts/analytics/IGameAnalytics.h"

namespace Tolva::App {

class PendingGameAnalytics final : public Analytics::IGameAnalytics {
public:
    void IncrementMovesCount() override {}
    void TrackLevelStart(bool) override {}
    void TrackLevelRestart() override {}
    void TrackLevelFinish() override {}
    void TrackRestartUse() override {}
    void TrackButtonUse(Analytics::AnalyticsButton) override {}
    void TrackExtraStandUse(int, int) override {}
    void TrackHintUse(std::string_view) override {}
};

} // namespace Tolva::App
