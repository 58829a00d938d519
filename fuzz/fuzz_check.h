#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

// Stops the run when a property of the code under test does not hold: libFuzzer reports it
// as a crash and keeps the input that caused it.
inline void require(bool holds, const char *what, const QString &detail = {}) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    if (!detail.isEmpty()) std::fprintf(stderr, "  %s\n", qUtf8Printable(detail));
    std::abort();
}
