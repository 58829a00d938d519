#pragma once

#include "data/records.h"
#include "providers/app_state.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <optional>

// The quick-price sheet: a new price for one product, everything else left as it is.
class QuickPriceModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppState *state MEMBER m_state REQUIRED)
    Q_PROPERTY(QString productId MEMBER m_productId REQUIRED)

    Q_PROPERTY(QString title READ title NOTIFY loaded)
    Q_PROPERTY(QString currencySymbol READ currencySymbol CONSTANT)
    Q_PROPERTY(QString priceText READ priceText WRITE setPriceText NOTIFY priceTextChanged)
    // The message under the field, empty while valid (set by save()).
    Q_PROPERTY(QString priceError READ priceError NOTIFY priceErrorChanged)
public:
    explicit QuickPriceModel(QObject *parent = nullptr) : QObject(parent) {}
    // For tests: starts at once.
    QuickPriceModel(AppState &state, const QString &productId, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override { start(); }

    QString title() const;
    QString currencySymbol() const;
    const QString &priceText() const { return m_priceText; }
    void setPriceText(const QString &value);
    const QString &priceError() const { return m_priceError; }

    // Writes the typed price when it is an amount; anything else shows its message under the
    // field. True when a write was started.
    Q_INVOKABLE bool save();

signals:
    void loaded();
    void priceTextChanged();
    void priceErrorChanged();

private:
    void start();

    AppState *m_state = nullptr;
    QString m_productId;
    std::optional<Product> m_product;
    QString m_priceText;
    QString m_priceError;
};
