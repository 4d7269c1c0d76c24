// The notes centre's reading of stored document keys: which keys resolve,
// to which label and open action, and what the open actions do to the tab
// model and the context verse.
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "app/data/doc_keys.h"
#include "app/data/repo.h"
#include "app/features/reading/notes/doc_key_resolver.h"
#include "app/state/workspace_providers.h"
#include "tests/fixtures/fixture_builder.h"

namespace kalimor {

// Failures name the label and the action, not bytes.
void PrintTo(const ResolvedDocKey& r, std::ostream* os)
{
    *os << '"' << r.label.toStdString() << "\" action #" << r.open.index();
}

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class DocKeyResolver : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QString db = dir_.filePath(QStringLiteral("db"));
        test::FixtureDbs::build(db);
        // A tafsir whose title carries its author in brackets, and a section
        // whose heading is blanks only.
        Database::open(QDir(db).filePath(QStringLiteral("tafsir.db")), Database::Mode::readWriteCreate)
            .exec(QStringLiteral("INSERT INTO tafsirs (key, title, author, lang, sort) "
                                 "VALUES ('probe_de', ' Tafsir Probe (gest. 774)', 'Probe', 'de', 3)"));
        Database::open(QDir(db).filePath(QStringLiteral("library.db")), Database::Mode::readWriteCreate)
            .exec(QStringLiteral("INSERT INTO sections (id, book_id, chapter_id, sort, heading, content) "
                                 "VALUES (40, 1, 1, 9, '   ', 'Ein Abschnitt ohne Überschrift.')"));
        repo_ = std::make_unique<Repo>(KalimorDb::openFolder(db));
        lookups_ = DocKeyLookups::read(*repo_);
    }

    std::optional<ResolvedDocKey> resolve(const QString& key) { return _resolveDocKey(lookups_, *repo_, key); }

    QTemporaryDir dir_;
    std::unique_ptr<Repo> repo_;
    DocKeyLookups lookups_;
};

