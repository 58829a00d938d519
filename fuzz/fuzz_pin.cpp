// A stored PIN comes from the database or the settings file, either of which may be damaged
// or edited: checking a PIN against any stored text must answer quickly, within bounded
// memory, and a plain PIN matches exactly itself.

#include "fuzz_check.h"

#include "data/pin.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool isPlainPin(const QString &text) {
    if (text.size() < 4 || text.size() > 6) return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string storedBytes = in.ConsumeRandomLengthString(256);
    const std::string enteredBytes = in.ConsumeRemainingBytesAsString();
    const QString stored = QString::fromUtf8(storedBytes.data(), qsizetype(storedBytes.size()));
    const QString entered = QString::fromUtf8(enteredBytes.data(), qsizetype(enteredBytes.size()));

    const bool matches = pinMatches(stored, entered);
    const bool needsRehash = pinNeedsRehash(stored);
    if (isPlainPin(stored)) {
        require(matches == (entered == stored), "a plain PIN matches exactly itself", stored);
        require(pinMatches(stored, stored), "a plain PIN matches itself", stored);
        require(needsRehash, "a plain PIN is replaced by a hash");
    } else if (!stored.startsWith(QLatin1String("$argon2id$"))) {
        require(!matches, "a stored text that is no PIN matches nothing", stored);
        require(needsRehash, "a stored text that is no PIN is replaced");
    }
    return 0;
}
