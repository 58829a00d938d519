#include "ui/settings/backup_list_model.h"

#include "ui/settings/byte_size_text.h"
#include "util/formatting.h"

QVariant BackupListModel::rowData(const BackupEntry &entry, int role) const {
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
