#include "join/input/join_input.h"

#include "join/input/decompress/decompressor.h"
#include "join/input/journal/journal_text.h"
#include "join/input/spill_file.h"
#include "platform/files/input_file.h"
#include "platform/files/io_error.h"
#include "platform/files/kernel_copy.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

namespace varrowby {

namespace {
constexpr qsizetype kLongestMagic = qsizetype(kLongestSignature);
}  // namespace

// The compressed bytes read ahead of the decoder.
struct JoinInput::Compressed {
    std::vector<unsigned char> buffer = std::vector<unsigned char>(size_t(256) << 10);
    const unsigned char* next = nullptr;
    std::size_t left = 0;
    bool fileEnded = false;
    bool inStream = false;  // a stream has begun and not ended yet
    // The damage found after some content came out of the same read: told
    // by the next read, once that content was handed on.
    QString damage;
};

JoinInput::JoinInput() = default;
JoinInput::~JoinInput() = default;

bool JoinInput::open(const QString& path) {
    return open(QFile::encodeName(path));
}

bool JoinInput::open(const QByteArray& nativePath) {
    const int fd = openInputFile(nativePath, error_);
    if (fd < 0) return false;
    if (!file_.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        error_ = file_.errorString();
        return false;
    }
    noteLastChange();
    return startReading();
}

bool JoinInput::openDuplicate(int fd) {
    const int copy = duplicateInputFile(fd, error_);
    if (copy < 0) return false;
    if (!file_.open(copy, QIODevice::ReadOnly | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        error_ = file_.errorString();
        closeFile(copy);
        return false;
    }
    noteLastChange();
    return startReading();
}

bool JoinInput::openStandardInput() {
    streamed_ = true;
    if (keeping_) kept_ = std::make_unique<SpillFile>();
    if (!file_.open(fileno(stdin), QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error_ = file_.errorString();
        return false;
    }
    noteLastChange();
    return startReading();
}

bool JoinInput::openStream(const StreamOpener& opener) {
    streamed_ = true;
    stream_ = opener(error_);
    if (!stream_) return false;
    lastChange_ = QDateTime::currentDateTime();
    return startReading();
}

// Reads the first bytes to know the format; they are handed on first.
bool JoinInput::startReading() {
    head_.resize(kLongestMagic);
    qint64 got = 0;
    while (got < kLongestMagic) {
        const qint64 more = readFile(head_.data() + got, kLongestMagic - got);
        if (more < 0) return false;
        if (more == 0) break;
        got += more;
    }
    head_.truncate(got);
    // A journal file is read through the journal's own library, as its text.
    if (!streamed_ && head_.startsWith("LPKSHHRH") && isJournalFile(file_.handle())) {
        if (!journal_) journal_ = JournalText::openFile(file_.handle(), error_);
        if (!journal_) return false;
        if (journalStart_) journal_->startAt(*journalStart_);
        head_.clear();
        if (journal_->rewind()) return true;
        fail(journal_->error());
        return false;
    }
    decoder_ = decompressorFor(head_.constData(), size_t(head_.size()));
    compressed_.reset();
    if (decoder_) compressed_ = std::make_unique<Compressed>();
    return true;
}

void JoinInput::close() {
    decoder_.reset();
    compressed_.reset();
    head_.clear();
    // Kept for a rewind: the descriptor stays, so that reading again reads the
    // file that was opened, even if its name now leads elsewhere or nowhere.
    if (keeping_ && !streamed_) {
        heldForRewind_ = file_.isOpen();
        return;
    }
    file_.close();
}

std::optional<FileIdentity> JoinInput::identity() const {
    return file_.isOpen() ? regularFileIdentity(file_.handle()) : std::nullopt;
}

void JoinInput::refuse(const QString& reason) {
    fail(reason);
}

qint64 JoinInput::fail(const QString& reason) {
    error_ = reason;
    close();
    return -1;
}

qint64 JoinInput::read(char* into, qint64 room) {
    if (journal_) {
        const qint64 got = journal_->read(into, room);
        return got < 0 ? fail(journal_->error()) : got;
    }
    return decoder_ ? readDecompressed(into, room) : readRaw(into, room);
}

bool JoinInput::openJournal(const QByteArray& unit) {
    journal_ = JournalText::openSystem(unit, error_);
    if (!journal_) return false;
    if (journalStart_) journal_->startAt(*journalStart_);
    lastChange_ = QDateTime::currentDateTime();
    return true;
}

void JoinInput::count(qint64 bytes) {
    consumed_ += bytes;
    if (consumed_ > counted_) {
        untold_ += consumed_ - counted_;
        counted_ = consumed_;
        if (!countLater_) tellCounted();
    }
}

void JoinInput::tellCounted() {
    if (untold_ > 0 && counter_) counter_(untold_);
    untold_ = 0;
}

// The file's bytes as they are: the first bytes held back, then the rest.
qint64 JoinInput::readRaw(char* into, qint64 room) {
    if (!head_.isEmpty()) {
        const qint64 count = std::min(room, qint64(head_.size()));
        std::memcpy(into, head_.constData(), size_t(count));
        head_.remove(0, count);
        return count;
    }
    return readFile(into, room);
}

qint64 JoinInput::readFile(char* into, qint64 room) {
    if (kept_ && keptRead_ < kept_->size()) {  // read again what standard input gave
        const qint64 got = kept_->readAt(keptRead_, into, room);
        if (got < 0) return fail(kept_->errorString());
        keptRead_ += got;
        count(got);
        return got;
    }
    if (stream_) {
        const qint64 got = stream_->read(into, room, error_);
        if (got < 0) return fail(error_);
        count(got);
        return got;
    }
    if (kept_ && !keeping_) kept_.reset();  // all read again, and not needed any more
    if (liveEnded_) return 0;
    if (limit_ >= 0 && !streamed_) room = std::min(room, std::max<qint64>(limit_ - file_.pos(), 0));
    if (room == 0) return 0;
    const qint64 got = file_.read(into, room);
    if (got < 0) return fail(file_.errorString());
    if (got == 0 && streamed_) liveEnded_ = true;
    if (kept_ && keeping_ && got > 0) {
        if (!kept_->append(into, got)) return fail(kept_->errorString());
        keptRead_ += got;
    }
    count(got);
    return got;
}

qint64 JoinInput::readDecompressed(char* into, qint64 room) {
    Compressed& c = *compressed_;
    if (!c.damage.isEmpty()) return fail(c.damage);
    char* out = into;
    std::size_t outLeft = std::size_t(room);
    // Every byte decoded before damage is handed on first, as zcat writes it.
    const auto damaged = [&](const QString& reason) {
        if (outLeft == std::size_t(room)) return fail(reason);
        c.damage = reason;
        return room - qint64(outLeft);
    };
    while (outLeft == std::size_t(room)) {  // until some content came out
        if (c.left == 0) {
            if (c.fileEnded) {
                if (c.inStream)
                    return fail(QStringLiteral("truncated %1 data: the file ends inside a stream")
                                    .arg(QLatin1String(decoder_->format())));
                return 0;
            }
            const qint64 got =
                readRaw(reinterpret_cast<char*>(c.buffer.data()), qint64(c.buffer.size()));
            if (got < 0) return -1;
            c.fileEnded = got == 0;
            c.next = c.buffer.data();
            c.left = std::size_t(got);
            continue;
        }
        if (!c.inStream) {  // the first stream, or another after the last one
            // Zero bytes that pad a file after its last stream are not one.
            while (c.left > 0 && *c.next == 0) {
                ++c.next;
                --c.left;
            }
            if (c.left == 0) continue;
            if (!decoder_->begin()) return fail(QStringLiteral("Decompression failed"));
            c.inStream = true;
        }
        const Decompressor::Step step = decoder_->run(c.next, c.left, out, outLeft);
        if (step == Decompressor::Step::StreamEnded) c.inStream = false;
        if (step == Decompressor::Step::TooMuchMemory)
            return damaged(tooMuchMemoryMessage(decoder_->memoryLimit()));
        if (step == Decompressor::Step::Failed)
            return damaged(QStringLiteral("damaged %1 data (%2)")
                               .arg(QLatin1String(decoder_->format()), decoder_->error()));
    }
    return room - qint64(outLeft);
}

void JoinInput::keepForRewind() {
    keeping_ = true;
    if (streamed_ && !stream_ && !kept_) kept_ = std::make_unique<SpillFile>();
}

void JoinInput::forgetRewind() {
    keeping_ = false;
    if (heldForRewind_) file_.close();
    heldForRewind_ = false;
}

bool JoinInput::rewind() {
    consumed_ = 0;
    if (journal_ && !file_.isOpen()) {  // the system's journal
        if (journal_->rewind()) return true;
        fail(journal_->error());
        return false;
    }
    if (stream_) {  // it keeps what came itself
        stream_->rewind();
        return startReading();
    }
    if (streamed_) {
        if (!kept_) {
            fail(QStringLiteral("Standard input cannot be read twice"));
            return false;
        }
        keptRead_ = 0;
        return startReading();
    }
    if (!keeping_ || !file_.isOpen()) {
        fail(QStringLiteral("The file was not kept to be read again"));
        return false;
    }
    close();
    heldForRewind_ = false;
    error_.clear();
    if (!file_.seek(0)) {
        fail(file_.errorString());
        return false;
    }
    return startReading();
}

qint64 JoinInput::copyInto(const std::function<qint64(int, qint64&, qint64)>& copy, qint64 most,
                           std::optional<char>& lastByte) {
    if (journal_ || decoder_ || streamed_ || kept_ || liveEnded_ || !file_.isOpen())
        return kNotCopied;
    // The first bytes held back are copied with the rest, from the file:
    // blocks a file system shares between files must start where theirs do.
    const qint64 read = file_.pos();
    qint64 offset = read - head_.size();
    if (limit_ >= 0) most = std::min(most, std::max<qint64>(limit_ - offset, 0));
    if (most == 0) return 0;
    // Nothing copied is no end: a file that shows no size (under /proc)
    // copies nothing, and reading tells where it ends.
    const qint64 copied = copy(file_.handle(), offset, most);
    if (copied <= 0) return copied;
    head_.clear();
    if (!file_.seek(offset)) return fail(file_.errorString());
    char last = 0;
    if (readAt(file_.handle(), &last, 1, offset - 1) == 1) lastByte = last;
    count(std::max<qint64>(offset - read, 0));
    return copied;
}

std::optional<QByteArray> JoinInput::readTail(qint64 bytes) const {
    if (streamed_ || decoder_ || !file_.isOpen() || file_.isSequential()) return std::nullopt;
    const qint64 size = file_.size();
    const qint64 from = std::max<qint64>(0, size - bytes);
    QByteArray tail(size - from, '\0');
    qint64 got = 0;
    while (got < tail.size()) {
        const qint64 more = readAt(file_.handle(), tail.data() + got, size_t(tail.size() - got),
                                   from + got);
        if (more <= 0) return std::nullopt;
        got += more;
    }
    return tail;
}

QDateTime JoinInput::lastChange() const {
    return lastChange_;
}

void JoinInput::noteLastChange() {
    lastChange_ = lastChangeOf(file_.handle());
    if (!lastChange_.isValid()) lastChange_ = QDateTime::currentDateTime();
}

}  // namespace varrowby
