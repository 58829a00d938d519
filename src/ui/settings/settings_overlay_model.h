#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

// The overlay's groups in their order and the chosen one; a fresh overlay starts on general.
class SettingsOverlayModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // [{ key, labelKey, icon }]
    Q_PROPERTY(QVariantList groups READ groups CONSTANT)
    Q_PROPERTY(
        QString selectedGroup READ selectedGroup WRITE setSelectedGroup NOTIFY selectedGroupChanged)
    Q_PROPERTY(QString selectedLabelKey READ selectedLabelKey NOTIFY selectedGroupChanged)
    // The chosen group's place in `groups`.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedGroupChanged)
public:
    explicit SettingsOverlayModel(QObject *parent = nullptr);

    static QVariantList groups();
    QString selectedGroup() const { return m_selected; }
    // An unknown key changes nothing.
    void setSelectedGroup(const QString &key);
    QString selectedLabelKey() const;
    int selectedIndex() const;

signals:
    void selectedGroupChanged();

private:
    QString m_selected = QStringLiteral("general");
};
