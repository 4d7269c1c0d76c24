#pragma once

// What the context panel's controller tests share: the program's root over
// the word study's fixture databases (which add surah 113, missing from the
// surah table, and a word article for "حمد"), and controllers made as QML
// makes them, given the root's screen context.

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/data/repo.h"
#include "app/state/providers.h"
#include "app/ui/screen/screen_context.h"
#include "tests/features/study/word_study/word_study_fixture.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_app.h"

namespace kalimor::test {

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture_.open([this](const QString& dbDir) {
            addWordStudyRows(dbDir);
            addRows(dbDir);
        }));
    }

    // Rows a test adds to its copy of the databases before they open.
    virtual void addRows(const QString& dbDir) { Q_UNUSED(dbDir); }

    // A controller completed with the root's context, as a QML view makes it.
    template <typename T>
    std::unique_ptr<T> make()
    {
        auto controller = std::make_unique<T>();
        controller->classBegin();
        controller->setContext(&context());
        controller->componentComplete();
        return controller;
    }

    ScreenContext& context() { return fixture_.context(); }
    Repo& repo() { return context().repo(); }
    QuranProviders& quran() { return fixture_.app().providers().quran; }
    WorkspaceProviders& workspace() { return fixture_.app().providers().workspace; }
    TabsNotifier& tabs() { return workspace().tabsProvider; }

    // Words of the fixture by place.
    QuranWord wordAt(int surah, int ayah, int pos)
    {
        for (const QuranWord& w : repo().words(surah, ayah)) {
            if (w.pos == pos)
                return w;
        }
        ADD_FAILURE() << "no word " << surah << ":" << ayah << ":" << pos;
        return {};
    }

    FixtureApp fixture_;
};

} // namespace kalimor::test
