#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>

#include <functional>
#include <utility>

// The frame of every list model here: rows held as a whole list and replaced as a whole.
// Rows with the same keys in the same order only redraw those that changed, so a view keeps
// its delegates and where it was scrolled to; any other change resets the view.
class KeyedRowsModelBase : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    int count() const { return rowCount(); }

    // From the subclass's Q_ENUM `Role`, whose keys are the role names in UpperCamelCase
    // followed by "Role": `HourlyRateRole` is the role "hourlyRate".
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    using QAbstractListModel::QAbstractListModel;
};

// `key` tells rows apart: a pointer to a member (&Campaign::id) or to a function of a row.
// `Base` is KeyedRowsModelBase or a class derived from it that adds properties of its own.
template <class Row, auto key, class Base = KeyedRowsModelBase>
class KeyedRowsModel : public Base {
public:
    using Base::Base;

    const QList<Row> &rows() const { return m_rows; }

    // Shows `rows`. With `grow`, rows that begin with the rows shown and go on past them keep
    // the rows in place and add the others at the end (a longer page of a history); without
    // it that is a reset too.
    void setRows(QList<Row> rows, bool grow = false) {
        const qsizetype before = m_rows.size();
        if (rows.size() == before && startsWithSameKeys(rows)) {
            // Every row is in place before the views hear of any of them.
            const QList<Row> old = std::exchange(m_rows, std::move(rows));
            for (qsizetype i = 0; i < before; ++i) {
                if (old.at(i) == m_rows.at(i)) continue;
                emit this->dataChanged(this->index(int(i)), this->index(int(i)),
                                       changedRoles(old.at(i), m_rows.at(i)));
            }
            return;
        }
        if (grow && before > 0 && startsWithSameKeys(rows)) {
            for (qsizetype i = 0; i < before; ++i) {
                if (m_rows.at(i) == rows.at(i)) continue;
                m_rows[i] = rows.at(i);
                emit this->dataChanged(this->index(int(i)), this->index(int(i)));
            }
            this->beginInsertRows(QModelIndex(), int(before), int(rows.size() - 1));
            m_rows = std::move(rows);
            this->endInsertRows();
            emit this->countChanged();
            return;
        }
        this->beginResetModel();
        m_rows = std::move(rows);
        this->endResetModel();
        if (m_rows.size() != before) emit this->countChanged();
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override {
        if (!this->checkIndex(index, QAbstractItemModel::CheckIndexOption::IndexIsValid |
                                         QAbstractItemModel::CheckIndexOption::ParentIsInvalid))
            return {};
        return rowData(m_rows.at(index.row()), role);
    }

protected:
    // The value of `role` for one row; an unknown role gives an invalid QVariant.
    virtual QVariant rowData(const Row &row, int role) const = 0;
    // The roles whose values differ between two states of one row; empty means all of them.
    virtual QList<int> changedRoles(const Row &, const Row &) const { return {}; }

    // Whether `rows` begins with the rows shown, by key.
    bool startsWithSameKeys(const QList<Row> &rows) const {
        if (rows.size() < m_rows.size()) return false;
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            if (!(std::invoke(key, rows.at(i)) == std::invoke(key, m_rows.at(i)))) return false;
        }
        return true;
    }

private:
    QList<Row> m_rows;
};
