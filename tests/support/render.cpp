/*
 * Shows a QML item in a short-lived window, waits until it is exposed and grabs the frame. The
 * work is in renderItem; renderUrl first makes the item from a component, and both renderToPng
 * forms save what they get. Failure travels between them as a null image, which the PNG forms turn
 * into false.
 */
#include "tests/support/render.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace kalimor::test {

QImage renderItem(QQuickItem* item, QSize size)
{
    if (!item)
        return {};
    QQuickWindow window;
    window.resize(size);
    // Events run during the waits below; should the former parent be destroyed meanwhile, this
    // reads null instead of dangling.
    QPointer<QQuickItem> previousParent = item->parentItem();
    item->setParentItem(window.contentItem());
    item->setSize(size);
    window.show();
    QImage image;
    if (QTest::qWaitForWindowExposed(&window)) {
        // Let bindings, polish and the first animation step settle.
        QTest::qWait(50);
        image = window.grabWindow();
    }
    // Done before `window` is destroyed, so that the item does not go on hanging below its content
    // item. The size set above stays.
    item->setParentItem(previousParent);
    return image;
}

QImage renderUrl(QQmlEngine& engine, const QUrl& url, QSize size, const QVariantMap& initialProperties,
                 QString* error)
{
    QQmlComponent component(&engine, url);
    std::unique_ptr<QObject> object(component.createWithInitialProperties(initialProperties));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (!item) {
        if (error)
            *error = object ? QStringLiteral("%1 is not an item").arg(url.toString()) : component.errorString();
        return {};
    }
    return renderItem(item, size);
}

bool renderToPng(QQuickItem* item, QSize size, const QString& path)
{
    const QImage image = renderItem(item, size);
    return !image.isNull() && image.save(path, "PNG");
}

bool renderToPng(QQmlEngine& engine, const QUrl& url, QSize size, const QString& path,
                 const QVariantMap& initialProperties)
{
    const QImage image = renderUrl(engine, url, size, initialProperties);
    return !image.isNull() && image.save(path, "PNG");
}

bool isFlat(const QImage& image)
{
    // No picture counts as flat, so a test that expects something drawn also fails when rendering
    // did.
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

} // namespace kalimor::test
