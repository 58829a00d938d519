#include "ui/settings/backup_list_model.h"

#include "ui/settings/byte_size_text.h"
#include "util/formatting.h"

int BackupListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant BackupListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const BackupEntry &entry = m_items.at(index.row());
    switch (role) {
        case NameRole:
            return entry.name;
        case DetailRole:
            return byteSizeText(entry.sizeBytes) + QStringLiteral(" · ") +
                   formatDateTime(entry.modified);
        case HasChecksumRole:
            return entry.hasChecksum;
        default:
            return {};
    }
}

QHash<int, QByteArray> BackupListModel::roleNames() const {
    return {{NameRole, "name"}, {DetailRole, "detail"}, {HasChecksumRole, "hasChecksum"}};
}

void BackupListModel::setItems(const QList<BackupEntry> &items) {
    if (items == m_items) return;
    const bool countChanges = items.size() != m_items.size();
    beginResetModel();
    m_items = items;
    endResetModel();
    if (countChanges) emit countChanged();
}
