// Reading the desktop's request for reduced motion from GTK settings texts:
// only the key of the [Settings] group counts, flags as GTK spells them, the
// last line of a key wins, and the first file that sets it decides.
#include <gtest/gtest.h>

#include "app/platform/reduced_motion.h"

namespace kalimor {
namespace {

TEST(ReducedMotion, ParsesTheAnimationKeyOfTheSettingsGroup)
{
    struct Case {
        const char* text;
        std::optional<bool> animations;
    };
    const Case cases[] = {
        {"[Settings]\ngtk-enable-animations=false\n", false},
        {"[Settings]\ngtk-enable-animations = 0", false},
        {"[Settings]\r\ngtk-enable-animations=No\r\n", false},
        {"[Settings]\ngtk-enable-animations=TRUE", true},
        {"[Settings]\ngtk-enable-animations=1", true},
        {"  [Settings]  \n  gtk-enable-animations\t=\tyes  ", true},
        // Later lines win, as in a key file.
        {"[Settings]\ngtk-enable-animations=false\ngtk-enable-animations=true", true},
        // Outside the group, commented out, unknown values, other keys.
        {"[Other]\ngtk-enable-animations=false", std::nullopt},
        {"gtk-enable-animations=false", std::nullopt},
        {"[Settings]\n# gtk-enable-animations=false\n; gtk-enable-animations=false", std::nullopt},
        {"[Settings]\ngtk-enable-animations=off", std::nullopt},
        {"[Settings]\ngtk-enable-animations", std::nullopt},
        {"[Settings]\ngtk-enable-animations-extra=false\ngtk-theme-name=Adwaita", std::nullopt},
        {"[Settings]\ngtk-enable-animations=false\n[Other]\ngtk-enable-animations=true", false},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(gtkEnableAnimations(QString::fromUtf8(c.text)), c.animations);
    }
}

TEST(ReducedMotion, TheFirstTextThatSetsTheKeyDecides)
{
    const QString off = QStringLiteral("[Settings]\ngtk-enable-animations=false\n");
    const QString on = QStringLiteral("[Settings]\ngtk-enable-animations=true\n");
    const QString silent = QStringLiteral("[Settings]\ngtk-theme-name=Adwaita\n");
    EXPECT_FALSE(reducedMotionFrom({}));
    EXPECT_FALSE(reducedMotionFrom({silent}));
    EXPECT_TRUE(reducedMotionFrom({off}));
    EXPECT_TRUE(reducedMotionFrom({silent, off, on}));
    EXPECT_FALSE(reducedMotionFrom({on, off}));
}

} // namespace
} // namespace kalimor
