#pragma once

#include "data/backup_entry.h"
#include "providers/models/keyed_rows_model.h"

#include <QtQml/qqmlregistration.h>
#include <QList>

// The backups of the maintenance section, newest first, as their rows show them.
using BackupListModelRows = KeyedRowsModel<BackupEntry, &BackupEntry::name>;

class BackupListModel : public BackupListModelRows {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the maintenance section")
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        // "<size> · <modified>"
        DetailRole,
        // A checksum was written beside it; false for a backup of an older release.
        HasChecksumRole,
    };
    Q_ENUM(Role)

    explicit BackupListModel(QObject *parent = nullptr) : BackupListModelRows(parent) {}

    const QList<BackupEntry> &items() const { return rows(); }
    void setItems(const QList<BackupEntry> &items) { setRows(items); }

protected:
    QVariant rowData(const BackupEntry &entry, int role) const override;
};
