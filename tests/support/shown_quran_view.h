#pragma once

// What the Quran reader's view tests share: the program's root over the
// shipped content (the test is skipped where it is not built), a view of a
// new, active Quran tab shown in a window of its own, the reader's state in
// it, a jump waited for until it has landed, and pictures of the window.

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/content_views.h"
#include "tests/support/test_app.h"

namespace kalimor {
class MushafViewState;
class QuranProviders;
class WorkspaceProviders;
}

namespace kalimor::test {

class ShownQuranViewTest : public ::testing::Test {
protected:
    // The pictures go into `renderDir`.
    explicit ShownQuranViewTest(QString renderDir);

    // A test's own SetUp calls this first and returns when the test was
    // skipped or failed here.
    void SetUp() override;
    // The view goes before the root.
    void TearDown() override;

    // The size of the window a reader is shown in.
    static constexpr QSize kWindow{1512, 982};

    QString renderDir() const { return renderDir_; }
    QuranProviders& quran();
    WorkspaceProviders& workspace();

    // A new, active Quran tab at `surah` and the view `file` (its path below
    // "qrc:/qt/qml/Kalimor/") made for it with `properties`, its surah and
    // its tab id, shown in a window of `size`: `reader_` is the view's item,
    // `window_` its window. False, with a failure, when it did not show.
    bool showTabView(const QString& file, int surah, QSize size, QVariantMap properties = {},
                     QString* tabId = nullptr);

    // A shown reader of a new, active Quran tab at `surah`, `state_` its state.
    void openReader(int surah);

    // Jumps to the verse and waits until it stands at the jump's place.
    void jumpTo(int surah, int ayah);

    // The window's picture (its top `height` rows when given), saved as
    // `name`.png in the render folder.
    QImage grab(const QString& name, int height = 0);

    std::unique_ptr<TestApp> app_;
    ShownView view_;
    QQuickWindow* window_ = nullptr;
    QQuickItem* reader_ = nullptr;
    MushafViewState* state_ = nullptr;

private:
    QString renderDir_;
};

} // namespace kalimor::test
