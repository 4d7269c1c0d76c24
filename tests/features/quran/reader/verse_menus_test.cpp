// The reader's verse and word menus: the entries in their order (a tafsir
// entry per tafsir with its short title, the bookmark entry as stored now,
// recitation only for a surah of the Quran), every action over the fixture
// databases, and the rule that an action chosen after its block went away is
// dropped. On the shipped content, both menus are opened from the reader on
// 2:255 through the blocks' own signals and kept as pictures in the build
// tree's renders/quran/.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/core/asset_paths.h"
#include "app/data/repo.h"
#include "app/features/quran/reader/mushaf_view.h"
#include "app/features/quran/reader/verse_menus.h"
#include "app/features/quran/reader/verse_share.h"
#include "app/state/audio_controller.h"
#include "app/state/audio_files.h"
#include "app/state/providers.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"
#include "app/ui/screen/screen_context.h"
#include "tests/fixtures/search_fixture_rows.h"
#include "tests/support/content_views.h"
#include "tests/support/fixture_app.h"
#include "tests/support/shown_quran_view.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

// Drives VerseMenus through the sequence the reader uses: openVerse or openWord fills the entry
// list for a block, pick remembers a choice, and menuClosed carries it out if the block is still
// there and shown. runVerseAction and runWordAction go around that sequence, for values or words
// an open menu would not offer. Results are read back from the clipboard, the providers, the
// active tab and the repo. The clipboard belongs to the process and outlives a test, so a check
// that nothing was copied first puts a marker there. The last two tests run the same path through
// the real QML menu.
QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// Puts a known marker on the clipboard before an action that must not copy. Without it a verse
// left over from an earlier step could pass for a fresh copy, or hide one.
void setClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

// Flattens a menu to its values in order, a separator becoming "|". One list comparison then
// covers order, grouping and number of entries: recite, translation and a separator give
// {"recite", "translation", "|"}.
QStringList valuesOf(const QList<MenuEntry>& entries)
{
    QStringList out;
    for (const MenuEntry& e : entries)
        out.append(e.isSeparator() ? QStringLiteral("|") : e.value);
    return out;
}

// Finds the first entry with the value, or nullptr if the menu has none. The pointer leads into
// the given list, so it may be used only while that list exists unchanged; look the entry up again
// after reopening a menu.
const MenuEntry* entryOf(const QList<MenuEntry>& entries, const QString& value)
{
    for (const MenuEntry& e : entries) {
        if (e.value == value)
            return &e;
    }
    return nullptr;
}

// The cases sit on both sides of the limits: 0 and 115 lie just outside 1 to 114, and -3 covers a
// negative number. The entry stays first in the menu even when it is disabled, so the order does
// not depend on the surah.
TEST(VerseMenuEntries, RecitationOnlyForASurahOfTheQuran)
{
    // The first element names std::pair and thereby fixes the element type; the bare braces after
    // it are converted to that type.
    for (const auto& [surah, enabled] : {std::pair{0, false}, {1, true}, {114, true}, {115, false}, {-3, false}}) {
        const QList<MenuEntry> entries = verseMenuEntries(surah, {}, false);
        ASSERT_FALSE(entries.isEmpty());
        EXPECT_EQ(entries.first().value, QStringLiteral("recite"));
        EXPECT_EQ(entries.first().enabled, enabled) << surah;
        // Every other entry is always there to choose.
        for (qsizetype i = 1; i < entries.size(); ++i)
            EXPECT_TRUE(entries[i].enabled || entries[i].isSeparator()) << surah << " " << i;
    }
}

// gtest builds a new object of this class for each test, so fixture_ and menus_ start afresh and a
// test can change providers, tabs and bookmarks without restoring them.
class VerseMenusTest : public ::testing::Test {
protected:
    // The order matters: the audio files are put in place before open starts the app, and the
    // context exists only after that, so menus_ receives it last.
    void SetUp() override
    {
        // A recitation of 1:2 and the spoken word 1:2:3 ship.
        addAsset(audioAsset(1, 2));
        addAsset(wordAudioAsset(1, 2, 3));
        // Adds the tafsir "klammer_de" with the author in parentheses.
        ASSERT_TRUE(fixture_.open(test::addSearchFixtureRows));
        menus_.setContext(&context());
    }

