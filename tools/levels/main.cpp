/*
 * Makes all the level pools and the difficulty plot in one run from a single seed. MakeEverything
 * reads the field layouts, turns curves into recipes and passes them to a PoolWriter, which makes
 * each level with its own dice, writes the pool as one JSON line per level and returns the levels
 * for the charts. All pools share one Maker, so a level cannot repeat one from a pool made
 * earlier. Errors travel as exceptions to main, which prints them and returns 1.
 */
#include "levels/Curves.h"
#include "levels/Maker.h"
#include "levels/Plot.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Tolva::LevelMaker {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t SHIPPED_SEED = 1;

void Write(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path);
    // Flushing before the check brings out errors that would otherwise surface only when the file
    // closes, where nobody would see them.
    if (!(file << text).flush()) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

std::vector<Field> ReadFields(const fs::path& path, std::string_view layoutType) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("Cannot read " + path.string());
    }
    const auto settings = nlohmann::json::parse(file);
    std::vector<Field> fields;
    for (const auto& layout : settings.at("layouts")) {
        if (layout.at("layoutType") == layoutType) {
            // A layout gives its places either as a list of positions or as the Value of its last
            // row setting. One place is taken off for the extra column, so 8 places make a field
            // of 7 columns.
            const int places = layout.contains("positions") ? static_cast<int>(layout["positions"].size())
                                                            : layout.at("rowSettings").back().at("Value").get<int>();
            fields.push_back({layout.at("layoutId").get<int>(), places - 1, layout.at("height").get<int>()});
        }
    }
    // A layout type that matches nothing stops the run here, before any pool is written.
    if (fields.empty()) {
        throw std::runtime_error(fmt::format("{} has no {} layout", path.string(), layoutType));
    }
    return fields;
}

/// Writes the pools. Each level has dice of its own, so a changed recipe leaves the other levels as they were.
class PoolWriter {
public:
    PoolWriter(fs::path directory, std::uint64_t seed) : directory(std::move(directory)), seed(seed) {}

    Dice DiceFor(std::string_view pool, size_t index = 0) const {
        std::uint64_t mixed = seed;
        for (const char letter : pool) {
            // Letters are mixed in one by one, so their order counts as well as which they are.
            // Changing a pool's name changes every level in it.
            mixed = Scramble(mixed + static_cast<std::uint64_t>(letter));
        }
        // Neighbouring indexes still give unlike dice, because the constructor of Dice scrambles
        // the sum.
        return Dice(mixed + index);
    }

    void WriteTutorial(std::string_view pool) {
        std::vector<MadeLevel> levels;
        for (const auto& columns : TutorialLevels()) {
            levels.push_back(maker.Adopt(columns, DiceFor(pool, levels.size() + 1)));
        }
        Save(pool, levels);
    }

    std::vector<MadeLevel> WritePool(std::string_view pool, std::span<const Recipe> recipes) {
        std::vector<MadeLevel> levels;
        for (const Recipe& recipe : recipes) {
            // Levels count from 1, which leaves index 0, the default, for dice that belong to no
            // single level. The size is read before the new level is added.
            levels.push_back(maker.Make(recipe, DiceFor(pool, levels.size() + 1)));
        }
        Save(pool, levels);
        return levels;
    }

private:
    void Save(std::string_view pool, std::span<const MadeLevel> levels) const {
        std::string text;
        for (const MadeLevel& level : levels) {
            text += ToLine(level.data) + '\n';
        }
        Write(directory / fmt::format("{}.jsonl", pool), text);
        fmt::print("{}: {} levels\n", pool, levels.size());
    }

    fs::path directory;
    std::uint64_t seed;
    // Remembers the fingerprints across all pools, which is why it lives here and not in
    // WritePool.
    Maker maker;
};

void MakeEverything(const fs::path& root, std::uint64_t seed) {
    const fs::path layouts = root / "assets/tunables/layouts.json";
    const std::vector<Field> customFields = ReadFields(layouts, "Custom");
    const std::vector<Field> horizontalFields = ReadFields(layouts, "Horizontal");

    PoolWriter writer(root / "assets/levels", seed);
    // The order of the pools is part of the result: a deal already used by an earlier pool is
    // passed over in a later one. Moving a line here may therefore change levels even with the
    // same seed.
    writer.WriteTutorial("default/tutorial");
    const auto standard = writer.WritePool("default/standard", StandardCurve(writer.DiceFor("standard")));
    const auto question = writer.WritePool("default/question", QuestionCurve(writer.DiceFor("question")));
    const auto custom = writer.WritePool("default/special_custom", SpecialCurve(customFields));
    const auto horizontal = writer.WritePool("default/special_horizontal", SpecialCurve(horizontalFields));
    const auto gentle = writer.WritePool("gentle/standard", GentleCurve(writer.DiceFor("gentle")));

    // The charts only refer to the vectors above, which have to stay alive until the plot is
    // written. The standard pool needs at least 150 levels for the first chart.
    const Chart charts[] = {
        {"Standard, the first 150", std::span(standard).first(150)},
        {"Standard, all", standard},
        {"Standard of the gentle config", gentle},
        {"Question", question},
        {"Special, custom fields", custom},
        {"Special, horizontal fields", horizontal},
    };
    Write(root / "docs/difficulty.svg", PlotDifficulty(charts));
}

} // namespace
} // namespace Tolva::LevelMaker

// The try block spans the whole function, so errors while setting up the options are caught too.
// CLI11_PARSE deals with wrong arguments and --help itself and returns from main.
int main(int argc, char** argv) try {
    std::string root = ".";
    std::uint64_t seed = Tolva::LevelMaker::SHIPPED_SEED;

    CLI::App app("Makes Tolva's levels (assets/levels) and the plot of their difficulty (docs/difficulty.svg).");
    app.add_option("root", root, "The repository's root")->capture_default_str();
    app.add_option("--seed", seed, "The same seed makes the same levels")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    Tolva::LevelMaker::MakeEverything(root, seed);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
