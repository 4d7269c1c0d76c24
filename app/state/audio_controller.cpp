#include "app/state/audio_controller.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <exception>

#include "app/data/repo.h"
#include "app/state/providers.h"

namespace kalimor {

namespace {


QString verseText(const VerseRef& v)
{
    return QString::number(v.surah) + QLatin1Char(':') + QString::number(v.ayah);
}

} // namespace

AudioController::Parts AudioController::partsOf(Providers& providers)
{
    return Parts{providers.data.repoProviderSafe, providers.quran.playingAyahProvider,
                 providers.services.audioPlayers(), providers.audioHosts, providers.paths.assetsDir};
}

AudioController::AudioController(Parts parts) : parts_(std::move(parts)), player_(parts_.players.create())
{
    // The connection ends with the player, which the controller owns.
    QObject::connect(player_.get(), &AudioPlayer::stateChanged, player_.get(),
                     [this](AudioPlayer::State state, quint64 generation) { onPlayerState(state, generation); });
}

AudioController::~AudioController() = default;

void AudioController::playSurah(int surah, std::optional<int> fromAyah)
{
    const std::shared_ptr<Repo> repo = parts_.repoSafe.get();
    if (!repo || !player_ || !isValidSurah(surah))
        return;
    int count = 0;
    try {
        // Looked up by id rather than by position, so a partial surah table
        // cannot start another surah's recitation.
        for (const Surah& s : repo->surahs()) {
            if (s.id == surah) {
                count = s.ayahCount;
                break;
            }
        }
    } catch (const std::exception& e) {
        qWarning().noquote() << "AudioController: surahs not readable:" << e.what();
        return;
    }
    if (count < 1)
        return;

    QList<VerseRef> verses;
    verses.reserve(count);
    for (int a = 1; a <= count; ++a)
        verses.append(VerseRef{surah, a});
    queue_ = std::move(verses);
    index_ = fromAyah ? std::clamp(*fromAyah - 1, 0, count - 1) : 0;
    playCurrent();
}

void AudioController::playCurrent()
{
    if (index_ < 0 || index_ >= queue_.size()) {
        stop();
        return;
    }
    const VerseRef verse = queue_.at(index_);
    // Before anything loads, so the views show the verse at once.
    parts_.playingAyah.set(verse);
    if (!player_)
        return;

    QString error;
    const QUrl source = sourceFor(hasLocalAudio(verse.surah, verse.ayah), audioAsset(verse.surah, verse.ayah),
                                  ayahAudioUrl(parts_.hosts, verse.surah, verse.ayah),
                                  QStringLiteral("no address for the verse audio service"), &error);
    if (!error.isEmpty()) {
        failVerse(verse, error);
        return;
    }
    source_ = Source::verse;
    sourceVerse_ = verse;
    const quint64 generation = ++generation_;
    player_->load(source, generation);
    // A synchronous failure of the load has already taken the failure path.
    if (generation != generation_ || source_ != Source::verse)
        return;
    player_->play();
}

void AudioController::next()
{
    ++index_;
    if (index_ < queue_.size())
        playCurrent();
    else
        stop();
}

void AudioController::stop()
{
    source_ = Source::none;
    // Whatever the stopped source still reports is no longer ours.
    ++generation_;
    if (player_)
        player_->stop();
    parts_.playingAyah.set(std::nullopt);
}

void AudioController::playWord(int surah, int ayah, int position)
{
    queue_.clear();
    index_ = 0;
    parts_.playingAyah.set(std::nullopt);
    if (!player_)
        return;

    QString error;
    const QUrl source = sourceFor(hasWordAudio(surah), wordAudioAsset(surah, ayah, position),
                                  wordAudioUrl(parts_.hosts, surah, ayah, position),
                                  QStringLiteral("no address for the word audio service"), &error);
    if (!error.isEmpty()) {
        failWord(error);
        return;
    }
    source_ = Source::word;
    const quint64 generation = ++generation_;
    player_->load(source, generation);
    if (generation != generation_ || source_ != Source::word)
        return;
    player_->play();
    if (generation != generation_ || source_ != Source::word)
        return;
    qInfo().noquote() << QStringLiteral("WORDAUDIO: %1:%2:%3 ok").arg(surah).arg(ayah).arg(position);
}

void AudioController::dispose()
{
    source_ = Source::none;
    player_.reset();
}

void AudioController::onPlayerState(AudioPlayer::State state, quint64 generation)
{
    // A report of a superseded load: the recitation the user asked for since
    // must not end on an old failure, nor advance on an old completion.
    if (generation != generation_)
        return;
    switch (state) {
    case AudioPlayer::State::completed:
        // Also after a word: its queue is empty, so this stops.
        source_ = Source::none;
        next();
        break;
    case AudioPlayer::State::failed: {
        const QString error = QStringLiteral("the player could not play the source");
        if (source_ == Source::verse)
            failVerse(sourceVerse_, error);
        else if (source_ == Source::word)
            failWord(error);
        break;
    }
    default: break;
    }
}

QUrl AudioController::sourceFor(bool listedAsset, const QString& assetPath, const QUrl& remote,
                                 const QString& noRemote, QString* error) const
{
    // A listed asset that is not in the folder (recitations are not shipped;
    // the user may place some) is fetched from the service instead.
    if (listedAsset) {
        QString missing;
        const QUrl local = assetUrl(assetPath, &missing);
        if (missing.isEmpty())
            return local;
        if (remote.isValid() && !remote.isEmpty())
            return remote;
        *error = missing;
        return {};
    }
    if (remote.isValid() && !remote.isEmpty())
        return remote;
    *error = noRemote;
    return {};
}

QUrl AudioController::assetUrl(const QString& assetPath, QString* error) const
{
    // Asset paths name the shipped folder "assets/"; on disk it is `assetsDir`.
    static const QString prefix = QStringLiteral("assets/");
    const QString relative = assetPath.startsWith(prefix) ? assetPath.mid(prefix.size()) : assetPath;
    const QString file = QDir(parts_.assetsDir).filePath(relative);
    if (parts_.assetsDir.isEmpty() || !QFileInfo(file).isFile()) {
        *error = QStringLiteral("no asset file ") + assetPath;
        return {};
    }
    return QUrl::fromLocalFile(file);
}

void AudioController::failVerse(const VerseRef& verse, const QString& error)
{
    qWarning().noquote() << QStringLiteral("AYAHAUDIO HATA ") + verseText(verse) + QStringLiteral(" → ") + error;
    // The recitation ends here; later verses are not tried.
    stop();
    verseFailures_.set(verseFailures_.get() + 1);
}

void AudioController::failWord(const QString& error)
{
    source_ = Source::none;
    qWarning().noquote() << QStringLiteral("WORDAUDIO HATA: ") + error;
}

} // namespace kalimor
