/*
 * Runs the Qt Quick tests, with QmlTestSetup preparing their engines.
 */
#include "QmlTestSetup.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(trelmark_qml, QmlTestSetup)