    // Creates an empty file, which is enough because the tests look at which file or verse was
    // chosen and not at sound. QFile does not create folders, hence the mkpath before it. An
    // ASSERT that fails here ends this helper, not the SetUp that called it.
    void addAsset(const QString& assetPath)
    {
        const QString file = assetFile(assetPath);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Cuts the leading "assets/" (7 characters), because assetsDir already is that folder:
    // "assets/a/b" becomes a/b below it. The prefix is not checked, so a path without it would
    // lose its first 7 characters.
    QString assetFile(const QString& assetPath) const
    {
        return QDir(fixture_.assetsDir()).filePath(assetPath.mid(QStringLiteral("assets/").size()));
    }

    ScreenContext& context() { return fixture_.context(); }
    test::TestApp& app() { return fixture_.app(); }
    Repo& repo() { return context().repo(); }
    QuranProviders& quran() { return app().providers().quran; }
    WorkspaceProviders& workspace() { return app().providers().workspace; }
    // Read anew by the checks, since an action may replace the tab state. To compare across an
    // action keep a copy of a field, as is done with the tab id further down, not this reference.
    const WorkspaceTab& activeTab() { return workspace().tabsProvider.get().active(); }

    // Searches by the word's pos and not by its index in the list. An ASSERT cannot stand in a
    // function that returns a value, so a missing word is recorded with ADD_FAILURE and an empty
    // word is returned, with which the test runs on to its end.
    QuranWord word(int surah, int ayah, int pos)
    {
        for (const QuranWord& w : repo().words(surah, ayah)) {
            if (w.pos == pos)
                return w;
        }
        ADD_FAILURE() << "no word " << surah << ":" << ayah << ":" << pos;
        return {};
    }

    // Opens the verse menu on a block that stays, picks `value` and closes.
    void chooseOnVerse(int surah, int ayah, const QString& value)
    {
        // Lives on the stack until after menuClosed, so the action is not dropped for want of its
        // block.
        QObject block;
        ASSERT_TRUE(menus_.openVerse(surah, ayah, &block));
        menus_.pick(value);
        menus_.menuClosed();
    }

    test::FixtureApp fixture_;
    VerseMenus menus_;
};

TEST_F(VerseMenusTest, TheVerseMenuInItsOrderWithATafsirEntryPerTafsir)
{
    QObject block;
    ASSERT_TRUE(menus_.openVerse(2, 255, &block));
    const QList<MenuEntry>& entries = menus_.entries()->records();
    EXPECT_EQ(valuesOf(entries),
              (QStringList{"recite", "translation", "|", "tafsir:sundrel_en", "tafsir:muyassar_ar", "tafsir:klammer_de",
                           "|", "bookmark", "|", "share", "copy", "copyAll"}));
    struct Expected {
        QString value;
        QString icon;
        QString label;
    };
    // Separators are left out here because the value list above has already fixed their places.
    // The label of muyassar_ar is computed with the function under the menu's own titles, from the
    // second tafsir of the repo, so this row checks that the right title arrives and not how it is
    // shortened.
    const Expected expected[] = {
        {"recite", "play_arrow", "Rezitation ab hier"},
        {"translation", "translate", "Zur Übersetzung"},
        {"tafsir:sundrel_en", "library_books", "Sundrel"},
        {"tafsir:muyassar_ar", "library_books", shortTafsirTitle(repo().tafsirs()[1].title)},
        {"tafsir:klammer_de", "library_books", "Kurzer Titel"},
        {"bookmark", "bookmark_border", "Lesezeichen setzen"},
        {"share", "share", "Mit Übersetzung teilen"},
        {"copy", "content_copy", "Vers kopieren"},
        {"copyAll", "copy_all", "Vers + Übersetzung kopieren"},
    };
    for (const Expected& e : expected) {
        const MenuEntry* entry = entryOf(entries, e.value);
        ASSERT_NE(entry, nullptr) << e.value.toStdString();
        EXPECT_EQ(entry->icon, e.icon) << e.value.toStdString();
        EXPECT_EQ(entry->label, e.label) << e.value.toStdString();
        EXPECT_TRUE(entry->enabled) << e.value.toStdString();
    }
    // Needed besides the table: if shortTafsirTitle returned an empty string, expected and actual
    // label would be equal and the row would still pass.
    EXPECT_FALSE(entryOf(entries, QStringLiteral("tafsir:muyassar_ar"))->label.isEmpty());

    // The model gives QML the same entries.
    MenuEntryList* model = menus_.entries();
    ASSERT_EQ(model->rowCount(), entries.size());
    const QHash<int, QByteArray> roles = model->roleNames();
    // Rows count the separators: recite is 0, translation 1, the first separator 2; three tafsirs
    // and another separator follow, which puts the bookmark at 7. Roles are looked up by the names
    // QML uses, so renaming one breaks this test as it would break the delegates.
    EXPECT_EQ(model->data(model->index(2), roles.key("separator")).toBool(), true);
    EXPECT_EQ(model->data(model->index(2), roles.key("entryEnabled")).toBool(), false);
    EXPECT_EQ(model->data(model->index(7), roles.key("label")).toString(), QStringLiteral("Lesezeichen setzen"));
    // The record's icon field reaches QML under the role name "glyph".
    EXPECT_EQ(model->data(model->index(7), roles.key("glyph")).toString(), QStringLiteral("bookmark_border"));
}

TEST_F(VerseMenusTest, TheWordMenuInItsOrder)
{
    QObject block;
    const QuranWord w = word(1, 2, 3);
    ASSERT_TRUE(menus_.openWord(1, 2, w.pos, &block));
    const QList<MenuEntry>& entries = menus_.entries()->records();
    EXPECT_EQ(valuesOf(entries),
              (QStringList{"speak", "analyse", "lexicon", "translation", "tafsir", "|", "tafsirtab:sundrel_en",
                           "tafsirtab:muyassar_ar", "tafsirtab:klammer_de", "|", "copy"}));
    // Separators keep their place in this list too, so its indices match the values above: five
    // actions are 0 to 4, the separator is 5, and the third tafsir is 8.
    const QStringList labels = [&] {
        QStringList out;
        for (const MenuEntry& e : entries)
            out.append(e.label);
        return out;
    }();
    EXPECT_EQ(labels.mid(0, 5), (QStringList{"Aussprechen", "Wortanalyse", "Lexikon", "Zur Übersetzung", "Zum Tafsir"}));
    EXPECT_EQ(labels[8], QStringLiteral("Kurzer Titel"));
    EXPECT_EQ(labels.last(), QStringLiteral("Wort kopieren"));
    for (const MenuEntry& e : entries)
        EXPECT_TRUE(e.enabled || e.isSeparator()) << e.value.toStdString();
    EXPECT_EQ(entryOf(entries, QStringLiteral("tafsirtab:sundrel_en"))->icon, QStringLiteral("open_in_new"));

    // A position the verse does not have opens nothing.
    EXPECT_FALSE(menus_.openWord(1, 2, 99, &block));
}

TEST_F(VerseMenusTest, TheBookmarkEntryStoresTheLabelAndFollowsTheStoredState)
{
    // The counter is compared with its value at the start, so the test does not depend on where it
    // begins. Setting and removing must add exactly one step each, and opening the menu none:
    // ticks + 1, then ticks + 2.
    const int ticks = workspace().bookmarkTickProvider.get();
    chooseOnVerse(2, 255, QStringLiteral("bookmark"));
    EXPECT_TRUE(repo().isAyahBookmarked(2, 255));
    // One write, one step of the counter (not one by the menu and one by UserData).
    EXPECT_EQ(workspace().bookmarkTickProvider.get(), ticks + 1);
    const std::vector<Repo::VerseBookmark> stored = repo().ayahBookmarks();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].label, std::optional<QString>(QStringLiteral("Die Kuh 2:255")));

    // Opened again, the menu offers the removal.
    QObject block;
    ASSERT_TRUE(menus_.openVerse(2, 255, &block));
    const MenuEntry* entry = entryOf(menus_.entries()->records(), QStringLiteral("bookmark"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->label, QStringLiteral("Lesezeichen entfernen"));
    EXPECT_EQ(entry->icon, QStringLiteral("bookmark"));
    menus_.pick(QStringLiteral("bookmark"));
    menus_.menuClosed();
    EXPECT_FALSE(repo().isAyahBookmarked(2, 255));
    EXPECT_EQ(workspace().bookmarkTickProvider.get(), ticks + 2);
    // Opened once more because the label is settled when the menu opens; the entries of the
    // previous opening still described the stored bookmark.
    ASSERT_TRUE(menus_.openVerse(2, 255, &block));
    EXPECT_EQ(entryOf(menus_.entries()->records(), QStringLiteral("bookmark"))->label,
              QStringLiteral("Lesezeichen setzen"));
}

