#pragma once

// The fixture databases with six words of the root ktb added to the one
// they hold (2:2, "l-kitābu", whose lemma 2:250 shares), placed where
// the root screens' edge cases lie: verses whose references share "2:25",
// a German gloss with a capital letter, a word glossed only in English, and
// a surah (12) the surah table lacks.

#include <QDir>
#include <QString>
#include <QTest>

#include <iterator>
#include <memory>
#include <optional>

#include "app/data/db.h"
#include "app/ui/screen/screen_context.h"
#include "tests/fixtures/fixture_builder.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor::test {

inline void addKtbWords(const QString& dbDir)
{
    Database db = Database::open(QDir(dbDir).filePath(QStringLiteral("quran.db")), Database::Mode::readWriteCreate);
    struct Word {
        int surah, ayah, pos;
        const char* textAr;
        const char* glossDe;
        const char* glossEn;
        const char* translit;
    };
    // Out of Quran order on purpose: the screens must show them sorted.
    const Word words[] = {
        {12, 25, 3, "كِتَٰبًا", "ein Schreiben", "a writing", "kitāban"},
        {2, 25, 1, "كُتِبَ", "wurde vorgeschrieben", "was prescribed", "kutiba"},
        {2, 250, 2, "كِتَٰب", "die Schrift", "the writing", "kitāb"},
        {2, 259, 4, "يَكْتُبُ", "schreibt", "writes", "yaktubu"},
        {2, 26, 5, "كَتَبَ", "der Barmherzige schrieb vor", "the Merciful prescribed", "kataba"},
        {2, 30, 7, "ٱلْكِتَٰبُ", nullptr, "the Scripture", "al-kitābu"},
    };
    const auto text = [](const char* s) {
        return s ? std::optional<QString>(QString::fromUtf8(s)) : std::nullopt;
    };
    for (const Word& w : words) {
        db.query(QStringLiteral("INSERT INTO words (surah, ayah, pos, text_ar, root_ar, root_bw, lemma_ar, pos_tag, "
                                "gloss_de, gloss_en, translit) VALUES (?, ?, ?, ?, ?, 'ktb', ?, 'V', ?, ?, ?)"),
                 w.surah, w.ayah, w.pos, QString::fromUtf8(w.textAr), QStringLiteral("كتب"),
                 QString::fromUtf8(w.textAr), text(w.glossDe), text(w.glossEn), text(w.translit))
            .run();
    }
    // The root search matches over the distinct roots.
    db.query(QStringLiteral("INSERT INTO root_counts (root_bw, root_ar, root_norm, n) VALUES ('ktb', ?1, ?1, ?2)"),
             QStringLiteral("كتب"), int(std::size(words)))
        .run();
}

// The program's root over the fixture databases with the ktb words, its
// databases open.
class RootsFixture : public FixtureApp {
public:
    bool open() { return FixtureApp::open(addKtbWords); }
};

} // namespace kalimor::test
