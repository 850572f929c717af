#include "temporaryfiles.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <pthread.h>
#include <unistd.h>

namespace jsonvelmora {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXFSZ};
constexpr std::size_t kSignalCount = std::size(kSignals);

// What the handler reads. A name is complete before its flag is set, and the
// flag is set and cleared with the signals held back.
char g_paths[TemporaryFiles::kMost][PATH_MAX + 16];
volatile std::sig_atomic_t g_held[TemporaryFiles::kMost];

struct sigaction g_before[kSignalCount];
bool g_handled[kSignalCount];

sigset_t ourSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kSignals)
        sigaddset(&set, signal);
    return set;
}

// Only async-signal-safe calls: unlink, sigaction, raise. The signal raised
// again stays pending until the handler returns, then ends the process.
extern "C" void removeAndRaise(int signal)
{
    for (int i = 0; i < TemporaryFiles::kMost; ++i) {
        if (g_held[i])
            unlink(g_paths[i]);
    }
    struct sigaction original {};
    original.sa_handler = SIG_DFL;
    sigemptyset(&original.sa_mask);
    sigaction(signal, &original, nullptr);
    raise(signal);
}

}  // namespace

TemporaryFiles::TemporaryFiles()
{
    struct sigaction handler {};
    handler.sa_handler = removeAndRaise;
    handler.sa_mask = ourSignals();  // one handler at a time
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        g_handled[i] = sigaction(kSignals[i], nullptr, &g_before[i]) == 0 && g_before[i].sa_handler != SIG_IGN &&
                       sigaction(kSignals[i], &handler, nullptr) == 0;
    }
}

TemporaryFiles::~TemporaryFiles()
{
    {
        const SignalsHeld held;
        for (int i = 0; i < kMost; ++i) {
            if (g_held[i])
                unlink(g_paths[i]);
            g_held[i] = 0;
        }
    }
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        if (g_handled[i])
            sigaction(kSignals[i], &g_before[i], nullptr);
    }
}

int TemporaryFiles::create(std::string& path)
{
    int slot = 0;
    while (slot < kMost && g_held[slot])
        ++slot;
    if (slot == kMost || path.size() >= sizeof g_paths[0]) {
        errno = slot == kMost ? EMFILE : ENAMETOOLONG;
        return -1;
    }
    const SignalsHeld held;
    const int fd = mkostemp(path.data(), O_CLOEXEC);
    if (fd >= 0) {
        std::memcpy(g_paths[slot], path.c_str(), path.size() + 1);
        g_held[slot] = 1;
    }
    return fd;
}

void TemporaryFiles::release(const std::string& path)
{
    const SignalsHeld held;
    for (int i = 0; i < kMost; ++i) {
        if (g_held[i] && path == g_paths[i])
            g_held[i] = 0;
    }
}

TemporaryFiles::SignalsHeld::SignalsHeld()
{
    const sigset_t ours = ourSignals();
    pthread_sigmask(SIG_BLOCK, &ours, &m_before);
}

TemporaryFiles::SignalsHeld::~SignalsHeld()
{
    // pthread_sigmask leaves errno alone: a failure the caller reports survives.
    pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
}

}  // namespace jsonvelmora
