#include "ui/common/failure_text.h"

#include "data/write_failure.h"
#include "l10n/sentence.h"
#include "util/formatting.h"

QString failureText(const std::exception_ptr &error) {
    switch (writeFailureOf(error)) {
        case WriteFailure::diskFull:
            return qtTrId("failDiskFull");
        case WriteFailure::readOnly:
            return qtTrId("failReadOnly");
        case WriteFailure::fileGone:
            return qtTrId("failFileGone");
        case WriteFailure::other:
            break;
    }
    // SQLite's or the check's own words, untranslated, are still better than none; in an
    // isolate, so that English text keeps its direction inside Arabic or Persian.
    return sentence(qtTrId("failOther"), {isolatedLeftToRight(errorMessageOf(error))});
}
