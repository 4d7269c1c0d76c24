#pragma once

// The fixture databases with what the hadith reader's edge cases need added
// to library.db: a collection "hadith-cap" (book 60) whose first division
// holds 250 hadiths and whose second holds three, and commentary on hadith 7
// of the forty in four paragraphs whose `sort` differs from their ids, with
// one section anchored there that is not commentary.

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

namespace hadithFixture {
inline constexpr qint64 capCollection = 60;
inline constexpr qint64 firstCapHadith = 1001;  // "Kitab al-Iman", 1001 .. 1250
inline constexpr qint64 salatHadith = 1251;     // "Kitab al-Salat", 1251 .. 1253
inline constexpr int capDivisionSize = 250;
inline const char* const sharhSevenParagraphs[] = {"الفقرة الأولى", "الفقرة الثانية", "الفقرة الثالثة",
                                                   "الفقرة الرابعة"};
} // namespace hadithFixture

inline void addHadithReaderRows(const QString& dbDir)
{
    Database db = Database::open(QDir(dbDir).filePath(QStringLiteral("library.db")), Database::Mode::readWriteCreate);
    db.exec(QStringLiteral("BEGIN"));
    db.query(QStringLiteral("INSERT INTO books (id, slug, category, title, title_ar, author, lang, source, license, "
                            "kind, sort) VALUES (?, 'hadith-cap', 'hadith', 'Sammlung mit Obergrenze', ?, "
                            "'Verfasser F', 'ar', 'fixture', 'CC0', 'hadith', 50)"),
             hadithFixture::capCollection, QStringLiteral("جامع"))
        .run();
    const QString hadith = QStringLiteral("INSERT INTO hadiths (id, book_id, division, hadith_no, arabic, english, "
                                          "german, grade) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < hadithFixture::capDivisionSize; ++i) {
        const qint64 id = hadithFixture::firstCapHadith + i;
        db.query(hadith, id, hadithFixture::capCollection, QStringLiteral("Kitab al-Iman"), i + 1,
                 QStringLiteral("نص الحديث ") + QString::number(i + 1), QStringLiteral("Faith, number ") + QString::number(i + 1),
                 QStringLiteral("Glaube"), std::optional<QString>())
            .run();
    }
    // German "Fasten" appears only in a German text; "Intention" only in English.
    db.query(hadith, hadithFixture::salatHadith, hadithFixture::capCollection, QStringLiteral("Kitab al-Salat"), 251,
             QStringLiteral("إِنَّمَا الأَعْمَالُ بِالنِّيَّاتِ"), QStringLiteral("Deeds are judged by INTENTION."),
             QStringLiteral("Über das Fasten."), QStringLiteral("Sahih (al-Albani)"))
        .run();
    db.query(hadith, hadithFixture::salatHadith + 1, hadithFixture::capCollection, QStringLiteral("Kitab al-Salat"), 252,
             QStringLiteral("الصلاة عماد الدين"), QStringLiteral("Prayer is the pillar."), std::optional<QString>(),
             std::optional<QString>())
        .run();
    db.query(hadith, hadithFixture::salatHadith + 2, hadithFixture::capCollection, QStringLiteral("Kitab al-Salat"), 253,
             QStringLiteral("الطهور شطر الإيمان"), QStringLiteral("Purity is half of faith."), std::optional<QString>(),
             std::optional<QString>())
        .run();

    // Commentary on hadith 7: ids against the `sort` order.
    const QString section = QStringLiteral("INSERT INTO sections (id, book_id, chapter_id, sort, content, anchor_kind, "
                                           "anchor_ref) VALUES (?, ?, 10, ?, ?, ?, 'tedrin40:7')");
    const int sorts[] = {13, 10, 11, 12};
    const int order[] = {3, 0, 1, 2}; // paragraph shown at each id's place
    for (int k = 0; k < 4; ++k)
        db.query(section, 40 + k, fixture::sharhBook, sorts[k],
                 QString::fromUtf8(hadithFixture::sharhSevenParagraphs[order[k]]), QStringLiteral("hadith"))
            .run();
    db.query(section, 44, fixture::sharhBook, 9, QStringLiteral("Keine Erläuterung."), QStringLiteral("note")).run();
    db.exec(QStringLiteral("COMMIT"));
}

// The program's root over the fixture databases with these rows, opened.
class HadithFixture : public FixtureApp {
public:
    bool open() { return FixtureApp::open(addHadithReaderRows); }
};

} // namespace kalimor::test
