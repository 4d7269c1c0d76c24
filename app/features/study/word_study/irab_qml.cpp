/*
 * Passes two QML values to `parseIrab` as optional strings and packs the result into a map for
 * QML.
 */
#include "app/features/study/word_study/irab_qml.h"

namespace kalimor {

namespace {

std::optional<QString> optionalText(const QVariant& value)
{
    // A null from QML can be a valid variant of type Nullptr, so `isValid` alone would let it
    // through as text.
    if (!value.isValid() || value.metaType().id() == QMetaType::Nullptr)
        return std::nullopt;
    return value.toString();
}

} // namespace

QVariantMap Irab::parse(const QVariant& posTag, const QVariant& features) const
{
    const IrabInfo info = parseIrab(optionalText(posTag), optionalText(features));
    return {{QStringLiteral("labels"), info.labels}, {QStringLiteral("summary"), info.summary}};
}

} // namespace kalimor
