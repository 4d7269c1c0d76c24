/*
 * Drives a Quran view from opening to picture: SetUp makes the root, showTabView opens a tab and
 * shows a view for it, openReader also finds the reader's state, and jumpTo and grab work on what
 * is then shown. The raw pointers `reader_`, `window_` and `state_` are set along the way, so
 * jumpTo needs openReader first.
 */
#include "tests/support/shown_quran_view.h"

#include <QDir>
#include <QTest>

#include <utility>

#include "app/features/quran/reader/mushaf_view.h"
#include "app/state/providers.h"
#include "app/theme/theme.h"

namespace kalimor::test {

ShownQuranViewTest::ShownQuranViewTest(QString renderDir) : renderDir_(std::move(renderDir)) {}

void ShownQuranViewTest::SetUp()
{
    if (!hasShippedContent(QStringLiteral("quran.db")))
        GTEST_SKIP() << "the content is not built";
    // Skipping leaves `app_` null. TearDown still runs then, and its resets do nothing on empty
    // members.
    app_ = openShippedContent();
    ASSERT_NE(app_, nullptr) << "the databases did not open";
    QDir().mkpath(renderDir());
}

void ShownQuranViewTest::TearDown()
{
    view_.reset();
    app_.reset();
}

QuranProviders& ShownQuranViewTest::quran()
{
    return app_->providers().quran;
}

WorkspaceProviders& ShownQuranViewTest::workspace()
{
    return app_->providers().workspace;
}

bool ShownQuranViewTest::showTabView(const QString& file, int surah, QSize size, QVariantMap properties,
                                     QString* tabId)
{
    const QString id = openQuranTab(workspace(), surah);
    if (tabId)
        *tabId = id;
    // The surah and tab id replace entries of the same name in the caller's properties.
    properties.insert(QStringLiteral("surah"), surah);
    properties.insert(QStringLiteral("tabId"), id);
    QString error;
    const bool shown = view_.show(file, properties, size, app_->theme().roles().surface, &error);
    // Borrowed from `view_`, so both are dead once TearDown resets it.
    reader_ = view_.item();
    window_ = view_.window();
    if (!shown)
        ADD_FAILURE() << error.toStdString();
    return shown;
}

void ShownQuranViewTest::openReader(int surah)
{
    // A failed assertion leaves only this helper; the calling test runs on unless it checks for
    // the failure.
    ASSERT_TRUE(showTabView(QStringLiteral("Quran/reader/MushafView.qml"), surah, kWindow));
    state_ = reader_->findChild<MushafViewState*>();
    ASSERT_NE(state_, nullptr);
}

void ShownQuranViewTest::jumpTo(int surah, int ayah)
{
    goToAyah(quran(), surah, ayah);
    QQuickItem* list = findItem(reader_, QStringLiteral("mushafList"));
    ASSERT_NE(list, nullptr);
    const bool landed = QTest::qWaitFor([&] { return jumpLanded(*state_, list, surah, ayah); }, 8000);
    ASSERT_TRUE(landed) << surah << ":" << ayah;
    QTest::qWait(50);
}

QImage ShownQuranViewTest::grab(const QString& name, int height)
{
    QImage image = window_->grabWindow();
    // Counted in pixels of the grabbed image, from its top edge.
    if (height > 0)
        image = image.copy(0, 0, image.width(), height);
    image.save(QDir(renderDir()).filePath(name + QStringLiteral(".png")));
    return image;
}

} // namespace kalimor::test
