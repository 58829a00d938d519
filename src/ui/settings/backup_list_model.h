#pragma once

#include "data/backup_entry.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>

// The backups of the maintenance section, newest first, as their rows show them.
class BackupListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the maintenance section")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        // "<size> · <modified>"
        DetailRole,
        // A checksum was written beside it; false for a backup of an older release.
        HasChecksumRole,
    };

    explicit BackupListModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_items.size()); }
    const QList<BackupEntry> &items() const { return m_items; }
    void setItems(const QList<BackupEntry> &items);

signals:
    void countChanged();

private:
    QList<BackupEntry> m_items;
};
