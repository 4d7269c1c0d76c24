#pragma once

// Encyclopedia articles added to the fixture library (the shared fixture's
// rows stay as they are). The shipped encyclopedia has no headings, facts or
// profile sections, so these are what shows the parts, the strip and the
// family overview.
//
// book 70 "probe-lexikon": Arabic title with vowel marks, author dates.
//   chapter 701: 7001 profile (13 facts), 7002 blank heading (Arabic and
//                German), 7003 no heading (Arabic, blank German), 7004 a
//                second profile
//   chapter 702: 7005 "Frühes Leben" (German), 7006 no heading (both),
//                7007 "Das Kalifat" (German), 7008 "Tod und Vermächtnis"
//   parts: "Übersicht" (7002, 7003), "Frühes Leben" (7005, 7006),
//          "Das Kalifat" (7007), "Tod und Vermächtnis" (7008)
// book 71 "probe-ohne-titel": empty Arabic title, no dates, no profile;
//   two sections each under a heading.
// book 72 "probe-kaputt": no Arabic title, a malformed profile, one section
//   without heading.

#include <QDir>
#include <QString>

#include <optional>

#include "app/data/db.h"

namespace kalimor::test {

namespace lexikon {
inline constexpr int book = 70;
inline constexpr int noTitleBook = 71;
inline constexpr int brokenBook = 72;
inline constexpr int profileSection = 7001;
inline constexpr int overviewSection = 7002;
inline constexpr int arabicOnlySection = 7003;
inline constexpr int earlyLifeSection = 7005;
inline constexpr int partCount = 4;
inline constexpr int factCount = 13;
} // namespace lexikon

inline QString lexikonLongText(const QString& topic, int sentences)
{
    QString text;
    for (int i = 1; i <= sentences; ++i)
        text += QStringLiteral("Satz %1 über %2: Die Überlieferer berichten davon ausführlich, und die "
                               "Gelehrten haben die Berichte sorgfältig geprüft und gesammelt. ")
                    .arg(i)
                    .arg(topic);
    return text.trimmed();
}

inline void addLexikonArticles(const QDir& db)
{
    Database library = Database::open(db.filePath(QStringLiteral("library.db")), Database::Mode::readWriteCreate);
    library.exec(QString::fromUtf8(R"(
        INSERT INTO books (id, slug, category, title, title_ar, author, author_dates, lang, source, license, sort) VALUES
            (70, 'probe-lexikon', 'encyclopedia', 'Abu Bakr as-Siddiq', 'أَبُو بَكْرٍ الصِّدِّيق', 'Verfasser L',
             'gest. 463 n. H.', 'de', 'Probequelle', 'CC0', 60),
            (71, 'probe-ohne-titel', 'encyclopedia', 'Zaid ibn Haritha', '', 'Verfasser M', NULL, 'de',
             'Probequelle', 'CC0', 61),
            (72, 'probe-kaputt', 'encyclopedia', 'Bilal ibn Rabah', NULL, 'Verfasser N', '', 'de', 'Probequelle',
             'CC0', 62);
        INSERT INTO chapters (id, book_id, title, sort) VALUES
            (701, 70, 'Erster Teil', 1), (702, 70, 'Zweiter Teil', 2), (711, 71, 'Zaid', 1), (721, 72, 'Bilal', 1);
    )"));
    using Text = std::optional<QString>;
    auto add = [&](int id, int book, int chapter, int sort, const Text& heading, const QString& content,
                   const Text& contentAr, const Text& anchorKind) {
        library
            .query(QStringLiteral("INSERT INTO sections (id, book_id, chapter_id, sort, heading, content, "
                                  "content_ar, anchor_kind) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   id, book, chapter, sort, heading, content, contentAr, anchorKind)
            .run();
    };
    const Text none;
    const QString profile = QString::fromUtf8(R"json([
        ["Beiname", "الصديق", "as-Siddiq (der Wahrhaftige)"],
        ["Lebenszeit", "", "573–634"],
        ["Geburtsort", "مكة", "Mekka"],
        ["Stamm", "قريش", "Quraisch (Banu Taim)"],
        ["Rolle", "خليفة رسول الله", "Erster Kalif"],
        ["Wichtiges Ereignis", "", "Die Hidschra mit dem Propheten"],
        ["Vater", "أبو قحافة", "Abu Quhafa (Uthman ibn Amir)"],
        ["Mutter", "أم الخير", "Umm al-Khayr"],
        ["Ehefrau", "قتيلة", "Qutayla bint Abd al-Uzza"],
        ["Ehefrau", "أم رومان", "Umm Ruman"],
        ["Sohn", "عبد الله", "Abdallah"],
        ["Tochter", "عائشة", "Aischa (Mutter der Gläubigen)"],
        ["Enkelkind", "", "al-Qasim ibn Muhammad"]
    ])json");
    add(7001, 70, 701, 1, QStringLiteral("Steckbrief"), profile, none, QStringLiteral("profile"));
    add(7002, 70, 701, 2, QStringLiteral("   "), lexikonLongText(QStringLiteral("seine Herkunft"), 4),
        QString::fromUtf8("هو عبد الله بن عثمان بن عامر، أول من أسلم من الرجال، وصاحب رسول الله في الغار."),
        none);
    add(7003, 70, 701, 3, none, QStringLiteral("  "),
        QString::fromUtf8("وكان رجلا تاجرا ذا خلق ومعروف، وكان رجال قومه يأتونه ويألفونه."), none);
    add(7004, 70, 701, 4, QStringLiteral("Zweiter Steckbrief"), QStringLiteral(R"([["Beiname","x","Anders"]])"),
        none, QStringLiteral("profile"));
    add(7005, 70, 702, 1, QStringLiteral("Frühes Leben"), lexikonLongText(QStringLiteral("seine Jugend"), 10),
        none, none);
    add(7006, 70, 702, 2, none, lexikonLongText(QStringLiteral("den Handel"), 5),
        QString::fromUtf8("وكان من رؤساء قريش في الجاهلية."), none);
    add(7007, 70, 702, 3, QStringLiteral("Das Kalifat"), lexikonLongText(QStringLiteral("das Kalifat"), 14), none,
        none);
    add(7008, 70, 702, 4, QStringLiteral("Tod und Vermächtnis"), lexikonLongText(QStringLiteral("sein Ende"), 12),
        none, none);
    add(7101, 71, 711, 1, QStringLiteral("Herkunft"), QStringLiteral("Zaid stammte aus dem Stamm Kalb."), none, none);
    add(7102, 71, 711, 2, QStringLiteral("Wirken"), QStringLiteral("Er führte mehrere Feldzüge an."), none, none);
    add(7201, 72, 721, 1, QStringLiteral("Steckbrief"), QStringLiteral(R"([["Name","بلال"],[]])"), none,
        QStringLiteral("profile"));
    add(7202, 72, 721, 2, none, QStringLiteral("Bilal war der erste Gebetsrufer."), none, none);
}

} // namespace kalimor::test
