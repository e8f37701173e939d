#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace varrowby {

// The window's texts in the user's language, as long as it lives, with Qt's
// own texts for its dialogs: German, French and Spanish are shipped; in any
// other language, and in English, every text is the program's own.
class Translations {
  public:
    explicit Translations(const QLocale& locale = QLocale());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether the program's own texts were found in that language.
    bool loaded() const { return loaded_; }

  private:
    std::vector<std::unique_ptr<QTranslator>> installed_;
    bool loaded_ = false;
};

}  // namespace varrowby
