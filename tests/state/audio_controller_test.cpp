// The recitation controller over a fake player, the fixture databases and an
// assets folder holding only the files each case needs: where a recitation
// starts, how it runs to the surah's end and stops there, what a stop, a
// failing verse and a word do to it, what the recited-verse cell holds at each
// step, and the log lines a developer reads when audio fails.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/data/repo.h"
#include "app/state/audio_controller.h"
#include "tests/fixtures/fixture_builder.h"
#include "tests/support/fake_services.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor {
namespace {

using State = AudioPlayer::State;
using Playing = std::optional<VerseRef>;

// The audio log lines written while a test runs; every other message goes on
// to the default handler.
QStringList* g_audioLog = nullptr;
// The handler that was active before the capture. TearDown puts it back, and messages that are not
// audio lines pass through it.
QtMessageHandler g_previous = nullptr;

// Qt takes a plain function pointer here, so the handler cannot capture the fixture and reaches
// the log through the global instead.
void captureAudioLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_audioLog && (message.startsWith(QLatin1String("AYAHAUDIO")) || message.startsWith(QLatin1String("WORDAUDIO")))) {
        g_audioLog->append(message);
        return;
    }
    if (g_previous)
        g_previous(type, context, message);
}

const QString kVerseBase = QStringLiteral("https://verses.example");
const QString kWordBase = QStringLiteral("https://words.example");

// Runs one controller against a fake player and records two histories: every change of the
// recited-verse cell in seen, and the audio log lines in log. The controller is made at its first
// use, so a test can alter the cells beforehand. It is declared last and so is destroyed first,
// while the cells and the player factory it refers to still exist.
class AudioControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(content.isValid());
        ASSERT_TRUE(assets.isValid());
        repoSafe.set(std::make_shared<Repo>(test::FixtureDbs::buildAndOpen(content.path())));
        // Surah 1 and 112 complete; of 114 only its first two verses, so that
        // its third fails as a missing file would in a broken install.
        for (int a = 1; a <= 7; ++a)
            addAsset(audioAsset(1, a));
        for (int a = 1; a <= 4; ++a)
            addAsset(audioAsset(112, a));
        addAsset(audioAsset(114, 1));
        addAsset(audioAsset(114, 2));
        // The only verse file of surah 2, so that a local source can be told from the remote ones
        // around it.
        addAsset(audioAsset(2, 255));
        // Surah 67 is not in the fixture databases, yet its word is expected to play: a word needs
        // no database entry.
        addAsset(wordAudioAsset(67, 1, 1));
        addAsset(wordAudioAsset(1, 2, 3));

        log.clear();
        // The log must be in place before the handler is installed, or early audio lines would
        // pass to the default handler.
        g_audioLog = &log;
        g_previous = qInstallMessageHandler(captureAudioLog);
        // Notes each new value of the cell. The starting nullopt is not reported, so seen stays
        // empty until something plays.
        history = playing.listen([this](const Playing&, const Playing& next) { seen.push_back(next); });
    }
    void TearDown() override
    {
        // The handler goes back first, so that no message reaches the capture once its log pointer
        // is cleared.
        qInstallMessageHandler(g_previous);
        g_audioLog = nullptr;
    }

    // Creates an empty file, since the tests check which source is loaded and not its sound. The
    // temporary folder stands for the assets root, so assets/audio/words/112001001.mp3 becomes
    // audio/words/112001001.mp3 inside it.
    void addAsset(const QString& assetPath)
    {
        const QString file = QDir(assets.path()).filePath(assetPath.mid(QStringLiteral("assets/").size()));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QUrl assetUrl(const QString& assetPath) const
    {
        return QUrl::fromLocalFile(QDir(assets.path()).filePath(assetPath.mid(QStringLiteral("assets/").size())));
    }

    AudioController& controller()
    {
        if (!controller_)
            controller_ = std::make_unique<AudioController>(AudioController::Parts{
                repoSafe, playing, players, AudioHosts{kVerseBase, kWordBase}, assets.path()});
        return *controller_;
    }
    test::FakeAudioPlayer& player()
    {
        // The player exists only once the controller has been made, so the list would be empty
        // without this call.
        controller();
        return *players.created.first();
    }
    // Plays the part of a source that has run to its end, which is what moves a recitation on.
    void complete() { player().setState(State::completed); }

    QTemporaryDir content;
    QTemporaryDir assets;
    Cell<std::shared_ptr<Repo>> repoSafe{nullptr};
    Cell<Playing> playing{std::nullopt};
    test::FakeAudioPlayerFactory players;
    std::vector<Playing> seen;
    Subscription history;
    QStringList log;
    std::unique_ptr<AudioController> controller_;
};

