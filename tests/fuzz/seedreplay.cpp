// A main for a fuzz target built without libFuzzer (g++, the normal build): it
// feeds the target each seed file of the folders given, then every prefix of
// it, every copy with one byte left out, and every copy with one byte replaced
// by or preceded with a byte JSON gives a meaning to. The inputs are the same
// on every run, so a failure comes back with the same input. A target that
// finds a fault aborts; the input it was given is then printed first.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The bytes a mutation puts in: structure, string and number syntax, and two
// that are never valid UTF-8 in JSON.
constexpr char kMeaningfulBytes[] = {'{', '}', '[', ']', '"', ':', ',', '\\', '0', '-', 'e', ' ', '\0', '\xFF'};

// What a signal handler can print: the input being tried, kept as plain bytes.
std::string g_current;
std::string g_currentName;

void say(const char* text, std::size_t size)
{
    if (write(STDERR_FILENO, text, size) < 0)
        return;  // nothing more can be said on a closed standard error
}

// Only write(2) here: the abort may have come from inside the allocator.
void sayInputAndAbort(int)
{
    constexpr char kHead[] = "\nseedreplay: the target failed on ";
    constexpr char kBytes[] = ", whose bytes follow:\n";
    say(kHead, sizeof kHead - 1);
    say(g_currentName.data(), g_currentName.size());
    say(kBytes, sizeof kBytes - 1);
    say(g_current.data(), g_current.size());
    say("\n", 1);
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
}

void feedTarget(const std::string& input, const std::string& name)
{
    g_current = input;
    g_currentName = name;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// Feeds the seed and its mutations; gives how many inputs that was.
std::size_t feedWithMutations(const std::string& seed, const std::string& name)
{
    std::size_t count = 0;
    const auto feed = [&](const std::string& input, const std::string& how, std::size_t at) {
        feedTarget(input, name + " (" + how + " " + std::to_string(at) + ")");
        ++count;
    };
    feed(seed, "whole", seed.size());
    for (std::size_t at = 0; at < seed.size(); ++at) {
        feed(seed.substr(0, at), "prefix of length", at);
        feed(seed.substr(0, at) + seed.substr(at + 1), "without the byte at", at);
        for (const char byte : kMeaningfulBytes) {
            std::string replaced = seed;
            replaced[at] = byte;
            feed(replaced, "replaced at", at);
            feed(seed.substr(0, at) + byte + seed.substr(at), "inserted at", at);
        }
    }
    return count;
}

std::vector<std::filesystem::path> seedFiles(const std::vector<std::string>& folders)
{
    std::vector<std::filesystem::path> files;
    for (const std::string& folder : folders) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " SEED_FOLDER...\n";
        return 2;
    }
    // A target reports a fault by aborting (the sanitizers too, under
    // abort_on_error); their own reports of other signals stay theirs.
    std::signal(SIGABRT, sayInputAndAbort);
    try {
        const std::vector<std::filesystem::path> files = seedFiles({argv + 1, argv + argc});
        if (files.empty()) {
            std::cerr << "seedreplay: no seed files in the folders given\n";
            return 1;
        }
        std::size_t inputs = 0;
        for (const std::filesystem::path& file : files) {
            std::ifstream stream(file, std::ios::binary);
            const std::string seed{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
            inputs += feedWithMutations(seed, file.filename().string());
        }
        std::cout << "seedreplay: " << inputs << " inputs from " << files.size() << " seeds, no fault\n";
    } catch (const std::exception& error) {
        std::cerr << "seedreplay: " << error.what() << (g_currentName.empty() ? "" : " on " + g_currentName) << "\n";
        return 1;
    }
    return 0;
}
