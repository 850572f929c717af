// The converter's output files as concurrent runs and signals meet them: the
// built program, run as a shell runs it.
#include "folderfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace jsonvelmora {

namespace {

const std::string kCli = JV_CLI_PATH;

class OutputFiles : public FolderFixture {
protected:
    bool holdsTemporary() const
    {
        const std::vector<std::string> names = entries();
        return std::any_of(names.begin(), names.end(),
                           [](const std::string& name) { return name.starts_with(".jv-"); });
    }
    // Starts sh -c command with the converter's signals at their defaults and
    // unblocked, as a program started from a terminal has them.
    pid_t start(const std::string& command) const
    {
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXFSZ})
            sigaddset(&defaults, signal);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        const char* const argv[] = {"sh", "-c", command.c_str(), nullptr};
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, &attributes, const_cast<char* const*>(argv), environ), 0);
        posix_spawnattr_destroy(&attributes);
        return pid;
    }
};

// An object of count members named prefix0, prefix1, ...
std::string members(const std::string& prefix, int count)
{
    std::string json = "{";
    for (int i = 0; i < count; ++i)
        json += (i ? ",\"" : "\"") + prefix + std::to_string(i) + "\":1";
    return json + "}";
}

// The run whose members a text declares: the number after the first "v".
std::string runOf(const std::string& text)
{
    std::smatch run;
    return std::regex_search(text, run, std::regex("v([0-9]+)_")) ? run[1].str() : "none";
}

// Runs at once on one --header/--source pair, each from its own input: the
// pair they leave is always one run's header and implementation.
TEST_F(OutputFiles, ConcurrentRunsLeaveOneRunsPair)
{
    constexpr int kRuns = 6;
    constexpr int kRounds = 40;
    std::string command;
    for (int run = 0; run < kRuns; ++run) {
        const std::string input = "in" + std::to_string(run) + ".json";
        std::ofstream(path(input)) << members("v" + std::to_string(run) + "_", 2000);
        command += kCli + " --quiet --header " + path("m.h") + " --source " + path("m.m") + " " + path(input) + " & ";
    }
    command += "wait";
    int mixed = 0;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string header = runOf(text("m.h"));
        ASSERT_NE(header, "none");
        mixed += header != runOf(text("m.m"));
    }
    EXPECT_EQ(mixed, 0) << "pairs mixed of two runs, in " << kRounds << " rounds";
    EXPECT_FALSE(holdsTemporary());
}

// A run ended by a signal while a text is in its temporary file removes the file
// and ends with the signal. The implementation goes to a FIFO no one reads, so
// the run waits there with the header's temporary file written; SIGXFSZ comes
// from a header larger than the file size limit, in the middle of its writing.
TEST_F(OutputFiles, ASignalRemovesTheTemporaryFile)
{
    std::ofstream(path("big.json")) << members("member", 60000);
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    // Open without waiting for a writer, and never read: the run's writes stop once the pipe is full.
    const int reader = open(path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const std::string toFifo = "ulimit -c 0; exec " + kCli + " --quiet --header " + path("model.h") + " --source " +
                               path("fifo") + " " + path("big.json");
    const std::string tooLarge = "ulimit -c 0; ulimit -f 1000; exec " + kCli + " --quiet --header " + path("model.h") +
                                 " --source " + path("model.m") + " " + path("big.json");
    const std::pair<int, std::string> cases[] = {
        {SIGINT, toFifo}, {SIGTERM, toFifo}, {SIGHUP, toFifo}, {SIGQUIT, toFifo}, {SIGXFSZ, tooLarge},
    };
    for (const auto& [signal, command] : cases) {
        const pid_t pid = start(command);
        ASSERT_GT(pid, 0);
        if (signal != SIGXFSZ) {
            // Waits for the temporary file, for at most a minute on a loaded machine.
            for (int wait = 0; wait < 6000 && !holdsTemporary(); ++wait)
                usleep(10000);
            ASSERT_TRUE(holdsTemporary()) << strsignal(signal);
            kill(pid, signal);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status)) << strsignal(signal) << ": " << status;
        EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : 0, signal) << strsignal(signal);
        EXPECT_EQ(entries(), (std::vector<std::string>{"big.json", "fifo"})) << strsignal(signal);
    }
    close(reader);
}

}  // namespace

}  // namespace jsonvelmora
