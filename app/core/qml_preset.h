#pragma once

// QML singletons hand out the instances that the composition root built, so
// that C++ and QML see the same objects. `create()` of a QML_SINGLETON class
// returns `QmlPreset<T>::take()`; the root sets every instance before it loads
// any QML (tests do the same with their own instances).
//
// `take` never throws: `create()` runs inside the QML engine, and an exception
// there would end the process. A singleton read before its instance is set is
// a programming error that the engine then reports as an unavailable type.

#include <QByteArray>
#include <QJSEngine>
#include <QtGlobal>

namespace kalimor {

template <typename T>
struct QmlPreset {
    static inline T* instance = nullptr;

    static void set(T* value) { instance = value; }
    static T* take()
    {
        if (!instance) {
            qCritical("QML singleton %s read before the composition root set it", T::staticMetaObject.className());
            return nullptr;
        }
        QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
        return instance;
    }
};

} // namespace kalimor
