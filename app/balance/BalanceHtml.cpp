#include "app/balance/BalanceHtml.h"

#include <functional>

#include <fmt/format.h>

#include "app/balance/BalanceJson.h"
#include "app/balance/SvgLineChart.h"

namespace balance {
namespace {

constexpr const char* kColors[] = {"#d1495b", "#2e86ab", "#3c9d5d", "#edae49", "#7b4b94",
                                   "#00798c", "#8d6a9f", "#f26419", "#5c6b73", "#a4243b"};

constexpr const char* kStyle = R"(
body { font-family: sans-serif; margin: 16px 24px; color: #222; background: #fafafa; }
h1 { font-size: 22px; margin: 0 0 4px; }
h2 { font-size: 17px; margin: 22px 0 8px; }
p.meta { margin: 2px 0; font-size: 13px; color: #444; }
code { font-size: 12px; background: #eee; padding: 1px 4px; border-radius: 3px; word-break: break-all; }
.charts { display: grid; grid-template-columns: repeat(2, 600px); gap: 12px 16px; }
svg.chart { background: #fff; border: 1px solid #ddd; border-radius: 4px; }
svg .title { font-size: 15px; font-weight: bold; fill: #222; }
svg .legend { font-size: 12px; fill: #333; }
svg .unit { font-size: 11px; fill: #666; }
svg .tick { font-size: 11px; fill: #555; }
svg .grid { stroke: #e4e4e4; stroke-width: 1; }
svg .axis { stroke: #999; stroke-width: 1; }
table { border-collapse: collapse; font-size: 12px; margin: 6px 0 12px; }
th, td { border: 1px solid #ddd; padding: 2px 6px; text-align: right; }
th { background: #f0f0f0; }
td.text { text-align: left; }
.bad { color: #b00020; font-weight: bold; }
)";

struct Metric {
    const char* title;
    const char* unit;
    std::function<double(const LevelAggregate&)> value;
    double top;  // 0: fit the data
};

std::string Fixed(double v, int places) {
    return fmt::format("{:.{}f}", v, places);
}

std::string RunsTable(const std::vector<const AutoplayRun*>& runs) {
    std::string html =
        "<table><tr><th>seed</th><th>skill</th><th>status</th><th>highest win</th><th>levels played</th>"
        "<th>replay</th></tr>\n";
    for (const AutoplayRun* run : runs) {
        const std::string status = run->failed() ? "failed: " + run->error()
                                   : run->complete()
                                       ? BalanceJson::Status(*run)
                                       : BalanceJson::Status(*run) + ", stopped before the last level";
        html += fmt::format(
            "<tr><td>{}</td><td>{}</td><td class=\"text{}\">{}</td><td>{}</td><td>{}</td><td "
            "class=\"text\"><code>{}</code></td></tr>\n",
            run->seed(), BalanceHtml::Escape(run->skillText()), run->failed() ? " bad" : "",
            BalanceHtml::Escape(status), run->highestWin(), run->levelsPlayed(),
            BalanceHtml::Escape(run->command()));
    }
    return html + "</table>\n";
}

}  // namespace

std::string BalanceHtml::Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string BalanceHtml::Build(const BalanceOptions& options, const BalanceResult& result,
                               const std::vector<LevelAggregate>& aggregates) {
    const int first = options.levels.empty() ? 1 : options.levels.front();
    const int last = options.MaxLevel();
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    html += "<title>Morphlet balance</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
    html += "<h1>Morphlet balance</h1>\n";
    const int failed = result.Failed();
    const size_t rows = result.Rows().size();
    html +=
        fmt::format("<p class=\"meta\"><code>morphlet-balance {}</code></p>\n", Escape(options.commandLine));
    html += fmt::format(
        "<p class=\"meta\">levels {} to {} &middot; {} seeds &middot; skills {} &middot; {} runs, {} level "
        "plays "
        "&middot; means are per attempt (a retry of a level is an attempt of its own) unless a chart says "
        "per run</p>\n",
        first, last, options.seeds.size(), Escape(fmt::format("{}", fmt::join(options.skillTexts, ", "))),
        result.runs.size(), rows);
    if (failed > 0 || result.interrupted)
        html += fmt::format(
            "<p class=\"meta bad\">{} runs failed{}: their rows are missing or end early (see the "
            "table at the end)</p>\n",
            failed, result.interrupted ? " and the report was interrupted" : "");

    const std::vector<Metric> metrics = {
        {"Win rate", "% of attempts won", [](const LevelAggregate& a) { return a.winRate * 100.0; }, 100.0},
        {"Attempts per run", "plays of the level until it was won",
         [](const LevelAggregate& a) { return a.attemptsPerRun; }, 0.0},
        {"Deaths", "per attempt", [](const LevelAggregate& a) { return a.perAttempt.deaths; }, 0.0},
        {"Revives", "per attempt", [](const LevelAggregate& a) { return a.perAttempt.revives; }, 0.0},
        {"Rewarded ads", "per attempt", [](const LevelAggregate& a) { return a.perAttempt.adsRewarded; },
         0.0},
        {"Interstitial ads", "per attempt",
         [](const LevelAggregate& a) { return a.perAttempt.adsInterstitial; }, 0.0},
        {"Banners", "shown per attempt", [](const LevelAggregate& a) { return a.perAttempt.adsBanner; }, 0.0},
        {"Simulated seconds", "per attempt", [](const LevelAggregate& a) { return a.perAttempt.simSeconds; },
         0.0},
        {"Ads watched per run", "rewarded and interstitial, over all attempts",
         [](const LevelAggregate& a) { return a.perRun.adsRewarded + a.perRun.adsInterstitial; }, 0.0},
        {"Simulated seconds per run", "over all attempts",
         [](const LevelAggregate& a) { return a.perRun.simSeconds; }, 0.0},
        {"Gold", "in the wallet when the level is left", [](const LevelAggregate& a) { return a.gold; }, 0.0},
        {"Runs", "seeds that played the level", [](const LevelAggregate& a) { return double(a.runs); }, 0.0},
    };
    html += "<div class=\"charts\">\n";
    for (const Metric& m : metrics) {
        SvgLineChart chart(m.title, m.unit, first, last);
        if (m.top > 0.0) chart.SetTop(m.top);
        for (size_t s = 0; s < options.skills.size(); ++s) {
            SvgLineChart::Series series{
                "skill " + options.skillTexts[s], kColors[s % std::size(kColors)], {}};
            for (const LevelAggregate& a : aggregates)
                if (a.skill == options.skills[s]) series.points.emplace_back(a.level, m.value(a));
            chart.Add(std::move(series));
        }
        html += chart.Svg();
    }
    html += "</div>\n";

    html += "<h2>Per level</h2>\n";
    for (size_t s = 0; s < options.skills.size(); ++s) {
        html += fmt::format("<details><summary>skill {}</summary>\n", Escape(options.skillTexts[s]));
        html +=
            "<table><tr><th>level</th><th>runs</th><th>attempts</th><th>win rate</th><th>deaths</th>"
            "<th>revives</th><th>rewarded</th><th>interstitial</th><th>banners</th><th>sim s</th>"
            "<th>gold</th></tr>\n";
        for (const LevelAggregate& a : aggregates) {
            if (a.skill != options.skills[s]) continue;
            html += fmt::format(
                "<tr><td>{}</td><td>{}</td><td>{}</td><td>{}%</td><td>{}</td><td>{}</td><td>{}</td><td>{}</"
                "td>"
                "<td>{}</td><td>{}</td><td>{}</td></tr>\n",
                a.level, a.runs, a.attempts, Fixed(a.winRate * 100.0, 1), Fixed(a.perAttempt.deaths, 2),
                Fixed(a.perAttempt.revives, 2), Fixed(a.perAttempt.adsRewarded, 2),
                Fixed(a.perAttempt.adsInterstitial, 2), Fixed(a.perAttempt.adsBanner, 2),
                Fixed(a.perAttempt.simSeconds, 1), Fixed(a.gold, 0));
        }
        html += "</table></details>\n";
    }

    std::vector<const AutoplayRun*> notable, all;
    for (const auto& run : result.runs) {
        all.push_back(run.get());
        if (run->failed() || !run->complete()) notable.push_back(run.get());
    }
    html +=
        "<h2>Runs</h2>\n<p class=\"meta\">Each command plays its run again from a fresh profile and prints "
        "the "
        "game's report; a row of balance.json is its <code>levels[report_entry]</code>.</p>\n";
    if (!notable.empty())
        html += "<p class=\"meta\">Failed or stopped before the last level:</p>\n" + RunsTable(notable);
    html += "<details><summary>all runs</summary>\n" + RunsTable(all) + "</details>\n";
    html += "</body>\n</html>\n";
    return html;
}

}  // namespace balance
