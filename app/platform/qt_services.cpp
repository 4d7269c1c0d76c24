#include "app/platform/qt_services.h"

#include <QAudioOutput>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// --- reading a damaged file ----------------------------------------------
// QSettings writes each key on one line, escaped so that nothing but
// printable text is left: a raw control byte, a key it would have escaped,
// an open quote or a dangling backslash at the end of a line, or a last line
// without its line break are damage, never something it wrote.

bool isControlByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t') || u == 0x7f;
}

bool isHexDigits(QByteArrayView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// A key (or a section name) as QSettings writes it: letters, digits, "_-.",
// a backslash between groups, and %XX or %UXXXX for any other character.
bool isWrittenKey(QByteArrayView key)
{
    if (key.isEmpty())
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (c == '%') {
            const bool wide = i + 1 < key.size() && key[i + 1] == 'U';
            const qsizetype from = wide ? i + 2 : i + 1;
            const qsizetype digits = wide ? 4 : 2;
            if (from + digits > key.size() || !isHexDigits(key.sliced(from, digits)))
                return false;
            i = from + digits - 1;
        } else if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.' && c != '\\') {
            return false;
        }
    }
    return true;
}

// A value whose quotes and escapes all end on its line.
bool isClosedValue(QByteArrayView value)
{
    bool quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\') {
            if (i + 1 == value.size())
                return false; // QSettings would join the next line to this one
            ++i;
        } else if (value[i] == '"') {
            quoted = !quoted;
        }
    }
    return !quoted;
}

bool isReadableLine(QByteArrayView line)
{
    if (std::any_of(line.begin(), line.end(), isControlByte))
        return false;
    const QByteArrayView text = line.trimmed();
    if (text.isEmpty() || text.startsWith(';'))
        return true;
    if (text.startsWith('[')) {
        // "%General" names a group called General, which "[General]" cannot.
        const QByteArrayView name = text.sliced(1, std::max<qsizetype>(0, text.size() - 2));
        return text.endsWith(']') && (isWrittenKey(name) || name == "%General");
    }
    const qsizetype equals = text.indexOf('=');
    return equals > 0 && isWrittenKey(text.first(equals).trimmed()) && isClosedValue(text.sliced(equals + 1));
}

struct ReadableLines {
    QByteArray text; // the lines that read well, each with its line break
    bool damaged = false;
};

// The lines of `bytes` that QSettings could have written. A line of invalid
// UTF-8 is kept with U+FFFD in place of the broken bytes, as QSettings reads
// it: a name with one odd letter is worth more than a lost sign-in.
ReadableLines readableLines(const QByteArray& bytes)
{
    ReadableLines out;
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.last().isEmpty())
        out.damaged = true; // cut short: QSettings ends every line it writes
    lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!isReadableLine(line)) {
            out.damaged = true;
            continue;
        }
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(line);
        if (utf8.hasError()) {
            out.damaged = true;
            line = decoded.toUtf8();
        }
        out.text += line + '\n';
    }
    return out;
}

// The name of the copy of a damaged `path`, from the time of the copy;
// `attempt` above 1 tells apart copies made within one second.
QString damagedCopyName(const QString& path, int attempt)
{
    const QFileInfo info(path);
    QString name = info.completeBaseName() + QStringLiteral(".damaged-") +
                   QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    if (attempt > 1)
        name += u'-' + QString::number(attempt);
    if (!info.suffix().isEmpty())
        name += u'.' + info.suffix();
    return info.absoluteDir().filePath(name);
}

// --- why a write failed ----------------------------------------------------
// QSettings says only that a write failed. The cause is found by doing what
// it does: opening the file for writing, then writing a new file of about
// the same size beside it.

int writeErrnoNear(const QString& path, qint64 size)
{
    const QByteArray file = QFile::encodeName(path);
    struct stat st {};
    if (::stat(file.constData(), &st) == 0) {
        const int fd = ::open(file.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd < 0)
            return errno;
        ::close(fd);
    } else if (errno != ENOENT) {
        return errno; // ENOTDIR: a part of the path is a file
    }
    QByteArray probe = QFile::encodeName(QFileInfo(path).absolutePath() + QStringLiteral("/.write-probe-XXXXXX"));
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return errno;
    int error = 0;
    const QByteArray block(4096, ' ');
    for (qint64 left = size; left > 0 && error == 0;) {
        const ssize_t n = ::write(fd, block.constData(), std::size_t(std::min<qint64>(left, block.size())));
        if (n < 0)
            error = errno;
        else
            left -= n;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    ::unlink(probe.constData());
    return error;
}

QMap<QString, QVariant> allValues(const QSettings& settings)
{
    QMap<QString, QVariant> values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// A write QSettings took for good can still be cut short by a size limit
// (it reports none of it): a file it wrote whole ends with a line break.
bool endsWhole(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return true; // nothing had to be written; a file that could not be made is an access error
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() == 0)
        return true;
    return file.seek(file.size() - 1) && file.read(1) == "\n";
}

} // namespace

SettingsPreferenceStore::SettingsPreferenceStore() : SettingsPreferenceStore(privatePreferencePath()) {}

