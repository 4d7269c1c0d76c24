// The colours of an interactive element for each of its states.
#include <gtest/gtest.h>

#include "app/theme/theme_data.h"
#include "app/ui/control_tint.h"

namespace kalimor {
namespace {

TEST(ControlTint, BackgroundFollowsPressOverCheckOverHover)
{
    const ColorRoles roles = themeDataFor(AppTheme::light, Brightness::light).roles;
    const QColor none = withOpacity(roles.hover, 0);
    const QColor disabledChecked = withOpacity(roles.primaryContainer, ControlTint::kDisabledOpacity);
    struct Case {
        bool enabled, hovered, pressed, checked;
        QColor expected;
    };
    // The rows fix the order of precedence. Pressed wins over checked: with both set the
    // background is highlight. Checked wins over hovered. Disabled silences press and hover, so
    // {false, true, true, false} shows nothing, but a checked element stays recognisable by a
    // faded primaryContainer.
    const Case cases[] = {
        {true, false, false, false, none},
        {true, true, false, false, roles.hover},
        {true, true, true, false, roles.highlight},
        {true, false, true, false, roles.highlight},
        {true, false, false, true, roles.primaryContainer},
        {true, true, false, true, roles.primaryContainer},
        {true, true, true, true, roles.highlight},
        {false, true, true, false, none},
        {false, false, false, true, disabledChecked},
    };
    const ControlTint tint;
    for (const Case& c : cases) {
        EXPECT_EQ(tint.background(roles, c.enabled, c.hovered, c.pressed, c.checked), c.expected)
            << "enabled " << c.enabled << " hovered " << c.hovered << " pressed " << c.pressed << " checked "
            << c.checked;
    }
    // At rest nothing shows, yet a fade towards the hover colour keeps its hue.
    EXPECT_EQ(none.alpha(), 0);
    EXPECT_EQ(none.rgb(), roles.hover.rgb());
}

TEST(ControlTint, ForegroundIsPrimaryWhenCheckedAndFadedWhenDisabled)
{
    for (const AppTheme theme : {AppTheme::light, AppTheme::dark}) {
        // The dark pass is given Brightness::light too: an explicit choice settles the theme
        // without regard to the platform.
        const ThemeData data = themeDataFor(theme, Brightness::light);
        const ColorRoles& roles = data.roles;
        const QColor normal = data.icon.color;
        const ControlTint tint;
        EXPECT_EQ(tint.foreground(roles, normal, true, false), normal);
        EXPECT_EQ(tint.foreground(roles, normal, true, true), roles.primary);

        const QColor disabled = tint.foreground(roles, normal, false, false);
        // rgb() leaves the alpha out, so this says that fading changes the opacity and keeps the
        // hue.
        EXPECT_EQ(disabled.rgb(), normal.rgb());
        // The tolerance covers an alpha rounded to 8 bits, where one step is 1/255, about 0.004.
        EXPECT_NEAR(disabled.alphaF(), normal.alphaF() * ControlTint::kDisabledOpacity, 0.01);
        EXPECT_EQ(tint.foreground(roles, normal, false, true).rgb(), roles.primary.rgb());

        // A colour that is already translucent fades further, not back to 38 %.
        const QColor translucent = withOpacity(normal, 0.5);
        // The factors multiply: 0.5 × 0.38 = 0.19. Setting the alpha outright would give 0.38,
        // twice what is expected.
        EXPECT_NEAR(tint.foreground(roles, translucent, false, false).alphaF(), 0.5 * 0.38, 0.01);
    }
}

} // namespace
} // namespace kalimor
