#pragma once

// Symbols of the App library are visible by default (no -fvisibility=hidden), so
// the host program and the tests link against them directly. The macro marks
// the entry point and keeps the door open for a hidden-by-default build.
#if defined(KALIMOR_APP_LIBRARY)
#define KALIMOR_APP_EXPORT __attribute__((visibility("default")))
#else
#define KALIMOR_APP_EXPORT
#endif
