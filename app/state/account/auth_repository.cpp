/*
 * Keeps the account server's sign-in and the stored bearer token in step. Login posts the
 * credentials, saves the returned token and then reports the user; restore reads the saved token
 * and asks the server whose it is; logout clears the storage before it tells the server. The steps
 * run as a chain of callbacks that share the token held in memory and a generation number, which
 * shows a callback that a login or logout has come in between. Callbacks that still need the
 * repository return without calling done once it is destroyed.
 */
#include "app/state/account/auth_repository.h"

#include <QJsonValue>
#include <QPointer>

#include <stdexcept>

#include "app/state/account/secret_store.h"

namespace kalimor {

void TokenStore::token(Done<std::optional<QString>> done)
{
    secrets_.read(kKey, std::move(done));
}

void TokenStore::save(const QString& token, Done<Nothing> done)
{
    secrets_.write(kKey, token, std::move(done));
}

void TokenStore::clear(Done<Nothing> done)
{
    secrets_.remove(kKey, std::move(done));
}

// Both arguments are kept by reference, so they must outlive the repository.
AuthRepository::AuthRepository(ApiClient& api, TokenStore& tokens, QObject* parent)
    : QObject(parent), api_(api), tokens_(tokens)
{
}

// A missing or null user is accepted as an AuthUser with empty texts, while another non-object,
// such as the number 5, is a failure.
Outcome<AuthUser> AuthRepository::userOf(const QJsonObject& response)
{
    const QJsonValue user = response.value(QLatin1String("user"));
    if (user.isUndefined() || user.isNull())
        return Outcome<AuthUser>::success(AuthUser{});
    if (!user.isObject())
        return Outcome<AuthUser>::failure(
            std::make_exception_ptr(std::runtime_error("account server answered with a \"user\" that is no object")));
    return Outcome<AuthUser>::success(AuthUser::fromJson(user.toObject()));
}

void AuthRepository::login(const QString& email, const QString& password, Done<AuthUser> done)
{
    // A restore that captured 0 before this login makes it 1 finds the numbers unequal and gives
    // up its claim to the token.
    const std::uint64_t generation = ++generation_;
    QJsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
    QPointer<AuthRepository> self(this);
    api_.postJson(QStringLiteral("/auth/login"), body, std::nullopt,
                  [self, generation, done = std::move(done)](Outcome<QJsonObject> answer) {
                      if (!self)
                          return;
                      if (!answer.ok()) {
                          done(Outcome<AuthUser>::failure(answer.error()));
                          return;
                      }
                      const QJsonObject response = answer.value();
                      // jsonText gives the empty text for a missing or null member, so one test
                      // catches an absent, a null and an empty token.
                      const QString token = jsonText(response.value(QLatin1String("token")));
                      if (token.isEmpty()) {
                          done(Outcome<AuthUser>::failure(std::make_exception_ptr(
                              ApiException(QStringLiteral("bad_response"),
                                           QStringLiteral("Server hat kein Token geliefert.")))));
                          return;
                      }
                      self->tokens_.save(token, [self, generation, token, response, done](Outcome<Nothing> saved) {
                          if (!self)
                              return;
                          if (!saved.ok()) {
                              done(Outcome<AuthUser>::failure(saved.error()));
                              return;
                          }
                          // If a logout raised the generation from 1 to 2 while the write ran,
                          // token_ keeps what the newer action left there.
                          if (self->generation_ == generation)
                              self->token_ = token;
                          done(userOf(response));
                      });
                  });
}

void AuthRepository::restore(Done<std::optional<AuthUser>> done)
{
    // Read without raising it: a restore gives way to a login or logout but does not overtake one
    // itself.
    const std::uint64_t generation = generation_;
    QPointer<AuthRepository> self(this);
    tokens_.token([self, generation, done = std::move(done)](Outcome<std::optional<QString>> stored) {
        if (!self)
            return;
        if (!stored.ok()) {
            done(Outcome<std::optional<AuthUser>>::failure(stored.error()));
            return;
        }
        const std::optional<QString> token = stored.value();
        if (!token || self->generation_ != generation) {
            done(Outcome<std::optional<AuthUser>>::success(std::nullopt));
            return;
        }
        // Set before the server has confirmed the token, so that a logout during the request finds
        // it in memory and can pass it on.
        self->token_ = token;
        self->api_.getJson(QStringLiteral("/auth/me"), *token,
                           [self, generation, done](Outcome<QJsonObject> answer) {
                               if (!self)
                                   return;
                               if (answer.ok()) {
                                   const Outcome<AuthUser> user = userOf(answer.value());
                                   if (user.ok())
                                       done(Outcome<std::optional<AuthUser>>::success(user.value()));
                                   else
                                       done(Outcome<std::optional<AuthUser>>::failure(user.error()));
                                   return;
                               }
                               // An exception_ptr can be told apart only by rethrowing it. The
                               // status is empty when no response arrived, and an empty optional
                               // does not equal 401, so a lost connection is not taken for a
                               // refusal and the token stays for a later restore.
                               bool refused = false;
                               try {
                                   std::rethrow_exception(answer.error());
                               } catch (const ApiException& e) {
                                   refused = e.status() == 401;
                               } catch (...) {
                               }
                               if (!refused) {
                                   done(Outcome<std::optional<AuthUser>>::failure(answer.error()));
                                   return;
                               }
                               // A login or logout since this restore began owns
                               // the stored token now; leave it alone.
                               if (self->generation_ != generation) {
                                   done(Outcome<std::optional<AuthUser>>::success(std::nullopt));
                                   return;
                               }
                               self->token_.reset();
                               // The absence of a user is reported only after the removal has
                               // succeeded; a failed removal becomes the failure of the restore.
                               self->tokens_.clear([done](Outcome<Nothing> cleared) {
                                   if (cleared.ok())
                                       done(Outcome<std::optional<AuthUser>>::success(std::nullopt));
                                   else
                                       done(Outcome<std::optional<AuthUser>>::failure(cleared.error()));
                               });
                           });
    });
}

void AuthRepository::logout(Done<Nothing> done)
{
    ++generation_;
    // Takes the token out of memory at once, so a second logout finds none here and goes through
    // the storage instead.
    const std::optional<QString> held = std::exchange(token_, std::nullopt);
    if (held) {
        clearThenTellServer(held, std::move(done));
        return;
    }
    // No sign-in of this run holds a token (a restore may still be reading it):
    // take the stored one so that the server hears of the sign-out too.
    QPointer<AuthRepository> self(this);
    tokens_.token([self, done = std::move(done)](Outcome<std::optional<QString>> stored) {
        if (!self)
            return;
        // A failed read counts as having no token: the storage is still cleared and done still
        // gets a success.
        self->clearThenTellServer(stored.ok() ? stored.value() : std::nullopt, done);
    });
}

void AuthRepository::clearThenTellServer(const std::optional<QString>& token, Done<Nothing> done)
{
    // Forgotten here before the network is asked anything, so that quitting
    // right after signing out never signs the user back in at the next start.
    QPointer<AuthRepository> self(this);
    tokens_.clear([self, token, done = std::move(done)](Outcome<Nothing>) {
        if (!self)
            return;
        if (!token || token->isEmpty()) {
            done(Outcome<Nothing>::success({}));
            return;
        }
        // The answer is dropped, so signing out succeeds here even when the server refuses or
        // cannot be reached.
        self->api_.postJson(QStringLiteral("/auth/logout"), QJsonObject{}, token,
                            [done](Outcome<QJsonObject>) { done(Outcome<Nothing>::success({})); });
    });
}

} // namespace kalimor
