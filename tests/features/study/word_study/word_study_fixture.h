#pragma once

// The fixture databases with what the word study's tests need on top, added
// to the test's own copy before the program opens it: two made-up roots with
// 60 and 61 words in surah 113 (which the fixture's surah table lacks), the
// larger one without an Arabic root and with a lemma that has no gloss; and a
// German word article for "حمد" that holds every block type, its last part
// behind a "Vertiefung" heading.

#include <QDir>
#include <QString>

#include "app/data/arabic_normalize.h"
#include "app/data/db.h"

namespace kalimor::test {

// 60 words: no "Alle" button yet. Their Arabic root is known.
inline const QString kRoot60 = QStringLiteral("qsx");
// 61 words, none with an Arabic root; the first lacks both glosses.
inline const QString kRoot61 = QStringLiteral("qsy");
// The surah the made-up words stand in; not in the surah table.
inline constexpr int kUnlistedSurah = 113;
// The word whose article shows every block type.
inline const QString kArticleWord = QStringLiteral("حمد");

inline const char* kNineBlockArticle = R"({"blocks":[
  {"t":"h1","x":"Lob und Dank"},
  {"t":"p","x":"Das Wort bezeichnet das Lob, das einem zukommt, weil er es verdient."},
  {"t":"h2","x":"Formen"},
  {"t":"ul","items":["al-ḥamd – das Lob","ḥamīd – gepriesen","maḥmūd – der Gelobte"]},
  {"t":"kv","rows":[["Wurzel","ح م د"],["Wortart","Substantiv, maskulin"]]},
  {"t":"table","head":["Form","Arabisch","Bedeutung"],
   "rows":[["I","حَمِدَ","loben"],["II","حَمَّدَ","sehr loben"],["Partizip","مَحْمُود"]]},
  {"t":"ex","ar":"ٱلْحَمْدُ لِلَّهِ","tr":"al-ḥamdu li-llāh","de":"Das Lob gebührt Allah."},
  {"t":"h1","x":"Vertiefung: Lob und Dank"},
  {"t":"q","ar":"ٱلْحَمْدُ لِلَّهِ رَبِّ ٱلْعَٰلَمِينَ","tr":"al-ḥamdu li-llāhi rabbi l-ʿālamīn",
   "de":"Alles Lob gehört Allah, dem Herrn der Weltenbewohner.","ref":"1:2"},
  {"t":"prose","x":"Lob (ḥamd) und Dank (šukr) liegen nah beieinander.\n\n   Das Lob gilt der Eigenschaft,\nحمد وشكر\n  der Dank der Wohltat."}
]})";

// Adds the rows above to the fixture databases in `dir`.
inline void addWordStudyRows(const QString& dir)
{
    {
        Database quran = Database::open(QDir(dir).filePath(QStringLiteral("quran.db")), Database::Mode::readWriteCreate);
        const QString insert = QStringLiteral(
            "INSERT INTO words (surah, ayah, pos, text_ar, root_ar, root_bw, lemma_ar, gloss_de, gloss_en) "
            "VALUES (?1, ?2, 1, ?3, ?4, ?5, ?6, ?7, ?8)");
        for (int i = 1; i <= 60; ++i) {
            quran.query(insert, kUnlistedSurah, i, QStringLiteral("قَسَخَ"), QStringLiteral("قسخ"), kRoot60,
                        QStringLiteral("قَسْخ"), QStringLiteral("Probe %1").arg(i), std::nullopt)
                .run();
        }
        for (int i = 1; i <= 61; ++i) {
            const bool bare = i == 1;
            quran.query(insert, kUnlistedSurah, 100 + i, QStringLiteral("قَسَيَ"), std::nullopt, kRoot61,
                        bare ? QStringLiteral("قُسْي") : QStringLiteral("قَسْي"),
                        bare ? std::optional<QString>() : QStringLiteral("Versuch %1").arg(i),
                        bare ? std::optional<QString>() : QStringLiteral("trial %1").arg(i))
                .run();
        }
    }
    Database dict = Database::open(QDir(dir).filePath(QStringLiteral("dict.db")), Database::Mode::readWriteCreate);
    dict.query(QStringLiteral("INSERT INTO word_articles (word_norm, lang, title, subtitle, body) "
                              "VALUES (?1, 'de', ?2, NULL, ?3)"),
               normalizeArabic(kArticleWord), QStringLiteral("Lob (ḥamd)"), QString::fromUtf8(kNineBlockArticle))
        .run();
}

} // namespace kalimor::test
