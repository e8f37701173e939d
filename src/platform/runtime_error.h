#pragma once

#include <QString>
#include <stdexcept>

namespace varrowby {

// A run-time error that a trapped command reports and then steps over.
// The number keeps the classic codes the program singles out
// (5 invalid call, 6 overflow, 53 file not found, 70 permission denied,
// 75 path/file access error, 76 path not found, 20476 open-file result too long).
class RuntimeError : public std::runtime_error {
  public:
    RuntimeError(int number, const QString& description)
        : std::runtime_error(description.toStdString()),
          number_(number),
          description_(description) {}

    int number() const { return number_; }
    const QString& description() const { return description_; }

  private:
    int number_;
    QString description_;
};

namespace errors {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int FileNotFound = 53;
constexpr int PermissionDenied = 70;
constexpr int FileAccessError = 75;
constexpr int PathNotFound = 76;
constexpr int OpenFileResultTooLong = 20476;
}  // namespace errors

}  // namespace varrowby
