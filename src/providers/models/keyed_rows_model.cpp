#include "providers/models/keyed_rows_model.h"

#include <QMetaEnum>

QHash<int, QByteArray> KeyedRowsModelBase::roleNames() const {
    QHash<int, QByteArray> names;
    const QMetaObject *meta = metaObject();
    const int enumIndex = meta->indexOfEnumerator("Role");
    if (enumIndex < 0) return names;
    const QMetaEnum roles = meta->enumerator(enumIndex);
    for (int i = 0; i < roles.keyCount(); ++i) {
        QByteArray name(roles.key(i));
        name.chop(int(qstrlen("Role")));
        names.insert(roles.value(i), name.left(1).toLower() + name.mid(1));
    }
    return names;
}
