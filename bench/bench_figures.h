#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

// Timings of one kind, in milliseconds.
class Samples {
public:
    void add(double ms) { m_ms.push_back(ms); }
    void add(std::chrono::steady_clock::duration d) {
        add(std::chrono::duration<double, std::milli>(d).count());
    }
    std::size_t size() const { return m_ms.size(); }
    double median() const { return quantile(0.5); }
    double p99() const { return quantile(0.99); }
    // Nearest-rank quantile: with fewer than 100 samples the p99 is the largest one.
    double quantile(double q) const;

private:
    std::vector<double> m_ms;
};

// One line of the results table: a figure beside the baseline measured in the same run.
struct Figure {
    std::string group;
    std::string name;
    std::string statistic;  // "median", "p99", …
    double ms = 0;
    std::string baselineName;
    double baselineMs = 0;  // 0: no baseline
    std::string target;     // as the target reads, e.g. "≤ 1.3× baseline"
    bool met = true;
    std::size_t samples = 0;
    double ratio() const { return baselineMs > 0 ? ms / baselineMs : 0; }
};

void recordFigure(Figure figure);
const std::vector<Figure> &figures();

// The figures as a Markdown table under a heading naming the venue size.
void writeTable(std::FILE *out, const std::string &size);
// The same under any heading, for figures that are not times (the unit in the figure's name).
void writeTable(std::FILE *out, const std::string &heading, const std::string &valueColumn,
                const std::string &baselineColumn);
