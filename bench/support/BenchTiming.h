#pragma once
// Timing helpers shared by the benchmarks. Every benchmark reports a ratio
// against a baseline measured in the same run, so absolute figures only need
// to be comparable within one process.
#include <QElapsedTimer>
#include <QTimer>
#include <QVector>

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

// The GUI thread's longest stall while `work` runs its own event loop:
// the widest gap between the ticks of a 1 ms timer.
template <class Work> double longestStallMs(Work&& work)
{
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceTick;
    qint64 longestGapNs = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (sinceTick.isValid())
            longestGapNs = qMax(longestGapNs, sinceTick.nsecsElapsed());
        sinceTick.start();
    });
    ticker.start(1);
    work();
    ticker.stop();
    return longestGapNs / 1e6;
}

inline double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : v.at(v.size() / 2);
}

} // namespace BenchTiming
