#pragma once

#include <QCursor>
#include <optional>

class QWidget;

namespace varrowby {

// The window's pointer setting: what the pointer looks like over the window.
class PointerSetting {
  public:
    static constexpr int Default = 0;
    static constexpr int Hourglass = 11;
    static constexpr int Custom = 99;

    explicit PointerSetting(QWidget& window) : window_(window) {}

    int value() const { return value_; }
    void set(int value);
    bool isBusy() const { return value_ == Hourglass; }

    // The picture shown for the custom setting; Qt's hand when none was loaded.
    void setCustomPicture(const QCursor& cursor) { custom_ = cursor; }
    bool hasCustomPicture() const { return custom_.has_value(); }

  private:
    QWidget& window_;
    int value_ = Default;
    std::optional<QCursor> custom_;
};

// Loads a cursor picture from a file (.cur, .ico, .png); nothing when unreadable.
std::optional<QCursor> loadCursorFile(const QString& path);

}  // namespace varrowby
