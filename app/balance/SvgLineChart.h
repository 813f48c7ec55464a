#pragma once

#include <string>
#include <utility>
#include <vector>

namespace balance {

// A line chart as an inline SVG element: levels along x, one line per series. Dashed series are the
// "before" of a comparison and share the legend of their solid twin.
class SvgLineChart {
public:
    struct Series {
        std::string name;
        std::string color;
        std::vector<std::pair<int, double>> points;  // (level, value), by level
        bool dashed = false;                         // the earlier report of a before/after
        // (level, (low, high)): a shaded band around the line, such as the spread across seeds.
        std::vector<std::pair<int, std::pair<double, double>>> band;
    };

    SvgLineChart(std::string title, std::string unit, int firstLevel, int lastLevel);
    void Add(Series series) { series_.push_back(std::move(series)); }
    // A fixed top of the y axis (100 for percentages); otherwise it fits the data.
    void SetTop(double top) { top_ = top; }
    std::string Svg() const;

    // Round steps for an axis reaching `top` in about `ticks` steps: 1, 2, 2.5 or 5 times a power of ten.
    static double NiceStep(double top, int ticks);
    static std::string Number(double v);

private:
    std::string title_, unit_;
    int first_, last_;
    double top_ = 0.0;
    std::vector<Series> series_;
};

}  // namespace balance
