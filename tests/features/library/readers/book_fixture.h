#pragma once

// Books added to the fixture library for the reader tests (the shared
// fixture's rows stay as they are):
//
// book 60 "probe-buch" (German, no Arabic title, no dates, not sample), 33 items:
//   0  chapter 601 "Erstes Kapitel"
//   1    6001 heading "Vom Gebet", "Das GEBET am Morgen."
//   2    6002 profile (three rows), with Arabic content as well
//   3    6003 bilingual
//   4  chapter 602 "Zweites Kapitel"
//   5    6004 "Nach dem Gebet."
//   6    6005 heading "Gebetszeiten"
//   7    6006 a malformed profile
//   8  chapter 603 "Drittes Kapitel"
//   9..32  6007..6030 plain running text
//   6099 belongs to no chapter.
// book 61 "ein-kapitel" (Arabic): one chapter 611 with section 6101.
// book 62 "leer": no chapters.

#include <QDir>
#include <QString>

#include "app/data/db.h"

namespace kalimor::test {

namespace probe {
inline constexpr int book = 60;
inline constexpr int oneChapterBook = 61;
inline constexpr int emptyBook = 62;
inline constexpr int chapter1 = 601;
inline constexpr int chapter2 = 602;
inline constexpr int chapter3 = 603;
inline constexpr int prayerSection = 6001;
inline constexpr int profileSection = 6002;
inline constexpr int bilingualSection = 6003;
inline constexpr int afterPrayerSection = 6004;
inline constexpr int timesSection = 6005;
inline constexpr int badProfileSection = 6006;
inline constexpr int firstLongSection = 6007;
inline constexpr int looseSection = 6099;
inline constexpr int itemCount = 33;
} // namespace probe

inline void addProbeBooks(const QDir& db)
{
    Database library = Database::open(db.filePath(QStringLiteral("library.db")), Database::Mode::readWriteCreate);
    QString sql = QString::fromUtf8(R"(
        INSERT INTO books (id, slug, category, title, title_ar, author, author_dates, lang, source, license, sort) VALUES
            (60, 'probe-buch', 'sirah', 'Das Probebuch', NULL, 'Verfasser P', NULL, 'de', 'Probequelle', 'CC0', 50),
            (61, 'ein-kapitel', 'misc', 'Ein Kapitel', 'كتاب', 'Verfasser Q', '', 'ar', 'Quelle', 'CC0', 51),
            (62, 'leer', 'unbekannt', 'Leer', '', 'Verfasser R', 'gest. 1', 'de', 'Quelle', 'CC0', 52);
        INSERT INTO chapters (id, book_id, title, sort) VALUES
            (601, 60, 'Erstes Kapitel', 1), (602, 60, 'Zweites Kapitel', 2), (603, 60, 'Drittes Kapitel', 3),
            (611, 61, 'الباب الأول', 1);
        INSERT INTO sections (id, book_id, chapter_id, sort, heading, content, content_ar, anchor_kind) VALUES
            (6001, 60, 601, 1, 'Vom Gebet', 'Das GEBET am Morgen.', NULL, NULL),
            (6002, 60, 601, 2, 'Steckbrief',
             '[["Name","أبو بكر","Abu Bakr"],["Geboren","","573"],["Kunya","أبو بكر"]]', 'أبو بكر', 'profile'),
            (6003, 60, 601, 3, 'Zweisprachig', 'Die Übersetzung des Satzes.', 'صلاة الفجر', NULL),
            (6004, 60, 602, 1, NULL, 'Nach dem Gebet.', '   ', NULL),
            (6005, 60, 602, 2, 'Gebetszeiten', 'Die Zeiten des Tages.', NULL, NULL),
            (6006, 60, 602, 3, NULL, '[["Name", 1]]', NULL, 'profile'),
            (6099, 60, NULL, 1, NULL, 'Ein Gebet ohne Kapitel.', NULL, NULL),
            (6101, 61, 611, 1, NULL, 'نص عربي', NULL, NULL);
    )");
    for (int i = 0; i < 24; ++i) {
        sql += QStringLiteral("INSERT INTO sections (id, book_id, chapter_id, sort, content) VALUES "
                              "(%1, 60, 603, %2, 'Fortlaufender Text Nummer %2, lang genug für eine Zeile.');")
                   .arg(6007 + i)
                   .arg(i + 1);
    }
    library.exec(sql);
}

} // namespace kalimor::test
