/*
 * Exposes two optional cells, the context verse and the marking tool, to QML as plain values.
 * Getters turn an absent value into 0 or an empty string, and each cell has one signal that covers
 * all properties read from it. Clearing stores an empty optional.
 */
#include "app/state/qml/selection_qml.h"

#include "app/state/qml/qml_input.h"

namespace kalimor {

Selection::Selection(WorkspaceProviders& workspace, QObject* parent) : QObject(parent), w_(workspace)
{
    w_.contextAyahProvider.onChanged(this, [this] { Q_EMIT contextAyahChanged(); });
    w_.annotationToolProvider.onChanged(this, [this] { Q_EMIT annotationToolChanged(); });
}

int Selection::contextSurah() const
{
    const auto& v = w_.contextAyahProvider.get();
    return v ? v->surah : 0;
}

int Selection::contextAyah() const
{
    const auto& v = w_.contextAyahProvider.get();
    return v ? v->ayah : 0;
}

QString Selection::annotationToolColor() const
{
    const auto& t = w_.annotationToolProvider.get();
    return t ? markingColorName(t->color) : QString();
}

QString Selection::annotationToolKind() const
{
    const auto& t = w_.annotationToolProvider.get();
    return t ? markingKindName(t->kind) : QString();
}

void Selection::setContextVerse(int surah, int ayah)
{
    if (acceptVerse(surah, ayah, "context verse"))
        w_.contextAyahProvider.set(VerseRef{surah, ayah});
}

void Selection::clearContextVerse()
{
    w_.contextAyahProvider.set(std::nullopt);
}

// Not invokable from QML: C++ callers pass a whole tool, so colour and kind change in one write
// and QML never sees a mixed pair.
void Selection::setAnnotationTool(const MarkingTool& tool)
{
    w_.annotationToolProvider.set(tool);
}

void Selection::clearAnnotationTool()
{
    w_.annotationToolProvider.set(std::nullopt);
}

} // namespace kalimor
