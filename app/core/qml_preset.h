#pragma once

// QML singletons hand out the instances that the composition root built, so
// that C++ and QML see the same objects. `create()` of a QML_SINGLETON class
// returns `QmlPreset<T>::take()`; the root sets the instance before it loads
// any QML (tests do the same with their own instances).

#include <QJSEngine>

#include <stdexcept>

namespace kalimor {

template <typename T>
struct QmlPreset {
    static inline T* instance = nullptr;

    static void set(T* value) { instance = value; }
    static T* take()
    {
        if (!instance)
            throw std::logic_error("QML singleton used before the composition root set it");
        QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
        return instance;
    }
};

} // namespace kalimor
