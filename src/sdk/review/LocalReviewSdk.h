#pragma once

#include "sdk/JsonLinesFile.h"
#include "sdk/review/IReviewSdk.h"

#include <filesystem>
#include <set>

namespace Tolva::Engine {
class SettingsSection;
class World;
} // namespace Tolva::Engine

namespace Tolva::Sdk {

struct ReviewSettings {
    void Read(Engine::SettingsSection& section);

    double latency = 0.0; ///< Seconds that the request takes.
    bool requestFails = false;
    bool launchFails = false;
};

/// Stands in for a store: shows a small sheet, and notes each step and the stars given in reviews.jsonl.
class LocalReviewSdk final : public IReviewSdk {
public:
    LocalReviewSdk(Engine::World& world, const std::filesystem::path& dataDirectory, const ReviewSettings& settings);

    Engine::Task<ReviewRequest> RequestReviewFlow() override;
    Engine::Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) override;

private:
    void Note(std::string_view step, ReviewErrorCode error);
    void NoteRating(int stars);

    Engine::World& world;
    ReviewSettings settings;
    JsonLinesFile journal;
    int lastToken = 0;
    std::set<int> unusedTokens;
};

} // namespace Tolva::Sdk
