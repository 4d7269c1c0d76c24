// The handbook's content as compiled into the library: seven chapters of
// 3/4/3/4/4/1/7 sections, every text in German, Turkish and Arabic, each
// body of the shape its section calls for in all three languages; Arabic
// lines that read right to left; the keys of this build; and the reader's
// refusal of a document that is not a handbook.
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

#include "app/features/help/help_content.h"
#include "app/features/help/help_paragraphs.h"
#include "app/ui/icons.h"

namespace kalimor {
namespace {

// A body in the notation of the content's table: P a line of text, B a list
// item, "/" an empty line.
QString shapeOf(const QString& body)
{
    QStringList parts;
    for (const HelpParagraph& p : helpParagraphs(body)) {
        switch (p.kind) {
        case HelpParagraphKind::text: parts.append(QStringLiteral("P")); break;
        case HelpParagraphKind::bullet: parts.append(QStringLiteral("B")); break;
        case HelpParagraphKind::gap: parts.append(QStringLiteral("/")); break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

struct SectionCase {
    const char* titleDe;
    const char* shape;
};

// Chapter by chapter. Where this build differs from the first plan of the
// handbook the titles and shapes follow the build: four Quran views, Ctrl
// instead of the Command key, nine shortcuts, the marker "BEISPIEL" as the
// library shows it.
const QList<QList<SectionCase>> kSections = {
    {{"Aufbau", "P / P"},
     {"Tabs — unbegrenzt arbeiten", "P / B B B"},
     {"Weiterlesen — die App merkt sich deine Stelle", "P / P"}},
    {{"Vier Ansichten", "P / B B B B"},
     {"Vers und Wort erkunden", "P / P"},
     {"Rezitation hören", "P / P"},
     {"Lesemodus", "P"}},
    {{"Regale und Bücher", "P / P"},
     {"Hadith-Sammlungen", "P / P"},
     {"Zweisprachige Werke und Tafsir", "P / P"}},
    {{"Die große Suche", "P / B B B B"},
     {"Überall finden — die Konkordanz", "P / P"},
     {"Schnellsprung mit Ctrl+K", "P"},
     {"Wurzelanalyse", "P"}},
    {{"Passagen markieren", "P / P"},
     {"Notizen anlegen", "P / P"},
     {"Die Notizen-Zentrale", "P"},
     {"Exportieren und sichern", "P / B B / P"}},
    {{"Alle Kürzel im Überblick", "B B B B B B B B B / P"}},
    {{"Ich höre keine Rezitation", "P"},
     {"Die Suche findet nichts", "B B B B B"},
     {"Eine Markierung erscheint an zwei Stellen", "P"},
     {"Das Buch öffnet mitten im Text", "P"},
     {"Inhalte tragen den Hinweis „BEISPIEL“", "P"},
     {"Meine Daten — wo liegen sie?", "P"},
     {"Alles zurücksetzen", "P"}},
};

const char* const kChapterTitles[][3] = {
    {"Der Arbeitsplatz", "Çalışma Alanı", "مساحة العمل"},
    {"Den Koran lesen", "Kur'an Okuma", "قراءة القرآن"},
    {"Die Bibliothek", "Kütüphane", "المكتبة"},
    {"Suchen & Finden", "Arama ve Bulma", "البحث والعثور"},
    {"Markieren & Notizen", "İşaretleme ve Notlar", "التظليل والملاحظات"},
    {"Tastaturkürzel", "Klavye Kısayolları", "اختصارات لوحة المفاتيح"},
    {"Wenn etwas nicht klappt", "Bir Sorun Çıkarsa", "إذا واجهتك مشكلة"},
};

// Every text of the handbook with a name for failure messages.
QList<QPair<QString, QString>> everyText(const QString& language)
{
    QList<QPair<QString, QString>> out;
    const QList<HelpChapter>& chapters = helpChapters();
    for (qsizetype c = 0; c < chapters.size(); ++c) {
        const QString at = QStringLiteral("%1 %2").arg(language).arg(c);
        out.append({at + QStringLiteral(" title"), chapters[c].title.in(language)});
        for (qsizetype s = 0; s < chapters[c].sections.size(); ++s) {
            const QString sec = at + QStringLiteral(".%1").arg(s + 1);
            out.append({sec + QStringLiteral(" title"), chapters[c].sections[s].title.in(language)});
            out.append({sec + QStringLiteral(" body"), chapters[c].sections[s].body.in(language)});
        }
    }
    return out;
}

TEST(HelpContent, SevenChaptersWithTheirSectionsAndShapesInEveryLanguage)
{
    const QList<HelpChapter>& chapters = helpChapters();
    ASSERT_EQ(chapters.size(), kSections.size());
    for (qsizetype c = 0; c < chapters.size(); ++c) {
        const HelpChapter& chapter = chapters[c];
        for (int l = 0; l < 3; ++l) {
            const QString lang = QString::fromLatin1(kHelpLanguages[l]);
            EXPECT_TRUE(chapter.title.has(lang)) << c << " " << kHelpLanguages[l];
            EXPECT_EQ(chapter.title.in(lang), QString::fromUtf8(kChapterTitles[c][l])) << c;
        }
        ASSERT_EQ(chapter.sections.size(), kSections[c].size()) << "chapter " << c;
        for (qsizetype s = 0; s < chapter.sections.size(); ++s) {
            const HelpSection& section = chapter.sections[s];
            const SectionCase& expected = kSections[c][s];
            EXPECT_EQ(section.title.de, QString::fromUtf8(expected.titleDe));
            for (const char* code : kHelpLanguages) {
                const QString lang = QString::fromLatin1(code);
                // Present of its own: no lookup falls back to German.
                EXPECT_TRUE(section.title.has(lang)) << c << "." << s + 1 << " " << code;
                EXPECT_TRUE(section.body.has(lang)) << c << "." << s + 1 << " " << code;
                EXPECT_EQ(shapeOf(section.body.in(lang)), QString::fromLatin1(expected.shape))
                    << "section " << c << "." << s + 1 << " in " << code;
            }
        }
    }
}

TEST(HelpContent, ChapterIconsAreKnownToTheIconFont)
{
    for (const HelpChapter& chapter : helpChapters())
        EXPECT_FALSE(Icons::glyphFor(chapter.icon).isEmpty()) << chapter.id.toStdString();
}

TEST(HelpContent, ArabicLinesReadRightToLeft)
{
    // A line whose first strong letter is Latin ("Ctrl+K …", "«Nur
    // Arabisch» …") would be laid out left to right inside the Arabic page.
    for (const auto& [where, text] : everyText(QStringLiteral("ar"))) {
        for (const HelpParagraph& p : helpParagraphs(text)) {
            if (p.kind != HelpParagraphKind::gap) {
                EXPECT_TRUE(p.text.isRightToLeft()) << where.toStdString() << ": " << p.text.toStdString();
            }
        }
    }
}

TEST(HelpContent, TextsNameTheKeysOfThisBuild)
{
    for (const char* code : kHelpLanguages) {
        for (const auto& [where, text] : everyText(QString::fromLatin1(code))) {
            EXPECT_FALSE(text.contains(u'⌘')) << where.toStdString();
            // Lines only; the paragraph rules need nothing else.
            EXPECT_FALSE(text.contains(u'\r') || text.contains(u'\t')) << where.toStdString();
        }
    }
}

TEST(HelpContent, LookupFallsBackToGerman)
{
    const HelpText text{QStringLiteral("Hallo"), QString(), QStringLiteral("مرحبا")};
    EXPECT_EQ(text.in(QStringLiteral("tr")), QStringLiteral("Hallo"));
    EXPECT_EQ(text.in(QStringLiteral("ar")), QStringLiteral("مرحبا"));
    EXPECT_EQ(text.in(QStringLiteral("fr")), QStringLiteral("Hallo"));
    EXPECT_FALSE(text.has(QStringLiteral("tr")));
    EXPECT_EQ(helpLanguage(QStringLiteral("tr")), QStringLiteral("tr"));
    EXPECT_EQ(helpLanguage(QStringLiteral("AR")), QStringLiteral("de"));
    EXPECT_EQ(helpLanguage(QString()), QStringLiteral("de"));
}

TEST(HelpContent, ReadsLinesAndRefusesWhatIsNoHandbook)
{
    const QList<HelpChapter> read = parseHelpChapters(R"({"chapters":[{"id":"a","icon":"help",
        "title":{"de":"A"},"sections":[{"title":{"de":"S","tr":"Ş"},"body":{"de":["x","","• y"],"ar":"ع"}}]}]})");
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].sections[0].body.de, QStringLiteral("x\n\n• y"));
    EXPECT_EQ(read[0].sections[0].body.ar, QStringLiteral("ع"));
    EXPECT_EQ(read[0].sections[0].title.in(QStringLiteral("tr")), QStringLiteral("Ş"));

    const char* const refused[] = {
        "not json",
        R"({"chapter":[]})",
        R"({"chapters":[{"icon":"help","title":{"de":"A"},"sections":[{"title":{"de":"S"},"body":{"de":"x"}}]}]})",
        R"({"chapters":[{"id":"a","icon":"help","title":{"tr":"A"},"sections":[{"title":{"de":"S"},"body":{"de":"x"}}]}]})",
        R"({"chapters":[{"id":"a","icon":"help","title":{"de":"A"},"sections":[]}]})",
        R"({"chapters":[{"id":"a","icon":"help","title":{"de":"A"},"sections":[{"title":{"de":"S"},"body":{"de":[1]}}]}]})",
        R"({"chapters":[{"id":"a","icon":"help","title":{"de":"A"},"sections":[{"title":{"de":"S"},"body":"x"}]}]})",
    };
    for (const char* json : refused)
        EXPECT_THROW(parseHelpChapters(json), std::runtime_error) << json;
}

} // namespace
} // namespace kalimor