TEST_F(VerseMenusTest, CopyingTheVerseAndTheVerseWithItsTranslations)
{
    quran().selectedTranslationsProvider.set({QStringLiteral("en_sahih"), QStringLiteral("tr_empty"),
                                              QStringLiteral("de_morvaken")});
    chooseOnVerse(2, 255, QStringLiteral("copyAll"));
    // The key without a text adds no part; the others come in the selected order.
    const QStringList parts = clipboard().split(QStringLiteral("\n\n"));
    // The verse, two translations and the signature make 4. A blank part for the key without a
    // text would make it 5.
    ASSERT_EQ(parts.size(), 4) << clipboard().toStdString();
    EXPECT_EQ(parts[0], *repo().ayahText(2, 255));
    EXPECT_EQ(parts[1], *repo().translationText(QStringLiteral("en_sahih"), 2, 255));
    EXPECT_EQ(parts[2], *repo().translationText(QStringLiteral("de_morvaken"), 2, 255));
    EXPECT_EQ(parts[3], QStringLiteral("— Die Kuh 2:255"));

    // A verse without text: an empty first part, so the text opens with the empty line.
    chooseOnVerse(2, 7, QStringLiteral("copyAll"));
    // The verse keeps its place even when empty: "" + blank line + signature. Sharing differs
    // here, since buildVerseShareText leaves a missing verse out and begins with the signature.
    EXPECT_EQ(clipboard(), QStringLiteral("\n\n— Die Kuh 2:7"));

    chooseOnVerse(1, 3, QStringLiteral("copy"));
    EXPECT_EQ(clipboard(), *repo().ayahText(1, 3));
    // Nothing to copy: the clipboard keeps what it had.
    setClipboard(QStringLiteral("vorher"));
    chooseOnVerse(2, 7, QStringLiteral("copy"));
    EXPECT_EQ(clipboard(), QStringLiteral("vorher"));
}

