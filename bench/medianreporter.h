// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A console reporter that also keeps the median real time of every benchmark
// run with repetitions, so that main() can print ratios between them.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medianNs[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    // In nanoseconds (the benchmarks' default unit); 0 if it did not run.
    double medianNs(const std::string &benchmark) const
    {
        const auto found = m_medianNs.find(benchmark);
        return found == m_medianNs.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> m_medianNs;
};
