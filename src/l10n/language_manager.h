#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

#include <memory>

// Installs the application's translations and Qt's own (standard controls, dialogs) for
// the chosen language, so that every qtTrId/qsTrId text follows it. The user interface
// retranslates itself on languageChanged.
class LanguageManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)
public:
    explicit LanguageManager(QObject *parent = nullptr);
    ~LanguageManager() override;

    // The language shown for a requested code: the code itself (after replacing a
    // deprecated one) when supported, otherwise the first supported language.
    static QString resolve(const QString &requested);

    const QString &language() const { return m_language; }
    bool rightToLeft() const;

    // Switches every text to the language of `code`.
    void setLanguage(const QString &code);

signals:
    void languageChanged();

private:
    QString m_language;
    std::unique_ptr<QTranslator> m_appTranslator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};
