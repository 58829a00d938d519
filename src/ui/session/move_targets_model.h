#pragma once

#include "providers/derived/active_session_by_station.h"
#include "providers/models/keyed_rows_model.h"
#include "providers/models/stations_model.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QString>

// A station a session may move to: one with no session of its own, with its rate.
struct MoveTarget {
    QString stationId;
    QString name;
    QString kindLabel;
    QString rateText;
    bool operator==(const MoveTarget &) const = default;
};

using MoveTargetsModelRows = KeyedRowsModel<MoveTarget, &MoveTarget::stationId>;

// The stations "Move to…" offers: the idle ones, by kind and then by name, kept current as
// sessions start and end elsewhere.
class MoveTargetsModel : public MoveTargetsModelRows, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(StationsModel *stations MEMBER m_stations REQUIRED)
    Q_PROPERTY(ActiveSessionByStation *inUse MEMBER m_inUse REQUIRED)
public:
    enum Role { StationIdRole = Qt::UserRole + 1, NameRole, KindLabelRole, RateTextRole };
    Q_ENUM(Role)

    explicit MoveTargetsModel(QObject *parent = nullptr) : MoveTargetsModelRows(parent) {}

    void classBegin() override {}
    void componentComplete() override;

    static QList<MoveTarget> targets(const QList<Station> &stations,
                                     const ActiveSessionByStation &inUse);

protected:
    QVariant rowData(const MoveTarget &target, int role) const override;

private:
    void refresh();

    StationsModel *m_stations = nullptr;
    ActiveSessionByStation *m_inUse = nullptr;
};
