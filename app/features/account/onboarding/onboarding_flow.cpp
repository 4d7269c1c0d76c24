/*
 * Runs the first-run flow as three controllers: a step counter, a sign-in form and the option
 * lists of the preferences step. The form checks its input, sends one sign-in at a time and brings
 * success, reported failure and a thrown exception together in one finishing method. The option
 * lists hold no choice of their own: a tap writes to a shared cell or the account, and the watches
 * set up on the context then recompute the marks. Much of the code runs without an account or a
 * context, so these pointers are tested before use.
 */
#include "app/features/account/onboarding/onboarding_flow.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

#include "app/data/repo.h"
#include "app/state/account/account.h"
#include "app/state/account/api_client.h"
#include "app/state/quran_providers.h"

namespace kalimor {

SignInSettings signInSettings()
{
    // QStringLiteral accepts only a string literal, so the three macros must be defined as quoted
    // text when this is compiled; a missing one stops the build.
    return {QStringLiteral(KALIMOR_DEMO_EMAIL), QStringLiteral(KALIMOR_DEMO_PASSWORD),
            QStringLiteral(KALIMOR_EMAIL_HINT)};
}

// --- the flow ---------------------------------------------------------------

void OnboardingFlowState::refresh()
{
    // The start step is chosen once. Without this latch, another refresh would throw a user who
    // has reached step 1 back to step 0.
    if (started_)
        return;
    started_ = true;
    const AccountNotifier* account = context()->account();
    // Without an account the flow starts at 0. As step_ is already 0 then, no signal goes out.
    setStep(account && account->current().onboardingDone ? 2 : 0);
}

void OnboardingFlowState::next()
{
    // At the last step, 3 + 1 is clamped back to 3, and setStep then sees no change and stays
    // silent.
    setStep(std::clamp(step_ + 1, 0, kStepCount - 1));
}

void OnboardingFlowState::setStep(int step)
{
    if (step == step_)
        return;
    step_ = step;
    Q_EMIT stepChanged();
}

// --- the account step ---------------------------------------------------------

std::optional<QString> signInProblem(const QString& trimmedEmail, const QString& password)
{
    // The first problem found is the one returned, so a bad address hides a short password until
    // it is corrected. "a@b" fails here for want of a dot.
    if (!trimmedEmail.contains(u'@') || !trimmedEmail.contains(u'.'))
        return QStringLiteral("Bitte gib eine gültige E-Mail-Adresse ein.");
    if (password.size() < 4)
        return QStringLiteral("Das Passwort ist zu kurz (mind. 4 Zeichen).");
    return std::nullopt;
}

AccountStepForm::AccountStepForm(QObject* parent) : AccountStepForm(signInSettings(), parent) {}

// The fields are filled from settings_, not from the parameter, which has been moved from by then.
// This relies on settings_ being declared before email_ and password_ in the class, since members
// are initialised in that order.
AccountStepForm::AccountStepForm(SignInSettings settings, QObject* parent)
    : ScreenController(parent), settings_(std::move(settings)), email_(settings_.demoEmail),
      password_(settings_.demoPassword)
{
}

void AccountStepForm::setEmail(const QString& email)
{
    // Setting the same text again emits nothing, which keeps a two-way binding from the input
    // field from looping.
    if (email == email_)
        return;
    email_ = email;
    Q_EMIT emailChanged();
}

void AccountStepForm::setPassword(const QString& password)
{
    if (password == password_)
        return;
    password_ = password;
    Q_EMIT passwordChanged();
}

QString AccountStepForm::footnote() const
{
    // QML can read the footnote before a context is set; it then gets the text for a device
    // without a server.
    const AccountNotifier* account = context() ? context()->account() : nullptr;
    return account && account->hasServer() ? QStringLiteral("Anmeldung über deinen Kalimor-Server.")
                                           : QStringLiteral("Deine Daten bleiben nur auf diesem Gerät.");
}

void AccountStepForm::submit()
{
    if (busy_)
        return;
    // Only the e-mail is trimmed, and only in the copy that is sent; the field keeps what was
    // typed, and the password goes out with its blanks.
    const QString email = email_.trimmed();
    if (const std::optional<QString> problem = signInProblem(email, password_)) {
        setErrorMessage(*problem);
        return;
    }
    // Works on a local copy, so the default built below is never stored in submit_ and the account
    // is looked up afresh for each submission.
    Submit send = submit_;
    if (!send) {
        AccountNotifier* account = context() ? context()->account() : nullptr;
        if (!account) {
            setErrorMessage(QStringLiteral("Etwas ist schiefgelaufen."));
            return;
        }
        QPointer<AccountNotifier> target(account);
        send = [target](const QString& e, const QString& p, Done<Nothing> done) {
            if (target)
                target->submitAuth(e, p, std::move(done));
        };
    }
    // The message and the busy flag are set before sending because the callback may run inside
    // send. Set afterwards, busy would stay true for a sign-in that had already finished.
    setErrorMessage(QString());
    setBusy(true);
    QPointer<AccountStepForm> self(this);
    try {
        send(email, password_, [self](Outcome<Nothing> outcome) {
            // A form that is gone (the flow was replaced) has nothing to show.
            if (self)
                self->finish(outcome);
        });
    } catch (...) {
        // A throw from send itself takes the same way as a reported failure, so the form becomes
        // idle again and shows a message.
        finish(Outcome<Nothing>::caught());
    }
}

void AccountStepForm::finish(const Outcome<Nothing>& outcome)
{
    if (outcome.ok()) {
        // Released before advanced is emitted, so listeners meet an idle form.
        setBusy(false);
        Q_EMIT advanced();
        return;
    }
    try {
        // Rethrowing recovers the error's type: an ApiException shows its own message, anything
        // else the general one. A failed outcome must therefore carry an exception, as rethrowing
        // a null pointer is undefined.
        std::rethrow_exception(outcome.error());
    } catch (const ApiException& e) {
        setErrorMessage(e.message());
    } catch (...) {
        setErrorMessage(QStringLiteral("Etwas ist schiefgelaufen."));
    }
    // Comes last, so the message is already in place when busyChanged reaches the view.
    setBusy(false);
}

void AccountStepForm::setBusy(bool busy)
{
    if (busy == busy_)
        return;
    busy_ = busy;
    Q_EMIT busyChanged();
}

void AccountStepForm::setErrorMessage(const QString& message)
{
    if (message == errorMessage_)
        return;
    errorMessage_ = message;
    Q_EMIT errorMessageChanged();
}

// --- the preferences step -----------------------------------------------------

QHash<int, QByteArray> PrefChoiceModel::roleNames() const
{
    return {{KeyRole, "key"}, {LabelRole, "label"}, {DetailRole, "detail"}, {SelectedRole, "selected"},
            {ArabicRole, "arabic"}};
}

QVariant PrefChoiceModel::roleData(const PrefChoice& choice, int role) const
{
    switch (role) {
    case KeyRole: return choice.key;
    case Qt::DisplayRole:
    case LabelRole: return choice.label;
    case DetailRole: return choice.detail;
    case SelectedRole: return choice.selected;
    // The detail is compared too, because a translation or tafsir could also have the key "ar";
    // only the language group puts "language" there.
    case ArabicRole: return choice.key == QStringLiteral("ar") && choice.detail == QStringLiteral("language");
    default: return {};
    }
}

QStringList translationsWithFirst(const QStringList& previous, const QString& key)
{
    // With a, b, c chosen, tapping c gives c, a, b, and tapping a new d gives d, a, b, c.
    QStringList out{key};
    for (const QString& k : previous) {
        if (k != key)
            out.append(k);
    }
    return out;
}

bool fontScaleMatches(double scale, double chip)
{
    // The tolerance absorbs rounding in a stored scale. The chips lie at least 0.1 apart, so no
    // two match at once, and a scale such as 1.1 matches none.
    return std::abs(scale - chip) < 0.001;
}

namespace {

struct FontChip {
    const char* label;
    double scale;
};
constexpr FontChip kFontChips[] = {{"Klein", 0.9}, {"Normal", 1.0}, {"Groß", 1.2}, {"Sehr groß", 1.4}};

QString scaleKey(double scale)
{
    // The default format drops trailing zeros, so 1.0 becomes "1". The chips' keys and the lookup
    // in chooseFontSize both depend on this one conversion.
    return QString::number(scale);
}

// Marks the option whose key is `chosen`.
QList<PrefChoice> choose(QList<PrefChoice> options, const std::function<bool(const PrefChoice&)>& chosen)
{
    // Every mark is overwritten, cleared ones included, so a list that already carries an old
    // selection can be passed in again.
    for (PrefChoice& o : options)
        o.selected = chosen(o);
    return options;
}

} // namespace

PrefsStepChoices::PrefsStepChoices(QObject* parent)
    : ScreenController(parent), languages_(this), scripts_(this), themes_(this), translations_(this), tafsirs_(this),
      layouts_(this), fontSizes_(this)
{
}

void PrefsStepChoices::refresh()
{
    // The translations and tafsirs come from the content; without the
    // databases their groups stay empty.
    if (hasRepo()) {
        Repo& repo = context()->repo();
        QList<PrefChoice> translations;
        for (const TranslationInfo& t : repo.translations())
            translations.append({t.key, t.name, t.lang, false});
        translations_.setRecords(translations);
        QList<PrefChoice> tafsirs;
        for (const TafsirInfo& t : repo.tafsirs())
            tafsirs.append({t.key, shortTafsirTitle(t.title), t.lang, false});
        tafsirs_.setRecords(tafsirs);
    }
    // Must follow the filling above, which enters each record unselected.
    updateSelection();
}

void PrefsStepChoices::watchContext(ScreenContext& ctx)
{
    const char* const where = "PrefsStepChoices::updateSelection";
    // One function serves all the watches: a change in any cell recomputes all seven groups.
    const auto update = [this] { updateSelection(); };
    QuranProviders& q = ctx.quran();
    watch(q.quranScriptProvider, where, update);
    watch(q.selectedTranslationsProvider, where, update);
    watch(q.tafsirKeyProvider, where, update);
    watch(q.mushafLayoutProvider, where, update);
    watch(q.fontScaleProvider, where, update);
    watch(ctx.appTheme(), where, update);
    if (AccountNotifier* account = ctx.account())
        watch(account->state, where, update);
}

void PrefsStepChoices::updateSelection()
{
    ScreenContext* ctx = context();
    if (!ctx)
        return;
    const QuranProviders& q = ctx->quran();
    const AccountNotifier* account = ctx->account();
    // Without an account German shows as chosen.
    const QString lang = account ? account->current().prefLang : QStringLiteral("de");

    languages_.setRecords(choose({{QStringLiteral("de"), QStringLiteral("Deutsch"), QStringLiteral("language")},
                                  {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("language")},
                                  {QStringLiteral("ar"), QStringLiteral("العربية"), QStringLiteral("language")},
                                  {QStringLiteral("es"), QStringLiteral("Español"), QStringLiteral("language")}},
                                 [&](const PrefChoice& o) { return o.key == lang; }));
    const QString script = quranScriptName(q.quranScriptProvider.get());
    scripts_.setRecords(
        choose({{quranScriptName(QuranScript::uthmani), QStringLiteral("Uthmani (Medina)"), QStringLiteral("UthmanicHafs")},
                {quranScriptName(QuranScript::indopak), QStringLiteral("IndoPak (Osmanisch)"), QStringLiteral("IndoPak")},
                {quranScriptName(QuranScript::amiri), QStringLiteral("Amiri (klassisches Naschi)"), QStringLiteral("Amiri")}},
               [&](const PrefChoice& o) { return o.key == script; }));
    const QString theme = appThemeName(ctx->appTheme().get());
    themes_.setRecords(choose({{appThemeName(AppTheme::light), QStringLiteral("Hell"), QStringLiteral("light_mode")},
                               {appThemeName(AppTheme::sepia), QStringLiteral("Sepia"), QStringLiteral("menu_book")},
                               {appThemeName(AppTheme::dark), QStringLiteral("Dunkel"), QStringLiteral("dark_mode")}},
                              [&](const PrefChoice& o) { return o.key == theme; }));
    const QStringList chosen = q.selectedTranslationsProvider.get();
    // The names came from the content in refresh, so the existing records are marked again instead
    // of being rebuilt. Only the first chosen key counts, although the cell may hold several; the
    // empty test must precede first(), which needs an element.
    translations_.setRecords(choose(translations_.records(), [&](const PrefChoice& o) {
        return !chosen.isEmpty() && chosen.first() == o.key;
    }));
    const QString tafsir = q.tafsirKeyProvider.get();
    tafsirs_.setRecords(choose(tafsirs_.records(), [&](const PrefChoice& o) { return o.key == tafsir; }));
    const QString layout = mushafLayoutName(q.mushafLayoutProvider.get());
    layouts_.setRecords(choose(
        {{mushafLayoutName(MushafLayout::arabic), QStringLiteral("Nur Arabisch"), {}},
         {mushafLayoutName(MushafLayout::translation), QStringLiteral("Mit Übersetzung"), {}},
         {mushafLayoutName(MushafLayout::wordByWord), QStringLiteral("Wort für Wort"), {}},
         {mushafLayoutName(MushafLayout::wordByWordTranslation), QStringLiteral("Wort + Übersetzung"), {}}},
        [&](const PrefChoice& o) { return o.key == layout; }));
    const double scale = q.fontScaleProvider.get();
    QList<PrefChoice> sizes;
    for (const FontChip& chip : kFontChips)
        sizes.append({scaleKey(chip.scale), QString::fromUtf8(chip.label), {}, fontScaleMatches(scale, chip.scale)});
    fontSizes_.setRecords(sizes);
}

void PrefsStepChoices::chooseLanguage(const QString& code)
{
    // Nothing is marked here; the mark moves when the watched account state changes.
    if (AccountNotifier* account = context() ? context()->account() : nullptr)
        account->setPrefLang(code);
}

void PrefsStepChoices::chooseScript(const QString& name)
{
    // A name that matches no script yields an empty optional and leaves the cell as it was.
    if (const auto script = quranScriptFromName(name); script && context())
        context()->quran().quranScriptProvider.set(*script);
}

void PrefsStepChoices::chooseTheme(const QString& name)
{
    if (const auto theme = appThemeFromName(name); theme && context())
        context()->appTheme().set(*theme);
}

void PrefsStepChoices::chooseTranslation(const QString& key)
{
    if (!context())
        return;
    // Taken by reference, so that set reaches the shared cell and not a copy.
    auto& cell = context()->quran().selectedTranslationsProvider;
    cell.set(translationsWithFirst(cell.get(), key));
}

void PrefsStepChoices::chooseTafsir(const QString& key)
{
    if (context())
        context()->quran().tafsirKeyProvider.set(key);
}

void PrefsStepChoices::chooseLayout(const QString& name)
{
    if (const auto layout = mushafLayoutFromName(name); layout && context())
        context()->quran().mushafLayoutProvider.set(*layout);
}

void PrefsStepChoices::chooseFontSize(const QString& scale)
{
    if (!context())
        return;
    for (const FontChip& chip : kFontChips) {
        // The text is compared with the chips' keys, not parsed as a number, so "1.0" matches
        // nothing and leaves the scale alone.
        if (scaleKey(chip.scale) == scale) {
            context()->quran().fontScaleProvider.set(chip.scale);
            return;
        }
    }
}

void PrefsStepChoices::finish()
{
    if (AccountNotifier* account = context() ? context()->account() : nullptr)
        account->finishOnboarding(account->current().prefLang);
}

void PrefsStepChoices::skip()
{
    if (AccountNotifier* account = context() ? context()->account() : nullptr)
        account->finishOnboarding(std::nullopt);
}

} // namespace kalimor