TEST_F(VerseMenusTest, ShareUsesTheMenusToast)
{
    ToastHost toast;
    menus_.setToast(&toast);
    chooseOnVerse(1, 1, QStringLiteral("share"));
    // The expected text is built from the first selected translation, so this line needs a
    // selection that is not empty; the test relies on the one the app starts with.
    EXPECT_EQ(clipboard(), buildVerseShareText(repo(), 1, 1, quran().selectedTranslationsProvider.get().first()));
    EXPECT_TRUE(toast.isVisible());
    EXPECT_EQ(toast.text(), QStringLiteral("Vers mit Übersetzung kopiert"));
}

TEST_F(VerseMenusTest, TheVerseMenusTafsirEntryOpensThatTafsirAtTheVerse)
{
    // Set to a verse other than the 2:4 used below, so that a context verse moved by the action
    // would be noticed. The list entries of the word menu do move it and also change the preferred
    // tafsir, which is why both are checked at the end.
    workspace().contextAyahProvider.set(VerseRef{1, 1});
    const QString preferred = quran().tafsirKeyProvider.get();
    struct Case {
        const char* name;
        QString value;
        QString key;
        QString title;
    };
    const Case cases[] = {
        {"a tafsir of the list", QStringLiteral("tafsir:klammer_de"), QStringLiteral("klammer_de"),
         QStringLiteral("Kurzer Titel · Die Kuh")},
        {"an unknown key: the first of the list", QStringLiteral("tafsir:gone"), QStringLiteral("sundrel_en"),
         QStringLiteral("Sundrel · Die Kuh")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened again for each case, because the action leaves the context collapsed; otherwise
        // the second case would find it collapsed whether or not the action did anything.
        workspace().contextCollapsedProvider.set(false);
        // Run directly: the open menu would not offer an unknown key.
        menus_.runVerseAction(c.value, 2, 4);
        EXPECT_EQ(activeTab().kind, TabKind::tafsir);
        EXPECT_EQ(activeTab().tafsirKey, std::optional<QString>(c.key));
        EXPECT_EQ(activeTab().title, c.title);
        EXPECT_EQ(activeTab().surah, std::optional<int>(2));
        const std::optional<TafsirScrollTarget> target = quran().tafsirScrollTargetProvider.get();
        ASSERT_TRUE(target.has_value());
        EXPECT_EQ(target->tafsirKey, c.key);
        EXPECT_EQ(target->surah, 2);
        EXPECT_EQ(target->ayah, 4);
        EXPECT_TRUE(workspace().contextCollapsedProvider.get());
    }
    // Neither the preferred tafsir nor the context verse moves.
    EXPECT_EQ(quran().tafsirKeyProvider.get(), preferred);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{1, 1}));
}

