/*
 * Exercises QuranState, the object through which QML reaches the typed cells. Its setters take
 * names and numbers, drop what they do not recognise, and write the cell; the signal follows from
 * the cell's change, so equal or refused input stays silent.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

#include "app/state/qml/quran_state_qml.h"

using namespace kalimor;

TEST(QuranStateObject, NamesInNamesOutOneNotificationPerFact)
{
    QuranProviders quran;
    QuranState state(quran);
    QSignalSpy layout(&state, &QuranState::mushafLayoutChanged);
    QSignalSpy script(&state, &QuranState::quranScriptChanged);
    QSignalSpy scale(&state, &QuranState::fontScaleChanged);

    state.setMushafLayout(QStringLiteral("wordByWord"));
    state.setMushafLayout(QStringLiteral("wordByWord"));
    state.setMushafLayout(QStringLiteral("WordByWord")); // not a layout name
    EXPECT_EQ(layout.size(), 1);
    EXPECT_EQ(quran.mushafLayoutProvider.get(), MushafLayout::wordByWord);

    quran.quranScriptProvider.set(QuranScript::amiri); // a C++ writer notifies QML as well
    EXPECT_EQ(script.size(), 1);
    EXPECT_EQ(state.quranScript(), QStringLiteral("amiri"));

    state.setFontScale(1.2);
    state.setFontScale(0);
    // NaN is unequal even to itself, so a check for an unchanged value would not stop it; it has
    // to be refused explicitly.
    state.setFontScale(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(scale.size(), 1);
    EXPECT_DOUBLE_EQ(quran.fontScaleProvider.get(), 1.2);

    state.setCurrentSurah(200);
    EXPECT_EQ(state.currentSurah(), 1);
}

TEST(QuranStateObject, JumpsAndHistory)
{
    QuranProviders quran;
    QuranState state(quran);
    // The tester checks the model on every change and aborts on an inconsistency, so it is
    // attached before the first jump.
    QAbstractItemModelTester tester(state.navHistory(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    state.goToAyah(2, 255);
    state.requestScroll(2, 255); // the breadcrumb: a request, no history entry
    state.goToAyah(0, 1);        // refused
    state.goToAyah(3, 7);
    // The refused jump uses up no number: 2:255 takes 1, the breadcrumb 2, and 3:7 takes 3.
    EXPECT_EQ(quran.quranScrollTargetProvider.get(), (QuranScrollTarget{7, 3, 3}));
    ASSERT_EQ(state.navHistory()->rowCount(), 2);
    EXPECT_EQ(state.navHistory()->data(state.navHistory()->index(0), VerseListModel::LabelRole).toString(),
              QStringLiteral("3:7"));
    EXPECT_EQ(state.navHistory()->data(state.navHistory()->index(1), VerseListModel::AyahRole).toInt(), 255);

    quran.playingAyahProvider.set(VerseRef{1, 4});
    EXPECT_TRUE(state.hasPlayingAyah());
    EXPECT_EQ(state.playingSurah(), 1);
    EXPECT_EQ(state.playingAyah(), 4);
}
