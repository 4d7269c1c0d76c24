#pragma once

// A short list of verses (the navigator's history) as a QML list model. The
// delegates hold no state, so a change is reported as a reset.

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include "app/data/models.h"

namespace kalimor {

class VerseListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Verse lists come from the QuranState singleton")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Role names: surah (int), ayah (int), label (text "surah:ayah").
    enum Role { SurahRole = Qt::UserRole + 1, AyahRole, LabelRole };
    Q_ENUM(Role)

    explicit VerseListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return static_cast<int>(verses_.size()); }

    void setVerses(const QList<VerseRef>& verses);

Q_SIGNALS:
    void countChanged();

private:
    QList<VerseRef> verses_;
};

} // namespace kalimor
