#pragma once

#include <QString>
#include <QVariant>

namespace varrowby {

// The per-user store of text values, addressed by application, section and key.
// Every read and write goes straight to the store; failures raise RuntimeError.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // The stored text, or the default as text when the key is missing.
    virtual QString GetSetting(const QString& application, const QString& section,
                               const QString& key, const QVariant& defaultValue) = 0;
    virtual void SaveSetting(const QString& application, const QString& section, const QString& key,
                             const QString& value) = 0;
};

// The text form of a default: truth values read "True" and "False".
QString settingDefaultText(const QVariant& value);

// QSettings in INI form under the user's configuration folder.
class QtSettingsStore : public SettingsStore {
  public:
    QString GetSetting(const QString& application, const QString& section, const QString& key,
                       const QVariant& defaultValue) override;
    void SaveSetting(const QString& application, const QString& section, const QString& key,
                     const QString& value) override;
};

// The program's one application and section, and its keys.
namespace settings {
inline const QString kApplication = QStringLiteral("Kestrimo");
inline const QString kSection = QStringLiteral("Varrowby");
inline const QString kText1 = QStringLiteral("Text1");
inline const QString kText2 = QStringLiteral("Text2");
inline const QString kExtension = QStringLiteral("Extension");
inline const QString kLastFolder = QStringLiteral("LastFolder");
inline const QString kLastFolderDot = QStringLiteral("LastFolderDot");
inline const QString kSnapshot = QStringLiteral("Snapshot");
inline const QString kOpenFilesFolder = QStringLiteral("OpenFilesFolder");
}  // namespace settings

// The program's own section of a store.
class ProgramSettings {
  public:
    explicit ProgramSettings(SettingsStore& store) : store_(store) {}
    QString get(const QString& key, const QVariant& defaultValue) {
        return store_.GetSetting(settings::kApplication, settings::kSection, key, defaultValue);
    }
    void save(const QString& key, const QString& value) {
        store_.SaveSetting(settings::kApplication, settings::kSection, key, value);
    }

  private:
    SettingsStore& store_;
};

}  // namespace varrowby
