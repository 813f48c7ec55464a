/*
 * Builds the chart as SVG text in one pass over the added series. Svg first settles the range of
 * the y axis, then defines the two functions that map levels and values to coordinates, and
 * everything drawn in the plot goes through them. SVG paints in document order, so the order of
 * the appends decides what covers what: grid and axis first, then the bands, then lines and dots.
 */
#include "app/balance/SvgLineChart.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/balance/BalanceHtml.h"

namespace balance {
namespace {

// The margins leave a plot of 528 by 202 units: 600 - 56 - 16 and 280 - 44 - 34.
constexpr double kWidth = 600, kHeight = 280;
constexpr double kLeft = 56, kRight = 16, kTop = 44, kBottom = 34;

}  // namespace

SvgLineChart::SvgLineChart(std::string title, std::string unit, int firstLevel, int lastLevel)
    : title_(std::move(title)), unit_(std::move(unit)), first_(firstLevel), last_(lastLevel) {}

// For a top of 87 in 5 ticks the raw step is 17.4 and the power 10; 1 * 10 is too small, so the
// step is 2 * 10 = 20. The negated test also sends a NaN to the fallback of 1.
double SvgLineChart::NiceStep(double top, int ticks) {
    if (!(top > 0.0)) return 1.0;
    const double raw = top / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // The tiny factor keeps a raw step that rounding left just above a candidate from jumping to
    // the next one.
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (raw <= m * power * 1.0000001) return m * power;
    return 10.0 * power;
}

// Fewer decimals for larger values: 123.4 gives "123", 12.34 gives "12.3" and 0.5 gives "0.5". At
// most one trailing zero is cut.
std::string SvgLineChart::Number(double v) {
    if (std::fabs(v) >= 100.0 || v == std::floor(v)) return fmt::format("{:.0f}", v);
    if (std::fabs(v) >= 10.0) return fmt::format("{:.1f}", v);
    std::string text = fmt::format("{:.2f}", v);
    return text.back() == '0' ? text.substr(0, text.size() - 1) : text;
}

std::string SvgLineChart::Svg() const {
    // `low` starts at 0 and only falls, so zero is on the axis even when the values all lie far
    // above it.
    double top = top_, low = 0.0;
    for (const Series& s : series_) {
        for (const auto& p : s.points) {
            if (top_ <= 0.0) top = std::max(top, p.second);
            low = std::min(low, p.second);
        }
        for (const auto& b : s.band)
            if (top_ <= 0.0) top = std::max(top, b.second.second);
    }
    if (top_ <= 0.0) {
        // Rounds the top up to a full step: 87 with step 20 becomes 100. The small subtraction
        // keeps an exact multiple from gaining a step through rounding. Data without a positive
        // value ends at 0 if some is negative, otherwise at 1.
        const double step = NiceStep(std::max(top, -low), 5);
        top = top > 0.0 ? std::ceil(top / step - 1e-9) * step : (low < 0.0 ? 0.0 : 1.0);
    }
    // The grid step comes from the whole range, so it can differ from the one above. For -12 to 40
    // it is 20 and the bottom becomes -20; being a multiple of the step, the bottom keeps a grid
    // line on zero.
    const double yStep = NiceStep(std::max(top - low, 1e-9), 5);
    const double bottom = low < 0.0 ? -std::ceil(-low / yStep - 1e-9) * yStep : 0.0;
    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    const int span = std::max(last_ - first_, 1);
    auto x = [&](int level) {
        // A single level is centred, as there is no width to spread it over.
        return last_ == first_ ? kLeft + plotW / 2 : kLeft + plotW * (level - first_) / span;
    };
    auto y = [&](double v) {
        // SVG's y grows downwards, hence the 1 minus. Values beyond a fixed top are drawn on the
        // edge. The divisor is above zero: the bottom is at most 0, and a top of 0 comes only with
        // a bottom below it.
        return kTop + plotH * (1.0 - std::clamp((v - bottom) / (top - bottom), 0.0, 1.0));
    };

    std::string svg = fmt::format(
        "<svg class=\"chart\" viewBox=\"0 0 {0} {1}\" width=\"{0}\" "
        "height=\"{1}\" role=\"img\">\n",
        kWidth, kHeight);
    svg += fmt::format("<title>{}</title>\n", BalanceHtml::Escape(title_));
    svg += fmt::format("<text x=\"{}\" y=\"20\" class=\"title\">{}</text>\n", kLeft,
                       BalanceHtml::Escape(title_));
    // The legend, right-aligned on the title's line.
    double lx = kWidth - kRight;
    // The dashed series share one entry, placed furthest right, however many there are.
    if (std::any_of(series_.begin(), series_.end(), [](const Series& s) { return s.dashed; })) {
        lx -= 70;
        svg += fmt::format(
            "<line x1=\"{0:.1f}\" x2=\"{1:.1f}\" y1=\"14\" y2=\"14\" stroke=\"#555\" stroke-width=\"2\" "
            "stroke-dasharray=\"4 3\"/><text x=\"{2:.1f}\" y=\"20\" class=\"legend\">before</text>\n",
            lx, lx + 14, lx + 18);
    }
    // Entries are placed from the right edge leftwards, so going backwards makes them read in the
    // order they were added.
    for (auto it = series_.rbegin(); it != series_.rend(); ++it) {
        if (it->dashed) continue;
        // The text's width is estimated at 7 units per byte: a name of 4 takes 28 + 28 = 56.
        const double w = 28 + 7.0 * double(it->name.size());
        lx -= w;
        svg += fmt::format(
            "<rect x=\"{:.1f}\" y=\"12\" width=\"14\" height=\"4\" fill=\"{}\"/><text x=\"{:.1f}\" y=\"20\" "
            "class=\"legend\">{}</text>\n",
            lx, it->color, lx + 18, BalanceHtml::Escape(it->name));
    }
    svg +=
        fmt::format("<text x=\"{}\" y=\"36\" class=\"unit\">{}</text>\n", kLeft, BalanceHtml::Escape(unit_));
    // Horizontal grid with its values.
    for (double v = bottom; v <= top + yStep * 1e-7; v += yStep)
        svg += fmt::format(
            "<line x1=\"{0}\" x2=\"{1}\" y1=\"{2:.1f}\" y2=\"{2:.1f}\" class=\"grid\"/><text x=\"{3}\" "
            "y=\"{4:.1f}\" class=\"tick\" text-anchor=\"end\">{5}</text>\n",
            kLeft, kWidth - kRight, y(v), kLeft - 6, y(v) + 4, Number(v));
    // Levels along the bottom.
    const int xStep = std::max(1, int(NiceStep(span, 10)));
    for (int level = first_; level <= last_; ++level) {
        // The first level is labelled even if it is no multiple of the step. Levels 1 to 60 have a
        // span of 59 and a step of 10, giving 1, 10, 20 and on to 60.
        if (level != first_ && level % xStep != 0) continue;
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{}\" class=\"tick\" text-anchor=\"middle\">{}</text>\n",
                           x(level), kHeight - kBottom + 16, level);
    }
    svg += fmt::format("<text x=\"{}\" y=\"{}\" class=\"unit\" text-anchor=\"end\">level</text>\n",
                       kWidth - kRight, kHeight - 4);
    // Drawn at zero rather than at the bottom, so negative values hang below it.
    svg += fmt::format("<line x1=\"{0}\" x2=\"{1}\" y1=\"{2}\" y2=\"{2}\" class=\"axis\"/>\n", kLeft,
                       kWidth - kRight, y(0.0));
    for (const Series& s : series_) {
        if (s.band.empty()) continue;
        std::string edge;
        for (const auto& [level, lh] : s.band)
            edge += fmt::format("{}{:.1f},{:.1f}", edge.empty() ? "" : " ", x(level), y(lh.second));
        // The upper edge ran left to right, so the lower one is walked back right to left;
        // otherwise the outline would cross itself.
        for (auto it = s.band.rbegin(); it != s.band.rend(); ++it)
            edge += fmt::format(" {:.1f},{:.1f}", x(it->first), y(it->second.first));
        svg += fmt::format("<polygon points=\"{}\" fill=\"{}\" fill-opacity=\"{}\" stroke=\"none\"/>\n", edge,
                           s.color, s.dashed ? 0.06 : 0.15);
    }
    for (const Series& s : series_) {
        std::string path;
        for (const auto& [level, v] : s.points)
            path += fmt::format("{}{:.1f},{:.1f}", path.empty() ? "" : " ", x(level), y(v));
        svg += fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{}\"{}/>\n",
                           path, s.color, s.dashed ? 1.5 : 2,
                           s.dashed ? " stroke-dasharray=\"5 4\" opacity=\"0.8\"" : "");
        // Dashed lines get no dots, and so no hover texts either.
        if (s.dashed) continue;
        for (const auto& [level, v] : s.points)
            svg += fmt::format(
                "<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"2.5\" fill=\"{}\"><title>{}, level {}: "
                "{}</title></circle>\n",
                x(level), y(v), s.color, BalanceHtml::Escape(s.name), level, Number(v));
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace balance
