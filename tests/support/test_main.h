#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace varrowby::test {

// Points HOME and the configuration folder at a fresh temporary folder, so the
// settings store of a test never touches the user's own.
inline QTemporaryDir& useTemporaryHome() {
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/varrowby-home-XXXXXX"));
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return home;
}

}  // namespace varrowby::test

#define VARROWBY_TEST_MAIN(AppClass, TestClass) \
    int main(int argc, char* argv[]) {          \
        varrowby::test::useTemporaryHome();     \
        AppClass app(argc, argv);               \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }

#define VARROWBY_CORE_TEST_MAIN(TestClass) VARROWBY_TEST_MAIN(QCoreApplication, TestClass)
