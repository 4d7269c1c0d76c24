/*
 * Pins the stored names of marking kinds and colours in both directions, and which kinds count as
 * line markings. The two lookups by name treat an unknown name differently: a kind gives no value,
 * while a colour gives gold.
 */
#include <gtest/gtest.h>

#include "app/core/marking.h"

namespace kalimor {
namespace {

TEST(MarkingNames, EveryKindAndColourRoundTripsByItsStoredName)
{
    const struct {
        MarkingKind kind;
        const char* name;
        // Expected isLineMarking result: true for underline and strikethrough, false for the other
        // three.
        bool line;
    } kinds[] = {
        {MarkingKind::highlight, "highlight", false}, {MarkingKind::underline, "underline", true},
        {MarkingKind::strikethrough, "strikethrough", true}, {MarkingKind::note, "note", false},
        {MarkingKind::eraser, "eraser", false},
    };
    for (const auto& k : kinds) {
        EXPECT_EQ(markingKindName(k.kind), QLatin1String(k.name));
        EXPECT_EQ(markingKindFromName(QString::fromLatin1(k.name)), k.kind) << k.name;
        EXPECT_EQ(isLineMarking(k.kind), k.line) << k.name;
    }
    const struct {
        MarkingColor color;
        const char* name;
    } colors[] = {
        {MarkingColor::gold, "gold"}, {MarkingColor::emerald, "emerald"},
        {MarkingColor::blue, "blue"}, {MarkingColor::rose, "rose"},
    };
    for (const auto& c : colors) {
        EXPECT_EQ(markingColorName(c.color), QLatin1String(c.name));
        EXPECT_EQ(markingColorFromName(QString::fromLatin1(c.name)), c.color) << c.name;
    }
}

TEST(MarkingNames, UnknownNamesAreNoKindAndDrawInGold)
{
    // Names match exactly, so one capital letter or a leading blank already makes a known kind
    // unknown, and the empty name is no kind either.
    for (const char* name : {"lasso", "", "Highlight", " underline"}) {
        EXPECT_EQ(markingKindFromName(QString::fromLatin1(name)), std::nullopt) << name;
        EXPECT_EQ(markingColorFromName(QString::fromLatin1(name)), MarkingColor::gold) << name;
    }
    EXPECT_EQ(markingColorFromName(u"purple"), MarkingColor::gold);
}

} // namespace
} // namespace kalimor
