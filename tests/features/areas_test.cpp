// The areas of the screens use only the areas they name: every
// `import Kalimor.<Area>` in an area's QML (inline QML text included) and
// every include of `app/features/<area>/` in its C++ is its own area or one
// that its CMakeLists.txt lists under DEPENDS, and the named uses form no
// circle. A QML type use across areas shows in no include, so without this
// a circle could grow unseen.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace {

struct Area {
    QString folder;      // "quran"
    QString module;      // "Quran", of the URI Kalimor.Quran
    QStringList targets; // the area targets it names under DEPENDS
    QString target;      // its own target, "KalimorQuran"
};

QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString featuresDir()
{
    return QStringLiteral(KALIMOR_SOURCE_DIR "/app/features");
}

QList<Area> readAreas()
{
    static const QRegularExpression call(
        QStringLiteral(R"(kalimor_add_area\(\s*(\w+)\s+URI\s+Kalimor\.(\w+)((?:\s+DEPENDS(?:\s+\w+)+)?)\s*\))"));
    QList<Area> areas;
    const QStringList folders = QDir(featuresDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders) {
        const QRegularExpressionMatch m = call.match(readAll(featuresDir() + u'/' + folder + QStringLiteral("/CMakeLists.txt")));
        if (!m.hasMatch()) {
            ADD_FAILURE() << "app/features/" << folder.toStdString() << " declares no area";
            continue;
        }
        QStringList targets = m.captured(3).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        targets.removeAll(QStringLiteral("DEPENDS"));
        areas.append({folder, m.captured(2), targets, m.captured(1)});
    }
    return areas;
}

// What a file uses of other areas: the folder names behind its Kalimor.X
// imports and its app/features/X/ includes (the base module `Kalimor` and
// the root module are no area).
QSet<QString> usedAreas(const QString& path, const QHash<QString, QString>& folderOfModule)
{
    static const QRegularExpression qmlImport(QStringLiteral(R"(import Kalimor\.(\w+))"));
    static const QRegularExpression include(QStringLiteral(R"(#include\s+"app/features/(\w+)/)"));
    const QString text = readAll(path);
    QSet<QString> used;
    for (auto it = qmlImport.globalMatch(text); it.hasNext();) {
        const QString module = it.next().captured(1);
        used.insert(folderOfModule.value(module, QStringLiteral("<unknown module Kalimor.") + module + u'>'));
    }
    for (auto it = include.globalMatch(text); it.hasNext();)
        used.insert(it.next().captured(1));
    return used;
}

TEST(Areas, EveryUseOfAnotherAreaIsDeclaredAndTheAreasFormNoCircle)
{
    const QList<Area> areas = readAreas();
    ASSERT_GE(areas.size(), 2);
    QHash<QString, QString> folderOfModule;
    QHash<QString, QString> folderOfTarget;
    for (const Area& a : areas) {
        folderOfModule.insert(a.module, a.folder);
        folderOfTarget.insert(a.target, a.folder);
    }

    QHash<QString, QSet<QString>> declared;
    for (const Area& a : areas) {
        for (const QString& target : a.targets) {
            EXPECT_TRUE(folderOfTarget.contains(target)) << a.folder.toStdString() << " names " << target.toStdString();
            declared[a.folder].insert(folderOfTarget.value(target));
        }
    }

    int filesRead = 0;
    for (const Area& a : areas) {
        QDirIterator it(featuresDir() + u'/' + a.folder,
                        {QStringLiteral("*.qml"), QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            ++filesRead;
            for (const QString& used : usedAreas(path, folderOfModule)) {
                if (used == a.folder)
                    continue;
                EXPECT_TRUE(declared.value(a.folder).contains(used))
                    << QDir(QStringLiteral(KALIMOR_SOURCE_DIR)).relativeFilePath(path).toStdString() << " uses "
                    << used.toStdString() << ", which the area " << a.folder.toStdString() << " does not name";
            }
        }
    }
    EXPECT_GT(filesRead, 100);

    // Depth-first through the declared uses: meeting an area still on the
    // path is a circle.
    QHash<QString, int> state; // 1: on the path, 2: done
    QStringList path;
    std::function<void(const QString&)> visit = [&](const QString& folder) {
        state[folder] = 1;
        path.append(folder);
        for (const QString& next : declared.value(folder)) {
            if (state.value(next) == 1)
                ADD_FAILURE() << "circle: " << path.join(QStringLiteral(" -> ")).toStdString() << " -> "
                              << next.toStdString();
            else if (state.value(next) == 0)
                visit(next);
        }
        path.removeLast();
        state[folder] = 2;
    };
    for (const Area& a : areas) {
        if (state.value(a.folder) == 0)
            visit(a.folder);
    }
}

// The shared controls are what the areas build on: they import no area's
// QML module.
TEST(Areas, TheSharedControlsImportNoArea)
{
    QDirIterator it(QStringLiteral(KALIMOR_SOURCE_DIR "/app/ui"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int read = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        ++read;
        EXPECT_FALSE(readAll(path).contains(QStringLiteral("import Kalimor."))) << path.toStdString();
    }
    EXPECT_GT(read, 5);
}

} // namespace
