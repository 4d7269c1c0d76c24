#include "app/services/export.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "app/data/db.h"
#include "app/data/doc_keys.h"
#include "app/data/repo.h"
#include "app/l10n/strings.h"
#include "app/platform/services.h"
#include "app/services/save_problem.h"

namespace kalimor {

namespace {

const QString kMarkdownFilter = QStringLiteral("Markdown (*.md)");
const QString kSqliteFilter = QStringLiteral("SQLite (*.db)");

// The names a label needs, each list read once per export rather than once
// per marking.
class LabelLookups {
public:
    explicit LabelLookups(Repo& repo) : repo_(repo) {}
    Repo& repo() { return repo_; }

    const Surah* surah(qint64 id)
    {
        if (!surahs_) {
            surahs_.emplace();
            for (Surah& s : repo_.surahs())
                surahs_->emplace(s.id, std::move(s));
        }
        return find(*surahs_, id);
    }
    const Book* book(qint64 id)
    {
        if (!books_) {
            books_.emplace();
            for (Book& b : repo_.books())
                books_->emplace(b.id, std::move(b));
        }
        return find(*books_, id);
    }
    const std::vector<TafsirInfo>& tafsirs()
    {
        if (!tafsirs_)
            tafsirs_ = repo_.tafsirs();
        return *tafsirs_;
    }
    const std::vector<TranslationInfo>& translations()
    {
        if (!translations_)
            translations_ = repo_.translations();
        return *translations_;
    }

    // The surah named by a key part; nothing for a part that is not a number
    // or not a surah.
    const Surah* surahOfPart(const QString& part)
    {
        const auto number = docKey::number(part);
        return number ? surah(*number) : nullptr;
    }

private:
    template <typename T>
    static const T* find(const std::map<qint64, T>& m, qint64 id)
    {
        const auto it = m.find(id);
        return it == m.end() ? nullptr : &it->second;
    }

