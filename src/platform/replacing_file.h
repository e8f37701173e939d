#pragma once

#include "platform/output_file.h"

#include <QString>

namespace varrowby {

// A file written whole before it takes the place of an earlier one of the same
// name. The bytes go to a temporary file beside the target, which commit()
// renames over it: until then the earlier file stays as it was, and a run that
// stops leaves no trace. Renaming replaces a read-only earlier file, or one of
// another user, wherever the folder lets this user create and remove files; the
// earlier file itself is never changed, and the new one keeps its permission bits.
//
// A folder this user may not write takes no temporary file. An earlier target
// that is itself writable is then replaced in place: the bytes are staged in a
// temporary file in the system's temporary folder and copied over the target by
// commit(), so the target is only touched once everything was written.
class ReplacingFile : public OutputFile {
  public:
    explicit ReplacingFile(QString path) : path_(std::move(path)) {}
    ~ReplacingFile() override;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool open() override;
    qint64 write(const char* data, qint64 size) override;
    bool commit() override;
    // Drops everything written; the target stays as it was.
    void cancel() override;

    int handle() const override { return fd_; }
    const QString& errorString() const override { return error_; }

  private:
    bool fail(int error);
    void discardTemporary();

    QString path_;
    QByteArray temporaryPath_;  // native
    int fd_ = -1;
    bool staged_ = false;  // copied over the target in place at commit
    QString error_;
};

}  // namespace varrowby
