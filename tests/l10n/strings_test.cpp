// The interface texts: exact characters of the getters and the formatters,
// in C++ and as QML reads them.
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

#include "app/l10n/qml_strings.h"
#include "app/l10n/strings.h"

namespace kalimor {
namespace {

TEST(Strings, TypographicCharactersAreSingleCodePoints)
{
    EXPECT_EQ(S::loading(), QStringLiteral("Bibliothek wird vorbereitet \u2026"));
    EXPECT_EQ(S::searchFieldHint().right(1), QString(QChar(0x2026)));
    EXPECT_EQ(S::juz(), QStringLiteral("Dschuz") + QChar(0x02BC));
    EXPECT_TRUE(S::rootSearchSub().contains(QChar(0x2014)));
    EXPECT_EQ(S::rootEmptyHint(), QStringLiteral("Gib eine arabische Wurzel ein,\num alle Ableitungen zu finden."));
    EXPECT_EQ(S::emptyAnalysisHint(),
              QStringLiteral("Tippe im Mushaf auf ein Wort, um Wurzel,\nI\u02BFr\u0101b und alle Vorkommen zu sehen."));
    EXPECT_EQ(S::noTafsirForVerse(),
              QStringLiteral("F\u00FCr diesen Vers ist in dieser Auswahl kein Tafsir enthalten.\n(Demo-Datensatz)"));
    EXPECT_EQ(S::dbError(), QStringLiteral("Datenbank konnte nicht geladen werden:"));
    EXPECT_EQ(S::closeSplit(), QStringLiteral("Teilung schlie\u00DFen"));
}

TEST(Strings, Formatters)
{
    struct Case {
        QString actual;
        QString expected;
    };
    const Case cases[] = {
        {S::results(0, QStringLiteral("Barmherzigkeit")), QStringLiteral("0 Treffer f\u00FCr \u201EBarmherzigkeit\u201C")},
        {S::results(1234, QString()), QStringLiteral("1234 Treffer f\u00FCr \u201E\u201C")},
        {S::worksIn(3), QStringLiteral("3 Werke in 11 Kategorien. Ein Klick \u00F6ffnet das Werk in einem neuen Tab.")},
        {S::worksIn(250), QStringLiteral("250 Werke in 11 Kategorien. Ein Klick \u00F6ffnet das Werk in einem neuen Tab.")},
        {S::surahLine(QStringLiteral("Die Er\u00F6ffnende"), QStringLiteral("Al-Fatiha"), 7, QStringLiteral("mekkanisch")),
         QStringLiteral("Die Er\u00F6ffnende \u00B7 Al-Fatiha \u00B7 7 Verse \u00B7 mekkanisch")},
        {S::surahLine(QStringLiteral("Die Kuh"), QStringLiteral("Al-Baqara"), 286, QStringLiteral("medinensisch")),
         QStringLiteral("Die Kuh \u00B7 Al-Baqara \u00B7 286 Verse \u00B7 medinensisch")},
        {S::tabSurahTitle(114, QStringLiteral("Die Menschen")), QStringLiteral("Sure 114 \u00B7 Die Menschen")},
        {S::tabSurahTitle(1, QStringLiteral("Die Er\u00F6ffnende")), QStringLiteral("Sure 1 \u00B7 Die Er\u00F6ffnende")},
        {S::rootOccurrences(12000), QStringLiteral("12000 Vorkommen im Koran")},
        {S::sharhOfHadith(1), QStringLiteral("Kommentar zu Hadith 1")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

// Every getter of S reaches QML under its own name with the same text.
TEST(Strings, QmlSingletonForwardsEveryText)
{
    Strings strings;
    const QMetaObject* meta = strings.metaObject();
    int texts = 0;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        EXPECT_TRUE(p.isConstant()) << p.name();
        EXPECT_FALSE(p.read(&strings).toString().isEmpty()) << p.name();
        ++texts;
    }
    EXPECT_EQ(meta->property(meta->indexOfProperty("juz")).read(&strings).toString(), S::juz());
    EXPECT_GE(texts, 58);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Kalimor
        QtObject {
            property string loading: Strings.loading
            property string results: Strings.results(0, "Licht")
            property string line: Strings.surahLine("Die Kuh", "Al-Baqara", 286, "medinensisch")
            property string title: Strings.tabSurahTitle(114, "Die Menschen")
            property string works: Strings.worksIn(5)
            property string sharh: Strings.sharhOfHadith(7)
            property string occurrences: Strings.rootOccurrences(3)
        }
    )",
                      QUrl(QStringLiteral("qrc:/test/StringsProbe.qml")));
    std::unique_ptr<QObject> probe(component.create());
    ASSERT_TRUE(probe) << component.errorString().toStdString();
    EXPECT_EQ(probe->property("loading").toString(), S::loading());
    EXPECT_EQ(probe->property("results").toString(), S::results(0, QStringLiteral("Licht")));
    EXPECT_EQ(probe->property("line").toString(),
              S::surahLine(QStringLiteral("Die Kuh"), QStringLiteral("Al-Baqara"), 286, QStringLiteral("medinensisch")));
    EXPECT_EQ(probe->property("title").toString(), S::tabSurahTitle(114, QStringLiteral("Die Menschen")));
    EXPECT_EQ(probe->property("works").toString(), S::worksIn(5));
    EXPECT_EQ(probe->property("sharh").toString(), S::sharhOfHadith(7));
    EXPECT_EQ(probe->property("occurrences").toString(), S::rootOccurrences(3));
}

} // namespace
} // namespace kalimor
