#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>

#include <utility>

// The frame of a list model whose rows a view-model works out itself and sets as a whole.
// Rows with the same keys in the same order only redraw those that changed, so a view keeps
// its delegates and where it was scrolled to; any other change resets the view.
class KeyedRowsModelBase : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;
    int count() const { return rowCount(); }

signals:
    void countChanged();
};

// `key` points to the member that tells rows apart, e.g. &CampaignCard::campaignId.
template <class Row, auto key>
class KeyedRowsModel : public KeyedRowsModelBase {
public:
    using KeyedRowsModelBase::KeyedRowsModelBase;

    const QList<Row> &rows() const { return m_rows; }

    void setRows(QList<Row> rows) {
        if (sameKeys(rows)) {
            const QList<Row> old = std::exchange(m_rows, std::move(rows));
            for (int i = 0; i < m_rows.size(); ++i) {
                if (!(old.at(i) == m_rows.at(i))) emit dataChanged(index(i), index(i));
            }
            return;
        }
        const qsizetype before = m_rows.size();
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        if (m_rows.size() != before) emit countChanged();
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return rowData(m_rows.at(index.row()), role);
    }

protected:
    // The value of `role` for one row; an unknown role gives an invalid QVariant.
    virtual QVariant rowData(const Row &row, int role) const = 0;

private:
    bool sameKeys(const QList<Row> &rows) const {
        if (rows.size() != m_rows.size()) return false;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i).*key != m_rows.at(i).*key) return false;
        }
        return true;
    }

    QList<Row> m_rows;
};
