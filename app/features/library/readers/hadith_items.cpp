/*
 * Turns a hadith layout into rows and formats what the view asks of each row, role by role.
 * HadithTexts stands between the rows and the database: roleData passes it the hadith head from
 * the row's item and gets back the same hadith with its texts, read on first use and then kept.
 * The reader given to reset() decides where texts come from, and a reset drops those kept.
 */
#include "app/features/library/readers/hadith_items.h"

#include "app/data/doc_keys.h"
#include "app/l10n/strings.h"

namespace kalimor {

void HadithTexts::reset(Reader reader)
{
    reader_ = std::move(reader);
    known_.clear();
}

// The reference returned points either into `known_` or at `head` itself. The first kind lasts
// until reset(), the second only as long as the caller's own `head`, so neither should be stored.
const Hadith& HadithTexts::of(const Hadith& head) const
{
    if (const auto it = known_.find(head.id); it != known_.end())
        return it->second;
    if (!reader_)
        return head;
    std::optional<Hadith> read = reader_(head.id);
    if (!read)
        return head;
    // Later inserts may rehash the map, but an unordered_map keeps references to its elements
    // valid, so a hadith handed out earlier stays usable.
    return known_.insert_or_assign(head.id, *std::move(read)).first->second;
}

void HadithTexts::keep(Hadith hadith)
{
    const qint64 id = hadith.id;
    known_.insert_or_assign(id, std::move(hadith));
}

QHash<int, QByteArray> HadithItemList::roleNames() const
{
    return {{IsDivisionRole, "isDivision"},
            {DivisionNameRole, "divisionName"},
            {IsFirstRole, "isFirst"},
            {IsLastRole, "isLast"},
            {HadithIdRole, "hadithId"},
            {NumberLabelRole, "numberLabel"},
            {GradeRole, "grade"},
            {ArabicRole, "arabic"},
            {ArabicKeyRole, "arabicKey"},
            {TranslationRole, "translation"},
            {TranslationKeyRole, "translationKey"},
            {TranslationTagRole, "translationTag"}};
}

QVariant HadithItemList::roleData(const HadithRow& row, int role) const
{
    // Only the text roles need the texts; the others read the item alone.
    const Hadith* h = row.item.hadith ? &*row.item.hadith : nullptr;
    // The translation's key and tag count as text roles because they depend on which translation
    // preferredTranslation() picks. The Arabic key needs only the id, so asking for it causes no
    // read.
    const bool textRole = role == ArabicRole || role == TranslationRole || role == TranslationKeyRole
                          || role == TranslationTagRole;
    if (h && textRole && texts_)
        h = &texts_->of(*h);
    switch (role) {
    case IsDivisionRole:
        return row.item.isDivision();
    case DivisionNameRole:
        return row.divisionLabel;
    case IsFirstRole:
        return row.index == 0;
    case IsLastRole:
        return row.isLast;
    case HadithIdRole:
        return h ? h->id : qint64(0);
    case NumberLabelRole:
        return h ? S::hadithLabel(h->hadithNo) : QString();
    case GradeRole:
        return h && h->grade ? h->grade->trimmed() : QString();
    case ArabicRole:
        return h ? h->arabic : QString();
    case ArabicKeyRole:
        return h ? docKey::hadith(h->id, QStringLiteral("ar")) : QString();
    case TranslationRole: {
        const auto t = h ? h->preferredTranslation() : std::nullopt;
        return t ? t->text : QString();
    }
    case TranslationKeyRole: {
        const auto t = h ? h->preferredTranslation() : std::nullopt;
        return t ? docKey::hadith(h->id, t->lang) : QString();
    }
    case TranslationTagRole: {
        const auto t = h ? h->preferredTranslation() : std::nullopt;
        if (!t)
            return QString();
        return t->lang == QLatin1String("de") ? S::translationTagDe() : S::translationTagEn();
    }
    default:
        return {};
    }
}

// The prefix keeps the two kinds of row apart: hadith 3 is "h3" and the header of division 3 is
// "d3", where bare numbers would collide.
QString HadithItemList::keyOf(const HadithRow& row) const
{
    if (row.item.hadith)
        return QStringLiteral("h") + QString::number(row.item.hadith->id);
    return QStringLiteral("d") + QString::number(row.item.divisionIndex);
}

QString divisionLabel(const QString& name)
{
    // Trimming serves only the test for a blank name; any other name is returned as it came, outer
    // spaces included.
    return name.trimmed().isEmpty() ? S::otherHadiths() : name;
}

QList<HadithRow> hadithRows(const HadithLayout& layout)
{
    QList<HadithRow> rows;
    rows.reserve(static_cast<qsizetype>(layout.items.size()));
    const int n = static_cast<int>(layout.items.size());
    for (int i = 0; i < n; ++i) {
        const HadithItem& item = layout.items[static_cast<std::size_t>(i)];
        rows.append({item, i, item.divisionName ? divisionLabel(*item.divisionName) : QString(), i == n - 1});
    }
    return rows;
}

QHash<int, QByteArray> HadithDivisionList::roleNames() const
{
    return {{DivisionIndexRole, "divisionIndex"}, {NumberRole, "number"}, {NameRole, "name"}};
}

QVariant HadithDivisionList::roleData(const DivisionEntry& entry, int role) const
{
    switch (role) {
    case DivisionIndexRole:
        return entry.index;
    case NumberRole:
        // Pads to two digits without cutting longer numbers: index 0 gives "01", index 99 gives
        // "100".
        return QString::number(entry.index + 1).rightJustified(2, QLatin1Char('0'));
    case NameRole:
        return entry.name;
    default:
        return {};
    }
}

} // namespace kalimor
