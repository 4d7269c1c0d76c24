#pragma once

// The workspace shell's layout rules, kept apart from the views so that each
// threshold and clamp can be checked on its own: which side regions dock at
// a window width, how wide the drawers are, where the handles stop, what the
// top bar's toggles change, the theme cycle, the account initial and the tab
// menu's entries.

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kalimor {

// Window widths from which the side regions dock beside the centre.
inline constexpr double kLibraryDockWidth = 1080;
inline constexpr double kPanelDockWidth = 1240;

struct ShellInputs {
    double width = 0;
    double leftPaneWidth = 248;
    double rightPaneWidth = 360;
    bool leftPaneCollapsed = false;
    bool contextCollapsed = false;
    bool leftDrawerOpen = false;
    bool rightDrawerOpen = false;
    bool zenMode = false;
};

struct ShellLayout {
    Q_GADGET
    QML_VALUE_TYPE(shellLayout)
    QML_UNCREATABLE("A layout comes from ShellGeometry.layout().")
    Q_PROPERTY(bool topBar MEMBER topBar CONSTANT)
    Q_PROPERTY(bool libraryDockable MEMBER libraryDockable CONSTANT)
    Q_PROPERTY(bool libraryDocked MEMBER libraryDocked CONSTANT)
    Q_PROPERTY(bool panelDocked MEMBER panelDocked CONSTANT)
    Q_PROPERTY(bool libraryOverlay MEMBER libraryOverlay CONSTANT)
    Q_PROPERTY(bool panelOverlay MEMBER panelOverlay CONSTANT)
    Q_PROPERTY(bool exitChip MEMBER exitChip CONSTANT)
    Q_PROPERTY(double libraryOverlayWidth MEMBER libraryOverlayWidth CONSTANT)
    Q_PROPERTY(double panelOverlayWidth MEMBER panelOverlayWidth CONSTANT)

public:
    bool topBar = true;
    bool libraryDockable = false;
    bool libraryDocked = false;
    bool panelDocked = false;
    bool libraryOverlay = false;
    bool panelOverlay = false;
    bool exitChip = false;
    double libraryOverlayWidth = 0;
    double panelOverlayWidth = 0;

    bool operator==(const ShellLayout&) const = default;
};

ShellLayout computeShellLayout(const ShellInputs& in);

// The panes' widths after a handle moved by dx (the panel widens to the left).
double draggedLeftPaneWidth(double current, double dx);
double draggedRightPaneWidth(double current, double dx);

// What the top bar's toggles invert at a window width.
enum class ToggleTarget { leftPaneCollapsed, leftDrawerOpen, contextCollapsed, rightDrawerOpen };
ToggleTarget libraryToggleTarget(double width);
ToggleTarget inspectorToggleTarget(double width);
bool libraryShownDocked(double width, bool leftPaneCollapsed);
bool inspectorShown(double width, bool contextCollapsed, bool rightDrawerOpen);

// The theme cycle light → sepia → dark → system → light; an unknown name
// goes to light.
QString nextThemeName(const QString& current);
QString themeIconName(const QString& theme);
QString themeLabel(const QString& theme);

struct AccountAvatar {
    Q_GADGET
    QML_VALUE_TYPE(accountAvatar)
    QML_UNCREATABLE("An avatar comes from ShellGeometry.avatar().")
    Q_PROPERTY(QString initial MEMBER initial CONSTANT)
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT)

public:
    QString initial; // empty: the person icon
    QString tooltip;
    bool operator==(const AccountAvatar&) const = default;
};
AccountAvatar accountAvatar(bool signedIn, const std::optional<QString>& name, const std::optional<QString>& email);

// The icon that follows the pointer for a marking tool (the eraser draws its
// own glyph).
QString penCursorIcon(const QString& toolKind);

// The strip's icon of a tab kind (a TabKind name): the glyph and whether the
// filled style draws it.
struct KindIcon {
    QString name;
    bool filled = false;
    bool operator==(const KindIcon&) const = default;
};
KindIcon tabKindIcon(const QString& kind);

// The tab list's offset after a chevron step of `direction` (-1 or +1):
// 220 px, kept within the scroll range.
double steppedStripOffset(double current, int direction, double contentWidth, double viewWidth);
// The offset that puts the active entry's right edge at the list's right
// edge, within the range; none when the tabs don't overflow or the entry is
// already there (or no entry is active: `activeRight` below 0).
std::optional<double> revealedStripOffset(double activeRight, double current, double contentWidth, double viewWidth);

