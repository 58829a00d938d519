#pragma once

#include "data/app_repository.h"
#include "data/records.h"
#include "providers/models/products_model.h"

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
    // The menu's products, among them the one to price.
    Q_PROPERTY(ProductsModel *products MEMBER m_products REQUIRED)
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    Q_PROPERTY(QString productId MEMBER m_productId REQUIRED)

    Q_PROPERTY(QString title READ title NOTIFY loaded)
    Q_PROPERTY(QString currencySymbol READ currencySymbol CONSTANT)
    Q_PROPERTY(QString priceText READ priceText WRITE setPriceText NOTIFY priceTextChanged)
    // The message under the field, empty while valid (set by save()).
    Q_PROPERTY(QString priceError READ priceError NOTIFY priceErrorChanged)
    // Why the last save failed (a full disk …); empty once another is tried.
    Q_PROPERTY(QString failureText READ failureText NOTIFY failureTextChanged)
public:
    explicit QuickPriceModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override { start(); }
    // Reads the product, once the inputs are set (by QML, or by a test).
    void start();

    QString title() const;
    QString currencySymbol() const;
    const QString &priceText() const { return m_priceText; }
    void setPriceText(const QString &value);
    const QString &priceError() const { return m_priceError; }
    const QString &failureText() const { return m_failureText; }

    // Writes the typed price when it is an amount, saying `saved` once it is written or
    // failureText why not; anything else shows its message under the field. True when a
    // write was started (or one was under way).
    Q_INVOKABLE bool save();

signals:
    void loaded();
    void priceTextChanged();
    void priceErrorChanged();
    void failureTextChanged();
    void saved();

private:
    ProductsModel *m_products = nullptr;
    AppRepository *m_repository = nullptr;
    QString m_productId;
    std::optional<Product> m_product;
    QString m_priceText;
    QString m_priceError;
    QString m_failureText;
    bool m_busy = false;
};
