/*
 * Turns verse and word numbers into asset paths and remote addresses; two tables say which of them
 * the audio controller tries first. The disk is not checked here, so a listed file may be absent.
 */
#include "app/state/audio_files.h"

namespace kalimor {

namespace {

// At least three digits; a longer number keeps all of its digits.
QString three(int n)
{
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

QUrl remote(const QString& base, const QString& path)
{
    QString root = base.trimmed();
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    // Also reached by a base of only slashes or spaces; the path alone would form a valid relative
    // URL, which the controller would accept.
    if (root.isEmpty())
        return {};
    return QUrl(root + path);
}

struct VerseRange {
    int surah;
    int first;
    int last;
};

// The verses of the shipped recitation.
constexpr VerseRange kLocalVerses[] = {
    {1, 1, 7}, {2, 255, 255}, {67, 1, 5}, {112, 1, 4}, {113, 1, 5}, {114, 1, 6},
};

// Surah 2 is not listed although 2:255 has verse audio, so its words come from the service.
constexpr int kWordAudioSurahs[] = {1, 67, 112, 113, 114};

} // namespace

bool hasLocalAudio(int surah, int ayah)
{
    for (const VerseRange& r : kLocalVerses) {
        if (r.surah == surah && ayah >= r.first && ayah <= r.last)
            return true;
    }
    return false;
}

QString audioAsset(int surah, int ayah)
{
    // Fixed widths keep the joined numbers distinct: unpadded, 1:11 and 11:1 would both give 111.
    return QStringLiteral("assets/audio/tilawen/") + three(surah) + three(ayah) + QStringLiteral(".mp3");
}

QUrl ayahAudioUrl(const AudioHosts& hosts, int surah, int ayah)
{
    return remote(hosts.verseBase,
                  QStringLiteral("/data/Tilawen_128kbps/") + three(surah) + three(ayah) + QStringLiteral(".mp3"));
}

bool hasWordAudio(int surah)
{
    for (int s : kWordAudioSurahs) {
        if (s == surah)
            return true;
    }
    return false;
}

QString wordAudioAsset(int surah, int ayah, int position)
{
    return QStringLiteral("assets/audio/words/") + three(surah) + three(ayah) + three(position) +
           QStringLiteral(".mp3");
}

QUrl wordAudioUrl(const AudioHosts& hosts, int surah, int ayah, int position)
{
    // Only the folder is unpadded: word 3 of 2:255 gives /words/2/002_255_003.mp3.
    return remote(hosts.wordBase, QStringLiteral("/words/") + QString::number(surah) + QLatin1Char('/') +
                                      three(surah) + QLatin1Char('_') + three(ayah) + QLatin1Char('_') +
                                      three(position) + QStringLiteral(".mp3"));
}

} // namespace kalimor
