// Repo: the user's own data in user.db: verse notes, highlights, bookmarks,
// markings with notes, reading positions, and the backup copy.

#include "app/data/repo.h"

#include <QDateTime>

#include "app/data/doc_keys.h"

namespace kalimor {

namespace {

// Given by the toggle, and also read in wherever a stored highlight has no colour.
const QString kEmerald = QStringLiteral("emerald");
const QString kAyahKind = QStringLiteral("ayah");

// Builds the text under which a bookmark stores its verse: (2, 255) gives "2:255". Lookup and
// removal compare this text exactly, so another format would no longer find the rows already
// stored.
QString verseRef(int surah, int ayah)
{
    return QStringLiteral("%1:%2").arg(surah).arg(ayah);
}

// "2:255" -> (2, 255); nothing when the stored text is not a verse.
std::optional<VerseRef> parseVerseRef(const QString& ref)
{
    const QStringList parts = docKey::parts(ref);
    // Parts after the second are ignored.
    if (parts.size() < 2)
        return std::nullopt;
    const auto surah = docKey::number(parts.at(0));
    const auto ayah = docKey::number(parts.at(1));
    // Both numbers must be known to exist before their values are tested, so the order of these
    // conditions matters.
    if (!surah || !ayah || !isValidSurah(*surah) || *ayah < 1)
        return std::nullopt;
    return VerseRef{int(*surah), int(*ayah)};
}

} // namespace

// The time in milliseconds since the epoch, from clock_ when one is set. Every timestamp written
// here comes through this method, so the newest-first lists follow the same clock.
qint64 Repo::nowMs() const
{
    return clock_ ? clock_() : QDateTime::currentMSecsSinceEpoch();
}

// ---- Verse notes ----------------------------------------------------------------

std::vector<Repo::VerseNote> Repo::notes(int limit)
{
    // The id breaks ties between notes written within the same millisecond.
    return userDb()
        .query(QStringLiteral("SELECT id, surah, ayah, text FROM notes ORDER BY updated_at DESC, id DESC LIMIT ?1"),
               limit)
        .collect([](const Row& row) {
            return VerseNote{row.int64("id"), row.integer("surah"), row.integer("ayah"),
                             row.optionalText("text").value_or(QString())};
        });
}

// Inserts without looking for an earlier note on the verse and stores the text as passed,
// untrimmed.
qint64 Repo::addNote(int surah, int ayah, const QString& text)
{
    userDb()
        .query(QStringLiteral("INSERT INTO notes (surah, ayah, text, updated_at) VALUES (?1, ?2, ?3, ?4)"), surah, ayah,
               text, nowMs())
        .run();
    // The id is that of the connection's latest insert, so no other insert may come between the
    // statement above and this call.
    return userDb().lastInsertId();
}

void Repo::deleteNote(qint64 id)
{
    userDb().query(QStringLiteral("DELETE FROM notes WHERE id = ?1"), id).run();
}

// ---- Verse highlights -------------------------------------------------------------

std::map<int, QString> Repo::highlightColorsForSurah(int surah)
{
    std::map<int, QString> colors;
    userDb()
        .query(QStringLiteral("SELECT ayah, color FROM highlights WHERE surah = ?1"), surah)
        .forEach([&](const Row& row) { colors[row.integer("ayah")] = row.optionalText("color").value_or(kEmerald); });
    return colors;
}

// Derived from the colour map, so both methods agree on which verses are highlighted, whatever
// their colour.
std::set<int> Repo::highlightsForSurah(int surah)
{
    std::set<int> verses;
    for (const auto& [ayah, color] : highlightColorsForSurah(surah))
        verses.insert(ayah);
    return verses;
}

// Returns whether the verse is highlighted afterwards. No row: one is added in emerald, true. An
// emerald row or one without a colour: deleted, false. A row in another colour: turned emerald and
// kept, true, so such a verse takes two calls to clear.
bool Repo::toggleHighlight(int surah, int ayah)
{
    Database& db = userDb();
    // The outer optional tells whether a row exists, the inner one whether that row has a colour.
    // Flattening them would confuse an uncoloured highlight with none.
    const std::optional<std::optional<QString>> row =
        db.query(QStringLiteral("SELECT color FROM highlights WHERE surah = ?1 AND ayah = ?2 LIMIT 1"), surah, ayah)
            .first([](const Row& r) { return r.optionalText("color"); });
    if (!row) {
        db.query(QStringLiteral("INSERT INTO highlights (surah, ayah, color) VALUES (?1, ?2, ?3)"), surah, ayah,
                 kEmerald)
            .run();
        return true;
    }
    const std::optional<QString>& color = *row;
    if (!color || *color == kEmerald) {
        db.query(QStringLiteral("DELETE FROM highlights WHERE surah = ?1 AND ayah = ?2"), surah, ayah).run();
        return false;
    }
    db.query(QStringLiteral("UPDATE highlights SET color = ?3 WHERE surah = ?1 AND ayah = ?2"), surah, ayah, kEmerald)
        .run();
    return true;
}

// ---- Verse bookmarks -----------------------------------------------------------------

bool Repo::isAyahBookmarked(int surah, int ayah)
{
    return userDb()
        .query(QStringLiteral("SELECT 1 AS present FROM bookmarks WHERE kind = ?1 AND ref = ?2 LIMIT 1"), kAyahKind,
               verseRef(surah, ayah))
        .first([](const Row&) { return true; })
        .value_or(false);
}

// Returns the new state: true when the bookmark was added. The label matters only then; on removal
// it is ignored.
bool Repo::toggleAyahBookmark(int surah, int ayah, const std::optional<QString>& label)
{
    if (isAyahBookmarked(surah, ayah)) {
        removeAyahBookmark(surah, ayah);
        return false;
    }
    userDb()
        .query(QStringLiteral("INSERT INTO bookmarks (kind, ref, label, created_at) VALUES (?1, ?2, ?3, ?4)"),
               kAyahKind, verseRef(surah, ayah), label, nowMs())
        .run();
    return true;
}

std::vector<Repo::VerseBookmark> Repo::ayahBookmarks()
{
    std::vector<VerseBookmark> bookmarks;
    // A reference that is not a verse would send the reader nowhere; it is
    // passed over rather than failing the whole list. The columns' TEXT
    // affinity lets a blob in, so a reference that is no text is passed over
    // the same way and a label that is no text counts as none.
    userDb()
        .query(QStringLiteral("SELECT ref, CASE WHEN typeof(label) = 'text' THEN label END AS label FROM bookmarks "
                              "WHERE kind = ?1 AND typeof(ref) = 'text' ORDER BY created_at DESC, id DESC"),
               kAyahKind)
        .forEach([&](const Row& row) {
            if (const auto verse = parseVerseRef(row.text("ref")))
                bookmarks.push_back({verse->surah, verse->ayah, row.optionalText("label")});
        });
    return bookmarks;
}

// Deletes by kind and reference rather than by id, so should several rows name the verse, all of
// them go. With no such row it does nothing.
void Repo::removeAyahBookmark(int surah, int ayah)
{
    userDb()
        .query(QStringLiteral("DELETE FROM bookmarks WHERE kind = ?1 AND ref = ?2"), kAyahKind, verseRef(surah, ayah))
        .run();
}

// ---- Annotations -------------------------------------------------------------------

std::vector<Annotation> Repo::annotationsFor(const QString& docKey)
{
    return userDb()
        .query(QStringLiteral("SELECT * FROM annotations WHERE doc_key = ?1 ORDER BY id"), docKey)
        .collect(&Annotation::fromRow);
}

std::vector<Annotation> Repo::allAnnotations(int limit)
{
    return userDb()
        .query(QStringLiteral("SELECT * FROM annotations ORDER BY created_at DESC, id DESC LIMIT ?1"), limit)
        .collect(&Annotation::fromRow);
}

qint64 Repo::addAnnotation(const QString& docKey, const QString& snippet, const QString& color, const QString& kind,
                           const std::optional<QString>& note)
{
    // Trimming also protects removal: an empty snippet is contained in every selection, so
    // removeAnnotationsIntersecting would delete it each time. Blank text therefore writes no row
    // and returns -1.
    const QString trimmed = snippet.trimmed();
    if (trimmed.isEmpty())
        return -1;
    userDb()
        .query(QStringLiteral("INSERT INTO annotations (doc_key, kind, color, snippet, note, created_at) "
                              "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
               docKey, kind, color, trimmed, note, nowMs())
        .run();
    return userDb().lastInsertId();
}

// A note that is blank after trimming is stored as NULL, which clears the earlier one while the
// annotation itself stays.
void Repo::setAnnotationNote(qint64 id, const QString& note)
{
    const QString trimmed = note.trimmed();
    userDb()
        .query(QStringLiteral("UPDATE annotations SET note = ?2 WHERE id = ?1"), id,
               trimmed.isEmpty() ? std::optional<QString>() : std::optional<QString>(trimmed))
        .run();
}

void Repo::removeAnnotation(qint64 id)
{
    userDb().query(QStringLiteral("DELETE FROM annotations WHERE id = ?1"), id).run();
}

// Compares text, not positions: an annotation goes when its snippet contains the selection or lies
// within it. With the snippet "a b c d", selecting "b c" removes it, but "c d e" does not, since
// neither holds the other. The same words marked elsewhere in the document are removed too.
void Repo::removeAnnotationsIntersecting(const QString& docKey, const QString& selection)
{
    const QString trimmed = selection.trimmed();
    if (trimmed.isEmpty())
        return;
    // The annotations are collected into a vector first, so the deletions do not disturb a query
    // that is still being stepped.
    for (const Annotation& a : annotationsFor(docKey)) {
        if (a.snippet.contains(trimmed, Qt::CaseSensitive) || trimmed.contains(a.snippet, Qt::CaseSensitive))
            removeAnnotation(a.id);
    }
}

// ---- Reading positions -----------------------------------------------------------------

std::optional<int> Repo::readingPosition(const QString& docKey)
{
    // Nothing comes back for a document without a saved position, which keeps it apart from a
    // saved position of 0.
    return userDb()
        .query(QStringLiteral("SELECT position FROM reading_positions WHERE doc_key = ?1"), docKey)
        .first([](const Row& row) { return row.integer("position"); });
}

void Repo::saveReadingPosition(const QString& docKey, int position)
{
    // The upsert keeps one row per document and needs a unique doc_key for its conflict clause.
    // Saving an unchanged position still renews updated_at, which moves the document to the front
    // of recentReadingDocs.
    userDb()
        .query(QStringLiteral("INSERT INTO reading_positions (doc_key, position, updated_at) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT (doc_key) DO UPDATE SET position = excluded.position, "
                              "updated_at = excluded.updated_at"),
               docKey, position, nowMs())
        .run();
}

std::vector<QString> Repo::recentReadingDocs()
{
    return userDb()
        .query(QStringLiteral("SELECT doc_key FROM reading_positions ORDER BY updated_at DESC LIMIT ?1"),
               kRecentReadingDocs)
        .collect([](const Row& row) { return row.text("doc_key"); });
}

// ---- Backup -----------------------------------------------------------------------------

void Repo::backupUserDbTo(const QString& path)
{
    // VACUUM INTO writes a compact, consistent snapshot of the open database, including committed
    // rows still in a WAL, which a plain file copy could miss. SQLite refuses a target that exists
    // and is not empty, and cannot run this inside an open transaction.
    userDb().query(QStringLiteral("VACUUM INTO ?1"), path).run();
}

} // namespace kalimor