TEST_F(VerseMenusTest, ToTheTranslationAndRecitationFromTheVerse)
{
    // Both panel states start out so that a change would show: the context must go from collapsed
    // to open, while the bottom panel must remain closed.
    workspace().contextCollapsedProvider.set(true);
    workspace().bottomTranslationOpenProvider.set(false);
    QuranWord selected = word(1, 1, 1);
    quran().selectedWordProvider.set(selected);
    chooseOnVerse(1, 4, QStringLiteral("translation"));
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{1, 4}));
    EXPECT_FALSE(workspace().contextCollapsedProvider.get());
    // The selected word and the bottom panel are left alone.
    EXPECT_TRUE(quran().selectedWordProvider.get().has_value());
    EXPECT_FALSE(workspace().bottomTranslationOpenProvider.get());

    chooseOnVerse(1, 2, QStringLiteral("recite"));
    EXPECT_EQ(quran().playingAyahProvider.get(), std::optional<VerseRef>(VerseRef{1, 2}));
    // Clears the playing verse. The last check depends on it: std::nullopt there can then only
    // mean that the refused pick started nothing.
    context().audio().stop();

    // Outside the Quran's surahs the entry is disabled, and its pick is refused.
    QObject block;
    ASSERT_TRUE(menus_.openVerse(115, 1, &block));
    EXPECT_FALSE(entryOf(menus_.entries()->records(), QStringLiteral("recite"))->enabled);
    menus_.pick(QStringLiteral("recite"));
    menus_.menuClosed();
    EXPECT_EQ(quran().playingAyahProvider.get(), std::nullopt);
}

TEST_F(VerseMenusTest, TheWordMenusActions)
{
    const QuranWord w = word(1, 2, 3);
    ASSERT_TRUE(w.lemmaAr.has_value());

    // Spoken when asked for, also with word audio off.
    quran().wordAudioEnabledProvider.set(false);
    // Called for its effect, so that the audio controller and its player are there before the list
    // of created players is read.
    context().audio();
    ASSERT_FALSE(app().audioPlayers().created.isEmpty());
    test::FakeAudioPlayer& player = *app().audioPlayers().created.last();
    menus_.runWordAction(QStringLiteral("speak"), w);
    ASSERT_FALSE(player.loaded.isEmpty());
    // This is the empty file SetUp wrote for 1:2:3; the fake player records what it was given to
    // load.
    EXPECT_EQ(player.loaded.last(), QUrl::fromLocalFile(assetFile(wordAudioAsset(1, 2, 3))));

    // The word study with the lemma, else the word itself, and the root.
    QuranWord bare;
    bare.surah = 1;
    bare.ayah = 2;
    bare.pos = 9;
    bare.textAr = QStringLiteral("كلمة");
    // The optional is set but its string is empty, so testing has_value alone would search for
    // nothing. The query has to fall back to the word's text. This word is in no database, which
    // works because runWordAction takes the word itself and not a position.
    bare.lemmaAr = QString();
    struct Study {
        QString value;
        QuranWord word;
        QString query;
    };
    // Both actions lead to the same kind of tab with the same query; the third row differs only in
    // its word, whose query is the text for lack of a lemma.
    for (const Study& s : {Study{QStringLiteral("analyse"), w, *w.lemmaAr}, Study{QStringLiteral("lexicon"), w, *w.lemmaAr},
                           Study{QStringLiteral("analyse"), bare, bare.textAr}}) {
        SCOPED_TRACE(s.value.toStdString());
        workspace().contextCollapsedProvider.set(false);
        menus_.runWordAction(s.value, s.word);
        EXPECT_EQ(activeTab().kind, TabKind::wordStudy);
        EXPECT_EQ(activeTab().query, std::optional<QString>(s.query));
        EXPECT_EQ(activeTab().rootBw, s.word.rootBw);
        EXPECT_TRUE(workspace().contextCollapsedProvider.get());
    }

    workspace().contextCollapsedProvider.set(true);
    menus_.runWordAction(QStringLiteral("translation"), w);
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{1, 2}));
    EXPECT_FALSE(workspace().contextCollapsedProvider.get());

    // The stored Uthmani text, also where an IndoPak spelling exists.
    const QuranWord first = word(1, 1, 1);
    // A precondition of the check: without a second spelling the copied text would be the same
    // under either script setting and would prove nothing.
    ASSERT_TRUE(first.textIndopak.has_value());
    quran().quranScriptProvider.set(QuranScript::indopak);
    menus_.runWordAction(QStringLiteral("copy"), first);
    EXPECT_EQ(clipboard(), first.textAr);
}

