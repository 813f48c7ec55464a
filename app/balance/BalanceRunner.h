#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/balance/AutoplayRun.h"
#include "app/balance/BalanceOptions.h"
#include "app/balance/ProgressLine.h"

namespace balance {

// Every (seed, skill) run of the options, `jobs` games at a time.
struct BalanceResult {
    std::vector<std::unique_ptr<AutoplayRun>> runs;  // by skill as given, then by seed as given
    bool interrupted = false;
    double wallSeconds = 0.0;

    std::vector<BalanceRow> Rows() const;
    int Failed() const;
};

class BalanceRunner {
public:
    // `stopRequested` is asked between polls; when it says yes the games are stopped and the runs
    // not yet played are left out.
    static BalanceResult Run(const BalanceOptions& options, ProgressLine& progress,
                             const std::function<bool()>& stopRequested);
};

}  // namespace balance
