#pragma once

#include <QString>

namespace kalimor {

// The folder that holds what ships beside the program: db/, audio/, fonts/.
// Looked up in this order: $KALIMOR_ASSETS_DIR, <program dir>/assets,
// <program dir>/../assets (the build tree), <program dir>/../share/kalimor/assets
// (an install prefix). Returns the first that exists, else the second choice.
QString defaultAssetsDir();

} // namespace kalimor