    Repo& repo_;
    std::optional<std::map<qint64, Surah>> surahs_;
    std::optional<std::map<qint64, Book>> books_;
    std::optional<std::vector<TafsirInfo>> tafsirs_;
    std::optional<std::vector<TranslationInfo>> translations_;
};

std::optional<QString> labelOf(LabelLookups& lookups, const QString& key)
{
    const QStringList p = docKey::parts(key);
    const QString& kind = p.front();
    const QString sep = QStringLiteral(" · ");

    if (kind == docKey::kTafsir && p.size() >= 4) {
        const Surah* surah = lookups.surahOfPart(p.at(2));
        if (!surah)
            return std::nullopt;
        QString title = p.at(1);
        for (const TafsirInfo& t : lookups.tafsirs()) {
            if (t.key == p.at(1)) {
                title = shortTafsirTitle(t.title);
                break;
            }
        }
        return title + sep + surah->nameDe + QLatin1Char(' ') + p.at(2) + QLatin1Char(':') + p.at(3);
    }
    if (kind == docKey::kSection && p.size() >= 2) {
        const auto id = docKey::number(p.at(1));
        if (!id)
            return std::nullopt;
        const auto section = lookups.repo().sectionById(*id);
        if (!section)
            return std::nullopt;
        const Book* book = lookups.book(section->bookId);
        if (!book)
            return std::nullopt;
        const QString heading = section->heading.value_or(QString()).trimmed();
        return heading.isEmpty() ? book->title : book->title + sep + heading;
    }
    if (kind == docKey::kHadith && p.size() >= 2) {
        const auto id = docKey::number(p.at(1));
        if (!id)
            return std::nullopt;
        const auto hadith = lookups.repo().hadithById(*id);
        if (!hadith)
            return std::nullopt;
        const Book* book = lookups.book(hadith->bookId);
        if (!book)
            return std::nullopt;
        return book->title + QStringLiteral(" · No. ") + QString::number(hadith->hadithNo);
    }
    if (kind == docKey::kTranslation && p.size() >= 4) {
        const Surah* surah = lookups.surahOfPart(p.at(2));
        if (!surah)
            return std::nullopt;
        QString name = p.at(1);
        for (const TranslationInfo& t : lookups.translations()) {
            if (t.key == p.at(1)) {
                name = t.name;
                break;
            }
        }
        return name + sep + surah->nameDe + QLatin1Char(' ') + p.at(2) + QLatin1Char(':') + p.at(3);
    }
    return std::nullopt;
}

// The German texts of one kind of file: its refusal in the database folder
// and the lead of a failed write, which names the file ("%1").
struct FileKind {
    QString inDbFolder;
    QString notWritten;
};

FileKind markdownKind()
{
    return {S::exportInDbFolder(), S::exportNotWritten()};
}

FileKind backupKind()
{
    return {S::backupInDbFolder(), S::backupNotWritten()};
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// "Die Datei „…“ konnte nicht geschrieben werden. Kein Speicherplatz mehr frei."
QString failureText(const FileKind& kind, const QString& target, SaveProblem problem)
{
    return kind.notWritten.arg(native(target)) + QLatin1Char(' ') + problemText(problem);
}

SaveOutcome failedWith(const FileKind& kind, const QString& target, SaveProblem problem)
{
    return SaveOutcome::failed(failureText(kind, target, problem));
}

// The system's own words (English, SQL) help whoever reads the log, never
// the user: the toast says the cause in German.
void logDetail(const char* where, const QString& target, const QString& detail)
{
    qWarning().noquote() << where << native(target) << detail;
}

bool isInside(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

namespace fs = std::filesystem;

fs::path toPath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

QString fromPath(const fs::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

// Where a write to a chosen path lands. QSaveFile follows a link at the
// target, a dangling one too, so the checks must look at the end of the
// chain, not at the name the user picked.
struct ResolvedTarget {
    QString file;        // where the bytes go; empty when the chain is broken
    QStringList folders; // the real folder of every step, the first included
    bool loop = false;   // a loop or more links than the system would follow
    SaveProblem problem = SaveProblem::unexpected; // why a folder on the way is unusable
};

// As many links as Linux follows for one name before it gives up.
constexpr int kMaxLinks = 40;

ResolvedTarget resolveTarget(const QString& target)
{
    ResolvedTarget r;
    std::error_code absoluteError;
    fs::path next = fs::absolute(toPath(target), absoluteError);
    for (int links = 0;; ++links) {
        std::error_code ec;
        // canonical() resolves every link and ".." in the folder part itself.
        const fs::path folder = fs::canonical(next.parent_path(), ec);
        if (ec) {
            r.loop = ec == std::errc::too_many_symbolic_link_levels;
            r.problem = problemOfErrno(ec.value());
            return r;
        }
        r.folders.append(fromPath(folder));
        const fs::path name = next.filename();
        // "…/." and "…/.." name a folder, never a file in one.
        if (name.empty() || name == "." || name == "..") {
            r.file = fromPath(fs::weakly_canonical(next, ec));
            return r;
        }
        const fs::path here = folder / name;
        if (!fs::is_symlink(fs::symlink_status(here, ec))) {
            r.file = fromPath(here);
            return r;
        }
        if (links == kMaxLinks) {
            r.loop = true;
            return r;
        }
        const fs::path link = fs::read_symlink(here, ec);
        if (ec) {
            r.problem = problemOfErrno(ec.value());
            return r;
        }
        // A relative link is read from the folder that holds it.
        next = link.is_absolute() ? link : folder / link;
    }
}

// What the user's files must never land in: the folder of the live
// databases, also through a link (dangling or not), a chain of them or a
// relative path. Gives the file a write should go to, or the refusal.
std::variant<QString, SaveOutcome> checkedTarget(Repo& repo, const QString& target, const FileKind& kind)
{
    const ResolvedTarget resolved = resolveTarget(target);
    if (resolved.loop)
        return SaveOutcome::failed(S::targetLinkLoop().arg(native(target)));
    if (resolved.file.isEmpty())
        return failedWith(kind, target, resolved.problem);
    const QString dbFolder = QFileInfo(repo.db().user.path()).absoluteDir().canonicalPath();
    if (!dbFolder.isEmpty()) {
        bool inDbFolder = isInside(resolved.file, dbFolder);
        for (const QString& folder : resolved.folders)
            inDbFolder = inDbFolder || isInside(folder, dbFolder);
        if (inDbFolder)
            return SaveOutcome::failed(kind.inDbFolder);
    }
    if (QFileInfo(resolved.file).isDir())
        return SaveOutcome::failed(S::targetIsFolder().arg(native(target)));
    return resolved.file;
}

SaveOutcome writeBackup(Repo& repo, const QString& target)
{
    const FileKind kind = backupKind();
    const auto checked = checkedTarget(repo, target, kind);
    if (const auto* refusal = std::get_if<SaveOutcome>(&checked))
        return *refusal;
    const QFileInfo info(std::get<QString>(checked));
    // A fresh, empty file beside the target: the copy is complete before
    // anything at the target changes, and the rename below stays within one
    // file system, so it replaces the old file in one step.
    QTemporaryFile temp(info.absoluteDir().filePath(QStringLiteral(".Kalimor-Sicherung-XXXXXX.tmp")));
    temp.setAutoRemove(false);
    errno = 0;
    if (!temp.open()) {
        const int osError = errno;
        logDetail("backupUserDb: no file beside", target, temp.errorString());
        return failedWith(kind, target, problemOfFileError(temp.error(), osError));
    }
    const QString tempPath = temp.fileName();
    temp.close();

    try {
        repo.backupUserDbTo(tempPath);
    } catch (const DbError& e) {
        QFile::remove(tempPath);
        logDetail("backupUserDb: copy to", target, QString::fromUtf8(e.what()));
        return failedWith(kind, target, problemOfDbError(e));
    } catch (const std::exception& e) {
        QFile::remove(tempPath);
        logDetail("backupUserDb: copy to", target, QString::fromUtf8(e.what()));
        return failedWith(kind, target, SaveProblem::unexpected);
    }

    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(tempPath).toStdString()),
                            std::filesystem::path(QFile::encodeName(info.absoluteFilePath()).toStdString()), ec);
    if (ec) {
        QFile::remove(tempPath);
        logDetail("backupUserDb: rename onto", target, QString::fromLocal8Bit(ec.message().c_str()));
        return failedWith(kind, target, ec.category() == std::system_category() ? problemOfErrno(ec.value())
                                                                                : SaveProblem::unexpected);
    }
    return SaveOutcome::saved(target);
}

SaveOutcome writeMarkdown(Repo& repo, const QString& target)
{
    const FileKind kind = markdownKind();
    const auto checked = checkedTarget(repo, target, kind);
    if (const auto* refusal = std::get_if<SaveOutcome>(&checked))
        return *refusal;
    QString text;
    try {
        text = buildNotesMarkdown(repo);
    } catch (const std::exception& e) {
        logDetail("exportNotesMarkdown: reading the notes for", target, QString::fromUtf8(e.what()));
        return SaveOutcome::failed(S::notesNotReadable());
    }
    // Written beside the target and renamed over it on commit, so a failed
    // write leaves what was there. The explicit flush matters: commit() does
    // not notice when the last buffered bytes fail to reach the file (a full
    // disk), and would put a truncated export in place of the old one.
    QSaveFile file(std::get<QString>(checked));
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    if (written && file.commit())
        return SaveOutcome::saved(target);
    // Read before cancelWriting(), which puts its own "canceled" in place of
    // the true cause.
    const int osError = errno;
    const QFileDevice::FileError fileError = file.error();
    logDetail("exportNotesMarkdown: writing", target, file.errorString());
    if (!written)
        file.cancelWriting();
    return failedWith(kind, target, problemOfFileError(fileError, osError));
}

} // namespace

QString exportDateStamp(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

namespace {

// Stored text as the file may hold it. A NUL or an escape sequence pasted
// into a note would make most tools take the export for a binary file, so
// control characters go; tabs and line breaks are text and stay, a CR LF or a
// lone CR becoming the file's own LF.
QString plainText(const QString& stored)
{
    QString out;
    out.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        if (c == QLatin1Char('\r')) {
            if (i + 1 < stored.size() && stored.at(i + 1) == QLatin1Char('\n'))
                continue;
            out += QLatin1Char('\n');
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\t') || c.category() != QChar::Other_Control) {
            out += c;
        }
    }
    return out;
}

QString trimmedText(const QString& stored)
{
    return plainText(stored).trimmed();
}

std::optional<QString> guardedLabel(LabelLookups& lookups, const QString& docKey)
{
    // A broken key or a failing lookup must never stop the export: its
    // markings are grouped under the raw key instead.
    try {
        return labelOf(lookups, docKey);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<QString> sourceLabel(Repo& repo, const QString& docKey)
{
    LabelLookups lookups(repo);
    return guardedLabel(lookups, docKey);
}

QString buildNotesMarkdown(Repo& repo, const QDate& exportDate)
{
    QString out;
    auto line = [&out](const QString& text = QString()) {
        out += text;
        out += QLatin1Char('\n');
    };
    line(QStringLiteral("# Kalimor — Notizen & Markierungen"));
    line();
    line(QStringLiteral("Exportiert am ") + exportDateStamp(exportDate) + QLatin1Char('.'));
    line();

    std::map<int, QString> surahNames;
    for (const Surah& s : repo.surahs())
        surahNames.emplace(s.id, s.nameDe);

    // The export is the user's way to take all of it along: no limits here.
    const std::vector<Repo::VerseNote> notes = repo.notes(Repo::kAllRows);
    if (!notes.empty()) {
        line(QStringLiteral("## Vers-Notizen"));
        line();
        for (const Repo::VerseNote& n : notes) {
            const auto name = surahNames.find(n.surah);
            // Concatenated, not arg()-chained: a name could hold "%2".
            line(QStringLiteral("### ") + (name != surahNames.end() ? plainText(name->second) : QStringLiteral("Sure"))
                 + QLatin1Char(' ') + QString::number(n.surah) + QLatin1Char(':') + QString::number(n.ayah));
            line();
            line(trimmedText(n.text));
            line();
        }
    }

    const std::vector<Annotation> annotations = repo.allAnnotations(Repo::kAllRows);
    if (!annotations.empty()) {
        // Groups in order of first appearance, keyed by their label text.
        std::vector<std::pair<QString, QStringList>> groups;
        std::map<QString, size_t> groupIndex;
        LabelLookups lookups(repo);
        for (const Annotation& a : annotations) {
            const QString label = plainText(guardedLabel(lookups, a.docKey).value_or(a.docKey));
            QString entry = QStringLiteral("- „") + trimmedText(a.snippet) + QStringLiteral("“");
            const QString note = a.note ? trimmedText(*a.note) : QString();
            if (!note.isEmpty())
                entry += QStringLiteral("\n  - Notiz: ") + note;
            auto [it, fresh] = groupIndex.emplace(label, groups.size());
            if (fresh)
                groups.emplace_back(label, QStringList());
            groups[it->second].second.append(entry);
        }
        line(QStringLiteral("## Markierungen & Passagen-Notizen"));
        line();
        for (const auto& [label, entries] : groups) {
            line(QStringLiteral("### ") + label);
            line();
            for (const QString& entry : entries)
                line(entry);
            line();
        }
    }

    if (notes.empty() && annotations.empty())
        line(QStringLiteral("_Noch keine Notizen oder Markierungen._"));
    return out;
}

void exportNotesMarkdown(Repo& repo, SaveDialog& dialog, SaveDone done)
{
    const QString suggested = QStringLiteral("Kalimor-Notizen-%1.md").arg(exportDateStamp(QDate::currentDate()));
    dialog.chooseSavePath(suggested, {kMarkdownFilter},
                          [&repo, done = std::move(done)](std::optional<QString> path) {
                              done(path ? writeMarkdown(repo, *path) : SaveOutcome::cancelled());
                          });
}

void backupUserDb(Repo& repo, SaveDialog& dialog, SaveDone done)
{
    const QString suggested = QStringLiteral("Kalimor-Sicherung-%1.db").arg(exportDateStamp(QDate::currentDate()));
    dialog.chooseSavePath(suggested, {kSqliteFilter},
                          [&repo, done = std::move(done)](std::optional<QString> path) {
                              done(path ? writeBackup(repo, *path) : SaveOutcome::cancelled());
                          });
}

} // namespace kalimor
