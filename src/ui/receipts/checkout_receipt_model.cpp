#include "ui/receipts/checkout_receipt_model.h"

bool CheckoutReceiptModel::wanted() const {
    return m_printAfterCheckout && m_printAfterCheckout->value() && receiptPrinterSetting() &&
           !receiptPrinterSetting()->text().isEmpty();
}

bool CheckoutReceiptModel::printReceiptOf(const QString &sessionId) {
    if (!wanted() || m_waiting) return false;
    m_waiting = true;
    // The document is made again when the language changes; only its first making prints.
    connect(this, &DocumentPreviewModel::documentChanged, this, &CheckoutReceiptModel::printRead,
            Qt::SingleShotConnection);
    connect(this, &DocumentPreviewModel::readFailed, this, &CheckoutReceiptModel::done,
            Qt::SingleShotConnection);
    showReceipt(sessionId);
    return true;
}

void CheckoutReceiptModel::printRead() {
    printOnReceiptPrinter();
    if (canRetry())
        emit failed();
    else
        emit done();
}
