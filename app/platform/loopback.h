#pragma once

#include <QString>
#include <QUrl>

namespace kalimor {

// Whether `host` is this machine: "localhost" in any case, or a loopback address.
bool isLoopbackHost(const QString& host);

// HTTPS, or plain HTTP to this machine only. What crosses the network in
// clear can be read and changed on the way, so passwords, tokens and update
// notices travel only over such an address.
bool isHttpsOrLoopbackHttp(const QUrl& url);

} // namespace kalimor
