/*
 * Backs the settings interface with one INI-format QSettings file per application in the user
 * scope, opened afresh on each call and checked through its status, with any failure thrown as a
 * permission-denied RuntimeError naming the file.
 */
#include "platform/settings_store.h"

#include "platform/runtime_error.h"

#include <QSettings>

namespace varrowby {

namespace {

void throwOnFailure(const QSettings& store, const QString& what) {
    if (store.status() != QSettings::NoError)
        throw RuntimeError(
            errors::PermissionDenied,
            QStringLiteral("Settings store %1 failed: %2").arg(what, store.fileName()));
}

}  // namespace

QString settingDefaultText(const QVariant& value) {
    // A bool default becomes "True" or "False" rather than QVariant's lowercase text.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return value.toString();
}

QString QtSettingsStore::GetSetting(const QString& application, const QString& section,
                                    const QString& key, const QVariant& defaultValue) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, application);
    throwOnFailure(store, QStringLiteral("read"));
    store.beginGroup(section);
    // The key is looked up within the section's group, and a missing key yields the default's text
    // instead.
    if (!store.contains(key)) return settingDefaultText(defaultValue);
    return store.value(key).toString();
}

void QtSettingsStore::SaveSetting(const QString& application, const QString& section,
                                  const QString& key, const QString& value) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, application);
    store.beginGroup(section);
    store.setValue(key, value);
    store.endGroup();
    // Syncing at once lets the status show how the write went before it is checked.
    store.sync();
    throwOnFailure(store, QStringLiteral("write"));
}

}  // namespace varrowby
