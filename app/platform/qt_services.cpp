#include "app/platform/qt_services.h"

#include <QAudioOutput>
#include <QFileDialog>
#include <QMediaPlayer>
#include <QStandardPaths>
#include <QTimer>

#include "app/platform/private_files.h"

namespace kalimor {

namespace {

// The user's preference file, private (it holds the e-mail) before QSettings
// first writes it: QSettings replaces the file by a new one that keeps the
// mode of the old, so the mode set here stays.
QString privatePreferencePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString path = folder + QStringLiteral("/preferences.ini");
    if (!ensurePrivateFolder(folder) || !ensurePrivateFile(path))
        qWarning().noquote() << "SettingsPreferenceStore: cannot make" << path << "private";
    return path;
}

} // namespace

SettingsPreferenceStore::SettingsPreferenceStore() : SettingsPreferenceStore(privatePreferencePath()) {}

SettingsPreferenceStore::SettingsPreferenceStore(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

std::optional<QString> SettingsPreferenceStore::getString(const QString& key) const
{
    const QVariant v = settings_->value(key);
    if (!v.isValid() || v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

void SettingsPreferenceStore::setString(const QString& key, const QString& value)
{
    settings_->setValue(key, value);
    settings_->sync();
}

std::optional<qint64> SettingsPreferenceStore::getInt(const QString& key) const
{
    const QVariant v = settings_->value(key);
    if (!v.isValid())
        return std::nullopt;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

void SettingsPreferenceStore::setInt(const QString& key, qint64 value)
{
    settings_->setValue(key, value);
    settings_->sync();
}

void SettingsPreferenceStore::remove(const QString& key)
{
    settings_->remove(key);
    settings_->sync();
}

void FileSaveDialog::chooseSavePath(const QString& suggestedName, const QStringList& nameFilters,
                                    std::function<void(std::optional<QString>)> done)
{
    // Opened from the event loop so the caller's handler returns first.
    QTimer::singleShot(0, [suggestedName, nameFilters, done = std::move(done)] {
        const QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/' + suggestedName;
        const QString path = QFileDialog::getSaveFileName(nullptr, QString(), start, nameFilters.join(QStringLiteral(";;")));
        done(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
    });
}

MediaAudioPlayer::MediaAudioPlayer(QObject* parent)
    : AudioPlayer(parent), player_(new QMediaPlayer(this)), output_(new QAudioOutput(this))
{
    player_->setAudioOutput(output_);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        switch (status) {
        case QMediaPlayer::LoadingMedia: setState(State::loading); break;
        case QMediaPlayer::EndOfMedia: setState(State::completed); break;
        case QMediaPlayer::InvalidMedia: setState(State::failed); break;
        default: break;
        }
    });
    connect(player_, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState s) {
        if (s == QMediaPlayer::PlayingState)
            setState(State::playing);
    });
    connect(player_, &QMediaPlayer::errorOccurred, this, [this] { setState(State::failed); });
}

MediaAudioPlayer::~MediaAudioPlayer() = default;

void MediaAudioPlayer::load(const QUrl& source, quint64 generation)
{
    generation_ = generation;
    player_->setSource(source);
}

void MediaAudioPlayer::play()
{
    player_->play();
}

void MediaAudioPlayer::stop()
{
    player_->stop();
    setState(State::idle);
}

void MediaAudioPlayer::setState(State s)
{
    if (s == state_)
        return;
    state_ = s;
    Q_EMIT stateChanged(s, generation_);
}

} // namespace kalimor
