#pragma once

// What the Quran header's menus list: every surah for the surah menu, and the
// scripts and layouts with their texts for the two reading menus. The tables
// follow the order of the enumerations, which is the order of the menus.

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/data/models.h"
#include "app/state/quran_providers.h"
#include "app/core/record_list_model.h"

namespace kalimor {

// One script: its menu entry and the short label its anchor shows.
struct ScriptChoice {
    QuranScript script;
    QString entry;
    QString shortLabel;
};
const QList<ScriptChoice>& scriptChoices();
const ScriptChoice& scriptChoice(QuranScript script);

// One layout: one text serves as menu entry and anchor label.
struct LayoutChoice {
    MushafLayout layout;
    QString text;
};
const QList<LayoutChoice>& layoutChoices();
const LayoutChoice& layoutChoice(MushafLayout layout);

// Roles: number (the surah's id), nameDe, nameAr.
class SurahMenuList : public RecordList<Surah> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The surah menu's entries come from the Quran header")
public:
    enum Role { NumberRole = Qt::UserRole + 1, NameDeRole, NameArRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const Surah& surah, int role) const override;
    QString keyOf(const Surah& surah) const override { return QString::number(surah.id); }
    bool sameContent(const Surah& a, const Surah& b) const override;
};

// One entry of a reading menu; `current` carries the filled radio mark.
struct ReadingChoice {
    QString name; // the stored name of the script or layout
    QString text;
    bool current = false;
    bool operator==(const ReadingChoice&) const = default;
};

// Roles: name (the stored name), entryText (the menu entry), current.
class ReadingChoiceList : public RecordList<ReadingChoice> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The reading menus' entries come from the Quran header")
public:
    enum Role { NameRole = Qt::UserRole + 1, TextRole, CurrentRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

    // The entries of the script and the layout menu with `current` marked.
    static QList<ReadingChoice> scripts(QuranScript current);
    static QList<ReadingChoice> layouts(MushafLayout current);

protected:
    QVariant roleData(const ReadingChoice& choice, int role) const override;
    QString keyOf(const ReadingChoice& choice) const override { return choice.name; }
};

} // namespace kalimor
