/*
 * Turns window widths, pane flags and tab state into the values the shell's views show: which
 * regions dock or overlay, how wide they are, which icons and labels appear, how far the tab strip
 * scrolls. The free functions hold the rules and keep nothing between calls except a constant icon
 * table. The ShellGeometry methods at the end adapt arguments and results for QML and delegate to
 * them. Several functions compare a width with the same two dock constants, so a changed
 * comparison in one has to be carried to the others.
 */
#include "app/features/shell/workspace/shell_geometry.h"

#include <QHash>

#include <algorithm>
#include <cmath>

#include "app/core/marking.h"
#include "app/core/text_bound.h"
#include "app/l10n/strings.h"

namespace kalimor {

namespace {

// Drawers are at least this wide and leave this much of the window.
constexpr double kLibraryOverlayMin = 220;
constexpr double kPanelOverlayMin = 300;
constexpr double kOverlayGap = 60;

// A window narrower than min + gap would make the clamp range empty; the
// drawer then keeps its minimum (the window never gets that narrow).
double clampOverlay(double width, double min, double windowWidth)
{
    // The minimum is applied last so that it wins over the gap, where std::clamp would be
    // undefined with its bounds crossed. With width 360 and min 300, a 400 px window gives 340,
    // and a 340 px window gives 300 rather than 280.
    return std::max(min, std::min(width, windowWidth - kOverlayGap));
}

// Absent and blank text both come out empty, so callers need a single isEmpty test.
QString trimmed(const std::optional<QString>& text)
{
    return text ? text->trimmed() : QString();
}

QString firstGraphemeUpper(const QString& text)
{
    // at(0) below needs at least one character.
    if (text.isEmpty())
        return {};
    // A surrogate pair is one character.
    const int length = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    // Upper-casing can lengthen the text: "ß" becomes "SS".
    return text.left(length).toUpper();
}

} // namespace

// The docked flags are set first because the overlay flags are derived from them, which keeps a
// region from being docked and overlaid at once. The two sides differ: the library's drawer
// depends on libraryDockable, so at 1080 px or more a collapsed library stays hidden even with
// leftDrawerOpen set, while the panel's drawer depends on panelDocked, so a collapsed panel can
// still open as a drawer in a wide window.
ShellLayout computeShellLayout(const ShellInputs& in)
{
    ShellLayout out;
    out.topBar = !in.zenMode;
    out.exitChip = in.zenMode;
    out.libraryDockable = !in.zenMode && in.width >= kLibraryDockWidth;
    out.libraryDocked = out.libraryDockable && !in.leftPaneCollapsed;
    out.panelDocked = !in.zenMode && !in.contextCollapsed && in.width >= kPanelDockWidth;
    out.libraryOverlay = !in.zenMode && !out.libraryDockable && in.leftDrawerOpen;
    out.panelOverlay = !in.zenMode && !out.panelDocked && in.rightDrawerOpen;
    // The drawer widths are filled in whether or not a drawer is open, so they are no sign of
    // visibility.
    out.libraryOverlayWidth = clampOverlay(in.leftPaneWidth, kLibraryOverlayMin, in.width);
    out.panelOverlayWidth = clampOverlay(in.rightPaneWidth, kPanelOverlayMin, in.width);
    return out;
}

double draggedLeftPaneWidth(double current, double dx)
{
    // A pane at 248 dragged by 200 stops at 360, not 448.
    return std::clamp(current + dx, 190.0, 360.0);
}

double draggedRightPaneWidth(double current, double dx)
{
    // dx is subtracted because the handle is on the panel's left: at 360, a dx of -50 gives 410.
    return std::clamp(current - dx, 300.0, 520.0);
}

ToggleTarget libraryToggleTarget(double width)
{
    return width >= kLibraryDockWidth ? ToggleTarget::leftPaneCollapsed : ToggleTarget::leftDrawerOpen;
}

// Between 1080 and 1239 px the two toggles work on different kinds of flag: the library's flips
// its collapsed state, the inspector's opens a drawer.
ToggleTarget inspectorToggleTarget(double width)
{
    return width >= kPanelDockWidth ? ToggleTarget::contextCollapsed : ToggleTarget::rightDrawerOpen;
}

bool libraryShownDocked(double width, bool leftPaneCollapsed)
{
    return width >= kLibraryDockWidth && !leftPaneCollapsed;
}

bool inspectorShown(double width, bool contextCollapsed, bool rightDrawerOpen)
{
    // Just one flag counts at a given width; the other may hold a leftover value without affecting
    // the answer.
    return width >= kPanelDockWidth ? !contextCollapsed : rightDrawerOpen;
}

QString nextThemeName(const QString& current)
{
    if (current == QLatin1String("light"))
        return QStringLiteral("sepia");
    if (current == QLatin1String("sepia"))
        return QStringLiteral("dark");
    if (current == QLatin1String("dark"))
        return QStringLiteral("system");
    return QStringLiteral("light");
}

QString themeIconName(const QString& theme)
{
    if (theme == QLatin1String("sepia"))
        return QStringLiteral("menu_book");
    if (theme == QLatin1String("dark"))
        return QStringLiteral("dark_mode");
    if (theme == QLatin1String("system"))
        return QStringLiteral("brightness_auto");
    // "light" and unknown names both end here, as they do in themeLabel, so icon and label stay in
    // step.
    return QStringLiteral("light_mode");
}

QString themeLabel(const QString& theme)
{
    if (theme == QLatin1String("sepia"))
        return S::themeSepia();
    if (theme == QLatin1String("dark"))
        return S::themeDark();
    if (theme == QLatin1String("system"))
        return S::themeSystem();
    return S::themeLight();
}

AccountAvatar accountAvatar(bool signedIn, const std::optional<QString>& name, const std::optional<QString>& email)
{
    const QString n = trimmed(name);
    const QString e = trimmed(email);
    AccountAvatar out;
    // The initial does not depend on signedIn. A blank name falls through to the e-mail, and with
    // neither it stays empty.
    out.initial = firstGraphemeUpper(!n.isEmpty() ? n : e);
    if (signedIn) {
        const QString label = !n.isEmpty() ? n : !e.isEmpty() ? e : S::accountFallback();
        out.tooltip = label + S::settingsSuffix();
    } else {
        out.tooltip = S::signInAndSettings();
    }
    return out;
}

KindIcon tabKindIcon(const QString& kind)
{
    // Built once, on the first call. The second value of each entry is KindIcon's filled flag. The
    // same glyph can serve two kinds and differ in that flag alone, as for "roots" and
    // "rootStudy".
    static const QHash<QString, KindIcon> icons = {
        {QStringLiteral("library"), {QStringLiteral("shelves"), true}},
        {QStringLiteral("quran"), {QStringLiteral("menu_book"), false}},
        {QStringLiteral("book"), {QStringLiteral("auto_stories"), false}},
        {QStringLiteral("hadith"), {QStringLiteral("format_quote"), false}},
        {QStringLiteral("search"), {QStringLiteral("search"), true}},
        {QStringLiteral("roots"), {QStringLiteral("account_tree"), false}},
        {QStringLiteral("notes"), {QStringLiteral("edit_note"), false}},
        {QStringLiteral("tafsir"), {QStringLiteral("library_books"), true}},
        {QStringLiteral("rootStudy"), {QStringLiteral("account_tree"), true}},
        {QStringLiteral("wordStudy"), {QStringLiteral("auto_stories"), true}},
        {QStringLiteral("handbuch"), {QStringLiteral("import_contacts"), false}},
    };
    return icons.value(kind, KindIcon{QStringLiteral("tab"), false});
}

namespace {
double stripMax(double contentWidth, double viewWidth)
{
    // Never below zero, so the clamps that use it as their upper bound always have a valid range.
    return std::max(0.0, contentWidth - viewWidth);
}
} // namespace

double steppedStripOffset(double current, int direction, double contentWidth, double viewWidth)
{
    // With content 1000 and view 600 the range ends at 400, so a step forward from 300 gives 400,
    // not 520.
    return std::clamp(current + direction * 220.0, 0.0, stripMax(contentWidth, viewWidth));
}

std::optional<double> revealedStripOffset(double activeRight, double current, double contentWidth, double viewWidth)
{
    if (activeRight < 0 || contentWidth <= viewWidth)
        return std::nullopt;
    // In a 600 px view of 1000 px content, an entry ending at 700 gives 100; one ending at 300
    // gives 0, the strip's start.
    const double target = std::clamp(activeRight - viewWidth, 0.0, stripMax(contentWidth, viewWidth));
    // Differences under half a pixel count as already there, so rounding does not cause another
    // move.
    if (std::abs(target - current) < 0.5)
        return std::nullopt;
    return target;
}

QString penCursorIcon(const QString& toolKind)
{
    // An unknown tool name is treated as a note and gets the same icon.
    switch (markingKindFromName(toolKind).value_or(MarkingKind::note)) {
    case MarkingKind::highlight: return QStringLiteral("brush");
    case MarkingKind::underline: return QStringLiteral("border_color");
    case MarkingKind::strikethrough: return QStringLiteral("format_strikethrough");
    case MarkingKind::note:
    case MarkingKind::eraser: break;
    }
    return QStringLiteral("edit_note");
}

QString dragImageTitle(const QString& title)
{
    return boundedText(title, kDragTitleChars);
}

bool dragImageShown(bool dragging, QPointF scenePos, QSizeF windowSize)
{
    // A pointer exactly on the window's edge counts as inside; an empty window size contains no
    // point.
    return dragging && QRectF(QPointF(0, 0), windowSize).contains(scenePos);
}

double stripTrailingMargin(bool exitChip, double chipWidth)
{
    constexpr double edge = 8;
    // A chip 100 px wide gives 8 + 100 + 16 + 8 = 132.
    return exitChip ? edge + chipWidth + kExitChipRight + edge : edge;
}

QStringList tabMenuEntries(bool pinned, int splitCount)
{
    QStringList entries;
    // The upper limit matches the three split columns a row can have. A pinned tab with three
    // splits offers just "unsplit"; an unpinned one with none offers "split" and "close".
    if (splitCount < 3)
        entries << QStringLiteral("split");
    if (splitCount > 0)
        entries << QStringLiteral("unsplit");
    if (!pinned)
        entries << QStringLiteral("close");
    return entries;
}

namespace {
QString toggleName(ToggleTarget target)
{
    // QML receives these strings as the name of the flag to invert, so they have to stay equal to
    // the names documented in the header.
    switch (target) {
    case ToggleTarget::leftPaneCollapsed: return QStringLiteral("leftPaneCollapsed");
    case ToggleTarget::leftDrawerOpen: return QStringLiteral("leftDrawerOpen");
    case ToggleTarget::contextCollapsed: return QStringLiteral("contextCollapsed");
    case ToggleTarget::rightDrawerOpen: return QStringLiteral("rightDrawerOpen");
    }
    return {};
}
} // namespace

ShellLayout ShellGeometry::layout(double width, double leftPaneWidth, double rightPaneWidth, bool leftPaneCollapsed,
                                  bool contextCollapsed, bool leftDrawerOpen, bool rightDrawerOpen, bool zenMode) const
{
    // Filled by position, so the order has to follow ShellInputs' fields. Two swapped flags would
    // still compile.
    return computeShellLayout({width, leftPaneWidth, rightPaneWidth, leftPaneCollapsed, contextCollapsed,
                               leftDrawerOpen, rightDrawerOpen, zenMode});
}

QString ShellGeometry::libraryToggle(double width) const
{
    return toggleName(libraryToggleTarget(width));
}

QString ShellGeometry::inspectorToggle(double width) const
{
    return toggleName(inspectorToggleTarget(width));
}

QString ShellGeometry::themeTooltip(const QString& theme) const
{
    return S::themePrefix() + themeLabel(theme);
}

AccountAvatar ShellGeometry::avatar(bool signedIn, const QString& name, const QString& email) const
{
    // Blank but non-empty text passes through here and is trimmed in accountAvatar, with the same
    // outcome as none.
    return accountAvatar(signedIn, name.isEmpty() ? std::nullopt : std::optional<QString>(name),
                         email.isEmpty() ? std::nullopt : std::optional<QString>(email));
}

} // namespace kalimor
