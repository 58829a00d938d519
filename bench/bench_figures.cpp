#include "bench_figures.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<Figure> &allFigures() {
    static std::vector<Figure> list;
    return list;
}

}  // namespace

double Samples::quantile(double q) const {
    if (m_ms.empty()) return 0;
    std::vector<double> sorted = m_ms;
    std::sort(sorted.begin(), sorted.end());
    // The rank counts from 1: five samples at q = 0.5 give ceil(2.5) = 3, the third smallest. The
    // clamp lifts the rank 0 of q = 0 to 1.
    const auto rank = static_cast<std::size_t>(std::ceil(q * double(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

void recordFigure(Figure figure) {
    allFigures().push_back(std::move(figure));
}

const std::vector<Figure> &figures() {
    return allFigures();
}

void writeTable(std::FILE *out, const std::string &size) {
    writeTable(out, "Venue " + size, "Time (ms)", "Baseline (ms)");
}

void writeTable(std::FILE *out, const std::string &heading, const std::string &valueColumn,
                const std::string &baselineColumn) {
    std::fprintf(out, "### %s\n\n", heading.c_str());
    std::fprintf(out,
                 "| Figure | Statistic | %s | Baseline | %s | Ratio | Target | Met | Samples |\n",
                 valueColumn.c_str(), baselineColumn.c_str());
    std::fprintf(out, "|---|---|---:|---|---:|---:|---|---|---:|\n");
    for (const Figure &f : figures()) {
        char baseline[32] = "–";
        char ratio[32] = "–";
        if (f.baselineMs > 0) {
            std::snprintf(baseline, sizeof baseline, "%.3f", f.baselineMs);
            std::snprintf(ratio, sizeof ratio, "%.2f×", f.ratio());
        }
        std::fprintf(out, "| %s: %s | %s | %.3f | %s | %s | %s | %s | %s | %zu |\n",
                     f.group.c_str(), f.name.c_str(), f.statistic.c_str(), f.ms,
                     f.baselineName.c_str(), baseline, ratio, f.target.c_str(),
                     f.target.empty() ? "–" : (f.met ? "yes" : "**no**"), f.samples);
    }
    std::fprintf(out, "\n");
}
