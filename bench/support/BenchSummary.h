#pragma once
// One line per goal for the summary table that scripts/bench.sh prints at the
// end: benchmark, our figure, the baseline's, their ratio, the goal and whether
// it is met. Lines start with "XWSUMMARY" and are tab-separated.
#include <cstdio>

namespace BenchSummary {

enum Direction { AtMost, AtLeast };

inline void row(const char* name, double ours, double baseline, double goal, Direction direction)
{
    const double ratio = baseline > 0 ? ours / baseline : -1;
    const bool met = ratio >= 0 && (direction == AtMost ? ratio <= goal : ratio >= goal);
    std::printf("XWSUMMARY\t%s\t%.3f\t%.3f\t%.2f\t%s %.2f\t%s\n", name, ours, baseline, ratio,
        direction == AtMost ? "<=" : ">=", goal, met ? "yes" : "no");
    std::fflush(stdout);
}

} // namespace BenchSummary