TEST_F(VerseMenusTest, AChosenTafsirBecomesThePreferredOneForZumTafsir)
{
    const QuranWord w = word(1, 2, 3);
    quran().tafsirKeyProvider.set(QStringLiteral("sundrel_en"));
    menus_.runWordAction(QStringLiteral("tafsir"), w);
    EXPECT_EQ(activeTab().tafsirKey, std::optional<QString>(QStringLiteral("sundrel_en")));
    EXPECT_EQ(activeTab().title, QStringLiteral("Sundrel · Die Eröffnende"));

    // Moved away first, so that the arrival at 1:2 below can only come from the action.
    workspace().contextAyahProvider.set(VerseRef{2, 1});
    menus_.runWordAction(QStringLiteral("tafsirtab:klammer_de"), w);
    EXPECT_EQ(quran().tafsirKeyProvider.get(), QStringLiteral("klammer_de"));
    EXPECT_EQ(workspace().contextAyahProvider.get(), (VerseRef{1, 2}));
    EXPECT_EQ(activeTab().tafsirKey, std::optional<QString>(QStringLiteral("klammer_de")));

    // "Zum Tafsir" on a word of another surah now opens the chosen tafsir there.
    const QuranWord other = word(2, 255, 1);
    menus_.runWordAction(QStringLiteral("tafsir"), other);
    EXPECT_EQ(activeTab().kind, TabKind::tafsir);
    EXPECT_EQ(activeTab().tafsirKey, std::optional<QString>(QStringLiteral("klammer_de")));
    EXPECT_EQ(activeTab().title, QStringLiteral("Kurzer Titel · Die Kuh"));
    EXPECT_EQ(activeTab().surah, std::optional<int>(2));
    const std::optional<TafsirScrollTarget> target = quran().tafsirScrollTargetProvider.get();
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->tafsirKey, QStringLiteral("klammer_de"));
    EXPECT_EQ(target->ayah, 255);
    EXPECT_EQ(quran().tafsirKeyProvider.get(), QStringLiteral("klammer_de"));

    // A preferred key that is no longer in the list: the first tafsir.
    quran().tafsirKeyProvider.set(QStringLiteral("gone"));
    menus_.runWordAction(QStringLiteral("tafsir"), w);
    EXPECT_EQ(activeTab().tafsirKey, std::optional<QString>(QStringLiteral("sundrel_en")));
    // An unknown key in the list entry changes nothing.
    const QString before = activeTab().id;
    menus_.runWordAction(QStringLiteral("tafsirtab:gone"), other);
    // Still "gone": the fallback above opened sundrel_en without storing it as the preferred
    // tafsir.
    EXPECT_EQ(quran().tafsirKeyProvider.get(), QStringLiteral("gone"));
    EXPECT_EQ(activeTab().id, before);
}

