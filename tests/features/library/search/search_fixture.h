#pragma once

// The fixture databases with one term, "sabrtest", in each source the search
// screen reads: the Arabic text of a new verse 2:6 and its German
// translation, a hadith of the forty (book 2, "Die Vierzig"), a section of
// the prayer book (book 1) and one of a book that carries the forty's title
// (book 6), and the German gloss of a word of 2:6. A hadith whose book the
// library lacks holds it too (the full-text search leaves it out).

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/data/db.h"
#include "app/ui/screen/screen_context.h"
#include "tests/fixtures/fixture_builder.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor::test {

namespace sabr {
inline constexpr const char* term = "sabrtest";
inline constexpr int surah = 2;
inline constexpr int ayah = 6;
inline constexpr int hadith = 70;
inline constexpr int prayerSection = 70;
inline constexpr int namesakeBook = 6;
inline constexpr int namesakeSection = 71;
inline constexpr int orphanHadith = 71;
inline constexpr int orphanBook = 99;
} // namespace sabr

inline void addSabrRows(const QString& dbDir)
{
    const QDir dir(dbDir);
    Database quran = Database::open(dir.filePath(QStringLiteral("quran.db")), Database::Mode::readWriteCreate);
    quran.exec(QStringLiteral(
        "INSERT INTO ayahs (surah, ayah, text_ar) VALUES (2, 6, 'إن sabrtest مع الصابرين');"
        "INSERT INTO ayah_translations (trans_key, surah, ayah, text) VALUES "
        "    ('de_morvaken', 2, 6, 'Mit sabrtest\nund Geduld.'), ('en_sahih', 2, 6, 'With patience.');"
        "INSERT INTO words (surah, ayah, pos, text_ar, gloss_de, gloss_en, translit) VALUES "
        "    (2, 6, 1, 'إِنَّ', 'die sabrtest-Probe', 'indeed', 'inna'),"
        "    (2, 6, 2, 'مَعَ', NULL, 'with sabrtest', 'maʿa');"));
    Database library = Database::open(dir.filePath(QStringLiteral("library.db")), Database::Mode::readWriteCreate);
    library.exec(QStringLiteral(
        "INSERT INTO books (id, slug, category, title, author, lang, source, license, kind, sort) VALUES "
        "    (6, 'vierzig-buch', 'misc', 'Die Vierzig', 'Verfasser F', 'de', 'fixture', 'CC0', 'book', 60);"
        "INSERT INTO sections (id, book_id, chapter_id, sort, heading, content) VALUES "
        "    (70, 1, 1, 9, NULL, 'Ein Abschnitt über sabrtest im Gebet.'),"
        "    (71, 6, NULL, 1, NULL, 'Das Buch gleichen Titels nennt sabrtest.');"
        "INSERT INTO hadiths (id, book_id, hadith_no, arabic, english, german) VALUES "
        "    (70, 2, 70, 'حديث الصبر', 'On sabrtest.', 'Über sabrtest.'),"
        "    (71, 99, 1, 'حديث', 'Orphan sabrtest.', NULL);"));
}

// The program's root over these databases, open.
class SearchFixture : public FixtureApp {
public:
    bool open() { return FixtureApp::open(addSabrRows); }
};

} // namespace kalimor::test
