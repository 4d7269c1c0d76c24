/*
 * Feeds the settings dialog from the current screen context and writes the user's choices back to
 * it. Reads go through getters that fetch the account or font scale afresh each time, so nothing
 * has to be kept in step here except the translation list. A choice travels one way round:
 * `moveSlider` and `toggleTranslation` set a cell, and that cell's change signal, linked in
 * `watchContext`, refreshes the view. `listed_` is filled by `refresh` and shared by the list's
 * loader and the toggle.
 */
#include "app/features/shell/settings/settings_dialog.h"

#include "app/core/edge.h"
#include "app/data/repo.h"
#include "app/state/account/account.h"
#include "app/state/quran_providers.h"

namespace kalimor {

namespace {
const QUrl kDialogUrl(QStringLiteral("qrc:/qt/qml/Kalimor/Shell/settings/SettingsDialog.qml"));
} // namespace

QHash<int, QByteArray> SettingsTranslationList::roleNames() const
{
    return {{CaptionRole, "caption"}, {KeyRole, "key"}, {TextRole, "text"}, {CheckedRole, "checked"}};
}

QVariant SettingsTranslationList::roleData(const TranslationLine& line, int role) const
{
    switch (role) {
    case CaptionRole:
        return line.caption;
    case KeyRole:
        return line.key;
    case TextRole:
        return line.text;
    case CheckedRole:
        return line.checked;
    default:
        return {};
    }
}

SettingsDialogState::SettingsDialogState(QObject* parent) : ScreenController(parent)
{
    connect(this, &ScreenController::contextChanged, this, &SettingsDialogState::watchContext);
    // Runs at each reload and works from `listed_`, so a tick rebuilds the lines without querying
    // the Repo again. Without a context nothing is ticked.
    translations_.setLoader([this] {
        QStringList selected;
        if (context())
            selected = context()->quran().selectedTranslationsProvider.get();
        return translationLines(listed_, selected);
    });
}

void SettingsDialogState::watchContext()
{
    // Drops the links to the previous context first; otherwise its cells would go on triggering
    // updates, and links would pile up with each change.
    for (const QMetaObject::Connection& link : std::as_const(links_))
        disconnect(link);
    links_.clear();
    if (ScreenContext* ctx = context()) {
        QuranProviders& quran = ctx->quran();
        links_.append(connect(quran.fontScaleProvider.signal(), &CellSignal::changed, this,
                              &SettingsDialogState::fontScaleChanged));
        links_.append(connect(quran.selectedTranslationsProvider.signal(), &CellSignal::changed, &translations_,
                              &RecordListModel::reload));
        if (AccountNotifier* account = ctx->account())
            links_.append(
                connect(account, &AccountNotifier::changed, this, &SettingsDialogState::accountChanged));
    }
    // Sent even when the context is gone, so that the bindings fall back to the guest texts and a
    // scale of 1.0.
    Q_EMIT accountChanged();
    Q_EMIT fontScaleChanged();
}

void SettingsDialogState::refresh()
{
    // Must be assigned before the reload, whose loader reads it.
    listed_ = hasRepo() ? listedTranslations(context()->repo().translations()) : std::vector<TranslationInfo>{};
    translations_.reload();
}

std::optional<QString> SettingsDialogState::name() const
{
    const AccountNotifier* account = context() ? context()->account() : nullptr;
    // No context, no account and an account without a name all give nullopt, so they look the same
    // on the card.
    return account ? account->current().name : std::nullopt;
}

QString SettingsDialogState::avatarLetter() const
{
    // Qualified because this method hides the free function of the same name.
    return kalimor::avatarLetter(name());
}

QString SettingsDialogState::accountName() const
{
    return accountTitle(name());
}

QString SettingsDialogState::accountEmail() const
{
    const AccountNotifier* account = context() ? context()->account() : nullptr;
    return account ? account->current().email.value_or(QString()) : QString();
}

double SettingsDialogState::sliderValue() const
{
    return sliderPosition(context() ? context()->quran().fontScaleProvider.get() : 1.0);
}

QString SettingsDialogState::scalePercentText() const
{
    // Not held to the slider's range: a stored 2.0 reads "200 %" while the handle stands at 1.4.
    return scalePercent(context() ? context()->quran().fontScaleProvider.get() : 1.0);
}

void SettingsDialogState::moveSlider(double position)
{
    if (context())
        context()->quran().fontScaleProvider.set(scaleFromSlider(position));
}

void SettingsDialogState::toggleTranslation(const QString& key, bool ticked)
{
    if (!context() || key.isEmpty())
        return;
    Cell<QStringList>& cell = context()->quran().selectedTranslationsProvider;
    // Starts from the cell's present selection, not from the displayed lines; setting it is what
    // reloads the list.
    cell.set(toggledTranslations(cell.get(), key, ticked, listed_));
}

void SettingsDialogState::signOut()
{
    atEdgeVoid("SettingsDialogState::signOut", [&] {
        if (AccountNotifier* account = context() ? context()->account() : nullptr)
            account->resetAll();
    });
    // Sent without an account too, so the dialog is asked to close either way.
    Q_EMIT closeRequested();
}

AppSettings::AppSettings(QObject* parent) : DialogOpener(kDialogUrl, parent) {}

} // namespace kalimor
