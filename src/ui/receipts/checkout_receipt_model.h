#pragma once

#include "providers/settings.h"
#include "ui/receipts/document_preview_model.h"

#include <QtQml/qqmlregistration.h>
#include <QString>

// The receipt of a checkout that has just gone through, printed on the remembered receipt
// printer without a dialog when the settings ask for it. A print that does not go out stays
// here with its failure and retry, for a preview to show (DocumentPreview's `given`).
class CheckoutReceiptModel : public DocumentPreviewModel {
    Q_OBJECT
    QML_ELEMENT
    // "Print receipt after checkout"; it asks for nothing while no receipt printer is chosen.
    Q_PROPERTY(BoolSetting *printAfterCheckout MEMBER m_printAfterCheckout REQUIRED)
public:
    using DocumentPreviewModel::DocumentPreviewModel;

    // The settings ask for a receipt after each checkout: the switch is on and a printer
    // chosen.
    bool wanted() const;

    // Reads the receipt of the checked-out session `sessionId` and prints it; false, and
    // nothing done, when the settings do not ask for it. Ends with `done` (printed, or no
    // receipt to read) or `failed` (the print did not go out: `failure` says why).
    Q_INVOKABLE bool printReceiptOf(const QString &sessionId);

signals:
    void done();
    void failed();

private:
    void printRead();

    BoolSetting *m_printAfterCheckout = nullptr;
    bool m_waiting = false;
};
