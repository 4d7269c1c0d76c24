/*
 * Turns key presses in the shell into changes of shared state cells, and mirrors those cells into
 * the breadcrumb's properties. The commands and the breadcrumb hold no reference to each other:
 * they meet in the selected verse of the workspace context, so a verse moved by key reaches the
 * breadcrumb through its listener. Commands that need the repository or user data return early
 * until these are there. Failures are logged, kept at the edge helper or shown as a toast.
 */
#include "app/features/shell/workspace/shell_commands.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/l10n/strings.h"
#include "app/platform/services.h"
#include "app/services/save_problem.h"
#include "app/state/persistence.h"
#include "app/state/quran_providers.h"
#include "app/state/user_data.h"
#include "app/ui/keyboard_home.h"

namespace kalimor {

namespace {

constexpr int kShellToastWidth = 260;
constexpr int kShellToastMs = 1400;
// Wide enough for the path of the damaged preference file's copy.
constexpr int kPreferenceToastWidth = 440;

} // namespace

double zoomedScale(double current, double delta)
{
    // Tested before the clamp, since a zero step would otherwise just return the current scale.
    if (delta == 0)
        return 1.0;
    // From 1.55 a step of 0.1 gives 1.65, which is held at 1.6.
    const double next = std::clamp(current + delta, 0.8, 1.6);
    // Two decimals, so that repeated steps land on 1.1, 1.2, ... exactly.
    return QString::number(next, 'f', 2).toDouble();
}

int movedAyah(const std::optional<VerseRef>& selected, int surah, int ayahCount, int delta)
{
    // With no verse selected in this surah the base is 0, so a step of +1 selects verse 1, and -1
    // is clamped up to verse 1 too.
    const int base = selected && selected->surah == surah ? selected->ayah : 0;
    // The inner max keeps the upper bound at 1 or more, because std::clamp is undefined when the
    // bounds cross. At verse 30 of 30 a step of +1 gives 31 and stays at 30.
    return std::clamp(base + delta, 1, std::max(1, ayahCount));
}

// The order decides what one press undoes: with reading mode on and a word selected, the first
// press ends reading mode and the next clears the word. clearVerse is the fallback, chosen even
// when no verse is selected.
EscAction escAction(bool typing, bool readingMode, bool wordSelected)
{
    if (typing)
        return EscAction::leaveTextField;
    if (readingMode)
        return EscAction::endReadingMode;
    if (wordSelected)
        return EscAction::clearWord;
    return EscAction::clearVerse;
}

bool isTyping(const QQuickItem* focus)
{
    return isEditableText(focus);
}

ShellCommands::ShellCommands(QObject* parent) : ScreenController(parent) {}

void ShellCommands::setToast(ToastHost* toast)
{
    if (toast_ == toast)
        return;
    toast_ = toast;
    Q_EMIT toastChanged();
    // Toast and context can arrive in either order, so both this setter and refresh() try, and the
    // one that completes the pair does the work.
    tellAboutPreferences();
}

void ShellCommands::tellAboutPreferences()
{
    if (toldAboutPreferences_ || !context() || !toast_)
        return;
    // Set before the work, so that neither a later refresh() nor a new toast takes the notice or
    // installs the listener again, even if the work threw.
    toldAboutPreferences_ = true;
    atEdgeVoid("ShellCommands::tellAboutPreferences", [&] {
        PreferenceStore& store = context()->preferences();
        if (const std::optional<QString> notice = takeWorkspaceResetNotice(store))
            toast_->showError(*notice, kPreferenceToastWidth);
        // A shell taken down cannot tell; the store keeps the failure for the next one.
        store.setWriteFailureListener([self = QPointer<ShellCommands>(this)](int osError) {
            // The store can call this after the shell is gone; the QPointer is null by then, and
            // false reports that nobody was told.
            if (!self || !self->toast_)
                return false;
            self->toast_->showError(S::preferencesNotSaved().arg(problemText(problemOfErrno(osError))),
                                    kPreferenceToastWidth);
            return true;
        });
    });
}

void ShellCommands::shellToast(const QString& text, const QString& icon)
{
    if (!toast_)
        return;
    toast_->hide();
    toast_->show(text, kShellToastWidth, kShellToastMs, icon);
}

void ShellCommands::zoom(double delta)
{
    if (!context())
        return;
    Cell<double>& scale = context()->quran().fontScaleProvider;
    scale.set(zoomedScale(scale.get(), delta));
}

void ShellCommands::moveAyah(int delta, QQuickItem* focus)
{
    // In a text field the arrows belong to the cursor, so the selected verse stays.
    if (!hasRepo() || isTyping(focus))
        return;
    atEdgeVoid("ShellCommands::moveAyah", [&] {
        WorkspaceProviders& workspace = context()->workspace();
        const WorkspaceTab& tab = workspace.tabsProvider.get().active();
        if (tab.kind != TabKind::quran || !tab.surah)
            return;
        const std::vector<Surah> surahs = context()->repo().surahs();
        // Surahs count from 1 and the list from 0: surah 67 is read at index 66. A number outside
        // the list leaves the selection alone.
        const int index = *tab.surah - 1;
        if (index < 0 || index >= int(surahs.size()))
            return;
        const int ayah = movedAyah(workspace.contextAyahProvider.get(), *tab.surah, surahs[index].ayahCount, delta);
        workspace.contextAyahProvider.set(VerseRef{*tab.surah, ayah});
        // The selected word belonged to the verse being left; if it stayed, the next Esc would
        // clear that word before the verse.
        context()->quran().selectedWordProvider.set(std::nullopt);
    });
}

QString ShellCommands::escape(QQuickItem* focus)
{
    // A shown error goes first: it is what the user is looking at, and it
    // needs nothing of the workspace.
    if (toast_ && toast_->isVisible() && toast_->isError()) {
        toast_->hide();
        return QStringLiteral("dismissError");
    }
    if (!context())
        return {};
    const bool typingNow = isTyping(focus);
    WorkspaceProviders& workspace = context()->workspace();
    QuranProviders& quran = context()->quran();
    switch (escAction(typingNow, workspace.zenModeProvider.get(), quran.selectedWordProvider.get().has_value())) {
    // No cell changes here, so reading mode, word and verse remain for later presses.
    case EscAction::leaveTextField: return QStringLiteral("leaveTextField");
    case EscAction::endReadingMode:
        workspace.zenModeProvider.set(false);
        return QStringLiteral("endReadingMode");
    case EscAction::clearWord:
        quran.selectedWordProvider.set(std::nullopt);
        return QStringLiteral("clearWord");
    case EscAction::clearVerse:
        workspace.contextAyahProvider.set(std::nullopt);
        return QStringLiteral("clearVerse");
    }
    return {};
}

bool ShellCommands::copyVerse(QQuickItem* focus)
{
    // A selection in the focused text is what the user means to copy.
    if (focus && !focus->property("selectedText").toString().isEmpty()) {
        // Called by name because focus is known only as a QQuickItem; an item without a
        // selectedText property yields an empty string and never gets here.
        QMetaObject::invokeMethod(focus, "copy");
        return true;
    }
    if (!hasRepo() || isTyping(focus))
        return false;
    const std::optional<VerseRef> verse = context()->workspace().contextAyahProvider.get();
    if (!verse)
        return false;
    std::optional<QString> text;
    atEdgeVoid("ShellCommands::copyVerse", [&] { text = context()->repo().ayahText(verse->surah, verse->ayah); });
    // Also empty when the lookup threw: the clipboard then keeps its content and no toast claims a
    // copy.
    if (!text)
        return false;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(*text);
    shellToast(S::verseCopied(), QStringLiteral("content_copy"));
    return true;
}

bool ShellCommands::toggleHighlight()
{
    if (!hasRepo())
        return false;
    const std::optional<VerseRef> verse = context()->workspace().contextAyahProvider.get();
    if (!verse)
        return false;
    bool highlighted = false;
    try {
        // The result is the new state, true when the verse is now highlighted, and picks the toast
        // below.
        highlighted = context()->userData().toggleHighlight(verse->surah, verse->ayah);
    } catch (const std::exception& e) {
        // Said as what it is: the verse looks as before, and the reason is shown.
        logEdgeFailure("ShellCommands::toggleHighlight", &e);
        if (toast_)
            toast_->showError(S::highlightNotSaved().arg(writeFailureCause(e)), kShellToastWidth);
        // The key counts as used although nothing was saved, so it is not passed on.
        return true;
    }
    if (highlighted)
        shellToast(S::verseHighlighted(), QStringLiteral("border_color"));
    else
        shellToast(S::markingRemoved(), QStringLiteral("format_clear"));
    return true;
}

void ShellCommands::disposeWhenClosed(QObject* popup)
{
    // The string form finds closed() at run time, as a plain QObject pointer declares no such
    // signal. deleteLater waits for the event loop, so the popup is not destroyed while still
    // emitting.
    if (popup)
        connect(popup, SIGNAL(closed()), popup, SLOT(deleteLater()));
}

QVariantMap ShellCommands::selectedVerse() const
{
    if (!context())
        return {};
    const std::optional<VerseRef> verse = context()->workspace().contextAyahProvider.get();
    if (!verse)
        return {};
    return {{QStringLiteral("surah"), verse->surah}, {QStringLiteral("ayah"), verse->ayah}};
}

QuranBreadcrumbState::QuranBreadcrumbState(QObject* parent) : ScreenController(parent) {}

QuranBreadcrumbState::~QuranBreadcrumbState() = default;

QString QuranBreadcrumbState::verseLabel() const
{
    return selectedAyah_ > 0 ? S::crumbVerse() + u' ' + QString::number(selectedAyah_) : S::crumbVerse();
}

void QuranBreadcrumbState::refresh()
{
    // Both lists are rebuilt together: table_ serves lookups by surah number minus one, surahs_ is
    // the copy for QML. Without a repository both stay empty, which hides the breadcrumb.
    table_.clear();
    surahs_.clear();
    if (hasRepo()) {
        for (const Surah& s : context()->repo().surahs()) {
            table_.push_back({s.nameDe, s.ayahCount});
            surahs_.append(QVariantMap{{QStringLiteral("number"), s.id},
                                       {QStringLiteral("nameDe"), s.nameDe},
                                       {QStringLiteral("nameAr"), s.nameAr}});
        }
    }
    Q_EMIT surahsChanged();
    // refresh() may run again, and a second set of subscriptions would call update() twice per
    // change.
    if (!linked_ && context()) {
        linked_ = true;
        // The old and new values are ignored because update() reads all cells afresh, so one
        // handler serves the three of them.
        const auto guarded = [this](const auto&, const auto&) {
            atEdgeVoid("QuranBreadcrumbState::update", [&] { update(); });
        };
        links_.push_back(context()->workspace().tabsProvider.cell().listen(guarded));
        links_.push_back(context()->quran().currentSurahProvider.listen(guarded));
        links_.push_back(context()->workspace().contextAyahProvider.listen(guarded));
    }
    // Listeners report only later changes, so the present state is read here once.
    update();
}

void QuranBreadcrumbState::update()
{
    const bool quranTab = context() && context()->workspace().tabsProvider.get().active().kind == TabKind::quran;
    shown_ = quranTab && hasRepo() && !table_.empty();
    if (!table_.empty() && context()) {
        // The clamp keeps the index below inside the table: with 114 entries, 0 becomes 1 and 115
        // becomes 114.
        surah_ = std::clamp(context()->quran().currentSurahProvider.get(), 1, int(table_.size()));
        surahName_ = table_[surah_ - 1].nameDe;
        ayahCount_ = table_[surah_ - 1].ayahCount;
        const std::optional<VerseRef> verse = context()->workspace().contextAyahProvider.get();
        // With verse 2 of surah 67 selected this is 2 while surah 67 is current, and 0 once
        // another surah is.
        selectedAyah_ = verse && verse->surah == surah_ ? verse->ayah : 0;
    }
    Q_EMIT changed();
}

void QuranBreadcrumbState::goSurah(int surah)
{
    if (!context())
        return;
    // The reader handles the request at once and selects its verse; the
    // breadcrumb's own write comes after, so no verse stays selected.
    context()->quran().quranScrollTargetProvider.request(QuranScrollTarget{1, 0, surah});
    context()->workspace().contextAyahProvider.set(std::nullopt);
}

void QuranBreadcrumbState::goAyah(int ayah)
{
    if (!context())
        return;
    context()->quran().quranScrollTargetProvider.request(QuranScrollTarget{ayah, 0, surah_});
    // Written after the request, as in goSurah, so the breadcrumb's choice is the last write to
    // the selection.
    context()->workspace().contextAyahProvider.set(VerseRef{surah_, ayah});
}

} // namespace kalimor
