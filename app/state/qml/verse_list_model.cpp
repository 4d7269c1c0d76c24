/*
 * Serves a flat list of verses to QML, with surah, verse and a joined label per row. New content
 * replaces the whole list in setVerses().
 */
#include "app/state/qml/verse_list_model.h"

namespace kalimor {

int VerseListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : count();
}

QVariant VerseListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const VerseRef& v = verses_[index.row()];
    switch (role) {
    case SurahRole: return v.surah;
    case AyahRole: return v.ayah;
    case Qt::DisplayRole:
    case LabelRole: return QStringLiteral("%1:%2").arg(v.surah).arg(v.ayah);
    default: return {};
    }
}

QHash<int, QByteArray> VerseListModel::roleNames() const
{
    return {{SurahRole, "surah"}, {AyahRole, "ayah"}, {LabelRole, "label"}};
}

void VerseListModel::setVerses(const QList<VerseRef>& verses)
{
    const int before = count();
    beginResetModel();
    verses_ = verses;
    endResetModel();
    // Emitted after the swap, so handlers read the new count; a list of equal length resets the
    // rows without this signal.
    if (count() != before)
        Q_EMIT countChanged();
}

} // namespace kalimor