// The choice is made while the block is there, and the block goes between pick and menuClosed.
// Whether the action may run is therefore decided at closing time, not when the entry is chosen.
TEST_F(VerseMenusTest, AnActionChosenAfterItsBlockWentIsDropped)
{
    struct Case {
        const char* name;
        bool destroyBlock;
        bool hideBlock;
        bool pick;
        bool runs;
    };
    const Case cases[] = {
        {"the block stays", false, false, true, true},
        {"the list dropped the block", true, false, true, false},
        {"the block is no longer shown", false, true, true, false},
        {"closed without a choice", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Renewed for each case, because the first one really copies the verse and the later ones
        // expect the marker.
        setClipboard(QStringLiteral("vorher"));
        // Held by pointer so it can be destroyed in the middle of an opening, and a QQuickItem
        // because being hidden applies only to items. The word part below uses a plain QObject,
        // for which destruction is the one way to go.
        auto block = std::make_unique<QQuickItem>();
        ASSERT_TRUE(menus_.openVerse(1, 3, block.get()));
        if (c.pick)
            menus_.pick(QStringLiteral("copy"));
        if (c.destroyBlock)
            block.reset();
        // No case sets both flags; after the reset above there would be no block to hide.
        if (c.hideBlock)
            block->setVisible(false);
        menus_.menuClosed();
        EXPECT_EQ(clipboard(), c.runs ? *repo().ayahText(1, 3) : QStringLiteral("vorher"));
    }
    // The same for a word; and an opening is used once.
    setClipboard(QStringLiteral("vorher"));
    {
        auto block = std::make_unique<QObject>();
        ASSERT_TRUE(menus_.openWord(1, 2, 3, block.get()));
        menus_.pick(QStringLiteral("copy"));
    }
    // The block was destroyed at the brace above, after the pick and before this close.
    menus_.menuClosed();
    EXPECT_EQ(clipboard(), QStringLiteral("vorher"));
    QObject block;
    ASSERT_TRUE(menus_.openWord(1, 2, 3, &block));
    menus_.pick(QStringLiteral("copy"));
    menus_.menuClosed();
    EXPECT_EQ(clipboard(), word(1, 2, 3).textAr);
    setClipboard(QStringLiteral("vorher"));
    // A second close without an opening: the earlier choice has been used up and must not copy the
    // word again.
    menus_.menuClosed();
    EXPECT_EQ(clipboard(), QStringLiteral("vorher"));
    // An entry the open menu does not have is not run.
    ASSERT_TRUE(menus_.openVerse(1, 3, &block));
    // "speak" belongs to the word menu. pick accepts values of the open menu only, so nothing is
    // left to run at closing.
    menus_.pick(QStringLiteral("speak"));
    menus_.menuClosed();
    EXPECT_EQ(clipboard(), QStringLiteral("vorher"));
}

TEST_F(VerseMenusTest, WithoutAContextNothingOpens)
{
    // A separate object, as menus_ already has its context from SetUp. The block exists, so the
    // missing context is the one reason for refusing.
    VerseMenus bare;
    QObject block;
    EXPECT_FALSE(bare.openVerse(1, 1, &block));
    EXPECT_EQ(bare.entries()->rowCount(), 0);
    setClipboard(QStringLiteral("vorher"));
    bare.pick(QStringLiteral("copy"));
    bare.menuClosed();
    bare.runVerseAction(QStringLiteral("copy"), 1, 1);
    EXPECT_EQ(clipboard(), QStringLiteral("vorher"));
}

// ---- the menus in the reader, on the shipped content ----------------------

template <typename Pred>
void collectItems(QQuickItem* item, const Pred& pred, QList<QQuickItem*>& out)
{
    // Skips the whole subtree. isVisible gives the effective visibility, so children of a hidden
    // item are hidden as well and no match is lost.
    if (!item->isVisible())
        return;
    // A parent is added before its children, so the first result is the first in tree order.
    if (pred(item))
        out.append(item);
    for (QQuickItem* child : item->childItems())
        collectItems(child, pred, out);
}

class VerseMenusViewTest : public test::ShownQuranViewTest {
protected:
    VerseMenusViewTest() : ShownQuranViewTest(QStringLiteral(KALIMOR_RENDER_DIR "/quran")) {}

    void SetUp() override
    {
        ShownQuranViewTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function only. Without this
        // check the lines below would use an app and a reader that may not have been set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        app_->providers().appThemeProvider.set(AppTheme::dark);
        // A fatal failure inside openReader would end only openReader; the macro ends SetUp too,
        // before reader_ is used.
        ASSERT_NO_FATAL_FAILURE(openReader(2));
        // The menu is made at its first opening.
        EXPECT_EQ(reader_->findChild<QObject*>(QStringLiteral("readerContextMenu")), nullptr);
    }

    // The shown verse block that holds the verse.
    QQuickItem* blockOf(int surah, int ayah)
    {
        QList<QQuickItem*> found;
        collectItems(
            reader_,
            [&](QQuickItem* item) {
                // QML gives the types it builds a class name with a suffix, such as
                // AyahBlock_QMLTYPE_12, so only the beginning can be compared.
                if (!QByteArray(item->metaObject()->className()).startsWith("AyahBlock"))
                    return false;
                if (item->property("surah").toInt() != surah)
                    return false;
                QVariant ayahs = item->property("ayahs");
                // A JavaScript array in a QML property can arrive wrapped in a QJSValue, from
                // which toList would give an empty list. It is unwrapped first; a block may hold
                // several verses, so the list is then searched.
                if (ayahs.canConvert<QJSValue>())
                    ayahs = ayahs.value<QJSValue>().toVariant();
                for (const QVariant& a : ayahs.toList()) {
                    if (a.toInt() == ayah)
                        return true;
                }
                return false;
            },
            found);
        return found.isEmpty() ? nullptr : found.first();
    }

    // The reader's context menu, once it has been made.
    QObject* menu() const { return reader_->findChild<QObject*>(QStringLiteral("readerContextMenu")); }
    // False as well before the first opening, when there is no menu object yet, so it can be
    // polled from the start.
    bool menuOpen() const { return menu() && menu()->property("opened").toBool(); }
};

TEST_F(VerseMenusViewTest, BothMenusOpenAtThePointerOnAShownVerse)
{
    quran().mushafLayoutProvider.set(MushafLayout::translation);
    jumpTo(2, 255);
    QQuickItem* block = blockOf(2, 255);
    ASSERT_NE(block, nullptr);
    // The signal carries a global position, while the corner is later measured in the window's
    // scene. The point (760, 260) is therefore mapped here and compared unmapped below.
    const QPointF at = window_->mapToGlobal(QPoint(760, 260));
    // Invoking a signal by name emits it, so the reader's own handler opens the menu without a
    // mouse event. Argument types and order must match the signal's declaration.
    QMetaObject::invokeMethod(block, "ayahSecondaryTapped", Q_ARG(int, 2), Q_ARG(int, 255), Q_ARG(QPointF, at));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuOpen(); }, 3000));
    QTest::qWait(200);
    auto* popupItem = qvariant_cast<QQuickItem*>(menu()->property("contentItem"));
    ASSERT_NE(popupItem, nullptr);
    // Anchored at the pointer: its top left corner lies there (or is held in the window).
    const QPointF corner = popupItem->parentItem()->mapToScene(QPointF(0, 0));
    EXPECT_NEAR(corner.x(), 760, 12);
    EXPECT_NEAR(corner.y(), 260, 12);
    EXPECT_FALSE(grab(QStringLiteral("verse-menu-2-255-dark")).isNull());

    // Its "copy" runs once the menu has closed.
    VerseMenus* menus = reader_->findChild<VerseMenus*>();
    ASSERT_NE(menus, nullptr);
    setClipboard(QStringLiteral("vorher"));
    menus->pick(QStringLiteral("copy"));
    // The test does not call menuClosed here: closing the QML menu has to lead to it, which is the
    // connection the earlier tests leave out.
    QMetaObject::invokeMethod(menu(), "close");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menuOpen(); }, 3000));
    EXPECT_EQ(clipboard(), *app_->root().screenContext().repo().ayahText(2, 255));

    QMetaObject::invokeMethod(block, "wordSecondaryTapped", Q_ARG(int, 2), Q_ARG(int, 255), Q_ARG(int, 1),
                              Q_ARG(QPointF, at));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuOpen(); }, 3000));
    QTest::qWait(200);
    // The same VerseMenus object now holds the word entries, in place of those of the verse menu.
    EXPECT_EQ(menus->entries()->records().first().value, QStringLiteral("speak"));
    EXPECT_FALSE(grab(QStringLiteral("word-menu-2-255-dark")).isNull());
    QMetaObject::invokeMethod(menu(), "close");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menuOpen(); }, 3000));
}

