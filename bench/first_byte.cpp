// Milliseconds from a command's start until its first byte lands in a regular
// file its standard output is redirected to: what a reader following that
// file waits. The command is then ended.
// Usage: varrowby-first-byte OUTPUT-FILE COMMAND [ARGUMENT...]
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT-FILE COMMAND [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const int out = ::open(argv[1], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0) {
        std::perror(argv[1]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out, STDOUT_FILENO);
        ::execvp(argv[2], argv + 2);
        std::_Exit(127);
    }
    struct stat info {};
    int status = 0;
    bool ended = false;
    while (::fstat(out, &info) == 0 && info.st_size == 0) {
        if (::waitpid(child, &status, WNOHANG) == child) {
            ended = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    if (info.st_size == 0) {
        std::fprintf(stderr, "no byte was written\n");
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}
