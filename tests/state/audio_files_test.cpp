/*
 * Checks whether a verse or a word plays from an asset shipped with the app or from a configured
 * host, and how the asset paths and addresses are spelled. Two helpers join the availability check
 * with the matching path or address function, and the table tests compare the result as text. The
 * last test covers hosts that are not configured.
 */
#include <gtest/gtest.h>

#include "app/state/audio_files.h"

using namespace kalimor;

namespace {

// One base lacks the trailing slash and the other has it, so the tables cover both spellings.
const AudioHosts kHosts{QStringLiteral("https://verses.test"), QStringLiteral("https://words.test/")};

// Which source plays, as the recitation controller decides it.
QString verseSource(int surah, int ayah)
{
    return hasLocalAudio(surah, ayah) ? audioAsset(surah, ayah) : ayahAudioUrl(kHosts, surah, ayah).toString();
}

QString wordSource(int surah, int ayah, int pos)
{
    return hasWordAudio(surah) ? wordAudioAsset(surah, ayah, pos) : wordAudioUrl(kHosts, surah, ayah, pos).toString();
}

} // namespace

TEST(AudioFiles, VerseSources)
{
    struct Case {
        int surah, ayah;
        bool local;
        const char* source;
    };
    // Rows sit on both sides of an edge: 1:7 is local and 1:8 is not, 2:255 is local between two
    // remote neighbours. Surah and ayah are padded to three digits each, so 2:255 becomes 002255.
    const Case cases[] = {
        {2, 254, false, "https://verses.test/data/Tilawen_128kbps/002254.mp3"},
        {2, 255, true, "assets/audio/tilawen/002255.mp3"},
        {2, 256, false, "https://verses.test/data/Tilawen_128kbps/002256.mp3"},
        {1, 7, true, "assets/audio/tilawen/001007.mp3"},
        {1, 8, false, "https://verses.test/data/Tilawen_128kbps/001008.mp3"},
        {114, 6, true, "assets/audio/tilawen/114006.mp3"},
        {114, 7, false, "https://verses.test/data/Tilawen_128kbps/114007.mp3"},
        {67, 5, true, "assets/audio/tilawen/067005.mp3"},
        {67, 6, false, "https://verses.test/data/Tilawen_128kbps/067006.mp3"},
        {112, 1, true, "assets/audio/tilawen/112001.mp3"},
        {3, 1, false, "https://verses.test/data/Tilawen_128kbps/003001.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.surah << ":" << c.ayah);
        EXPECT_EQ(hasLocalAudio(c.surah, c.ayah), c.local);
        EXPECT_EQ(verseSource(c.surah, c.ayah), QString::fromLatin1(c.source));
    }
}

TEST(AudioFiles, WordSourcesDependOnTheSurahOnly)
{
    struct Case {
        int surah, ayah, pos;
        const char* source;
    };
    // Three digits are a minimum width: position 3 becomes 003, while 1234 is written in full. The
    // remote folder takes the surah unpadded.
    const Case cases[] = {
        // The verse audio of 2:255 ships, its words do not; a trailing slash of the base is not doubled.
        {2, 255, 3, "https://words.test/words/2/002_255_003.mp3"},
        {112, 1, 1, "assets/audio/words/112001001.mp3"},
        {1, 2, 3, "assets/audio/words/001002003.mp3"},
        {67, 30, 12, "assets/audio/words/067030012.mp3"},
        {113, 5, 1, "assets/audio/words/113005001.mp3"},
        {114, 6, 4, "assets/audio/words/114006004.mp3"},
        {18, 110, 1234, "https://words.test/words/18/018_110_1234.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.surah << ":" << c.ayah << ":" << c.pos);
        EXPECT_EQ(wordSource(c.surah, c.ayah, c.pos), QString::fromLatin1(c.source));
    }
    EXPECT_FALSE(hasWordAudio(2));
    EXPECT_FALSE(hasWordAudio(111));
}

TEST(AudioFiles, UnconfiguredHostGivesAnEmptyAddressNotARelativePath)
{
    // A null string and a blank one both count as not configured.
    const AudioHosts none{QString(), QStringLiteral("  ")};
    EXPECT_TRUE(ayahAudioUrl(none, 2, 1).isEmpty());
    EXPECT_TRUE(wordAudioUrl(none, 2, 1, 1).isEmpty());
    // A bare path would still be a valid relative QUrl, so emptiness and validity are both
    // checked.
    EXPECT_FALSE(ayahAudioUrl(none, 2, 1).isValid());
}
