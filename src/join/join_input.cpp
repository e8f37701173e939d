/*
 * Reads one join input, which is a file, standard input or a gzip file, and counts the bytes it
 * hands out. read() goes through readGzip when open() found the gzip magic on a .gz path, and
 * through readFile otherwise. readGzip refills its compressed buffer through readFile, so counting
 * and keeping apply to the compressed bytes. For standard input, keepForRewind() makes readFile
 * copy what it reads into a SpillFile, so rewind() can replay it. Other inputs rewind by reopening
 * the same path.
 */
#include "join/join_input.h"

#include "platform/input_file.h"
#include "platform/spill_file.h"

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
    return open(QFile::encodeName(path));
}

bool JoinInput::open(const QByteArray& nativePath) {
    nativePath_ = nativePath;
    const int fd = openInputFile(nativePath, error_);
    if (fd < 0) return false;
    if (!file_.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        error_ = file_.errorString();
        return false;
    }
    noteLastChange();
    // Only a .gz path that starts with the gzip magic is decompressed; any other file is read as
    // it is. The seek back puts the magic in front of inflate again.
    if (nativePath.endsWith(".gz")) {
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
    standardInput_ = true;
    // keepForRewind() may have been called before opening; the spill file is made here in that
    // case.
    if (keeping_) kept_ = std::make_unique<SpillFile>();
    if (!file_.open(fileno(stdin), QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error_ = file_.errorString();
        return false;
    }
    noteLastChange();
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

void JoinInput::count(qint64 bytes) {
    consumed_ += bytes;
    // consumed_ starts over at zero on rewind while counted_ keeps its peak, so bytes read a
    // second time are not reported again. For example, after 100 bytes and a rewind, the counter
    // hears nothing until byte 101.
    if (consumed_ > counted_) {
        if (counter_) counter_(consumed_ - counted_);
        counted_ = consumed_;
    }
}

qint64 JoinInput::readFile(char* into, qint64 room) {
    if (kept_ && keptRead_ < kept_->size()) {  // read again what standard input gave
        const qint64 got = kept_->readAt(keptRead_, into, room);
        if (got < 0) return fail(kept_->errorString());
        keptRead_ += got;
        count(got);
        return got;
    }
    if (kept_ && !keeping_) kept_.reset();  // all read again, and not needed any more
    if (liveEnded_) return 0;
    const qint64 got = file_.read(into, room);
    if (got < 0) return fail(file_.errorString());
    // Once standard input has ended, later reads return 0 without reading it again.
    if (got == 0 && standardInput_) liveEnded_ = true;
    // keptRead_ moves along with live reads while keeping, so it stays equal to kept_->size() and
    // the replay branch above is not taken.
    if (kept_ && keeping_ && got > 0) {
        if (!kept_->append(into, got)) return fail(kept_->errorString());
        keptRead_ += got;
    }
    count(got);
    return got;
}

void JoinInput::keepForRewind() {
    keeping_ = true;
    if (standardInput_ && !kept_) kept_ = std::make_unique<SpillFile>();
}

void JoinInput::forgetRewind() {
    keeping_ = false;
}

bool JoinInput::rewind() {
    consumed_ = 0;
    if (standardInput_) {
        // Standard input can be rewound only if keepForRewind() came before its reading. Without
        // that, the input is closed with an error.
        if (!kept_) {
            fail(QStringLiteral("Standard input cannot be read twice"));
            return false;
        }
        keptRead_ = 0;
        return true;
    }
    close();
    error_.clear();
    return open(nativePath_);
}

QDateTime JoinInput::lastChange() const {
    return lastChange_;
}

void JoinInput::noteLastChange() {
    lastChange_ = lastChangeOf(file_.handle());
    if (!lastChange_.isValid()) lastChange_ = QDateTime::currentDateTime();
}

qint64 JoinInput::readGzip(char* into, qint64 room) {
    z_stream& z = gzip_->stream;
    z.next_out = reinterpret_cast<Bytef*>(into);
    // avail_out is a uInt, so one call gives at most 1 GiB.
    z.avail_out = uInt(std::min<qint64>(room, qint64(1) << 30));
    const uInt asked = z.avail_out;
    // The loop runs until inflate has produced at least one byte, so 0 is returned only at the
    // true end of the input.
    while (z.avail_out == asked) {
        if (z.avail_in == 0) {
            if (gzip_->fileEnded) {
                if (gzip_->inMember)
                    return fail(QStringLiteral("Compressed data ends early (truncated file)"));
                // A file that ends between members, or holds nothing, ends cleanly.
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
            // Zero bytes that pad the file after its last member are not one.
            while (z.avail_in > 0 && *z.next_in == 0) {
                ++z.next_in;
                --z.avail_in;
            }
            if (z.avail_in == 0) continue;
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
