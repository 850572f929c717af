#pragma once

#include <csignal>
#include <string>

namespace jsonvelmora {

// The temporary files the texts are written to before they are renamed into
// place. While one lives, SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGXFSZ (a text
// beyond the file size limit) remove every file it holds and then end the
// process as the signal would have, so that its status is the signal's. A signal
// ignored when it is made (as nohup ignores SIGHUP) stays ignored. The handlers
// find the names in static storage, so only one lives at a time.
class TemporaryFiles {
public:
    static constexpr int kMost = 2;  // the header and the implementation

    TemporaryFiles();
    // Removes the files still held and gives the signals their handlers of before.
    ~TemporaryFiles();
    TemporaryFiles(const TemporaryFiles&) = delete;
    TemporaryFiles& operator=(const TemporaryFiles&) = delete;

    // Creates a new file from path, whose name ends in XXXXXX (as mkostemp
    // fills them), and holds it: its descriptor, or -1 with errno set.
    int create(std::string& path);
    // Lets go of a file that has been renamed: a signal no longer removes it.
    void release(const std::string& path);

    // Holds the signals back while it lives: one that comes meanwhile is
    // handled when it goes.
    class SignalsHeld {
    public:
        SignalsHeld();
        ~SignalsHeld();
        SignalsHeld(const SignalsHeld&) = delete;
        SignalsHeld& operator=(const SignalsHeld&) = delete;

    private:
        sigset_t m_before;
    };
};

}  // namespace jsonvelmora
