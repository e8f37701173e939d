/*
 * Supplies a test entry point that runs widget tests under a QApplication.
 */
#pragma once

#include "support/test_main.h"

#include <QApplication>

/* Widget tests need a QApplication, which the core variant's QCoreApplication does not provide. */
#define VARROWBY_GUI_TEST_MAIN(TestClass) VARROWBY_TEST_MAIN(QApplication, TestClass)
