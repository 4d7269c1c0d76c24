#pragma once

// Renders QML offscreen to an image, to look at a view or check its pixels.

#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class QQmlEngine;
class QQuickItem;

namespace kalimor::test {

// Shows `item` alone in an offscreen window of `size` and grabs one frame.
// The item is handed back to its previous parent afterwards.
QImage renderItem(QQuickItem* item, QSize size);

// Creates the component at `url` with `engine`, renders it as above and
// destroys it. A component that fails to load gives a null image and, when
// `error` is given, the reason.
QImage renderUrl(QQmlEngine& engine, const QUrl& url, QSize size, const QVariantMap& initialProperties = {},
                 QString* error = nullptr);

// The same, saved as a PNG at `path`; false when rendering or saving failed.
bool renderToPng(QQuickItem* item, QSize size, const QString& path);
bool renderToPng(QQmlEngine& engine, const QUrl& url, QSize size, const QString& path,
                 const QVariantMap& initialProperties = {});

// Whether every pixel of `image` has the same colour.
bool isFlat(const QImage& image);

} // namespace kalimor::test