// The values of a tab's context menu in their order: "split", "unsplit",
// "close".
QStringList tabMenuEntries(bool pinned, int splitCount);

// The title a dragged tab's image carries: a search tab's title holds its
// whole query, and a pasted page would make an image wider than any screen.
inline constexpr int kDragTitleChars = 120;
QString dragImageTitle(const QString& title);

// Whether the dragged tab's image shows, for a pointer at `scenePos` in a
// window of `windowSize`: only while a drag is on and the pointer is over
// the window; outside it the image would stand at the window's edge.
bool dragImageShown(bool dragging, QPointF scenePos, QSizeF windowSize);

// The reading-mode chip's distance from the window's right edge.
inline constexpr double kExitChipRight = 16;
// The right chevron's distance from the tab strip's right end: 8, and while
// the reading-mode chip of `chipWidth` lies over that end also the chip, its
// margin and a gap of 8.
double stripTrailingMargin(bool exitChip, double chipWidth);

// The rules for QML.
class ShellGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ShellGeometry(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE kalimor::ShellLayout layout(double width, double leftPaneWidth, double rightPaneWidth, bool leftPaneCollapsed,
                                           bool contextCollapsed, bool leftDrawerOpen, bool rightDrawerOpen,
                                           bool zenMode) const;
    Q_INVOKABLE double dragLeft(double current, double dx) const { return draggedLeftPaneWidth(current, dx); }
    Q_INVOKABLE double dragRight(double current, double dx) const { return draggedRightPaneWidth(current, dx); }
    // "leftPaneCollapsed", "leftDrawerOpen", "contextCollapsed" or "rightDrawerOpen".
    Q_INVOKABLE QString libraryToggle(double width) const;
    Q_INVOKABLE QString inspectorToggle(double width) const;
    Q_INVOKABLE bool libraryShown(double width, bool leftPaneCollapsed) const
    {
        return libraryShownDocked(width, leftPaneCollapsed);
    }
    Q_INVOKABLE bool panelShown(double width, bool contextCollapsed, bool rightDrawerOpen) const
    {
        return inspectorShown(width, contextCollapsed, rightDrawerOpen);
    }
    Q_INVOKABLE QString nextTheme(const QString& current) const { return nextThemeName(current); }
    Q_INVOKABLE QString themeIcon(const QString& theme) const { return themeIconName(theme); }
    Q_INVOKABLE QString themeTooltip(const QString& theme) const;
    // An empty name or e-mail counts as none.
    Q_INVOKABLE kalimor::AccountAvatar avatar(bool signedIn, const QString& name, const QString& email) const;
    Q_INVOKABLE QStringList tabMenu(bool pinned, int splitCount) const { return tabMenuEntries(pinned, splitCount); }
    Q_INVOKABLE QString kindIconName(const QString& kind) const { return tabKindIcon(kind).name; }
    Q_INVOKABLE bool kindIconFilled(const QString& kind) const { return tabKindIcon(kind).filled; }
    Q_INVOKABLE double stripStep(double current, int direction, double contentWidth, double viewWidth) const
    {
        return steppedStripOffset(current, direction, contentWidth, viewWidth);
    }
    Q_INVOKABLE QString penIcon(const QString& toolKind) const { return penCursorIcon(toolKind); }
    Q_INVOKABLE double stripTrailingMargin(bool exitChip, double chipWidth) const
    {
        return kalimor::stripTrailingMargin(exitChip, chipWidth);
    }
    Q_INVOKABLE double exitChipRight() const { return kExitChipRight; }
    Q_INVOKABLE QString dragTitle(const QString& title) const { return dragImageTitle(title); }
    Q_INVOKABLE bool dragShown(bool dragging, QPointF scenePos, double windowWidth, double windowHeight) const
    {
        return dragImageShown(dragging, scenePos, QSizeF(windowWidth, windowHeight));
    }
    // Behind the library pane, the top bar and the tab strip.
    Q_INVOKABLE QColor paneColor(bool dark) const { return dark ? QColor(0x1E, 0x1E, 0x1B) : QColor(0xF1, 0xEF, 0xE9); }
};

} // namespace kalimor
