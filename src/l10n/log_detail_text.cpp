#include "l10n/log_detail_text.h"

#include "l10n/app_localizations.h"
#include "l10n/payment_method_label.h"
#include "l10n/sentence.h"

#include <optional>

namespace {

const QString kSeparator = QStringLiteral(" \u00B7 ");

std::optional<PaymentMethod> storedMethod(const QString &name) {
    for (std::size_t i = 0; i < enumCount<PaymentMethod>(); ++i) {
        const auto method = static_cast<PaymentMethod>(i);
        if (enumNameString(method) == name) return method;
    }
    return std::nullopt;
}

}  // namespace

QString logDetailText(const AppLocalizations &l10n, const ActivityLog &entry) {
    if (entry.type != LogType::sessionCheckout) return entry.detail;
    const qsizetype at = entry.detail.lastIndexOf(kSeparator);
    if (at < 0) return entry.detail;
    // Not a method this release knows: the stored text is the best there is.
    const auto method = storedMethod(entry.detail.mid(at + kSeparator.size()));
    if (!method) return entry.detail;
    return sentence(QStringLiteral("%1 · %2"),
                    {entry.detail.left(at), l10n.text(paymentMethodKey(*method))},
                    l10n.isRightToLeft());
}
