#pragma once

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>

namespace varrowby::test {

// Makes writes past `bytes` fail with EFBIG for as long as it lives: a write
// failure that no privilege can get round. The process ignores SIGXFSZ, as the
// program itself does.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

inline bool runningAsRoot() {
    return geteuid() == 0;
}

}  // namespace varrowby::test