TEST_F(VerseMenusViewTest, AChoiceIsDroppedWhenTheListLetTheBlockGo)
{
    quran().mushafLayoutProvider.set(MushafLayout::translation);
    jumpTo(2, 255);
    // A QPointer turns null when the item is deleted, which is how the test learns that the list
    // let the block go.
    QPointer<QQuickItem> block = blockOf(2, 255);
    ASSERT_NE(block, nullptr);
    QMetaObject::invokeMethod(block, "ayahSecondaryTapped", Q_ARG(int, 2), Q_ARG(int, 255),
                              Q_ARG(QPointF, window_->mapToGlobal(QPoint(700, 300))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuOpen(); }, 3000));
    VerseMenus* menus = reader_->findChild<VerseMenus*>();
    ASSERT_NE(menus, nullptr);
    menus->pick(QStringLiteral("copy"));
    // A jump far away while the menu is open: the list lets the block go.
    jumpTo(50, 10);
    // Waited for before closing: while the block still exists and is shown, the copy would rightly
    // run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.isNull(); }, 3000));
    setClipboard(QStringLiteral("vorher"));
    QMetaObject::invokeMethod(menu(), "close");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menuOpen(); }, 3000));
    EXPECT_EQ(clipboard(), QStringLiteral("vorher"));
}

} // namespace
} // namespace kalimor
