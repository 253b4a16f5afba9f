// The tests' waits, lengthened on a machine that runs them many times slower than a real one (an emulator).
#pragma once

#include <QTest>
#include <QtGlobal>
#include <algorithm>
#include <chrono>

// PILVORO_TEST_TIME_SCALE, 1 when unset: how many times longer a test waits for what it expects to happen.
inline int slowMachineFactor()
{
    static const int factor = std::max(1, qEnvironmentVariableIntValue("PILVORO_TEST_TIME_SCALE"));
    return factor;
}

inline int waitMs(int milliseconds) { return milliseconds * slowMachineFactor(); }

inline std::chrono::milliseconds waitFor(std::chrono::milliseconds wait) { return wait * slowMachineFactor(); }

// QtTest's QTRY_VERIFY, QTRY_VERIFY2 and QTRY_COMPARE, their five seconds lengthened the same way.
#define TRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, waitMs(5000))
#define TRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, waitMs(5000))
#define TRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, waitMs(5000))
