#pragma once

// The hadith reader's rows as QML sees them: the list's items (division
// headers and hadith blocks) and the table of divisions, with every label
// formatted here.

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <unordered_map>

#include "app/features/library/readers/hadith_divisions.h"
#include "app/core/record_list_model.h"

namespace kalimor {

// The texts of a collection's hadiths, read the first time a row shows them
// or the search needs them and kept while the collection stays loaded: a
// collection of thousands opens without converting the texts of rows nobody
// scrolls to.
class HadithTexts {
public:
    // Reads one hadith with its texts; none when it cannot.
    using Reader = std::function<std::optional<Hadith>(qint64 id)>;

    // Forgets the texts kept; `reader` reads the next ones.
    void reset(Reader reader = {});
    // `head` with its texts: kept, else read once; `head` itself without a
    // reader or when the read finds nothing (then it is tried again later).
    const Hadith& of(const Hadith& head) const;
    // Keeps a hadith read whole some other way.
    void keep(Hadith hadith);
    bool has(qint64 id) const { return known_.count(id) > 0; }

private:
    Reader reader_;
    mutable std::unordered_map<qint64, Hadith> known_;
};

// One row of the hadith list: the item, its place, and the division's name
// as its header shows it.
struct HadithRow {
    HadithItem item;
    int index = 0;
    QString divisionLabel;
    bool isLast = false;
};

// Roles: isDivision; divisionName (the header's text); isFirst, isLast;
// hadithId (0 for a header); numberLabel ("Hadith <n>", 0 without a
// number); grade ("" when none or blank); arabic, arabicKey
// ("hadith:<id>:ar"); translation (the preferred translation, "" when none),
// translationKey ("hadith:<id>:de" or ":en", "" when none), translationTag
// ("DEUTSCH", "ENGLISCH", "").
class HadithItemList : public RecordList<HadithRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The hadith list comes from the hadith reader")
public:
    enum Role {
        IsDivisionRole = Qt::UserRole + 1,
        DivisionNameRole,
        IsFirstRole,
        IsLastRole,
        HadithIdRole,
        NumberLabelRole,
        GradeRole,
        ArabicRole,
        ArabicKeyRole,
        TranslationRole,
        TranslationKeyRole,
        TranslationTagRole,
    };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;
    // Where the rows' texts come from; without it (or for a hadith it does
    // not know) a row shows the texts its own item holds. Not owned.
    void setTexts(const HadithTexts* texts) { texts_ = texts; }

protected:
    QVariant roleData(const HadithRow& row, int role) const override;
    QString keyOf(const HadithRow& row) const override;
    // The loaded items never change while the reader lives.
    bool sameContent(const HadithRow& a, const HadithRow& b) const override
    {
        return a.index == b.index && a.isLast == b.isLast && a.divisionLabel == b.divisionLabel;
    }

private:
    const HadithTexts* texts_ = nullptr;
};

// The rows of a layout; a NULL division in a divided collection is headed
// "Weitere Hadithe".
QList<HadithRow> hadithRows(const HadithLayout& layout);
QString divisionLabel(const QString& name);

// One entry of the table of divisions.
struct DivisionEntry {
    int index = 0;
    QString name;
    bool operator==(const DivisionEntry&) const = default;
};

// Roles: divisionIndex, number ("01", "02", … "100"), name.
class HadithDivisionList : public RecordList<DivisionEntry> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table of divisions comes from the hadith reader")
public:
    enum Role { DivisionIndexRole = Qt::UserRole + 1, NumberRole, NameRole };
    using RecordList::RecordList;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const DivisionEntry& entry, int role) const override;
    QString keyOf(const DivisionEntry& entry) const override { return QString::number(entry.index); }
};

} // namespace kalimor
