#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

namespace varrowby {

// A whole file in memory with the start of every line. LF and CR LF end a
// line; a terminator at the very end starts no further line; an empty file is
// one empty line. A lone CR is an ordinary byte.
class FileLines {
public:
    explicit FileLines(QByteArray bytes);
    qsizetype count() const { return qsizetype(starts_.size()) - 1; }
    std::string_view line(qsizetype index) const;

private:
    QByteArray bytes_;
    std::vector<qsizetype> starts_;  // count() + 1 entries; the last is the end
};

// Reads a file's lines; nothing when it cannot be opened or read (why in error).
std::optional<FileLines> ReadFileLines(const QString& path, QString& error);

}  // namespace varrowby
