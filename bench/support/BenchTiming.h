#pragma once
// Timing helpers shared by the benchmarks. Every benchmark reports a ratio
// against a baseline measured in the same run, so absolute figures only need
// to be comparable within one process.
#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace BenchTiming {

// Mean nanoseconds per call of f(i) over n calls.
template <typename F> double nsPerCall(int n, F&& f)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < n; ++i)
        f(i);
    return double(timer.nsecsElapsed()) / n;
}

// Median wall time in nanoseconds of `runs` runs of f(); -1 as soon as one
// run returns false (f returns bool) — a failed run has no meaningful time.
template <typename F> double medianNs(int runs, F&& f)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!f())
            return -1;
        times.push_back(double(timer.nsecsElapsed()));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace BenchTiming
