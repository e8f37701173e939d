#include "join/line_reader.h"

#include <QFile>
#include <cstring>

namespace varrowby {

FileLines::FileLines(QByteArray bytes) : bytes_(std::move(bytes)) {
    const char* data = bytes_.constData();
    const qsizetype size = bytes_.size();
    starts_.push_back(0);
    for (qsizetype at = 0; at < size;) {
        const void* lf = std::memchr(data + at, '\n', size_t(size - at));
        at = lf ? static_cast<const char*>(lf) - data + 1 : size;
        starts_.push_back(at);
    }
    if (size == 0)
        starts_.push_back(0);
}

std::string_view FileLines::line(qsizetype index) const {
    const char* data = bytes_.constData();
    const qsizetype begin = starts_[size_t(index)];
    qsizetype end = starts_[size_t(index) + 1];
    if (end > begin && data[end - 1] == '\n') {
        --end;
        if (end > begin && data[end - 1] == '\r')
            --end;
    }
    return {data + begin, size_t(end - begin)};
}

std::optional<FileLines> ReadFileLines(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return std::nullopt;
    }
    return FileLines(std::move(bytes));
}

}  // namespace varrowby
