/*
 * Installs the program's translation for the locale from its resources and, only when that loads,
 * Qt's base translation; each installed translator is kept so the destructor can remove them all
 * from the application.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace varrowby {

Translations::Translations(const QLocale& locale) {
    const auto install = [&](const QString& name, const QString& folder) {
        auto translator = std::make_unique<QTranslator>();
        // A translator that fails to load is freed unused and not counted.
        if (!translator->load(locale, name, QStringLiteral("_"), folder)) return false;
        QCoreApplication::installTranslator(translator.get());
        installed_.push_back(std::move(translator));
        return true;
    };
    // Built into the program (see src/app/CMakeLists.txt).
    loaded_ = install(QStringLiteral("varrowby"), QStringLiteral(":/i18n"));
    if (loaded_)
        install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Translations::~Translations() {
    for (const auto& translator : installed_) QCoreApplication::removeTranslator(translator.get());
}

}  // namespace varrowby
