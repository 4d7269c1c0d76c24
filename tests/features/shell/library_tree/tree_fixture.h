#pragma once

// The fixture databases with the rows the library tree's rules turn on: the
// tafsir category; a category whose slug the category table does not know;
// a book whose category has no row; a sample book; a book whose Arabic
// title carries vowel marks; and a commentary whose title has a parenthesis.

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

namespace tree {
inline constexpr qint64 unknownSlugBook = 6; // in the category "verborgen"
inline constexpr qint64 orphanBook = 7;      // category "sirah", which has no row
inline constexpr qint64 vowelledBook = 8;    // title_ar with vowel marks, a sample
} // namespace tree

inline void addTreeRows(const QString& dbDir)
{
    {
        Database db =
            Database::open(QDir(dbDir).filePath(QStringLiteral("library.db")), Database::Mode::readWriteCreate);
        const QString category =
            QStringLiteral("INSERT INTO categories (slug, name_de, name_en, sort) VALUES (?, ?, ?, ?)");
        // Not the table's name: the tree shows its own.
        db.query(category, QStringLiteral("tafsir"), QStringLiteral("Tafsir"), QStringLiteral("Tafsir"), 1).run();
        db.query(category, QStringLiteral("verborgen"), QStringLiteral("Verborgene Schriften"),
                 QStringLiteral("Hidden"), 6)
            .run();
        const QString book = QStringLiteral(
            "INSERT INTO books (id, slug, category, title, title_ar, author, lang, source, license, is_sample, kind, "
            "sort) VALUES (?, ?, ?, ?, ?, ?, 'de', 'fixture', 'CC0', ?, ?, ?)");
        db.query(book, tree::unknownSlugBook, QStringLiteral("schrift"), QStringLiteral("verborgen"),
                 QStringLiteral("Eine verborgene Schrift"), std::optional<QString>(), QStringLiteral("Verfasser G"),
                 0, QStringLiteral("book"), 50)
            .run();
        db.query(book, tree::orphanBook, QStringLiteral("sira-probe"), QStringLiteral("sirah"),
                 QStringLiteral("Leben zur Probe"), std::optional<QString>(), QStringLiteral("Verfasser H"), 0,
                 QStringLiteral("book"), 60)
            .run();
        db.query(book, tree::vowelledBook, QStringLiteral("reinheit"), QStringLiteral("fiqh"),
                 QStringLiteral("Buch der Reinheit"), std::optional<QString>(QStringLiteral("كِتَابُ الطَّهَارَةِ")),
                 QStringLiteral("Verfasser I"), 1, QStringLiteral("book"), 70)
            .run();
    }
    Database db = Database::open(QDir(dbDir).filePath(QStringLiteral("tafsir.db")), Database::Mode::readWriteCreate);
    db.query(QStringLiteral("INSERT INTO tafsirs (key, title, author, lang, sort) VALUES (?, ?, ?, ?, ?)"),
             QStringLiteral("probe_de"), QStringLiteral("Probe-Auslegung (Verfasser F)"), QStringLiteral("Verfasser F"),
             QStringLiteral("de"), 3)
        .run();
}

// The program's root over the fixture databases with these rows, opened.
class TreeFixture : public FixtureApp {
public:
    bool open() { return FixtureApp::open(addTreeRows); }
};

} // namespace kalimor::test
