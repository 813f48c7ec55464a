/*
 * Builds the balance report as one HTML string, from the runs themselves and from the JSON report
 * made of them, with an earlier JSON report beside it when there is one. Metrics lists the charts
 * that the aggregates of both reports call for, Chart draws one of them for one profile, and Build
 * sets the tables, charts and run list in page order. A before that is not a JSON object means
 * there is no comparison. The lookups test for a key before they read it, because operator[] on a
 * const Json needs the key to exist. Names and free texts pass through Escape on their way into
 * the tables.
 */
#include "app/balance/BalanceHtml.h"

#include <functional>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "app/balance/BalanceJson.h"
#include "app/balance/SvgLineChart.h"

namespace balance {
namespace {

// Picked by the index of the skill modulo the ten entries, so the eleventh skill has the colour of
// the first.
constexpr const char* kColors[] = {"#d1495b", "#2e86ab", "#3c9d5d", "#edae49", "#7b4b94",
                                   "#00798c", "#8d6a9f", "#f26419", "#5c6b73", "#a4243b"};

// Placed inside the page's own style element, so the report needs no second file. The classes
// text, bad, meta and charts are used by the markup in Build and RunsTable and have to be renamed
// in both places.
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

using Json = nlohmann::ordered_json;

// One chart: a value of a level's aggregate, or nothing where the level has none.
struct Metric {
    std::string title;
    std::string unit;
    // Gets one aggregate, which covers one profile, skill and level. An empty result leaves that
    // level without a point, which is not the same as a point at 0.
    std::function<std::optional<double>(const Json&)> value;
    double top = 0.0;  // 0: fit the data
    // The low and high end of a shaded range around the value. Left null by a metric without a
    // band, which Chart tests before calling it.
    std::function<std::optional<std::pair<double, double>>(const Json&)> band = nullptr;
};

std::optional<double> At(const Json& a, std::initializer_list<const char*> path, double scale = 1.0) {
    const Json* j = &a;
    for (const char* key : path) {
        if (!j->is_object() || !j->contains(key)) return std::nullopt;
        j = &(*j)[key];
    }
    if (!j->is_number()) return std::nullopt;
    return j->get<double>() * scale;
}

// A number of a per-name object, 0 where the name is missing.
std::optional<double> Named(const Json& a, const char* group, const std::string& name) {
    // Without the group there is no data and the level gets no point. With the group but without
    // the name the value is 0, so a trap that killed nobody on a level is drawn at zero instead of
    // leaving a hole in the line.
    if (!a.contains(group) || !a[group].is_object()) return std::nullopt;
    return a[group].contains(name) ? a[group][name].get<double>() : 0.0;
}

// Gives 0 for a missing group, unlike Named, so the chart of all income has a point for each
// aggregate of its profile and skill.
double Sum(const Json& a, const char* group) {
    double total = 0.0;
    if (a.contains(group) && a[group].is_object())
        for (const auto& [k, v] : a[group].items())
            total += v.get<double>();
    return total;
}

// The names of a per-name object across all aggregates, sorted.
std::vector<std::string> NamesOf(const Json& a1, const Json& a2, const char* group) {
    // The set merges both reports, so a trap or an income source found in just one of them still
    // gets a chart, and its sorted order keeps the charts in the same order from build to build.
    std::set<std::string> names;
    for (const Json* list : {&a1, &a2})
        if (list->is_array())
            for (const Json& a : *list)
                if (a.contains(group) && a[group].is_object())
                    for (const auto& [k, v] : a[group].items())
                        names.insert(k);
    return {names.begin(), names.end()};
}

const Json& Aggregates(const Json& balance) {
    // Static because the function returns a reference, which would dangle on a local. Otherwise
    // the result points into balance and is valid as long as that is.
    static const Json empty = Json::array();
    return balance.is_object() && balance.contains("aggregates") && balance["aggregates"].is_array()
               ? balance["aggregates"]
               : empty;
}

// The order of this list is the order of the charts on the page. The fixed metrics are joined by
// one chart per name found in the reports, so the number of charts depends on the data.
std::vector<Metric> Metrics(const Json& now, const Json& before) {
    std::vector<Metric> m = {
        {"Win rate", "% of attempts won; band: p10 to p90 of the seeds' own rates",
         [](const Json& a) { return At(a, {"win_rate"}, 100.0); }, 100.0,
         [](const Json& a) -> std::optional<std::pair<double, double>> {
             // The band needs both ends; with one of them missing the level keeps its point and
             // has no band.
             const auto lo = At(a, {"win_rate_p10"}, 100.0), hi = At(a, {"win_rate_p90"}, 100.0);
             if (!lo || !hi) return std::nullopt;
             return std::pair{*lo, *hi};
         }},
        {"First-try win rate", "% of runs that won the level at their first attempt",
         [](const Json& a) { return At(a, {"first_try_win_rate"}, 100.0); }, 100.0},
        {"Attempts per run", "plays of the level until it was won",
         [](const Json& a) { return At(a, {"attempts_per_run"}); }},
        {"Runner speed", "forward speed when the level began (+1 per win, back to the start on a restart)",
         [](const Json& a) { return At(a, {"speed"}); }},
    };
    // The lambdas here and in the loops below capture the name by value, because they are called
    // from Chart long after the list of names is gone.
    for (const std::string& trap : NamesOf(Aggregates(now), Aggregates(before), "death_traps"))
        m.push_back({"Deaths in " + trap, "per attempt",
                     [trap](const Json& a) { return Named(a, "death_traps", trap); }});
    m.push_back({"Race margin", "seconds at the finish: above 0 the runner was first, below 0 the bot",
                 [](const Json& a) -> std::optional<double> {
                     // Levels without a race give nothing, so they don't pull the line to 0, which
                     // would read as a dead heat.
                     if (!a.value("race", false)) return std::nullopt;
                     return At(a, {"race_margin"});
                 }});
    m.push_back({"Races won", "% of race attempts the runner crossed first",
                 [](const Json& a) -> std::optional<double> {
                     if (!a.value("race", false)) return std::nullopt;
                     // With 3 runner_first in 4 attempts the value is 75. No attempts give 0 and
                     // no division by zero.
                     const double first = Named(a, "race_outcomes", "runner_first").value_or(0.0);
                     const double attempts = a.value("attempts", 0);
                     return attempts > 0 ? 100.0 * first / attempts : 0.0;
                 },
                 100.0});
    for (const std::string& source : NamesOf(Aggregates(now), Aggregates(before), "income_per_run"))
        m.push_back({"Income: " + source, "gold per run earned on the level (and in its lobby)",
                     [source](const Json& a) { return Named(a, "income_per_run", source); }});
    m.push_back({"Income, all sources", "gold per run",
                 [](const Json& a) -> std::optional<double> { return Sum(a, "income_per_run"); }});
    for (const std::string& tag : NamesOf(Aggregates(now), Aggregates(before), "spend_per_run"))
        m.push_back({"Spent: " + tag, "gold per run",
                     [tag](const Json& a) { return Named(a, "spend_per_run", tag); }});
    m.push_back({"Items bought", "per run, in the level's lobby",
                 [](const Json& a) { return At(a, {"bought_per_run"}); }});
    m.push_back(
        {"Gold", "in the wallet when the level is left", [](const Json& a) { return At(a, {"mean_gold"}); }});
    m.push_back({"Play seconds", "per run, over all attempts", [](const Json& a) {
                     return At(a, {"per_run", "sim_seconds"});
                 }});
    m.push_back(
        {"Ad seconds", "per run: rewarded and interstitial ads at the settings' lengths", [](const Json& a) {
             return At(a, {"per_run", "ad_seconds"});
         }});
    m.push_back({"Rewarded ads", "per run", [](const Json& a) {
                     return At(a, {"per_run", "ads", "rewarded"});
                 }});
    for (const std::string& placement : NamesOf(Aggregates(now), Aggregates(before), "interstitials_per_run"))
        m.push_back({"Interstitials at " + placement, "per run",
                     [placement](const Json& a) { return Named(a, "interstitials_per_run", placement); }});
    m.push_back({"Banners", "shown per run", [](const Json& a) {
                     return At(a, {"per_run", "ads", "banner"});
                 }});
    return m;
}

// The series of one chart: one per skill, the earlier report's dashed beside.
SvgLineChart Chart(const Metric& m, const std::string& profile, const BalanceOptions& options,
                   const Json& now, const Json& before) {
    // The axis covers the levels asked for, which may start above 1 although the runs play from
    // level 1.
    const int first = options.levels.empty() ? 1 : options.levels.front();
    SvgLineChart chart(m.title, m.unit, first, options.MaxLevel());
    if (m.top > 0.0) chart.SetTop(m.top);
    // The earlier report goes first and dashed. Without one, Aggregates gives an empty list and
    // this pass adds no series.
    for (const auto& [list, dashed] :
         {std::pair{&Aggregates(before), true}, std::pair{&Aggregates(now), false}})
        for (size_t s = 0; s < options.skills.size(); ++s) {
            // The colour hangs on the skill alone, so the dashed and the solid line of one skill
            // match.
            SvgLineChart::Series series{
                "skill " + options.skillTexts[s], kColors[s % std::size(kColors)], {}, dashed, {}};
            for (const Json& a : *list) {
                // The skill is compared exactly, which works as long as both sides were read from
                // the same decimal text. The default -1.0 lies outside the 0 to 1 that a skill may
                // have, so an aggregate without a skill matches none. Skills or profiles that just
                // the earlier report has are not drawn.
                if (a.value("profile", std::string()) != profile ||
                    a.value("skill", -1.0) != options.skills[s])
                    continue;
                const int level = a.value("level", 0);
                if (const auto v = m.value(a)) series.points.emplace_back(level, *v);
                if (m.band)
                    if (const auto b = m.band(a)) series.band.emplace_back(level, *b);
            }
            // A skill without a single point is left out, which also drops its band.
            if (!series.points.empty()) chart.Add(std::move(series));
        }
    return chart;
}

// Gives "40.0% &rarr; 55.0%" for 0.4 before and 0.55 now, and "55.0%" alone without an earlier
// summary. The result holds markup, so it must not go through Escape, which would show the arrow's
// code as text.
std::string SummaryCell(const Json& now, const Json& before, const char* key, bool percent) {
    auto text = [&](const Json& j) -> std::string {
        // A missing or null value becomes a dash, so a figure that could not be worked out is not
        // shown as 0.
        if (!j.is_object() || !j.contains(key) || !j[key].is_number()) return "–";
        const double v = j[key].get<double>();
        return percent ? fmt::format("{:.1f}%", v * 100.0) : SvgLineChart::Number(v);
    };
    if (!before.is_object()) return text(now);
    return text(before) + " &rarr; " + text(now);
}

const Json& FindSummary(const Json& balance, const std::string& profile, double skill) {
    // A default Json is null and not an object. That is what SummaryCell relies on: as the present
    // value it prints a dash, as the earlier one it drops the arrow.
    static const Json none;
    if (!balance.is_object() || !balance.contains("summary")) return none;
    for (const Json& s : balance["summary"])
        if (s.value("profile", std::string()) == profile && s.value("skill", -1.0) == skill) return s;
    return none;
}

// Serves both the short list of notable runs and the full list. The pointers are borrowed from the
// result and must not be null.
std::string RunsTable(const std::vector<const AutoplayRun*>& runs) {
    std::string html =
        "<table><tr><th>profile</th><th>seed</th><th>skill</th><th>status</th><th>highest win</th><th>levels "
        "played</th>"
        "<th>replay</th></tr>\n";
    for (const AutoplayRun* run : runs) {
        // Failure is asked first, so a failed run shows its error whatever complete() says. A run
        // that ended without failing and without reaching its last level gets the extra words.
        const std::string status = run->failed() ? "failed: " + run->error()
                                   : run->complete()
                                       ? BalanceJson::Status(*run)
                                       : BalanceJson::Status(*run) + ", stopped before the last level";
        html += fmt::format(
            "<tr><td class=\"text\">{}</td><td>{}</td><td>{}</td><td "
            "class=\"text{}\">{}</td><td>{}</td><td>{}</td><td "
            "class=\"text\"><code>{}</code></td></tr>\n",
            BalanceHtml::Escape(run->profile()), run->seed(), BalanceHtml::Escape(run->skillText()),
            run->failed() ? " bad" : "", BalanceHtml::Escape(status), run->highestWin(), run->levelsPlayed(),
            BalanceHtml::Escape(run->command()));
    }
    return html + "</table>\n";
}

}  // namespace

// Works in one pass over the characters, so the & of an entity just written is not escaped again:
// a<b becomes a&lt;b. Both kinds of quote are covered, which makes the result fit for attribute
// values too. Other bytes are copied as they are, so UTF-8 text stays whole.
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

// Expects now to be the report of this same result and options: charts and summaries are looked up
// in now by the profiles and skills of options, while the run tables and totals come from result.
std::string BalanceHtml::Build(const BalanceOptions& options, const BalanceResult& result, const Json& now,
                               const Json& before) {
    const int first = options.levels.empty() ? 1 : options.levels.front();
    const int last = options.MaxLevel();
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    html += "<title>Morphlet balance</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
    html += "<h1>Morphlet balance</h1>\n";
    const int failed = result.Failed();
    html +=
        fmt::format("<p class=\"meta\"><code>morphlet-balance {}</code></p>\n", Escape(options.commandLine));
    html += fmt::format(
        "<p class=\"meta\">levels {} to {} &middot; {} seeds &middot; skills {} &middot; {} runs, {} level "
        "plays "
        "&middot; {}</p>\n",
        first, last, options.seeds.size(), Escape(fmt::format("{}", fmt::join(options.skillTexts, ", "))),
        result.runs.size(), result.Rows().size(),
        options.restartEvery > 0 ? fmt::format("the game starts afresh every {} levels", options.restartEvery)
                                 : std::string("each run is one start of the game (the speed keeps rising)"));
    if (before.is_object())
        html += fmt::format(
            "<p class=\"meta\">Before/after: dashed lines and the left of each &rarr; are <code>{}</code> "
            "(<code>{}</code>)</p>\n",
            Escape(options.comparePath), Escape(before.value("command", std::string("?"))));
    // An interruption shows this line even when no run failed, since rows may be lacking then as
    // well.
    if (failed > 0 || result.interrupted)
        html += fmt::format(
            "<p class=\"meta bad\">{} runs failed{}: their rows are missing or end early (see the table at "
            "the "
            "end)</p>\n",
            failed, result.interrupted ? " and the report was interrupted" : "");

    html += "<h2>Players</h2>\n<table><tr><th>profile</th><th class=\"text\">plays as</th></tr>\n";
    for (const std::string& profile : options.profiles) {
        // Any run of the profile may supply the description, and the last one that has it wins, so
        // a run that failed before giving one does no harm. If none has it, the cell stays empty.
        std::string said;
        for (const auto& run : result.runs)
            if (run->profile() == profile && !run->profileDescription().empty())
                said = run->profileDescription();
        html += fmt::format("<tr><td class=\"text\">{}</td><td class=\"text\">{}</td></tr>\n",
                            Escape(profile), Escape(said));
    }
    html += "</table>\n";

    html +=
        "<h2>At a glance</h2>\n<table><tr><th>profile</th><th>skill</th><th>level 1 won first try</th>"
        "<th>longest flat stretch (levels)</th><th>races, levels 26-60</th><th>chests, share of income</th>"
        "<th>ads, share of time</th><th>items bought (median)</th><th>longest wait for a new item (median / "
        "worst)</th><th>shop empty at level (median)</th></tr>\n";
    for (const std::string& profile : options.profiles)
        for (size_t s = 0; s < options.skills.size(); ++s) {
            // Either reference may be the shared null value when the report has no summary for
            // this pair; the row is written all the same, with dashes.
            const Json& n = FindSummary(now, profile, options.skills[s]);
            const Json& was = FindSummary(before, profile, options.skills[s]);
            // The cells follow the order of the headings above. Eleven values fill ten columns,
            // because the median and the worst wait share one cell. The flag true marks values
            // stored as shares from 0 to 1, shown times 100.
            html += fmt::format(
                "<tr><td "
                "class=\"text\">{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td>"
                "<td>{}</td><td>{} / {}</td><td>{}</td></tr>\n",
                Escape(profile), Escape(options.skillTexts[s]),
                SummaryCell(n, was, "level_1_first_try_win_rate", true),
                SummaryCell(n, was, "longest_flat_stretch", false),
                SummaryCell(n, was, "race_share_26_60", true),
                SummaryCell(n, was, "chest_share_of_income", true),
                SummaryCell(n, was, "ad_share_of_time", true),
                SummaryCell(n, was, "items_bought_median", false),
                SummaryCell(n, was, "longest_gap_between_buys_median", false),
                SummaryCell(n, was, "longest_gap_between_buys_worst", false),
                SummaryCell(n, was, "shop_dry_level_median", false));
        }
    html +=
        "</table>\n<p class=\"meta\">A flat stretch: levels over which the 5-level rolling mean of the win "
        "rate keeps within &plusmn;3 points. A wait for a new item counts from level 0 and up to the last "
        "level.</p>\n";

    // Made once for all profiles, so each section has the same charts in the same places and two
    // profiles can be compared by eye, even where a name occurs for just one of them.
    const std::vector<Metric> metrics = Metrics(now, before);
    for (const std::string& profile : options.profiles) {
        html += fmt::format("<h2>{}</h2>\n<div class=\"charts\">\n", Escape(profile));
        for (const Metric& m : metrics)
            html += Chart(m, profile, options, now, before).Svg();
        html += "</div>\n";
    }

    html +=
        "<h2>Race levels</h2>\n<table><tr><th>profile</th><th>skill</th><th>level</th><th>attempts</th>"
        "<th>runner first</th><th>bot first</th><th>runner died</th><th>mean margin s</th></tr>\n";
    // Lists the present report alone, in the order of its aggregates. The earlier one shows up in
    // the race charts but not here.
    for (const Json& a : Aggregates(now)) {
        if (!a.value("race", false)) continue;
        html += fmt::format(
            "<tr><td class=\"text\">{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td>"
            "<td>{}</td></tr>\n",
            Escape(a.value("profile", std::string())), SvgLineChart::Number(a.value("skill", 0.0)),
            a.value("level", 0), a.value("attempts", 0),
            Named(a, "race_outcomes", "runner_first").value_or(0),
            Named(a, "race_outcomes", "bot_first").value_or(0),
            Named(a, "race_outcomes", "runner_died").value_or(0),
            SvgLineChart::Number(a.value("race_margin", 0.0)));
    }
    html += "</table>\n";

    html += "<h2>Shopping</h2>\n<p class=\"meta\">The level each item was bought at, per run.</p>\n";
    // The whole section body hangs on this test: a report without shopping data leaves the heading
    // and its line of text.
    if (now.contains("shopping"))
        for (const std::string& profile : options.profiles)
            for (size_t s = 0; s < options.skills.size(); ++s) {
                html += fmt::format(
                    "<details><summary>{} skill {}</summary>\n<table><tr><th>seed</th>"
                    "<th class=\"text\">bought (level: item)</th><th>shop empty at</th>"
                    "<th>longest wait</th></tr>\n",
                    Escape(profile), Escape(options.skillTexts[s]));
                // The list is read through once for each profile and skill, and the entries of
                // other pairs are skipped, so the rows keep the order they have in the report. An
                // entry has to carry bought, which is read without a test.
                for (const Json& r : now["shopping"]) {
                    if (r.value("profile", std::string()) != profile ||
                        r.value("skill", -1.0) != options.skills[s])
                        continue;
                    // Purchases at levels 2 and 5 become "2: a, 5: b"; the separator is left out
                    // while the text is still empty.
                    std::string items;
                    for (const Json& b : r["bought"])
                        items += fmt::format("{}{}: {}", items.empty() ? "" : ", ", b.value("level", 0),
                                             b.value("item", std::string()));
                    html +=
                        fmt::format("<tr><td>{}</td><td class=\"text\">{}</td><td>{}</td><td>{}</td></tr>\n",
                                    r.value("seed", 0), Escape(items), r.value("dry_level", 0),
                                    r.value("longest_gap", 0));
                }
                html += "</table></details>\n";
            }

    // Both lists keep the order of result.runs. A failed or stopped run is in both, so the full
    // table stays complete.
    std::vector<const AutoplayRun*> notable, all;
    for (const auto& run : result.runs) {
        all.push_back(run.get());
        if (run->failed() || !run->complete()) notable.push_back(run.get());
    }
    html +=
        "<h2>Runs</h2>\n<p class=\"meta\">Each command plays its run again from a fresh save and prints the "
        "game's report; a row of balance.json is its <code>levels[report_entry]</code>.</p>\n";
    // Notable runs stand open on the page, while the full list below is folded, since it has a row
    // for every profile, seed and skill that was run.
    if (!notable.empty())
        html += "<p class=\"meta\">Failed or stopped before the last level:</p>\n" + RunsTable(notable);
    html += "<details><summary>all runs</summary>\n" + RunsTable(all) + "</details>\n";
    html += "</body>\n</html>\n";
    return html;
}

}  // namespace balance
