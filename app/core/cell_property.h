#pragma once

// One line exposes a state cell to QML as a property of a wrapper QObject:
//
//     KALIMOR_CELL_PROPERTY(bool, zenMode, setZenMode, w_.zenModeProvider)
//
// declares the Q_PROPERTY, its getter and setter (which write the cell; the
// cell ignores an equal value) and its NOTIFY signal, driven by the cell's own
// change signal for as long as the wrapper lives. The cell expression must
// name a member declared before the macro. Types with commas need an alias.

#include <QObject>

#include <type_traits>

#include "app/core/cell.h"

namespace kalimor {

// Forwards a cell's change signal to one NOTIFY signal of its wrapper.
class CellLink {
public:
    template <typename Owner>
    CellLink(Owner* owner, CellSignal* source, void (Owner::*notify)())
    {
        QObject::connect(source, &CellSignal::changed, owner, notify, Qt::DirectConnection);
    }
};

} // namespace kalimor

#define KALIMOR_CELL_NOTIFY_(name, cell)                                                                      \
private:                                                                                                      \
    ::kalimor::CellLink name##Link_{this, (cell).signal(), &std::remove_pointer_t<decltype(this)>::name##Changed}; \
                                                                                                              \
public:                                                                                                       \
    Q_SIGNAL void name##Changed();

#define KALIMOR_CELL_PROPERTY(Type, name, setter, cell)                                                       \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)                                         \
public:                                                                                                       \
    Type name() const { return (cell).get(); }                                                                \
    void setter(const Type& value) { (cell).set(value); }                                                     \
    KALIMOR_CELL_NOTIFY_(name, cell)

#define KALIMOR_CELL_READONLY(Type, name, cell)                                                               \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                                                      \
public:                                                                                                       \
    Type name() const { return (cell).get(); }                                                                \
    KALIMOR_CELL_NOTIFY_(name, cell)