TEST_F(DocKeyResolver, ResolvesTheFourKindsThatNameAPlace)
{
    const QString prayerBook = QStringLiteral("Das Buch des Gebets");
    const OpenBookAction morning{1, prayerBook, false, std::nullopt, 1};
    const OpenBookAction firstHadith{2, QStringLiteral("Die Vierzig"), true, 10, std::nullopt};
    const OpenVerseAction throneVerse{2, 255, QStringLiteral("Die Kuh")};
    struct Case {
        QString key;
        QString label;
        OpenAction open;
    };
    const Case cases[] = {
        {QStringLiteral("tafsir:sundrel_en:2:255"), s("Sundrel · Die Kuh 2:255"),
         OpenTafsirAction{QStringLiteral("sundrel_en"), s("Sundrel · Die Kuh"), 2, 255}},
        // The title up to its "(", trimmed.
        {docKey::tafsir(QStringLiteral("probe_de"), 1, 7), s("Tafsir Probe · Die Eröffnende 1:7"),
         OpenTafsirAction{QStringLiteral("probe_de"), s("Tafsir Probe · Die Eröffnende"), 1, 7}},
        // A tafsir that is gone is named by its key.
        {QStringLiteral("tafsir:gone_ar:114:6"), s("gone_ar · Die Menschen 114:6"),
         OpenTafsirAction{QStringLiteral("gone_ar"), s("gone_ar · Die Menschen"), 114, 6}},
        // Both halves of a bilingual section name one place.
        {docKey::section(1), s("Das Buch des Gebets · Der Morgen"), morning},
        {docKey::sectionArabic(1), s("Das Buch des Gebets · Der Morgen"), morning},
        // No heading, or a blank one: the book's title alone.
        {docKey::section(3), prayerBook, OpenBookAction{1, prayerBook, false, std::nullopt, 3}},
        {docKey::section(40), prayerBook, OpenBookAction{1, prayerBook, false, std::nullopt, 40}},
        // The three texts of one hadith name one place.
        {docKey::hadith(10, QStringLiteral("ar")), s("Die Vierzig · No. 1"), firstHadith},
        {docKey::hadith(10, QStringLiteral("de")), s("Die Vierzig · No. 1"), firstHadith},
        {docKey::hadith(10, QStringLiteral("en")), s("Die Vierzig · No. 1"), firstHadith},
        {docKey::translation(QStringLiteral("de_morvaken"), 2, 255), s("Morvaken · Die Kuh 2:255"), throneVerse},
        // Leading zeros are read, and not shown.
        {QStringLiteral("trans:de_morvaken:002:0255"), s("Morvaken · Die Kuh 2:255"), throneVerse},
        {QStringLiteral("section:0001"), s("Das Buch des Gebets · Der Morgen"), morning},
        // A translation that is gone is named by its key.
        {QStringLiteral("trans:xx_gone:1:1"), s("xx_gone · Die Eröffnende 1:1"),
         OpenVerseAction{1, 1, s("Die Eröffnende")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_EQ(resolve(c.key), (ResolvedDocKey{c.label, c.open}));
    }
}

TEST_F(DocKeyResolver, KeysThatNameNoPlaceGiveNothing)
{
    const QString cases[] = {
        // Kinds that no tab opens at.
        docKey::sharhJami(1, 0),
        docKey::encyclopedia(5, 31, QStringLiteral("de")),
        docKey::encyclopedia(5, 31, QStringLiteral("ar")),
        docKey::tafsirAyah(QStringLiteral("sundrel_en"), 2, 255),
        docKey::book(1),
        QStringLiteral("unknown:1"),
        QString(),
        // Too few parts.
        QStringLiteral("tafsir:sundrel_en:2"),
        QStringLiteral("trans:de_morvaken:2"),
        QStringLiteral("section"),
        QStringLiteral("hadith"),
        // Surahs and verses that do not exist.
        QStringLiteral("trans:de_morvaken:0:1"),
        QStringLiteral("trans:de_morvaken:115:1"),
        QStringLiteral("tafsir:sundrel_en:115:1"),
        QStringLiteral("trans:de_morvaken:1:0"),
        QStringLiteral("trans:de_morvaken:1:8"),
        // Parts that are not decimal whole numbers.
        QStringLiteral("section:abc"),
        QStringLiteral("section:"),
        QStringLiteral("section:-1"),
        QStringLiteral("section:+1"),
        QStringLiteral("section: 1"),
        QStringLiteral("section:1.0"),
        QStringLiteral("section:99999999999999999999"),
        QStringLiteral("hadith:x1:ar"),
        QStringLiteral("trans:de_morvaken:2a:255"),
        QStringLiteral("tafsir:sundrel_en:2:٢٥٥"),
        // Places that are gone.
        docKey::section(999),
        docKey::hadith(999, QStringLiteral("ar")),
        // Too large for the tab model's ids.
        QStringLiteral("section:4294967297"),
    };
    for (const QString& key : cases)
        EXPECT_EQ(resolve(key), std::nullopt) << key.toStdString();
}

TEST(OpenAction, OpensTheTabsAndSetsTheContextVerse)
{
    QuranProviders quran;
    WorkspaceProviders w(quran);
    const auto active = [&] { return w.tabsProvider.get().active(); };

    runOpenAction(w, OpenVerseAction{2, 255, QStringLiteral("Die Kuh")});
    EXPECT_EQ(active().kind, TabKind::quran);
    ASSERT_TRUE(quran.quranScrollTargetProvider.get());
    EXPECT_EQ(quran.quranScrollTargetProvider.get()->surah, 2);
    EXPECT_EQ(quran.quranScrollTargetProvider.get()->ayah, 255);
    EXPECT_EQ(w.contextAyahProvider.get(), (VerseRef{2, 255}));

    runOpenAction(w, OpenTafsirAction{QStringLiteral("sundrel_en"), QStringLiteral("Sundrel · Die Kuh"), 2, 7});
    EXPECT_EQ(active().kind, TabKind::tafsir);
    EXPECT_EQ(active().tafsirKey, QStringLiteral("sundrel_en"));
    ASSERT_TRUE(quran.tafsirScrollTargetProvider.get());
    EXPECT_EQ(quran.tafsirScrollTargetProvider.get()->ayah, 7);

    runOpenAction(w, OpenBookAction{2, QStringLiteral("Die Vierzig"), true, 10, std::nullopt});
    EXPECT_EQ(active().kind, TabKind::hadith);
    EXPECT_EQ(active().bookId, 2);
    ASSERT_TRUE(w.bookScrollTargetProvider.get());
    EXPECT_EQ(w.bookScrollTargetProvider.get()->hadithId, 10);

    runOpenAction(w, OpenBookAction{1, QStringLiteral("Das Buch des Gebets"), false, std::nullopt, 3});
    EXPECT_EQ(active().kind, TabKind::book);
    EXPECT_EQ(w.bookScrollTargetProvider.get()->sectionId, 3);

    // Without a title no tab opens; the context verse still moves.
    const int tabs = w.tabsProvider.get().tabs.size();
    runOpenAction(w, OpenVerseAction{1, 3, std::nullopt});
    EXPECT_EQ(w.tabsProvider.get().tabs.size(), tabs);
    EXPECT_EQ(active().kind, TabKind::book);
    EXPECT_EQ(w.contextAyahProvider.get(), (VerseRef{1, 3}));
}

} // namespace
} // namespace kalimor
