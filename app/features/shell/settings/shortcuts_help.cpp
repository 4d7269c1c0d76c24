/*
 * Supplies the shortcut help with its fixed rows and opens the handbook from it. The rows pass
 * from `shortcutRows` through the list model's loader to the view; they only describe keys, so
 * editing one here rebinds nothing.
 */
#include "app/features/shell/settings/shortcuts_help.h"

#include "app/core/edge.h"
#include "app/l10n/strings.h"
#include "app/state/workspace_providers.h"

namespace kalimor {

namespace {
const QUrl kDialogUrl(QStringLiteral("qrc:/qt/qml/Kalimor/Shell/settings/ShortcutsHelpDialog.qml"));
} // namespace

QList<ShortcutRow> shortcutRows()
{
    // The key's label is localized, so the rows that use it share one lookup.
    const QString ctrl = S::ctrlKey();
    return {
        {{ctrl, QStringLiteral("K")}, S::shortcutQuickJump()},
        {{ctrl, QStringLiteral("G")}, S::shortcutNavigator()},
        {{QStringLiteral("←"), QStringLiteral("→")}, S::shortcutVerseStep()},
        {{QStringLiteral("H")}, S::shortcutHighlight()},
        {{QStringLiteral("N")}, S::shortcutNote()},
        {{ctrl, QStringLiteral("C")}, S::shortcutCopy()},
        {{S::escKey()}, S::shortcutEscape()},
        {{QStringLiteral("F1")}, S::shortcutHelp()},
    };
}

QHash<int, QByteArray> ShortcutRowList::roleNames() const
{
    return {{KeysRole, "keys"}, {DescriptionRole, "description"}};
}

QVariant ShortcutRowList::roleData(const ShortcutRow& row, int role) const
{
    switch (role) {
    case KeysRole:
        return row.keys;
    case DescriptionRole:
        return row.description;
    default:
        return {};
    }
}

ShortcutsHelpState::ShortcutsHelpState(QObject* parent) : ScreenController(parent)
{
    // The loader needs no context, so the rows can be filled right here; it has to be set before
    // the reload that calls it.
    rows_.setLoader(&shortcutRows);
    rows_.reload();
}

void ShortcutsHelpState::openHandbook()
{
    // Does nothing until a context is set, as the tabs belong to its workspace.
    if (context())
        atEdgeVoid("ShortcutsHelpState::openHandbook", [&] { context()->workspace().tabsProvider.openHandbuch(); });
}

ShortcutsHelp::ShortcutsHelp(QObject* parent) : DialogOpener(kDialogUrl, parent) {}

} // namespace kalimor
