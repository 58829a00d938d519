#pragma once

#include "l10n/language_manager.h"
#include "providers/settings.h"
#include "ui/common/field_check.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

// The venue group: the venue's name, its currency symbol (one of the listed currencies or a
// custom one) and the hourly rate new stations start with.
class VenueSettingsModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(VenueNameSetting *venueNameSetting MEMBER m_venueName REQUIRED)
    Q_PROPERTY(CurrencySetting *currencySetting MEMBER m_currency REQUIRED)
    Q_PROPERTY(RealSetting *defaultRateSetting MEMBER m_defaultRate REQUIRED)
    // The custom entry's label follows it.
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)

    Q_PROPERTY(QString venueName READ venueName NOTIFY venueNameChanged)
    // The name, or the product's name while the venue has none.
    Q_PROPERTY(QString venueSubtitle READ venueSubtitle NOTIFY venueNameChanged)

    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY currencyChanged)
    // The picker: [{ value, label }] and the chosen entry's value.
    Q_PROPERTY(QVariantList currencyItems READ currencyItems NOTIFY currencyItemsChanged)
    Q_PROPERTY(QString currencyValue READ currencyValue NOTIFY currencyChanged)
    // What the custom-symbol dialog starts with.
    Q_PROPERTY(QString customSymbolText READ customSymbolText NOTIFY currencyChanged)

    // The rate field's text when it is shown.
    Q_PROPERTY(QString rateText READ rateText NOTIFY rateChanged)
    // What is wrong with the rate last saved from the field, empty while it is fine.
    Q_PROPERTY(QString rateError READ rateError NOTIFY rateErrorChanged)
public:
    // The picker's value of the custom entry.
    static constexpr QStringView customValue = u"__custom";
    enum Limits {
        // The most characters a custom symbol may have.
        CustomSymbolMaxLength = 5
    };
    Q_ENUM(Limits)

    explicit VenueSettingsModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override { start(); }
    // Follows the settings, once they are set (by QML, or by a test).
    void start();

    // Whether the symbol is one of the listed currencies.
    static bool isListedCurrency(const QString &symbol);
    // The listed currencies as "<symbol> <code>", then the custom entry labelled with
    // `customLabel` ("Custom…"), preceded by the symbol and " · " when it is a custom one.
    static QVariantList currencyItems(const QString &symbol, const QString &customLabel);
    static QString currencyValue(const QString &symbol);
    // The symbol a confirmed custom dialog gives, none when it gives nothing.
    static std::optional<QString> customSymbolFrom(const QString &input);
    // Two decimals with "," and no grouping; empty for no rate.
    static QString rateText(double rate);
    // "," read as "."; a blank field is 0, no rate. Text that is no amount gives its message.
    static fieldCheck::Amount parseRate(const QString &text);

    QString venueName() const;
    QString venueSubtitle() const;
    QString currencySymbol() const;
    QVariantList currencyItems() const;
    QString currencyValue() const;
    QString customSymbolText() const;
    QString rateText() const;
    const QString &rateError() const { return m_rateError; }

    // Stores the name as typed; the setting trims it.
    Q_INVOKABLE void saveVenueName(const QString &name);
    // A listed currency is taken at once; the custom entry asks for a symbol first.
    Q_INVOKABLE void chooseCurrency(const QString &value);
    Q_INVOKABLE void confirmCustomSymbol(const QString &input);
    // Saves the rate field's text. A text still showing the stored rate keeps that rate as
    // it is, digits beyond the shown two included; a text that is no rate keeps it too, and
    // says why.
    Q_INVOKABLE void saveRate(const QString &text);

signals:
    void venueNameChanged();
    void currencyChanged();
    void currencyItemsChanged();
    void rateChanged();
    void rateErrorChanged();
    // The custom-symbol dialog should open.
    void customSymbolRequested();

private:
    VenueNameSetting *m_venueName = nullptr;
    CurrencySetting *m_currency = nullptr;
    RealSetting *m_defaultRate = nullptr;
    LanguageManager *m_language = nullptr;
    bool m_started = false;
    QString m_rateError;
};
