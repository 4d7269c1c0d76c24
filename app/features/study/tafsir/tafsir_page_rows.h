#pragma once

// The rows of the tafsir page's list: the page header first, then one row
// per shown entry. The screen state addresses list items by index with the
// header as item 0, while its entries model holds only the entries; this
// model puts the header row in front of them and forwards every change of
// the entries, shifted by one, so the list's delegates keep their state.
//
// Roles: the source's roles, plus `isHeader` (bool), true only in row 0,
// where every source role is empty.

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace kalimor {

class TafsirPageRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    QAbstractItemModel* source() const { return source_; }
    void setSource(QAbstractItemModel* source);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int isHeaderRole() const;

Q_SIGNALS:
    void sourceChanged();

private:
    QPointer<QAbstractItemModel> source_;
    QList<QMetaObject::Connection> links_;
};

} // namespace kalimor
