/*
 * Builds the SVG as text, appending elements in the order they are to be painted. PlotDifficulty
 * lays down the background and heading, then moves a baseline down by one chart height at a time
 * and has Draw put a title, grid lines and bars above it. Bars and grid lines share one scale,
 * PIXELS_PER_EFFORT.
 */
#include "levels/Plot.h"

#include <fmt/format.h>

#include <array>

namespace Tolva::LevelMaker {
namespace {

constexpr double WIDTH = 1100;
constexpr double MARGIN = 50;
constexpr double CHART_HEIGHT = 200;
constexpr double PIXELS_PER_EFFORT = 2;
constexpr int HIGHEST_EFFORT = 70;

constexpr std::array<const char*, Difficulty::HARDEST_CATEGORY> CATEGORY_COLORS{
    "#27A05A", "#3DB83A", "#7FCC3A", "#B5D430", "#F0CC28", "#FFAA1F", "#FF8C1A", "#F5603A", "#E0333F", "#A02060"};

std::string Text(double x, double y, std::string_view anchor, std::string_view text) {
    return fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"{}\">{}</text>\n", x, y, anchor, text);
}

std::string Bar(double x, double baseline, double width, double height, std::string_view color) {
    // In SVG y grows downwards, so a bar standing on the baseline starts at baseline - height.
    return fmt::format("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"{}\"/>\n", x,
                       baseline - height, width, height, color);
}

std::string Draw(const Chart& chart, double baseline) {
    std::string svg = Text(MARGIN, baseline - HIGHEST_EFFORT * PIXELS_PER_EFFORT - 8, "start", chart.title);
    // Lines fall at 0, 20, 40 and 60, and are drawn before the bars so that the bars cover them.
    for (int effort = 0; effort <= HIGHEST_EFFORT; effort += 20) {
        const double y = baseline - effort * PIXELS_PER_EFFORT;
        svg += Bar(MARGIN, y + 1, WIDTH - 2 * MARGIN, 1, "#E4DCCF");
        svg += Text(MARGIN - 6, y + 4, "end", std::to_string(effort));
    }
    // The charts are equally wide whatever their number of levels: 150 levels get about 6.7 pixels
    // each, 1000 get one. The gap of a pixel between bars is given up when the pitch is 2 or less.
    const double pitch = (WIDTH - 2 * MARGIN) / static_cast<double>(chart.levels.size());
    for (size_t index = 0; index < chart.levels.size(); ++index) {
        const Difficulty& difficulty = chart.levels[index].difficulty;
        const double x = MARGIN + pitch * static_cast<double>(index);
        svg += Bar(x, baseline, pitch > 2 ? pitch - 1 : pitch, difficulty.Effort() * PIXELS_PER_EFFORT,
                   CATEGORY_COLORS.at(static_cast<size_t>(difficulty.Category() - 1)));
        // Numbers every tenth part of the chart: with 150 levels, those at 15, 30 and so on up to
        // 150.
        if ((index + 1) % (chart.levels.size() / 10) == 0) {
            svg += Text(x + pitch / 2, baseline + 16, "middle", std::to_string(index + 1));
        }
    }
    return svg;
}

} // namespace

std::string PlotDifficulty(std::span<const Chart> charts) {
    const double height = CHART_HEIGHT * static_cast<double>(charts.size()) + MARGIN + 20;
    std::string svg = fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" "
                                  "font-family=\"sans-serif\" font-size=\"13\" fill=\"#3B2F63\">\n",
                                  WIDTH, height);
    // Has to come first, since later elements are painted over it.
    svg += Bar(0, height, WIDTH, height, "#FFFDF7");
    svg += Text(WIDTH / 2, 26, "middle",
                "Effort of each level: its shortest solution in moves, plus 6 for each halving of the bot's win rate. "
                "The colour is its difficulty category.");
    double baseline = MARGIN - 20;
    for (const Chart& chart : charts) {
        // The baseline moves before each chart is drawn, so the first one stands at 30 + 200 =
        // 230.
        svg += Draw(chart, baseline += CHART_HEIGHT);
    }
    return svg + "</svg>\n";
}

} // namespace Tolva::LevelMaker
