#pragma once

#include "data/app_repository.h"
#include "data/records.h"
#include "providers/derived/product_categories.h"
#include "providers/models/products_model.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringListModel>
#include <QVariantList>

#include <optional>

// The product form: a new product (no `productId`) or an existing one, its fields, the
// preview that follows them, the category suggestions, the checks and the save.
class ProductFormModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The menu's products, among them the one being edited.
    Q_PROPERTY(ProductsModel *products MEMBER m_products REQUIRED)
    // The categories the category field suggests.
    Q_PROPERTY(ProductCategories *categories MEMBER m_categories REQUIRED)
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    // The product being edited; empty for a new one.
    Q_PROPERTY(QString productId MEMBER m_productId)

    Q_PROPERTY(bool editing READ editing NOTIFY loaded)
    Q_PROPERTY(QString currencySymbol READ currencySymbol CONSTANT)
    // "∅" (no icon), then the icons on offer.
    Q_PROPERTY(QStringList iconChoices READ iconChoices CONSTANT)
    // The colours on offer, without the automatic choice before them.
    Q_PROPERTY(QVariantList colorChoices READ colorChoices CONSTANT)

    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY fieldsChanged)
    Q_PROPERTY(QString priceText READ priceText WRITE setPriceText NOTIFY fieldsChanged)
    // 0 for no icon, else 1 + the icon's place among the offered ones; -1 for a stored icon
    // not on offer.
    Q_PROPERTY(int iconIndex READ iconIndex WRITE setIconIndex NOTIFY fieldsChanged)
    // 0 for automatic, else 1 + the colour's place among the offered ones; -1 for a stored
    // colour not on offer.
    Q_PROPERTY(int colorIndex READ colorIndex WRITE setColorIndex NOTIFY fieldsChanged)
    Q_PROPERTY(bool available READ available WRITE setAvailable NOTIFY fieldsChanged)

    Q_PROPERTY(QString previewGlyph READ previewGlyph NOTIFY fieldsChanged)
    Q_PROPERTY(QColor previewColor READ previewColor NOTIFY fieldsChanged)
    Q_PROPERTY(QString previewName READ previewName NOTIFY fieldsChanged)
    Q_PROPERTY(QString previewCategory READ previewCategory NOTIFY fieldsChanged)
    Q_PROPERTY(QString previewPrice READ previewPrice NOTIFY fieldsChanged)

    // The categories that match the category field (role "display").
    Q_PROPERTY(QStringListModel *suggestions READ suggestions CONSTANT)
    Q_PROPERTY(int suggestionCount READ suggestionCount NOTIFY suggestionsChanged)

    // The messages under the fields, empty while valid (set by save()).
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString categoryError READ categoryError NOTIFY errorsChanged)
    Q_PROPERTY(QString priceError READ priceError NOTIFY errorsChanged)
    // Why the last save failed (a full disk …); empty once another is tried.
    Q_PROPERTY(QString failureText READ failureText NOTIFY errorsChanged)
public:
    explicit ProductFormModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override { start(); }
    // Fills the form, once the inputs are set (by QML, or by a test).
    void start();

    // The categories among `categories` that hold the trimmed `text` in any case; all of
    // them for a blank text.
    static QStringList suggestionsFor(const QStringList &categories, const QString &text);

    bool editing() const { return m_existing.has_value(); }
    QString currencySymbol() const;
    QStringList iconChoices() const;
    QVariantList colorChoices() const;

    const QString &name() const { return m_name; }
    void setName(const QString &value);
    const QString &category() const { return m_category; }
    void setCategory(const QString &value);
    const QString &priceText() const { return m_priceText; }
    void setPriceText(const QString &value);
    int iconIndex() const;
    void setIconIndex(int value);
    int colorIndex() const;
    void setColorIndex(int value);
    bool available() const { return m_available; }
    void setAvailable(bool value);

    QString previewGlyph() const;
    QColor previewColor() const;
    QString previewName() const;
    QString previewCategory() const;
    QString previewPrice() const;

    QStringListModel *suggestions() { return &m_suggestions; }
    int suggestionCount() const { return m_suggestions.rowCount(); }

    const QString &nameError() const { return m_nameError; }
    const QString &categoryError() const { return m_categoryError; }
    const QString &priceError() const { return m_priceError; }
    const QString &failureText() const { return m_failureText; }

    // Checks the fields and shows their messages; when all are valid, creates or updates the
    // product and says `saved` once it is written. False when a field is invalid.
    Q_INVOKABLE bool save();

signals:
    void loaded();
    void fieldsChanged();
    void suggestionsChanged();
    void errorsChanged();
    void saved();

private:
    void fillFromProduct();
    void updateSuggestions();

    ProductsModel *m_products = nullptr;
    ProductCategories *m_categories = nullptr;
    AppRepository *m_repository = nullptr;
    QString m_productId;
    std::optional<Product> m_existing;
    QString m_name;
    QString m_category;
    QString m_priceText;
    std::optional<QString> m_emoji;
    std::optional<qint64> m_color;
    bool m_available = true;
    QStringListModel m_suggestions;
    QString m_nameError;
    QString m_categoryError;
    QString m_priceError;
    QString m_failureText;
    bool m_started = false;
    bool m_busy = false;
};
