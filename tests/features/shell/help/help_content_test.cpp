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

#include "app/features/shell/help/help_content.h"
#include "app/features/shell/help/help_paragraphs.h"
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
    const char* title[3]; // de, tr, ar
    const char* shape;
};

// Chapter by chapter, the titles as the handbook's plan words them. Where
// this build differs from that plan the titles and shapes follow the build:
// four Quran views, Ctrl instead of the Command key, nine shortcuts.
const QList<QList<SectionCase>> kSections = {
    {
        {{"Aufbau", "Yerleşim", "التخطيط العام"}, "P / P"},
        {{"Tabs — unbegrenzt arbeiten", "Sekmeler — sınırsız çalışma", "ألسنة التبويب — عمل بلا حدود"}, "P / B B B"},
        {{"Weiterlesen — die App merkt sich deine Stelle", "Weiterlesen — uygulama kaldığın yeri hatırlar", "متابعة القراءة — يتذكّر التطبيق موضعك"}, "P / P"},
    },
    {
        {{"Vier Ansichten", "Dört görünüm", "أربعة أوضاع للعرض"}, "P / B B B B"},
        {{"Vers und Wort erkunden", "Âyet ve kelimeyi keşfetmek", "استكشاف الآية والكلمة"}, "P / P"},
        {{"Rezitation hören", "Tilavet dinleme", "الاستماع إلى التلاوة"}, "P / P"},
        {{"Lesemodus", "Okuma modu", "وضع القراءة"}, "P"},
    },
    {
        {{"Regale und Bücher", "Raflar ve kitaplar", "الرفوف والكتب"}, "P / P"},
        {{"Hadith-Sammlungen", "Hadis koleksiyonları", "مجموعات الحديث"}, "P / P"},
        {{"Zweisprachige Werke und Tafsir", "İki dilli eserler ve tefsir", "الكتب ثنائية اللغة والتفسير"}, "P / P"},
    },
    {
        {{"Die große Suche", "Büyük arama", "البحث الشامل"}, "P / B B B B"},
        {{"Überall finden — die Konkordanz", "Überall finden — konkordans", "البحث في كل مكان — الكشّاف"}, "P / P"},
        {{"Schnellsprung mit Ctrl+K", "Ctrl+K ile hızlı atlama", "الانتقال السريع بـ Ctrl+K"}, "P"},
        {{"Wurzelanalyse", "Kök analizi", "تحليل الجذور"}, "P"},
    },
    {
        {{"Passagen markieren", "Pasaj işaretleme", "تظليل المقاطع"}, "P / P"},
        {{"Notizen anlegen", "Not alma", "تدوين الملاحظات"}, "P / P"},
        {{"Die Notizen-Zentrale", "Notlar merkezi", "مركز الملاحظات"}, "P"},
        {{"Exportieren und sichern", "Dışa aktarma ve yedekleme", "التصدير والنسخ الاحتياطي"}, "P / B B / P"},
    },
    {
        {{"Alle Kürzel im Überblick", "Tüm kısayollar bir bakışta", "جميع الاختصارات في نظرة"}, "B B B B B B B B B / P"},
    },
    {
        {{"Ich höre keine Rezitation", "Tilavet duyamıyorum", "لا أسمع التلاوة"}, "P"},
        {{"Die Suche findet nichts", "Arama bir şey bulmuyor", "البحث لا يجد شيئًا"}, "B B B B B"},
        {{"Eine Markierung erscheint an zwei Stellen", "Bir işaret iki yerde görünüyor", "يظهر التظليل في موضعين"}, "P"},
        {{"Das Buch öffnet mitten im Text", "Kitap metnin ortasında açılıyor", "يُفتَح الكتاب في وسط النص"}, "P"},
        {{"Inhalte tragen den Hinweis „Beispiel“", "İçerikte „Beispiel“ ibaresi var", "تحمل بعض المواد علامة «نموذج»"}, "P"},
        {{"Meine Daten — wo liegen sie?", "Verilerim nerede?", "أين بياناتي؟"}, "P"},
        {{"Alles zurücksetzen", "Her şeyi sıfırlamak", "إعادة الضبط"}, "P"},
    },
};

