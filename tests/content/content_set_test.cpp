// A content build installs its four databases and the manifest together: the
// real builder, run twice on small source trees, the second time failing at
// its third database, and the installing step on its own.

#include "tools/content/content_set.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

using namespace kalimor::content;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file of a folder with its bytes.
std::map<QString, QByteArray> snapshot(const QString& dir)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
        files[name] = readFile(QDir(dir).filePath(name));
    return files;
}

struct BuilderRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class ContentSet : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString sources() const { return tmp.filePath(QStringLiteral("sources")); }
    QString npm() const { return tmp.filePath(QStringLiteral("npm")); }
    QString out() const { return tmp.filePath(QStringLiteral("out")); }

    // The npm package with one surah of one verse and its English translation.
    void writeQuranPackage(const QString& translation)
    {
        const QJsonObject verse{{QStringLiteral("id"), 1}, {QStringLiteral("text"), QStringLiteral("بِسۡمِ ٱللَّهِ")},
                                {QStringLiteral("translation"), translation}};
        const QJsonObject chapter{{QStringLiteral("id"), 1}, {QStringLiteral("name"), QStringLiteral("الفاتحة")},
                                  {QStringLiteral("transliteration"), QStringLiteral("Al-Fatihah")},
                                  {QStringLiteral("translation"), QStringLiteral("The Opener")},
                                  {QStringLiteral("type"), QStringLiteral("meccan")},
                                  {QStringLiteral("total_verses"), 1}, {QStringLiteral("verses"), QJsonArray{verse}}};
        for (const char* file : {"quran.json", "quran_en.json"})
            writeFile(npm() + QStringLiteral("/quran-json/dist/") + QLatin1String(file),
                      QJsonDocument(QJsonArray{chapter}).toJson());
    }

    BuilderRun runBuilder()
    {
        QProcess builder;
        builder.start(QStringLiteral(KALIMOR_CONTENT_TOOL),
                      {QStringLiteral("--sources"), sources(), QStringLiteral("--npm"), npm(), QStringLiteral("--out"), out()});
        EXPECT_TRUE(builder.waitForFinished(120000));
        return BuilderRun{builder.exitStatus() == QProcess::NormalExit ? builder.exitCode() : -1,
                   QString::fromUtf8(builder.readAllStandardOutput()), QString::fromUtf8(builder.readAllStandardError())};
    }
};

} // namespace

TEST_F(ContentSet, ABuildThatFailsAtItsThirdDatabaseLeavesThePreviousSetWhole)
{
    ASSERT_TRUE(tmp.isValid());
    writeQuranPackage(QStringLiteral("In the name of Allah"));
    const BuilderRun first = runBuilder();
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const std::map<QString, QByteArray> previous = snapshot(out());
    for (const char* file : {"quran.db", "library.db", "tafsir.db", "dict.db", "manifest.json", "manifest.txt"})
        EXPECT_EQ(previous.count(QLatin1String(file)), 1u) << file;

    // A new translation for the first database, and a commentary file that
    // cannot be read for the third.
    writeQuranPackage(QStringLiteral("In the name of God"));
    writeFile(sources() + QStringLiteral("/tafsir/tafsir/en-tafisr-ibn-kathir/1.json"), "{\"ayahs\": [");
    const BuilderRun failed = runBuilder();
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains(QStringLiteral("step tafsir.db failed"))) << failed.err.toStdString();
    EXPECT_TRUE(failed.err.contains(QStringLiteral("1.json"))) << failed.err.toStdString();
    EXPECT_FALSE(failed.out.contains(QStringLiteral("== dict.db"))) << "the build stops at the failing step";
    // Byte for byte the previous files, and nothing left beside them.
    EXPECT_EQ(snapshot(out()), previous);

    // Once the source is mended the new translation arrives: the failed build
    // did have a new quran.db to install.
    ASSERT_TRUE(QFile::remove(sources() + QStringLiteral("/tafsir/tafsir/en-tafisr-ibn-kathir/1.json")));
    const BuilderRun mended = runBuilder();
    ASSERT_EQ(mended.exitCode, 0) << mended.err.toStdString();
    const std::map<QString, QByteArray> next = snapshot(out());
    EXPECT_NE(next.at(QStringLiteral("quran.db")), previous.at(QStringLiteral("quran.db")));
    EXPECT_EQ(next.size(), previous.size());
}

TEST_F(ContentSet, InstallingIsAllOrNothing)
{
    ASSERT_TRUE(tmp.isValid());
    const QDir dir(tmp.path());
    const auto path = [&](const char* name) { return dir.filePath(QLatin1String(name)); };
    writeFile(path("a.db"), "old a");
    writeFile(path("c.db"), "old c");
    writeFile(path("a.db.tmp"), "new a");
    writeFile(path("b.db.tmp"), "new b"); // b has no previous file
    writeFile(path("c.db.tmp"), "new c");
    const std::vector<std::pair<QString, QString>> moves{
        {path("a.db.tmp"), path("a.db")}, {path("b.db.tmp"), path("b.db")}, {path("c.db.tmp"), path("c.db")}};

    // The third staged file is gone: the two moved before it are undone.
    ASSERT_TRUE(QFile::remove(path("c.db.tmp")));
    EXPECT_THROW(installTogether(moves), std::runtime_error);
    EXPECT_EQ(snapshot(tmp.path()), (std::map<QString, QByteArray>{{QStringLiteral("a.db"), "old a"},
                                                                    {QStringLiteral("c.db"), "old c"}}));

    writeFile(path("a.db.tmp"), "new a");
    writeFile(path("b.db.tmp"), "new b");
    writeFile(path("c.db.tmp"), "new c");
    installTogether(moves);
    EXPECT_EQ(snapshot(tmp.path()),
              (std::map<QString, QByteArray>{
                  {QStringLiteral("a.db"), "new a"}, {QStringLiteral("b.db"), "new b"}, {QStringLiteral("c.db"), "new c"}}));
}
