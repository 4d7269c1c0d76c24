#pragma once

// What every part of the content build is given: where the unpacked source
// archives and the npm packages lie, and a log that records what was built and
// which sources were missing.

#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <optional>

namespace kalimor::content {

class BuildLog {
public:
    // A progress line, printed at once.
    void info(const QString& line);
    // A source that is not there: its tables stay empty. Printed and kept for
    // the manifest.
    void missing(const QString& source, const QString& consequence);
    // A source that is there but partly unusable (a verse that does not align,
    // an entry not found). Printed and counted.
    void warn(const QString& line);

    const QStringList& missingSources() const { return missing_; }
    int warnings() const { return warnings_; }

private:
    QStringList missing_;
    int warnings_ = 0;
};

struct BuildContext {
    QString sourcesDir; // <build>/sources: one folder per archive
    QString npmDir;     // <build>/npm/node_modules
    BuildLog* log = nullptr;

    // <sourcesDir>/<relative>, or nothing (with a line in the log) when that
    // file or folder does not exist.
    std::optional<QString> source(const QString& relative, const QString& what) const;
    std::optional<QString> npm(const QString& relative, const QString& what) const;
};

// Reads a whole file; throws std::runtime_error when it cannot be read.
QByteArray readWholeFile(const QString& path);
// Parses a JSON file; throws std::runtime_error naming the file on bad JSON.
QJsonDocument readJsonFile(const QString& path);
// The lines of a UTF-8 text file, without their line ends.
QStringList readLines(const QString& path);

} // namespace kalimor::content