const char* const kChapterTitles[][3] = {
    {"Der Arbeitsplatz", "Çalışma Alanı", "مساحة العمل"},
    {"Den Koran lesen", "Kur'an Okuma", "قراءة القرآن"},
    {"Die Bibliothek", "Kütüphane", "المكتبة"},
    {"Suchen & Finden", "Arama ve Bulma", "البحث والعثور"},
    {"Markieren & Notizen", "İşaretleme ve Notlar", "التظليل والملاحظات"},
    {"Tastaturkürzel", "Klavye Kısayolları", "اختصارات لوحة المفاتيح"},
    {"Wenn etwas nicht klappt", "Bir Şey Olmuyorsa", "إذا تعثّر شيء"},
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
            for (int l = 0; l < 3; ++l) {
                const char* code = kHelpLanguages[l];
                const QString lang = QString::fromLatin1(code);
                EXPECT_EQ(section.title.in(lang), QString::fromUtf8(expected.title[l]))
                    << "section " << c << "." << s + 1 << " in " << code;
                // Present of its own: no lookup falls back to German.
                EXPECT_TRUE(section.title.has(lang)) << c << "." << s + 1 << " " << code;
                EXPECT_TRUE(section.body.has(lang)) << c << "." << s + 1 << " " << code;
                EXPECT_EQ(shapeOf(section.body.in(lang)), QString::fromLatin1(expected.shape))
                    << "section " << c << "." << s + 1 << " in " << code;
            }
        }
    }
}

TEST(HelpContent, BodiesNameTheInterfaceWordsOfThePlanInEveryLanguage)
{
    // The German interface words a body explains stand as the program shows
    // them in all three languages; the split column menu entry is the one
    // this build has ("Rechts öffnen (teilen)"), and the number of split
    // columns is the one the workspace allows: three beside the main one.
    const struct {
        int chapter;
        int section;
        QList<const char*> words[3]; // de, tr, ar
    } cases[] = {
        {0, 2, {{"Rechts öffnen (teilen)", "Schließen", "bis zu drei weitere Spalten", "vier nebeneinander"},
                {"Rechts öffnen (teilen)", "Schließen", "en fazla üç ek sütun", "dört sütun"},
                {"Rechts öffnen (teilen)", "Schließen", "حتى ثلاثة أعمدة إضافية", "أربعة أعمدة"}}},
        {0, 3, {{"Weiterlesen"}, {"Weiterlesen"}, {"Weiterlesen"}}},
        {3, 1, {{"Exakte Phrase"}, {"Exakte Phrase"}, {"Exakte Phrase"}}},
        {3, 2, {{"Überall finden"}, {"Überall finden"}, {"Überall finden"}}},
        {3, 3, {{"2:255"}, {"2:255"}, {"2:255"}}},
        {4, 1, {{"Markieren …", "Markierung entfernen"}, {"Markieren …", "Markierung entfernen"},
                {"Markieren …", "Markierung entfernen"}}},
        {4, 2, {{"Notiz …"}, {"Notiz …"}, {"Notiz …"}}},
        {4, 3, {{"Notizen"}, {"Notizen"}, {"Notizen"}}},
        {6, 2, {{"Hadithe", "Exakte Phrase", "Wörter"}, {"Hadithe", "Exakte Phrase", "Wörter"},
                {"Hadithe", "Exakte Phrase", "Wörter"}}},
        {6, 5, {{"„Beispiel“", "„BEISPIEL“"}, {"„Beispiel“", "„BEISPIEL“"}, {"«نموذج»", "«Beispiel»", "«BEISPIEL»"}}},
        {6, 7, {{"Schließen"}, {"Schließen"}, {"Schließen"}}},
    };
    const QList<HelpChapter>& chapters = helpChapters();
    for (const auto& c : cases) {
        ASSERT_LT(c.chapter, chapters.size());
        ASSERT_LE(c.section, chapters[c.chapter].sections.size());
        const HelpText& body = chapters[c.chapter].sections[c.section - 1].body;
        for (int l = 0; l < 3; ++l) {
            const QString text = body.in(QString::fromLatin1(kHelpLanguages[l]));
            for (const char* word : c.words[l])
                EXPECT_TRUE(text.contains(QString::fromUtf8(word)))
                    << c.chapter << "." << c.section << " " << kHelpLanguages[l] << " lacks " << word;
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
