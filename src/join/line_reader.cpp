#include "join/line_reader.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace varrowby {

bool openJoinInput(QFile& file, const QString& path, QString& error) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        error = QStringLiteral("Not a regular file");
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool LineReader::open(const QString& path, qsizetype bufferSize) {
    if (!openJoinInput(file_, path, error_)) return false;
    // Room for the whole file when it is small, so its handle need not stay open.
    const qint64 size = file_.size();
    const qsizetype room = size > 0 && size < bufferSize ? qsizetype(size) + 1 : bufferSize;
    buffer_.resize(size_t(std::max<qsizetype>(room, 16)));
    return fill() || error_.isEmpty();
}

// Moves the unread rest to the front and reads more after it, growing the
// buffer when one line fills all of it. False at the end of the file or on error.
bool LineReader::fill() {
    if (atEnd_) return false;
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, size_t(end_ - begin_));
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == qsizetype(buffer_.size())) buffer_.resize(buffer_.size() * 2);
    const qint64 got = file_.read(buffer_.data() + end_, qint64(buffer_.size()) - end_);
    if (got < 0) error_ = file_.errorString();
    if (got <= 0) {
        atEnd_ = true;
        file_.close();
        return false;
    }
    end_ += got;
    if (counter_) counter_(got);
    if (end_ < qsizetype(buffer_.size()) && file_.atEnd()) {
        atEnd_ = true;  // all read: let the handle go now
        file_.close();
    }
    return true;
}

bool LineReader::next(std::string_view& line) {
    qsizetype searched = begin_;
    for (;;) {
        const char* data = buffer_.data();
        if (const void* lf = std::memchr(data + searched, '\n', size_t(end_ - searched))) {
            const qsizetype at = static_cast<const char*>(lf) - data;
            qsizetype stop = at;
            if (stop > begin_ && data[stop - 1] == '\r') --stop;
            line = std::string_view(data + begin_, size_t(stop - begin_));
            begin_ = at + 1;
            anyLine_ = true;
            return true;
        }
        searched = end_ - begin_;  // the part already searched keeps its place
        if (!fill()) {
            if (!error_.isEmpty()) return false;
            if (begin_ < end_ || !anyLine_) {
                // The last line has no terminator (or the file is empty).
                line = std::string_view(buffer_.data() + begin_, size_t(end_ - begin_));
                begin_ = end_;
                anyLine_ = true;
                return true;
            }
            return false;
        }
    }
}

}  // namespace varrowby
