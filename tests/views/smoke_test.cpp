// Every QML file of the module is created in an offscreen window against the
// test composition root; any QML warning, error or qWarning while it is
// created and settles fails the test. The splash is also rendered to a PNG.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <ostream>

#include "app/core/asset_paths.h"
#include "app/theme/fonts.h"
#include "app/theme/theme.h"
#include "tests/support/render.h"
#include "tests/support/test_app.h"

// Test names and failures show the file's path, not its bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << s.toStdString();
}
QT_END_NAMESPACE

namespace kalimor {
namespace {

const QString kModuleRoot = QStringLiteral(":/qt/qml/Kalimor");

// Components with required properties, by path below the module root.
const QHash<QString, QVariantMap>& initialProperties()
{
    // The reader's rows without a reader's content draw an empty page.
    static const QHash<QString, QVariantMap> table = {
        {QStringLiteral("Quran/reader/AyahBlock.qml"),
         {{QStringLiteral("content"), QVariant::fromValue<QObject*>(nullptr)},
          {QStringLiteral("surah"), 1},
          {QStringLiteral("ayahs"), QVariantList{1, 2}},
          {QStringLiteral("isFirstBlock"), true},
          {QStringLiteral("isLastBlock"), true}}},
        {QStringLiteral("Quran/reader/SurahHeaderItem.qml"),
         {{QStringLiteral("content"), QVariant::fromValue<QObject*>(nullptr)},
          {QStringLiteral("surah"), 2},
          {QStringLiteral("isFirstSurah"), false},
          {QStringLiteral("nameAr"), QStringLiteral("البقرة")},
          {QStringLiteral("nameDe"), QStringLiteral("Die Kuh")},
          {QStringLiteral("nameTranslit"), QStringLiteral("Al-Baqarah")},
          {QStringLiteral("ayahCount"), 286},
          {QStringLiteral("revelationDe"), QStringLiteral("medinensisch")}}},
        // A tab without its resolver shows an empty area.
        // A bookmark row and the tafsir bar's entries per tafsir, as their lists make them.
        {QStringLiteral("Quran/navigator/QuranNavRow.qml"),
         {{QStringLiteral("surah"), 2},
          {QStringLiteral("ayah"), 255},
          {QStringLiteral("badge"), QStringLiteral("2:255")},
          {QStringLiteral("title"), QStringLiteral("Al-Baqarah")},
          {QStringLiteral("subtitle"), QString()}}},
        {QStringLiteral("Study/tafsir/TafsirBarSourceItem.qml"),
         {{QStringLiteral("modelData"),
           QVariantMap{{QStringLiteral("key"), QStringLiteral("muyassar")},
                       {QStringLiteral("title"), QStringLiteral("Al-Muyassar")},
                       {QStringLiteral("current"), true}}}}},
        {QStringLiteral("Study/tafsir/TafsirBarCompareItem.qml"),
         {{QStringLiteral("modelData"),
           QVariantMap{{QStringLiteral("key"), QStringLiteral("muyassar")},
                       {QStringLiteral("title"), QStringLiteral("Al-Muyassar")},
                       {QStringLiteral("current"), false}}}}},
        {QStringLiteral("Shell/workspace/TabContent.qml"),
         {{QStringLiteral("table"), QVariant::fromValue<QObject*>(nullptr)},
          {QStringLiteral("tabId"), QStringLiteral("t1")},
          {QStringLiteral("kind"), QStringLiteral("quran")},
          {QStringLiteral("surah"), 1},
          {QStringLiteral("bookId"), 0},
          {QStringLiteral("query"), QString()},
          {QStringLiteral("tafsirKey"), QString()},
          {QStringLiteral("rootBw"), QString()}}},
        {QStringLiteral("Shell/workspace/TabPill.qml"),
         {{QStringLiteral("tabId"), QStringLiteral("t1")},
          {QStringLiteral("kind"), QStringLiteral("quran")},
          {QStringLiteral("title"), QStringLiteral("Al-Fatiha")},
          {QStringLiteral("pinned"), false},
          {QStringLiteral("active"), true}}},
        {QStringLiteral("ui/OccurrenceRow.qml"),
         {{QStringLiteral("index"), 0},
          {QStringLiteral("reference"), QStringLiteral("2:255")},
          {QStringLiteral("surahName"), QStringLiteral("Al-Baqarah")},
          {QStringLiteral("textAr"), QStringLiteral("ٱلْحَىُّ")}}},
    };
    return table;
}

QStringList qmlFiles()
{
    QStringList files;
    QDirIterator it(kModuleRoot, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(kModuleRoot).relativeFilePath(it.next()));
    files.sort();
    return files;
}

QUrl urlOf(const QString& relative)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Kalimor/") + relative);
}

// Collects every message of warning level or worse while it lives, and still
// prints them through the previous handler.
class MessageTrap {
public:
    MessageTrap()
    {
        current_ = this;
        previous_ = qInstallMessageHandler(&MessageTrap::handle);
    }
    ~MessageTrap()
    {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    QStringList messages() const
    {
        QMutexLocker lock(&mutex_);
        return messages_;
    }
    void add(const QString& message)
    {
        QMutexLocker lock(&mutex_);
        messages_.append(message);
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (current_ && type != QtDebugMsg && type != QtInfoMsg)
            current_->add(message);
        if (current_ && current_->previous_)
            current_->previous_(type, context, message);
    }

    static inline MessageTrap* current_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    mutable QMutex mutex_;
    QStringList messages_;
};

// One engine and one window for all files: the singletons are the test
// root's instances, which one engine at a time may own.
class ViewFixture : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        app_ = new test::TestApp();
        registerFonts(defaultAssetsDir() + QStringLiteral("/fonts"));
        engine_ = new QQmlEngine();
        engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
        window_ = new QQuickWindow();
        window_->resize(1200, 800);
    }
    static void TearDownTestSuite()
    {
        delete window_;
        delete engine_;
        delete app_;
        window_ = nullptr;
        engine_ = nullptr;
        app_ = nullptr;
    }

protected:
    static inline test::TestApp* app_ = nullptr;
    static inline QQmlEngine* engine_ = nullptr;
    static inline QQuickWindow* window_ = nullptr;
};

