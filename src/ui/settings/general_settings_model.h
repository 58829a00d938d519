#pragma once

#include "providers/settings.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The general group: the interface language, the menu style, the theme and the two
// session-end alert switches. Every choice takes effect at once through its setting.
class GeneralSettingsModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(TextSetting *localeSetting MEMBER m_locale REQUIRED)
    Q_PROPERTY(TextSetting *sidebarModeSetting MEMBER m_sidebarMode REQUIRED)
    Q_PROPERTY(ThemeModeSetting *themeModeSetting MEMBER m_themeMode REQUIRED)
    Q_PROPERTY(BoolSetting *sessionEndNotifySetting MEMBER m_sessionEndNotify REQUIRED)
    Q_PROPERTY(BoolSetting *sessionEndSoundSetting MEMBER m_sessionEndSound REQUIRED)

    // [{ value: code, label: native name }] in the picker's order.
    Q_PROPERTY(QVariantList languageItems READ languageItems CONSTANT)
    // [{ value, labelKey }]
    Q_PROPERTY(QVariantList menuStyleItems READ menuStyleItems CONSTANT)
    Q_PROPERTY(QVariantList themeItems READ themeItems CONSTANT)

    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(QString menuStyle READ menuStyle NOTIFY menuStyleChanged)
    Q_PROPERTY(QString theme READ theme NOTIFY themeChanged)
    Q_PROPERTY(bool sessionEndNotify READ sessionEndNotify NOTIFY sessionEndNotifyChanged)
    Q_PROPERTY(bool sessionEndSound READ sessionEndSound NOTIFY sessionEndSoundChanged)
public:
    explicit GeneralSettingsModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override { start(); }
    // Follows the settings, once they are set (by QML, or by a test).
    void start();

    // The language codes the picker offers, in its order.
    static const QStringList &languageCodes();
    static QVariantList languageItems();
    static QVariantList menuStyleItems();
    static QVariantList themeItems();
    // The picker's value for a stored code: the code when offered, "en" otherwise.
    static QString languageValue(const QString &code);

    QString language() const;
    QString menuStyle() const;
    QString theme() const;
    bool sessionEndNotify() const;
    bool sessionEndSound() const;

    Q_INVOKABLE void chooseLanguage(const QString &code);
    // An unknown style or theme name changes nothing.
    Q_INVOKABLE void chooseMenuStyle(const QString &style);
    Q_INVOKABLE void chooseTheme(const QString &name);
    Q_INVOKABLE void setSessionEndNotify(bool on);
    Q_INVOKABLE void setSessionEndSound(bool on);

signals:
    void languageChanged();
    void menuStyleChanged();
    void themeChanged();
    void sessionEndNotifyChanged();
    void sessionEndSoundChanged();

private:
    TextSetting *m_locale = nullptr;
    TextSetting *m_sidebarMode = nullptr;
    ThemeModeSetting *m_themeMode = nullptr;
    BoolSetting *m_sessionEndNotify = nullptr;
    BoolSetting *m_sessionEndSound = nullptr;
    bool m_started = false;
};
