#include "ui/common/failure_text.h"

#include "data/errors.h"
#include "data/write_failure.h"
#include "l10n/sentence.h"
#include "util/formatting.h"

namespace {

// A change of a session's time its state does not allow, in the counter's words.
QString refusalText(SessionChangeRefused::Reason reason) {
    using Reason = SessionChangeRefused::Reason;
    switch (reason) {
        case Reason::closed:
            return qtTrId("sessionRefusedClosed");
        case Reason::alreadyPaused:
            return qtTrId("sessionRefusedPaused");
        case Reason::notPaused:
            return qtTrId("sessionRefusedNotPaused");
        case Reason::sameStation:
            return qtTrId("sessionRefusedSameStation");
        case Reason::stationBusy:
            return qtTrId("sessionRefusedBusy");
        case Reason::notBooked:
            return qtTrId("sessionRefusedNotBooked");
        case Reason::belowNothing:
            return qtTrId("sessionRefusedBelowNothing");
        case Reason::notAllowed:
            return qtTrId("sessionRefusedNotAllowed");
    }
    return {};
}

}  // namespace

QString failureText(const std::exception_ptr &error) {
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const SessionChangeRefused &refused) {
            return refusalText(refused.reason());
        } catch (...) {
        }
    }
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