TEST_F(AudioControllerTest, OwnsOnePlayerAndStartsIdle)
{
    controller();
    EXPECT_EQ(players.created.size(), 1);
    EXPECT_EQ(playing.get(), std::nullopt);
    EXPECT_TRUE(controller().queue().isEmpty());
    // The index is 0 with an empty queue as well, so it does not tell by itself whether something
    // plays.
    EXPECT_EQ(controller().index(), 0);
}

// Too low a start falls to verse 1 and too high a one to the last verse. In surah 2, a start of
// 1000 becomes 286, which gives index 285 and the remote file 002286.
TEST_F(AudioControllerTest, StartVerseIsClampedIntoTheSurah)
{
    struct Case {
        const char* name;
        int surah;
        std::optional<int> fromAyah;
        VerseRef expected;
        QUrl source;
    };
    const Case cases[] = {
        {"no start verse: the first", 1, std::nullopt, {1, 1}, assetUrl(audioAsset(1, 1))},
        {"a verse inside the surah", 1, 3, {1, 3}, assetUrl(audioAsset(1, 3))},
        {"the last verse itself", 1, 7, {1, 7}, assetUrl(audioAsset(1, 7))},
        {"beyond the surah: its last verse", 1, 99, {1, 7}, assetUrl(audioAsset(1, 7))},
        {"zero: the first", 1, 0, {1, 1}, assetUrl(audioAsset(1, 1))},
        {"negative: the first", 1, -4, {1, 1}, assetUrl(audioAsset(1, 1))},
        {"a shipped verse amid remote ones", 2, 255, {2, 255}, assetUrl(audioAsset(2, 255))},
        {"a verse without a file: remote", 2, 254, {2, 254},
         QUrl(kVerseBase + QStringLiteral("/data/Tilawen_128kbps/002254.mp3"))},
        {"beyond a long surah", 2, 1000, {2, 286},
         QUrl(kVerseBase + QStringLiteral("/data/Tilawen_128kbps/002286.mp3"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One controller serves all the cases and the count adds up, so each round measures its
        // own difference. No stop lies between them: a new request replaces the running one.
        const int playsBefore = player().plays;
        controller().playSurah(c.surah, c.fromAyah);
        EXPECT_EQ(playing.get(), Playing(c.expected));
        // The index counts from 0, so verse 255 sits at 254.
        EXPECT_EQ(controller().index(), c.expected.ayah - 1);
        ASSERT_FALSE(player().loaded.isEmpty());
        EXPECT_EQ(player().loaded.last(), c.source);
        EXPECT_EQ(player().plays, playsBefore + 1);
        // The queue is the whole surah, whatever the start.
        EXPECT_EQ(controller().queue().size(), c.surah == 1 ? 7 : 286);
        EXPECT_EQ(controller().queue().first(), (VerseRef{c.surah, 1}));
    }
    // Taking a verse from the service because it has no local file is normal and writes no line.
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AudioControllerTest, RequestsThatCannotStartChangeNothing)
{
    controller().playSurah(1, 2);
    ASSERT_EQ(playing.get(), Playing(VerseRef{1, 2}));
    // Taken while 1:2 plays. A refused request must neither load anything nor stop the player, so
    // both numbers have to hold through the loop.
    const auto loads = player().loaded.size();
    const int stops = player().stops;

    struct Case {
        const char* name;
        int surah;
    };
    // 67 is a real surah the fixture lacks.
    const Case cases[] = {{"surah 0", 0}, {"surah 115", 115}, {"negative", -1}, {"not in the database", 67}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller().playSurah(c.surah, 1);
        EXPECT_EQ(playing.get(), Playing(VerseRef{1, 2}));
        EXPECT_EQ(controller().queue().size(), 7);
        EXPECT_EQ(controller().index(), 1);
        EXPECT_EQ(player().loaded.size(), loads);
        EXPECT_EQ(player().stops, stops);
    }
    // The recitation still runs on.
    complete();
    EXPECT_EQ(playing.get(), Playing(VerseRef{1, 3}));
}

TEST_F(AudioControllerTest, NothingPlaysBeforeTheDatabasesAreOpen)
{
    // Takes away the repo that SetUp provided, which is the state of the cell before the databases
    // are open.
    repoSafe.set(nullptr);
    controller().playSurah(1);
    EXPECT_EQ(playing.get(), std::nullopt);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(player().loaded.isEmpty());
    EXPECT_TRUE(controller().queue().isEmpty());
}

TEST_F(AudioControllerTest, RunsToTheSurahsEndAndStopsThere)
{
    controller().playSurah(112);
    // Surah 112 has four verses. The first three completions lead to verses 2, 3 and 4, and the
    // fourth finds no next verse, clears the cell and stops the player.
    for (int i = 0; i < 4; ++i)
        complete();
    const std::vector<Playing> expected = {VerseRef{112, 1}, VerseRef{112, 2}, VerseRef{112, 3}, VerseRef{112, 4},
                                           std::nullopt};
    EXPECT_EQ(seen, expected);
    const QList<QUrl> sources = {assetUrl(audioAsset(112, 1)), assetUrl(audioAsset(112, 2)),
                                 assetUrl(audioAsset(112, 3)), assetUrl(audioAsset(112, 4))};
    EXPECT_EQ(player().loaded, sources);
    EXPECT_EQ(player().plays, 4);
    // The single stop comes from reaching the end; moving from verse to verse does not stop the
    // player.
    EXPECT_EQ(player().stops, 1);

    // A stray completion after the end attempts no further verse.
    complete();
    EXPECT_EQ(player().loaded.size(), 4);
    EXPECT_EQ(playing.get(), std::nullopt);
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AudioControllerTest, StopInTheMiddleEndsTheRecitationAndKeepsTheQueue)
{
    controller().playSurah(1, 2);
    // Starting at verse 2, one completion leads to verse 3, so two sources are loaded by the time
    // of the stop.
    complete();
    ASSERT_EQ(playing.get(), Playing(VerseRef{1, 3}));
    controller().stop();
    const std::vector<Playing> expected = {VerseRef{1, 2}, VerseRef{1, 3}, std::nullopt};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(player().stops, 1);
    EXPECT_EQ(player().state(), State::idle);
    EXPECT_EQ(player().loaded.size(), 2);
    // Stopping clears the cell but leaves queue and index where they were: seven verses, at index
    // 2 for verse 3. A word, by contrast, empties the queue.
    EXPECT_EQ(controller().queue().size(), 7);
    EXPECT_EQ(controller().index(), 2);

    // A new recitation replaces the kept queue.
    controller().playSurah(112, 4);
    EXPECT_EQ(playing.get(), Playing(VerseRef{112, 4}));
    EXPECT_EQ(controller().queue().size(), 4);
}

TEST_F(AudioControllerTest, AFailingVerseEndsTheRecitationWithOneLogLine)
{
    struct Case {
        const char* name;
        int surah;
        AudioHosts hosts;
        // Both cases end at verse 3, by different ways: either the player reports a failure after
        // loading, or no source can be found and the player gets nothing to load.
        bool playerFails; // else the asset file of the third verse is missing
        QString line;
    };
    const Case cases[] = {
        {"the player reports a failure", 1, {kVerseBase, kWordBase}, true,
         QStringLiteral("AYAHAUDIO HATA 1:3 → the player could not play the source")},
        {"a listed file is missing and no service is set", 114, {QString(), kWordBase}, false,
         QStringLiteral("AYAHAUDIO HATA 114:3 → no asset file assets/audio/tilawen/114003.mp3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        seen.clear();
        test::FakeAudioPlayerFactory factory;
        // Each case needs its own hosts, so it makes its own controller and player. The
        // recited-verse cell is the fixture's, which is why seen still records the steps.
        AudioController recitation({repoSafe, playing, factory, c.hosts, assets.path()});
        test::FakeAudioPlayer& p = *factory.created.first();
        recitation.playSurah(c.surah);
        // Two completions lead from verse 1 to verse 3.
        p.setState(State::completed);
        p.setState(State::completed);
        // Without a player failure the recitation has already ended here, because the missing file
        // was noticed during the second completion.
        if (c.playerFails) {
            ASSERT_EQ(playing.get(), Playing(VerseRef{c.surah, 3}));
            p.setState(State::failed);
        }
        const auto loads = p.loaded.size();
        // The third verse appears in the cell even when its file is missing: the cell is set
        // before the source is found to be unavailable.
        const std::vector<Playing> expected = {VerseRef{c.surah, 1}, VerseRef{c.surah, 2}, VerseRef{c.surah, 3},
                                               std::nullopt};
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(log, QStringList{c.line});
        // The controller brings the player back to idle after a failure.
        EXPECT_EQ(p.state(), State::idle);

        // Later verses are not tried, and a second failure report is not a
        // second line.
        p.setState(State::failed);
        EXPECT_EQ(p.loaded.size(), loads);
        EXPECT_EQ(log.size(), 1);
        EXPECT_EQ(playing.get(), std::nullopt);
    }
}

TEST_F(AudioControllerTest, AListedFileThatIsNotThereComesFromTheService)
{
    // 114:3 and the words of 112 are listed as assets but not in the folder.
    controller().playSurah(114, 3);
    ASSERT_FALSE(player().loaded.isEmpty());
    EXPECT_EQ(player().loaded.last(), QUrl(kVerseBase + QStringLiteral("/data/Tilawen_128kbps/114003.mp3")));
    EXPECT_EQ(playing.get(), Playing(VerseRef{114, 3}));
    controller().playWord(112, 1, 1);
    EXPECT_EQ(player().loaded.last(), QUrl(kWordBase + QStringLiteral("/words/112/112_001_001.mp3")));
    // The one line belongs to the word. The verse that fell back to the service wrote none.
    EXPECT_EQ(log, QStringList{QStringLiteral("WORDAUDIO: 112:1:1 ok")});
}

// The player numbers its loads, and reportFor sends a report under an older number. A slow source
// can thus report after it was replaced, and acting on that would stop or skip the wrong verse.
TEST_F(AudioControllerTest, ReportsOfASupersededLoadAreIgnored)
{
    controller().playSurah(1);
    // Read right after the request, while it still names the load of 1:1.
    const quint64 first = player().generation();
    controller().playSurah(112);
    ASSERT_EQ(playing.get(), Playing(VerseRef{112, 1}));
    ASSERT_NE(player().generation(), first);

    // The first surah's source fails late, then "completes" late: neither
    // stops nor advances the recitation asked for since.
    player().reportFor(State::failed, first);
    player().reportFor(State::completed, first);
    EXPECT_EQ(playing.get(), Playing(VerseRef{112, 1}));
    EXPECT_EQ(controller().index(), 0);
    EXPECT_EQ(player().loaded.size(), 2);
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();

    // The current source's own completion still moves on.
    complete();
    EXPECT_EQ(playing.get(), Playing(VerseRef{112, 2}));

    // After a stop, the stopped source's reports are no longer ours.
    const quint64 stopped = player().generation();
    controller().stop();
    player().reportFor(State::completed, stopped);
    player().reportFor(State::failed, stopped);
    EXPECT_EQ(playing.get(), std::nullopt);
    // The three loads are 1:1, 112:1 and 112:2; the late completion added no fourth.
    EXPECT_EQ(player().loaded.size(), 3);
    EXPECT_TRUE(log.isEmpty());

    // A word replacing a verse: the verse's late failure writes no line.
    controller().playSurah(1);
    const quint64 verse = player().generation();
    log.clear();
    controller().playWord(67, 1, 1);
    player().reportFor(State::failed, verse);
    // Had the verse's failure been taken for the word's, an error line would follow this one.
    EXPECT_EQ(log, QStringList{QStringLiteral("WORDAUDIO: 67:1:1 ok")});
}

// Verses and words are looked up separately: 2:255 has a local verse file, but its words come from
// the word service.
TEST_F(AudioControllerTest, AWordPlaysFromItsAssetOrTheWordService)
{
    struct Case {
        const char* name;
        int surah, ayah, position;
        QUrl source;
    };
    const Case cases[] = {
        {"a surah with word files", 67, 1, 1, assetUrl(wordAudioAsset(67, 1, 1))},
        {"another one", 1, 2, 3, assetUrl(wordAudioAsset(1, 2, 3))},
        {"a shipped verse, yet its words are remote", 2, 255, 3,
         QUrl(kWordBase + QStringLiteral("/words/2/002_255_003.mp3"))},
        {"numbers longer than three digits keep them", 2, 1000, 12,
         QUrl(kWordBase + QStringLiteral("/words/2/002_1000_012.mp3"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The word's numbers are not clamped to the surah as a start verse is. Verse 1000 goes
        // into the address as it stands, while 2 and 12 are padded to 002 and 012.
        controller().playWord(c.surah, c.ayah, c.position);
        ASSERT_FALSE(player().loaded.isEmpty());
        EXPECT_EQ(player().loaded.last(), c.source);
        EXPECT_EQ(player().state(), State::playing);
        // A word that starts leaves exactly one line, whether its source is local or remote.
        EXPECT_EQ(log, QStringList{QStringLiteral("WORDAUDIO: %1:%2:%3 ok").arg(c.surah).arg(c.ayah).arg(c.position)});
    }
    EXPECT_EQ(playing.get(), std::nullopt);
    // Words leave the recited-verse cell alone when no recitation is running, not even setting it
    // for a moment.
    EXPECT_TRUE(seen.empty());
}

TEST_F(AudioControllerTest, AWordThatCannotPlayOnlyLogs)
{
    struct Case {
        const char* name;
        AudioHosts hosts;
        int surah, ayah, position;
        bool playerFails;
        QString line;
    };
    const Case cases[] = {
        {"its asset file is missing and no service is set", {kVerseBase, QString()}, 112, 1, 1, false,
         QStringLiteral("WORDAUDIO HATA: no asset file assets/audio/words/112001001.mp3")},
        {"no word service configured", {kVerseBase, QString()}, 2, 255, 3, false,
         QStringLiteral("WORDAUDIO HATA: no address for the word audio service")},
        {"the player reports a failure", {kVerseBase, kWordBase}, 2, 255, 3, true,
         QStringLiteral("WORDAUDIO HATA: the player could not play the source")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeAudioPlayerFactory factory;
        AudioController words({repoSafe, playing, factory, c.hosts, assets.path()});
        test::FakeAudioPlayer& p = *factory.created.first();
        // Starts a recitation first, so the case also shows that a word ends it even if the word
        // itself cannot play.
        words.playSurah(1);
        log.clear();
        words.playWord(c.surah, c.ayah, c.position);
        EXPECT_EQ(playing.get(), std::nullopt);
        // In this case the source was found and loaded, so the failure comes later from the
        // player. The other two fail inside playWord.
        if (c.playerFails) {
            log.clear(); // the "ok" of the returned play request
            p.setState(State::failed);
        }
        EXPECT_EQ(log, QStringList{c.line});
        // No stop, nothing resumes.
        EXPECT_EQ(p.stops, 0);
        // The verse 1:1 is always the first load. The word adds a second only when it has a
        // source, which is so in the last case.
        EXPECT_EQ(p.loaded.size(), c.playerFails ? 2 : 1);
        EXPECT_TRUE(words.queue().isEmpty());
    }
}

TEST_F(AudioControllerTest, AWordCutsTheRecitationShortAndNothingResumes)
{
    controller().playSurah(1, 4);
    ASSERT_EQ(playing.get(), Playing(VerseRef{1, 4}));
    // The word belongs to another verse than the one recited; the recitation ends all the same.
    controller().playWord(1, 2, 3);
    // The tint goes at once, before the word has played.
    EXPECT_EQ(playing.get(), std::nullopt);
    EXPECT_TRUE(controller().queue().isEmpty());
    EXPECT_EQ(controller().index(), 0);

    // This completion is the word's. The queue is empty by now, so the player is stopped and no
    // verse 1:5 is loaded.
    complete();
    EXPECT_EQ(player().stops, 1);
    EXPECT_EQ(player().loaded.size(), 2);
    // The cell goes from 1:4 to nothing once, and the word's end does not change it again.
    const std::vector<Playing> expected = {VerseRef{1, 4}, std::nullopt};
    EXPECT_EQ(seen, expected);

    // A recitation after the word starts afresh.
    controller().playSurah(112);
    EXPECT_EQ(playing.get(), Playing(VerseRef{112, 1}));
}

TEST_F(AudioControllerTest, AfterDisposeNothingPlays)
{
    controller().playSurah(1);
    // A stop after dispose must do no harm, and later requests for a verse or a word are ignored.
    controller().dispose();
    controller().stop();
    ASSERT_EQ(playing.get(), std::nullopt);
    controller().playSurah(112);
    controller().playWord(67, 1, 1);
    EXPECT_EQ(playing.get(), std::nullopt);
    // The refused word writes neither its ok line nor an error.
    EXPECT_TRUE(log.isEmpty());
}

// Built from the state container, the controller waits for its databases,
// then drives the container's own cell and the registered player, and finds
// the shipped files in the container's assets folder.
TEST(AudioControllerInTheContainer, UsesTheContainersCellPlayerAndAssets)
{
    test::FixtureApp fixture;
    // Only verse 1:2 gets a file, so loading it from this path shows that the container's assets
    // folder was used.
    const QString verseFile = QDir(fixture.assetsDir()).filePath(QStringLiteral("audio/tilawen/001002.mp3"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(verseFile).path()));
    QFile f(verseFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    test::FixtureAppOptions closed;
    // The databases stay closed at first, so the first request below meets a container without a
    // repo.
    closed.openDatabases = false;
    ASSERT_TRUE(fixture.open({}, closed));
    test::TestApp& app = fixture.app();
    Providers& p = app.providers();
    // The container's controller is made at its first use, once.
    EXPECT_FALSE(p.audioControllerProvider.made());
    EXPECT_TRUE(app.audioPlayers().created.isEmpty());
    AudioController& controller = p.audioControllerProvider.get();
    // A second get() returns the same object, so every user of the container shares one recitation
    // and one player.
    EXPECT_EQ(&p.audioControllerProvider.get(), &controller);
    ASSERT_EQ(app.audioPlayers().created.size(), 1);
    test::FakeAudioPlayer& player = *app.audioPlayers().created.first();

    // A request made before the databases are open is dropped, not kept for later, and must be
    // made again.
    controller.playSurah(1, 2);
    EXPECT_EQ(p.quran.playingAyahProvider.get(), std::nullopt);
    EXPECT_TRUE(player.loaded.isEmpty());

    p.data.watchDb();
    // Opening finishes asynchronously. The wait runs the event loop for up to 10 seconds until the
    // repo cell is filled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.data.repoProviderSafe.get() != nullptr; }, 10000));
    controller.playSurah(1, 2);
    EXPECT_EQ(p.quran.playingAyahProvider.get(), Playing(VerseRef{1, 2}));
    // Exactly one load: the early request was not replayed once the databases opened.
    EXPECT_EQ(player.loaded, QList<QUrl>{QUrl::fromLocalFile(verseFile)});
    controller.stop();
    EXPECT_EQ(p.quran.playingAyahProvider.get(), std::nullopt);
    EXPECT_EQ(player.stops, 1);
}

} // namespace
} // namespace kalimor
