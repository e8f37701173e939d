#pragma once

#include "platform/output/output_file.h"

#include <QString>

namespace varrowby {

// A file written whole before it takes the place of an earlier one of the same
// name. The bytes go to an unnamed file in the target's folder, which commit()
// names and renames over the target: until then the earlier file stays as it
// was, and a run that ends in any way (kill -9 included) leaves no trace. Where
// the file system has no unnamed files, a named temporary beside the target
// takes their place; it is removed on every way out but kill -9. Renaming
// replaces a read-only earlier file, or one of another user, wherever the
// folder lets this user create and remove files; the earlier file itself is
// never changed, and the new one keeps its permission bits (not setuid, setgid
// or sticky).
//
// A folder this user may not write takes no temporary file. An earlier target
// that is itself writable is then replaced in place: the bytes are staged in an
// unnamed file in the system's temporary folder and copied over the target by
// commit(), once the target's new size is reserved and with the signals that
// end a run held back, so the target is only touched once everything was
// written and the copy cannot fail halfway for want of space.
//
// A target that is not a regular file (a FIFO, a device, standard output) is
// written into as it comes, as a shell redirection would.
class ReplacingFile : public OutputFile {
  public:
    explicit ReplacingFile(QString path) : path_(std::move(path)) {}
    // A target named by its bytes, whatever they are.
    explicit ReplacingFile(QByteArray nativePath) : nativePath_(std::move(nativePath)) {}
    ~ReplacingFile() override;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool open() override;
    qint64 write(const char* data, qint64 size) override;
    bool commit() override;
    // Drops everything written; the target stays as it was.
    void cancel() override;

    int handle() const override { return fd_; }
    const IoError& error() const override { return error_; }
    // What is written into as it comes. A result staged for a copy in place
    // touches its target only at commit, after every input was read.
    std::optional<FileIdentity> fileWrittenInto() const override;
    bool canTakeBack() const override { return fd_ >= 0 && canTakeBackWrites(fd_); }
    bool takeBack() override;
    qint64 copyFrom(int from, qint64& offset, qint64 size) override;

  private:
    bool fail(int error);
    void discardTemporary();
    bool openStaging();
    bool commitInPlace();
    QByteArray keepStagedWhileCopying();
    bool commitUnnamed();
    int createTemporary();

    QString path_;
    QByteArray nativePath_;     // the target's bytes, when given so
    int folderFd_ = -1;         // the target's folder
    QByteArray name_;           // the target's name in it
    QByteArray temporaryName_;  // in the same folder, while the result is named so
    int fd_ = -1;
    bool staged_ = false;       // copied over the target in place at commit
    bool writtenInto_ = false;  // not a regular file: written as it comes
    bool unnamed_ = false;
    bool hadEarlier_ = false;
    qint64 size_ = 0;
    qint64 start_ = 0;  // where writing began in a file written into
    IoError error_;
};

}  // namespace varrowby