SettingsPreferenceStore::SettingsPreferenceStore(const QString& iniPath)
    : path_(iniPath), retryTimer_(std::make_unique<QTimer>())
{
    mendIfDamaged();
    settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    retryTimer_->setSingleShot(true);
    QObject::connect(retryTimer_.get(), &QTimer::timeout, retryTimer_.get(), [this] { retry(); });
}

SettingsPreferenceStore::~SettingsPreferenceStore()
{
    // One last try for values a failing write still holds; nobody is left to hear of it.
    if (unsaved_)
        attempt();
}

void SettingsPreferenceStore::mendIfDamaged()
{
    QFile file(path_);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "SettingsPreferenceStore: cannot read" << path_;
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    const ReadableLines readable = readableLines(bytes);
    bool damaged = readable.damaged;
    if (!damaged) {
        const QSettings reader(path_, QSettings::IniFormat);
        damaged = reader.status() != QSettings::NoError;
    }
    if (!damaged)
        return;
    keepCopy(bytes);
    if (copyPath_.isEmpty())
        return; // nothing is replaced while no copy keeps it
    QSaveFile mended(path_);
    if (!mended.open(QIODevice::WriteOnly) || mended.write(readable.text) != readable.text.size() || !mended.commit())
        qWarning().noquote() << "SettingsPreferenceStore: cannot mend" << path_;
    keepPrivateIfPresent(path_);
}

void SettingsPreferenceStore::keepCopy(const QByteArray& damaged)
{
    if (copyTried_)
        return;
    copyTried_ = true;
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString name = damagedCopyName(path_, attempt);
        QFile copy(name);
        // NewOnly: an earlier copy of the same second is never overwritten.
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            if (QFileInfo::exists(name))
                continue;
            break;
        }
        const bool written = copy.write(damaged) == damaged.size() && copy.flush();
        copy.close();
        if (written && keepPrivateIfPresent(name)) {
            copyPath_ = name;
            qWarning().noquote() << "SettingsPreferenceStore: damaged file copied to" << name;
            return;
        }
        QFile::remove(name);
        break;
    }
    qWarning().noquote() << "SettingsPreferenceStore: cannot copy the damaged" << path_;
}

void SettingsPreferenceStore::noteDamaged(const QString& key)
{
    if (!damagedKeys_.contains(key))
        damagedKeys_.append(key);
    if (copyTried_)
        return;
    // Read from the file, not from QSettings: the copy keeps what the file held.
    QFile file(path_);
    if (file.open(QIODevice::ReadOnly))
        keepCopy(file.readAll());
}

bool SettingsPreferenceStore::takeDamaged(const QString& key)
{
    return damagedKeys_.removeOne(key);
}

void SettingsPreferenceStore::setWriteFailureListener(std::function<bool(int osError)> listener)
{
    failureListener_ = std::move(listener);
    if (untoldFailure_)
        tellFailure(*untoldFailure_);
}

void SettingsPreferenceStore::tellFailure(int error)
{
    if (failureTold_)
        return;
    failureTold_ = failureListener_ && failureListener_(error);
    if (failureTold_)
        untoldFailure_.reset();
    else
        untoldFailure_ = error;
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
    if (unsaved_)
        unsaved_->insert(key, value); // the next attempt's QSettings gets it
    else
        settings_->setValue(key, value);
    write();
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
    if (unsaved_)
        unsaved_->insert(key, value); // the next attempt's QSettings gets it
    else
        settings_->setValue(key, value);
    write();
}

void SettingsPreferenceStore::remove(const QString& key)
{
    if (unsaved_)
        unsaved_->remove(key);
    else
        settings_->remove(key);
    write();
}

void SettingsPreferenceStore::write()
{
    if (attempt()) {
        retryTimer_->stop();
        retriesMade_ = 0;
        return;
    }
    // A retry already on its way carries this write as well.
    if (!retryTimer_->isActive()) {
        retriesMade_ = 0;
        retryTimer_->start(kRetryDelaysMs[0]);
    }
}

bool SettingsPreferenceStore::attempt()
{
    if (unsaved_) {
        settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
        settings_->clear();
        for (auto it = unsaved_->cbegin(); it != unsaved_->cend(); ++it)
            settings_->setValue(it.key(), it.value());
    }
    settings_->sync();
    const bool written = settings_->status() != QSettings::AccessError && endsWhole(path_);
    if (written)
        unsaved_.reset();
    else if (!unsaved_)
        unsaved_ = allValues(*settings_);
    return written;
}

void SettingsPreferenceStore::retry()
{
    if (attempt()) {
        retriesMade_ = 0;
        return;
    }
    ++retriesMade_;
    if (retriesMade_ < kRetryDelaysMs.size()) {
        retryTimer_->start(kRetryDelaysMs[retriesMade_]);
        return;
    }
    retriesMade_ = 0;
    qint64 size = QFileInfo(path_).size() + 4096;
    for (const QVariant& value : *unsaved_)
        size += value.toString().toUtf8().size() * 2;
    const int error = writeErrnoNear(path_, size);
    qWarning().noquote() << "SettingsPreferenceStore: cannot write" << path_ << "errno" << error;
    tellFailure(error);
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
