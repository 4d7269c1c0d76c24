/*
 * Keeps the account record in memory and in the preferences in step: an operation puts a new
 * AccountState into the cell and then writes the whole record as JSON. Construction loads the
 * stored record first and then, with a repository, starts a background restore whose answer may
 * change the sign-in flag, name and e-mail. Signing in goes through the repository when there is
 * one and is done locally otherwise. Sign-in, reset and restore share a counter that decides
 * whether a late restore answer still counts.
 */
#include "app/state/account/account.h"

#include <QPointer>

#include "app/core/edge.h"
#include "app/state/account/api_client.h"
#include "app/state/account/auth_repository.h"
#include "app/core/json_text.h"
#include "app/platform/services.h"

namespace kalimor {

namespace {

QString jsonString(const QString& text)
{
    return jsonScalarText(QJsonValue(text));
}

// An absent text is written as the bare word null, which readOptionalString turns back into an
// absent value.
QString jsonOptionalString(const std::optional<QString>& text)
{
    return text ? jsonString(*text) : QStringLiteral("null");
}

QString jsonBool(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// Missing and null give the default; any other type than the expected one
// makes the record unreadable.
bool readBool(const QJsonObject& json, QLatin1String key, bool& out)
{
    const QJsonValue v = json.value(key);
    if (v.isUndefined() || v.isNull()) {
        out = false;
        return true;
    }
    // Checked before converting, because toBool() would quietly give false for a text or a number.
    if (!v.isBool())
        return false;
    out = v.toBool();
    return true;
}

// Follows the same rules as readBool with "absent" as the default; an empty string counts as a
// value, not as missing.
bool readOptionalString(const QJsonObject& json, QLatin1String key, std::optional<QString>& out)
{
    const QJsonValue v = json.value(key);
    if (v.isUndefined() || v.isNull()) {
        out.reset();
        return true;
    }
    if (!v.isString())
        return false;
    out = v.toString();
    return true;
}

// What the first-run form shows for a failed sign-in: the server's message
// as it is, anything else as a general one (with a developer line, which
// never carries the password).
QString failureMessage(const std::exception_ptr& error)
{
    // Rethrowing is how the type inside an exception_ptr becomes visible. The pointer must not be
    // null, as rethrow_exception requires a real exception.
    try {
        std::rethrow_exception(error);
    } catch (const ApiException& e) {
        return e.message();
    } catch (const std::exception& e) {
        logEdgeFailure("account: sign-in", &e);
    } catch (...) {
        logEdgeFailure("account: sign-in", nullptr);
    }
    return QStringLiteral("Etwas ist schiefgelaufen.");
}

} // namespace

AccountState AccountState::firstStart()
{
    AccountState s;
    s.onboardingDone = true;
    return s;
}

AccountState AccountState::reset()
{
    return AccountState{};
}

// Because nullopt means "keep", name and e-mail cannot be cleared here; going back to absent texts
// takes reset().
AccountState AccountState::copyWith(std::optional<bool> onboardingDone_, std::optional<bool> signedIn_,
                                    std::optional<QString> name_, std::optional<QString> email_,
                                    std::optional<QString> prefLang_) const
{
    AccountState s = *this;
    if (onboardingDone_)
        s.onboardingDone = *onboardingDone_;
    if (signedIn_)
        s.signedIn = *signedIn_;
    if (name_)
        s.name = std::move(name_);
    if (email_)
        s.email = std::move(email_);
    if (prefLang_)
        s.prefLang = std::move(*prefLang_);
    return s;
}

// The single arg() call with all five texts fills the places in one pass, so a name that itself
// contains "%4" stays as typed. Chained calls would replace it.
QString AccountState::toJsonText() const
{
    // Written by hand: QJsonObject would sort the members by name.
    return QStringLiteral("{\"onboardingDone\":%1,\"signedIn\":%2,\"name\":%3,\"email\":%4,\"prefLang\":%5}")
        .arg(jsonBool(onboardingDone), jsonBool(signedIn), jsonOptionalString(name), jsonOptionalString(email),
             jsonString(prefLang));
}

std::optional<AccountState> AccountState::fromJson(const QJsonObject& json)
{
    AccountState s;
    // Read into an optional first: prefLang is a plain text, and its default is "de" rather than
    // an empty text. So {"signedIn":true} gives a signed-in state in "de" without a name, while
    // {"signedIn":1} gives nullopt.
    std::optional<QString> lang;
    if (!readBool(json, QLatin1String("onboardingDone"), s.onboardingDone)
        || !readBool(json, QLatin1String("signedIn"), s.signedIn)
        || !readOptionalString(json, QLatin1String("name"), s.name)
        || !readOptionalString(json, QLatin1String("email"), s.email)
        || !readOptionalString(json, QLatin1String("prefLang"), lang))
        return std::nullopt;
    s.prefLang = lang.value_or(QStringLiteral("de"));
    return s;
}

// `state` is declared before preferences_ and so is built first; that is why loadInitial is static
// and gets the parameter instead of reading the member.
AccountNotifier::AccountNotifier(PreferenceStore& preferences, AuthRepository* repository, QObject* parent)
    : QObject(parent), state(loadInitial(preferences)), preferences_(preferences), repository_(repository)
{
    // Connected before the restore starts, so its answer also reaches QML through changed().
    state.onChanged(this, [this] { Q_EMIT changed(); });
    if (repository_)
        restoreSession();
}

// Nothing is written back here: a damaged record stays in the preferences until the next
// persist().
AccountState AccountNotifier::loadInitial(const PreferenceStore& preferences)
{
    const std::optional<QString> text = preferences.getString(AccountState::kPreferenceKey);
    if (!text)
        return AccountState::firstStart();
    const std::optional<QJsonObject> object = jsonObjectFromText(*text);
    if (!object)
        return AccountState::reset();
    return AccountState::fromJson(*object).value_or(AccountState::reset());
}

// Writes what the cell holds at this moment, so callers set the cell first.
void AccountNotifier::persist()
{
    preferences_.setString(AccountState::kPreferenceKey, current().toJsonText());
}

void AccountNotifier::restoreSession()
{
    // Remembered by value to compare later: a restore begun at 0 is dropped once submitAuth has
    // raised the counter to 1. A language change does not raise it, and survives because the
    // answer is applied to the state current at that time.
    const std::uint64_t epoch = epoch_;
    QPointer<AccountNotifier> self(this);
    repository_->restore([self, epoch](Outcome<std::optional<AuthUser>> restored) {
        // A sign-in or a reset since then has the last word.
        if (!self || self->epoch_ != epoch)
            return;
        // A failure (the server unreachable, the storage locked) keeps the
        // state as it was; only what is not a server answer is worth a
        // developer line (neither carries a secret).
        if (!restored.ok()) {
            try {
                std::rethrow_exception(restored.error());
            } catch (const ApiException&) {
            } catch (const std::exception& e) {
                logEdgeFailure("account: restoring the sign-in", &e);
            } catch (...) {
                logEdgeFailure("account: restoring the sign-in", nullptr);
            }
            return;
        }
        // Success has two forms: a user, or nothing when there is no session to restore. The
        // second touches the record only if it said signed in, which spares a needless write.
        if (const std::optional<AuthUser>& user = restored.value()) {
            self->state.set(self->current().copyWith(std::nullopt, true, user->name, user->email));
            self->persist();
        } else if (self->current().signedIn) {
            // Only the flag changes; copyWith keeps the name and e-mail.
            self->state.set(self->current().copyWith(std::nullopt, false));
            self->persist();
        }
    });
}

void AccountNotifier::submitAuth(const QString& email, const QString& password, Done<Nothing> done)
{
    // Raised before the request goes out, so a restore answer arriving while the login is still
    // running is already ignored.
    ++epoch_;
    const QString trimmed = email.trimmed();
    QPointer<AccountNotifier> self(this);
    if (repository_) {
        repository_->login(trimmed, password, [self, done = std::move(done)](Outcome<AuthUser> user) {
            // When the notifier is gone, `done` is not called at all.
            if (!self)
                return;
            if (!user.ok()) {
                done(Outcome<Nothing>::failure(user.error()));
                return;
            }
            self->state.set(self->current().copyWith(std::nullopt, true, user.value().name, user.value().email));
            self->persist();
            done(Outcome<Nothing>::success({}));
        });
        return;
    }
    // "ada@home" gives the name "ada", "ada" stays whole, and "@home" gives an empty name.
    const qsizetype at = trimmed.indexOf(u'@');
    signIn(trimmed, at < 0 ? trimmed : trimmed.left(at));
    done(Outcome<Nothing>::success({}));
}

void AccountNotifier::submitAuth(const QString& email, const QString& password)
{
    if (busy_)
        return;
    setBusy(true);
    QPointer<AccountNotifier> self(this);
    // Busy is cleared before the signals go out, so a handler may submit again at once. Without a
    // server all this happens inside the submitAuth call below.
    const auto finished = [self](const Outcome<Nothing>& outcome) {
        if (!self)
            return;
        self->setBusy(false);
        if (outcome.ok())
            Q_EMIT self->authSucceeded();
        else
            Q_EMIT self->authFailed(failureMessage(outcome.error()));
    };
    // An exception thrown while starting the sign-in takes the same way out as a failed one, so
    // busy is cleared and authFailed is emitted.
    try {
        submitAuth(email, password, finished);
    } catch (...) {
        finished(Outcome<Nothing>::caught());
    }
}

void AccountNotifier::setBusy(bool busy)
{
    if (busy_ == busy)
        return;
    busy_ = busy;
    Q_EMIT busyChanged();
}

void AccountNotifier::signIn(const QString& email, const QString& name)
{
    // The name is trimmed too, since the part before the "@" may end in a space, as in "ada
    // @home".
    state.set(current().copyWith(std::nullopt, true, name.trimmed(), email.trimmed()));
    persist();
}

void AccountNotifier::finishOnboarding(const std::optional<QString>& prefLang)
{
    state.set(current().copyWith(true, std::nullopt, std::nullopt, std::nullopt, prefLang));
    persist();
}

void AccountNotifier::finishOnboarding(const QString& prefLang)
{
    // Both branches yield an optional, which selects the overload above; passing the plain QString
    // would call this function again.
    finishOnboarding(prefLang.isEmpty() ? std::nullopt : std::optional<QString>(prefLang));
}

void AccountNotifier::setPrefLang(const QString& prefLang)
{
    // Unlike in finishOnboarding, an empty text is stored as given.
    state.set(current().copyWith(std::nullopt, std::nullopt, std::nullopt, std::nullopt, prefLang));
    persist();
}

void AccountNotifier::resetAll()
{
    // Raised first, so a restore still under way cannot sign the user in again after the reset.
    ++epoch_;
    if (repository_)
        repository_->logout([](Outcome<Nothing>) {});
    // Does not wait for the logout and ignores its result; the language goes back to "de" along
    // with the rest.
    state.set(AccountState::reset());
    persist();
}

} // namespace kalimor
