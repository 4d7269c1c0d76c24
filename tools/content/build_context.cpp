/*
 * Finds the inputs of the content build, reads them and reports on them. A lookup that finds
 * nothing notes the gap in the log and returns an empty optional, so the caller decides how to go
 * on. The readers throw std::runtime_error instead; the JSON and line readers both load through
 * readWholeFile, so its error passes through them.
 */
#include "tools/content/build_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonParseError>
#include <QTextStream>

#include <stdexcept>

namespace kalimor::content {

void BuildLog::info(const QString& line)
{
    QTextStream(stdout) << line << Qt::endl;
}

void BuildLog::missing(const QString& source, const QString& consequence)
{
    missing_ << source;
    QTextStream(stdout) << "   missing source " << source << ": " << consequence << Qt::endl;
}

void BuildLog::warn(const QString& line)
{
    ++warnings_;
    QTextStream(stdout) << "   note: " << line << Qt::endl;
}

namespace {

std::optional<QString> existing(const QString& root, const QString& relative, const QString& what, BuildLog* log)
{
    const QString path = QDir(root).filePath(relative);
    // An empty root counts as missing, since QDir would take it for the current folder and could
    // match a file there.
    if (!root.isEmpty() && QFileInfo::exists(path))
        return path;
    if (log)
        log->missing(relative, what);
    return std::nullopt;
}

} // namespace

std::optional<QString> BuildContext::source(const QString& relative, const QString& what) const
{
    return existing(sourcesDir, relative, what, log);
}

std::optional<QString> BuildContext::npm(const QString& relative, const QString& what) const
{
    return existing(npmDir, relative, what, log);
}

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    return file.readAll();
}

QJsonDocument readJsonFile(const QString& path)
{
    QJsonParseError error{};
    QJsonDocument doc = QJsonDocument::fromJson(readWholeFile(path), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("bad JSON in " + path.toStdString() + ": " + error.errorString().toStdString());
    return doc;
}

QStringList readLines(const QString& path)
{
    QString text = QString::fromUtf8(readWholeFile(path));
    // Drops every carriage return, so CRLF files split like LF ones.
    text.remove(QLatin1Char('\r'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A closing line end leaves an empty last piece: "a\nb\n" splits into "a", "b" and "". Only
    // that one goes; earlier blank lines stay.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace kalimor::content
