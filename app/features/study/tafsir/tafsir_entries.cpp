/*
 * Loads one commentary's entries for a surah by joining its texts with the verse texts, and serves
 * them to the list view as roles. Decoding a structured form waits until a role needs the body;
 * the result is kept in the shared entry, so rebuilding rows around the same entry does not decode
 * again. Document keys identify a row by commentary, surah and verse.
 */
#include "app/features/study/tafsir/tafsir_entries.h"

#include <QVariantMap>

#include <map>
#include <vector>

#include "app/core/edge.h"
#include "app/data/models.h"
#include "app/data/repo.h"

namespace kalimor {

QList<TafsirEntry> loadTafsirEntries(Repo& repo, const QString& tafsirKey, int surah, int ayahCount)
{
    const std::vector<Repo::TafsirVerseText> rows = repo.tafsirSurahTexts(tafsirKey, surah);
    // Without commentary rows the second query is not made.
    if (rows.empty())
        return {};
    const std::map<int, QString> verses = repo.ayahTexts(surah);
    QList<TafsirEntry> out;
    out.reserve(static_cast<qsizetype>(rows.size()));
    for (const Repo::TafsirVerseText& row : rows) {
        if (row.ayah < 1 || row.ayah > ayahCount)
            continue;
        const auto verse = verses.find(row.ayah);
        // A commentary row without a verse text is kept with an empty one. The last initializer
        // leaves madeBody unset for body() to fill.
        out.append({row.ayah, verse == verses.end() ? QString() : verse->second, row.text, row.textStruct, {}});
    }
    return out;
}

const TafsirBody& TafsirEntry::body() const
{
    // The returned reference points into the entry, so it is valid only as long as the entry
    // lives.
    if (madeBody)
        return *madeBody;
    std::optional<QList<QJsonObject>> blocks;
    if (textStruct) {
        try {
            blocks = decodeBlocks(*textStruct);
        } catch (const DataFormatError& e) {
            // The plain text is the same commentary; the verse shows it.
            logEdgeFailure("TafsirEntry::body", &e);
        }
    }
    // After a failed decode blocks is still unset, so _body works from tafsirText. The result is
    // cached in that case too, so the failure is logged once per entry.
    madeBody = _body(tafsirText, blocks);
    return *madeBody;
}

QString TafsirEntryRow::ayahDocKey() const
{
    // Both keys use verse 0 for a row without an entry; the prefix keeps the verse text and the
    // commentary of one verse apart.
    return QStringLiteral("tafsir-ayah:%1:%2:%3").arg(shownKey).arg(surah).arg(entry ? entry->ayah : 0);
}

QString TafsirEntryRow::bodyDocKey() const
{
    return QStringLiteral("tafsir:%1:%2:%3").arg(shownKey).arg(surah).arg(entry ? entry->ayah : 0);
}

bool TafsirEntryRow::operator==(const TafsirEntryRow& other) const
{
    // Loaded entries never change, so the same instance is the same content.
    return entry == other.entry && shownKey == other.shownKey && surah == other.surah
           && highlighted == other.highlighted && isLast == other.isLast;
}

QHash<int, QByteArray> TafsirEntryList::roleNames() const
{
    return {{AyahRole, "ayah"},
            {AyahTextRole, "ayahText"},
            {TafsirTextRole, "tafsirText"},
            {HighlightedRole, "highlighted"},
            {IsLastRole, "isLast"},
            {AyahDocKeyRole, "ayahDocKey"},
            {BodyDocKeyRole, "bodyDocKey"},
            {BodyKindRole, "bodyKind"},
            {PiecesRole, "pieces"},
            {PlainTextRole, "plainText"}};
}

QVariant TafsirEntryList::roleData(const TafsirEntryRow& row, int role) const
{
    if (!row.entry)
        return {};
    const TafsirEntry& e = *row.entry;
    switch (role) {
    case AyahRole:
        return e.ayah;
    case AyahTextRole:
        return e.ayahText;
    case TafsirTextRole:
        return e.tafsirText;
    case HighlightedRole:
        return row.highlighted;
    case IsLastRole:
        return row.isLast;
    case AyahDocKeyRole:
        return row.ayahDocKey();
    case BodyDocKeyRole:
        return row.bodyDocKey();
    case BodyKindRole:
        return tafsirBodyKindName(e.body().kind);
    case PiecesRole: {
        const TafsirBody& body = e.body();
        QVariantList pieces;
        pieces.reserve(body.pieces.size());
        for (const TafsirPiece& p : body.pieces)
            pieces.append(QVariantMap{{QStringLiteral("text"), p.text}, {QStringLiteral("style"), p.style}});
        return pieces;
    }
    case PlainTextRole:
        return e.body().plainText;
    default:
        return {};
    }
}

} // namespace kalimor
