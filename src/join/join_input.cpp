#include "join/join_input.h"

#include <zlib.h>
#include <QFileInfo>
#include <cstdio>
#include <vector>

namespace varrowby {

// The state of a decompression: zlib's stream and the compressed bytes read ahead.
struct JoinInput::Gzip {
    z_stream stream{};
    std::vector<unsigned char> compressed = std::vector<unsigned char>(size_t(256) << 10);
    bool fileEnded = false;
    bool inMember = false;  // a member has begun and not ended yet

    Gzip() {
        // 15 + 16: the gzip wrapper, and no other.
        if (inflateInit2(&stream, 15 + 16) != Z_OK) stream.msg = nullptr;
    }
    ~Gzip() { inflateEnd(&stream); }
};

JoinInput::JoinInput() = default;
JoinInput::~JoinInput() = default;

bool JoinInput::open(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        error_ = QStringLiteral("Not a regular file");
        return false;
    }
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error_ = file_.errorString();
        return false;
    }
    if (path.endsWith(QStringLiteral(".gz"))) {
        char magic[2] = {};
        const bool gzip = file_.read(magic, 2) == 2 && magic[0] == '\x1f' && magic[1] == '\x8b';
        if (!file_.seek(0)) {
            error_ = file_.errorString();
            return false;
        }
        if (gzip) gzip_ = std::make_unique<Gzip>();
    }
    return true;
}

bool JoinInput::openStandardInput() {
    if (!file_.open(fileno(stdin), QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error_ = file_.errorString();
        return false;
    }
    return true;
}

void JoinInput::close() {
    file_.close();
    gzip_.reset();
}

qint64 JoinInput::fail(const QString& reason) {
    error_ = reason;
    close();
    return -1;
}

qint64 JoinInput::read(char* into, qint64 room) {
    return gzip_ ? readGzip(into, room) : readFile(into, room);
}

qint64 JoinInput::readFile(char* into, qint64 room) {
    const qint64 got = file_.read(into, room);
    if (got < 0) return fail(file_.errorString());
    if (got > 0 && counter_) counter_(got);
    return got;
}

qint64 JoinInput::readGzip(char* into, qint64 room) {
    z_stream& z = gzip_->stream;
    z.next_out = reinterpret_cast<Bytef*>(into);
    z.avail_out = uInt(std::min<qint64>(room, qint64(1) << 30));
    const uInt asked = z.avail_out;
    while (z.avail_out == asked) {
        if (z.avail_in == 0) {
            if (gzip_->fileEnded) {
                if (gzip_->inMember)
                    return fail(QStringLiteral("Compressed data ends early (truncated file)"));
                return 0;
            }
            const qint64 got = readFile(reinterpret_cast<char*>(gzip_->compressed.data()),
                                        qint64(gzip_->compressed.size()));
            if (got < 0) return -1;
            gzip_->fileEnded = got == 0;
            z.next_in = gzip_->compressed.data();
            z.avail_in = uInt(got);
            continue;
        }
        if (!gzip_->inMember) {  // another member follows the last one
            if (inflateReset(&z) != Z_OK) return fail(QStringLiteral("Decompression failed"));
            gzip_->inMember = true;
        }
        const int result = inflate(&z, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            gzip_->inMember = false;
        } else if (result != Z_OK && !(result == Z_BUF_ERROR && z.avail_in == 0)) {
            return fail(QStringLiteral("Corrupt compressed data (%1)")
                            .arg(QString::fromLatin1(z.msg ? z.msg : "unknown")));
        }
    }
    return qint64(asked - z.avail_out);
}

}  // namespace varrowby