class ViewSmokeTest : public ViewFixture, public ::testing::WithParamInterface<QString> {};
class SplashView : public ViewFixture {};

std::vector<QString> qmlFileParams()
{
    const QStringList files = qmlFiles();
    return {files.begin(), files.end()};
}

TEST(ViewSmoke, TheModuleHoldsTheRootViewAndTheSplash)
{
    const QStringList files = qmlFiles();
    EXPECT_TRUE(files.contains(QStringLiteral("App/KalimorApp.qml"))) << files.join(u' ').toStdString();
    EXPECT_TRUE(files.contains(QStringLiteral("Account/startup/SplashScreen.qml")));
}

TEST_P(ViewSmokeTest, CreatesWithoutWarnings)
{
    const QString file = GetParam();
    MessageTrap trap;
    QObject::connect(engine_, &QQmlEngine::warnings, engine_, [&trap](const QList<QQmlError>& errors) {
        for (const QQmlError& e : errors)
            trap.add(e.toString());
    });

    QQmlComponent component(engine_, urlOf(file));
    ASSERT_FALSE(component.isError()) << component.errorString().toStdString();
    std::unique_ptr<QObject> object(component.createWithInitialProperties(initialProperties().value(file)));
    ASSERT_TRUE(object) << component.errorString().toStdString();
    if (auto* item = qobject_cast<QQuickItem*>(object.get())) {
        item->setParentItem(window_->contentItem());
        item->setSize(window_->size());
    }
    // Bindings that only fail once laid out or after a frame show up here.
    QTest::qWait(30);
    object.reset();
    QObject::disconnect(engine_, &QQmlEngine::warnings, engine_, nullptr);

    const QStringList messages = trap.messages();
    EXPECT_TRUE(messages.isEmpty()) << file.toStdString() << ":\n" << messages.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kalimor, ViewSmokeTest, ::testing::ValuesIn(qmlFileParams()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             QString name = info.param;
                             name.chop(4); // ".qml"
                             for (QChar& c : name) {
                                 if (!c.isLetterOrNumber())
                                     c = u'_';
                             }
                             return name.toStdString();
                         });

TEST_F(SplashView, ShowsTheBrandOnThePageBackground)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("splash.png"));
    ASSERT_TRUE(test::renderToPng(*engine_, urlOf(QStringLiteral("Account/startup/SplashScreen.qml")), QSize(900, 600), path));
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_FALSE(test::isFlat(image));

    const Theme& theme = app_->theme();
    EXPECT_EQ(image.pixel(5, 5), theme.colors().background.rgba());
    // The brand and the bar are drawn in the primary colour, near the middle.
    const QRgb primary = theme.roles().primary.rgba();
    int primaryPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == primary)
                ++primaryPixels;
        }
    }
    EXPECT_GT(primaryPixels, 100);

    // For a person to look at: KALIMOR_TEST_RENDER_DIR keeps a copy.
    const QString keep = qEnvironmentVariable("KALIMOR_TEST_RENDER_DIR");
    if (!keep.isEmpty())
        image.save(QDir(keep).filePath(QStringLiteral("splash.png")));
}

} // namespace
} // namespace kalimor
