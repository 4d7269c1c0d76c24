/*
 * Holds preferences as variants in one hash, so a test can read back what was stored and how many
 * writes it took. Texts and integers share the keys: a setter replaces whatever the key held, and
 * a value comes back only through the getter of its own type.
 */
#pragma once

#include <QHash>
#include <QVariant>

#include "app/platform/services.h"

namespace kalimor::test {

// A preference store in memory that counts writes, for tests of what gets saved.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    std::optional<QString> getString(const QString& key) const override
    {
        const auto it = values.find(key);
        // A key last set as an integer reads as unset here, not as its digits.
        if (it == values.end() || it->typeId() != QMetaType::QString)
            return std::nullopt;
        return it->toString();
    }
    void setString(const QString& key, const QString& value) override
    {
        values[key] = value;
        ++writes;
    }
    std::optional<qint64> getInt(const QString& key) const override
    {
        const auto it = values.find(key);
        if (it == values.end() || it->typeId() != QMetaType::LongLong)
            return std::nullopt;
        return it->toLongLong();
    }
    void setInt(const QString& key, qint64 value) override
    {
        values[key] = QVariant::fromValue<qint64>(value);
        ++writes;
    }
    void remove(const QString& key) override
    {
        values.remove(key);
        // Counts as a write even when the key was not there.
        ++writes;
    }

    QHash<QString, QVariant> values;
    int writes = 0;
};

} // namespace kalimor::test
